// The group room's furniture in the upgrade shop: its id run, its slots and what buying a piece does.
#include <span>
#include <vector>

#include "group_rooms/GroupRoomManager.h"
#include "group_rooms/group_room_slots.h"
#include "group_rooms/group_tables.h"
#include "items/ItemCatalogue.h"
#include "items/ItemManager.h"
#include "items/item_purchase.h"
#include "scene/SceneContext.h"
#include "scene/room_parts.h"

namespace game {

namespace {

// The room's pieces raise nothing else; the shop stays open on them. Its look follows its level, so its
// entries have no in-use marks.
void GroupRoomBought(SceneContext& s, const ItemPurchase& p) {
  ItemManager& shop = *s.itemManager;
  p.ShowTier();
  p.Pay();
  p.Own(shop.groupRoomItemBuyBool, shop.groupRoomPriceImg, p.index);
}

constexpr ItemFamilyRow kFamily[] = {
    {kGroupRoomFirstItem, kGroupRoomLastItem, GroupRoomFurnitureSlotOf,
     [](const SceneContext& s, int id) {
       return IsOwned(s.itemManager->groupRoomItemBuyBool, static_cast<size_t>(id - kGroupRoomFirstItem));
     },
     GroupRoomBought, nullptr, {}, false, false, nullptr, nullptr},
};

// The reservation lesson's step that waits on the upgrade window.
constexpr int kReservationShopStep = 2;

void ReservationLessonAtTheShop(SceneContext& s) {
  GroupRoomManager& room = *s.groupRoomManager;
  if (room.ReservationTalkIndex() != kReservationShopStep) return;
  s.fadeBlack.SetInteractable(false);
  room.ReservationTutorialTalkStart();
  room.SetReservationTalkIndex(room.ReservationTalkIndex() + 1);
}

// The room's page follows its level: level n hides the pages below it and shows its own; the last level
// shows the finished room.
void ShowLevelPage(SceneContext& s) {
  std::vector<platform::GameObject>& levels = s.groupRoomManager->groupRoomInteriorItemSet;
  const int level = s.groupRoomManager->groupRoomBuyLevel;
  if (level < 0 || level > group_tables::kLastBuyLevel) return;
  for (int i = 0; i < level && static_cast<size_t>(i) < levels.size(); ++i) levels[static_cast<size_t>(i)].SetActive(false);
  if (level == group_tables::kLastBuyLevel) {
    s.itemManager->groupRoomWorkImg.SetActive(true);
  } else if (static_cast<size_t>(level) < levels.size()) {
    levels[static_cast<size_t>(level)].SetActive(true);
  }
}

// The room's page in the upgrade window. It opens once the room is bought or its lesson has begun (a
// lesson begun before a restart keeps it); the lesson keeps the window's tab locks; the special
// background waits for the finished room.
constexpr UpgradePageRow kPage[] = {{
    .page = "GroupRoom",
    .opening = ReservationLessonAtTheShop,
    .keepsTabLocks = [](const SceneContext& s) { return s.groupRoomManager->reservationTutorialBool; },
    .opens =
        [](const SceneContext& s) {
          const GroupRoomManager& room = *s.groupRoomManager;
          return room.groupRoomBuyLevel > 0 || room.reservationTutorialBool || room.ReservationTalkIndex() != 0;
        },
    .shown = ShowLevelPage,
    .backgroundReady =
        [](const SceneContext& s) { return s.groupRoomManager->groupRoomBuyLevel == group_tables::kLastBuyLevel; },
    .buyPopUp = [](const SceneContext& s) { return s.groupRoomManager->groupRoomBuyPopUp; },
}};

}  // namespace

std::span<const ItemFamilyRow> GroupRoomManager::ItemFamilies() const { return kFamily; }
std::span<const UpgradePageRow> GroupRoomManager::UpgradePages() const { return kPage; }

}  // namespace game
