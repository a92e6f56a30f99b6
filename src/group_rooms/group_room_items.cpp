// The group room's furniture in the upgrade shop: its id run, its slots and what buying a piece does.
#include <span>

#include "group_rooms/GroupRoomManager.h"
#include "group_rooms/group_room_slots.h"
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
     GroupRoomBought, nullptr, {}, false, false},
};

}  // namespace

std::span<const ItemFamilyRow> GroupRoomManager::ItemFamilies() const { return kFamily; }

}  // namespace game
