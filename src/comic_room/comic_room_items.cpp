// The comic book room's furniture in the upgrade shop: its id run (with gaps), its slots and what buying
// a piece does.
#include <span>
#include <vector>

#include "comic_room/ComicBookManager.h"
#include "comic_room/comic_room_slots.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "items/ItemCatalogue.h"
#include "items/ItemManager.h"
#include "items/item_purchase.h"
#include "items/shop_tables.h"
#include "scene/SceneContext.h"
#include "scene/room_parts.h"

namespace game {

namespace {

// The run has gaps: a piece's flag is kept at its row of the shop's list.
int RowOf(const std::vector<ItemVO>& list, int itemId) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].itemID == itemId) return static_cast<int>(i);
  return -1;
}

bool ComicRoomOwned(const SceneContext& s, int id) {
  const ItemManager& shop = *s.itemManager;
  const int row = RowOf(shop.comicBookRoomItemList, id);
  return row >= 0 && IsOwned(shop.comicBookRoomItemBuyBool, static_cast<size_t>(row));
}

// A piece its lesson waits for: the room's complete button when the lesson's current quest is the
// piece's, else its quest button.
void RunLessonStep(ComicBookManager& comic, const ItemPurchase& p) {
  if (p.step.step != QuestStep::RoomCheck) return p.RunQuestStep();
  const int at = comic.ComicBookQuestIndex();
  const bool current = at >= 0 && static_cast<size_t>(at) < comic.comicBookQuestList.size() &&
                       comic.comicBookQuestList[static_cast<size_t>(at)].questID == p.step.questId;
  if (current) comic.QuestCompleteUIInit();
  else comic.QuestUiInit();
}

void ComicRoomBought(SceneContext& s, const ItemPurchase& p) {
  ItemManager& shop = *s.itemManager;
  ComicBookManager& comic = *s.comicBookManager;
  if (const int row = RowOf(shop.comicBookRoomItemList, p.id); row >= 0) {
    RunLessonStep(comic, p);
    shop.comicBookTimeDecrease += p.Cut();
    s.uIManager->MovePlace("ComicBook");
    p.ShowTier();
    p.Pay();
    p.Own(shop.comicBookRoomItemBuyBool, shop.comicBookRoomPriceImg, static_cast<size_t>(row));
    comic.comicBookMoneyPerSecMax =
        shop_tables::RaisedCap(comic.comicBookMoneyPerSecMax, shop_tables::LibrarianTipCap(p.id));
  }
  GameManager& game = *s.gameManager;
  game.SetPopularity(game.Popularity() + p.Popularity());
  comic.comicBookMoneyPerSec += p.SecondAbility();
}

std::vector<platform::GameObject>* ComicRoomMarks(SceneContext& s, int id) {
  const RoomSlot<ComicBookManager>* slot = SlotOf(ComicRoomSlots(), id);
  return slot && slot->useMarks ? &(s.comicBookManager->*(slot->useMarks)) : nullptr;
}

constexpr ItemFamilyRow kFamily[] = {
    {6001, 6999, ComicRoomFurnitureSlotOf, ComicRoomOwned, ComicRoomBought, ComicRoomMarks, "ComicBook", true, true,
     [](const SceneContext& s, int id) { return TierInUse(*s.comicBookManager, ComicRoomSlots(), id); }, nullptr},
};

// The room's page in the upgrade window: its lesson buys three pieces there, the lists held still
// while it runs; the page opens once the lesson has begun.
constexpr UpgradePageRow kPage[] = {{
    .page = "ComicBook",
    .lessonLocks = [](SceneContext& s) { s.comicBookManager->ShopLessonLocks(); },
    .lessonBuys =
        [](const SceneContext& s) {
          return ComicBookManager::TutorialPurchaseStep(s.comicBookManager->ComicBookQuestIndex());
        },
    .holdsScroll = [](const SceneContext& s) { return s.comicBookManager->comicbookQuestTutoBool; },
    .opens =
        [](const SceneContext& s) {
          return s.comicBookManager->comicBookQuestClear || s.comicBookManager->comicbookQuestTutoBool;
        },
}};

}  // namespace

std::span<const ItemFamilyRow> ComicBookManager::ItemFamilies() const { return kFamily; }
std::span<const UpgradePageRow> ComicBookManager::UpgradePages() const { return kPage; }

}  // namespace game
