// The kitchen's and the book cafe's furniture in the upgrade shop: their id runs, their slots and what
// buying a piece does.
#include <span>
#include <vector>

#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "cafe/cafe_slots.h"
#include "cafe/kitchen_slots.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "items/ItemCatalogue.h"
#include "items/ItemManager.h"
#include "items/item_purchase.h"
#include "items/shop_tables.h"
#include "platform/list_at.h"
#include "scene/SceneContext.h"
#include "scene/room_parts.h"

namespace game {

namespace {

// Kitchen and cafe furniture raise the popularity and the tip income.
void RaisePopularityAndTips(GameManager& game, const ItemPurchase& p) {
  // Both raises add to the current value, so a second call for the same purchase would count it
  // twice.
  game.SetPopularity(game.Popularity() + p.Popularity());
  game.SetMoneyPerSec(game.MoneyPerSec() + p.SecondAbility());
}

// Runs the whole purchase of a kitchen piece. Its own step is adding the piece's cut to the shop's
// cooking cut; Own is given kitchenItemBuyBool, the list that the family row's ownership check
// reads.
void KitchenBought(SceneContext& s, const ItemPurchase& p) {
  ItemManager& shop = *s.itemManager;
  s.uIManager->MovePlace("Kitchen");
  p.RunQuestStep();
  shop.AddCookCut(p.Cut());
  p.ShowTier();
  p.Pay();
  p.Own(shop.kitchenItemBuyBool, shop.kitchenPriceImg, p.index);
  RaisePopularityAndTips(*s.gameManager, p);
}

void BookCafeBought(SceneContext& s, const ItemPurchase& p) {
  ItemManager& shop = *s.itemManager;
  GameManager& game = *s.gameManager;
  s.uIManager->MovePlace("BookCafe");
  p.RunQuestStep();
  // Comes before RaisePopularityAndTips, so the tip income is raised with the new cap already set.
  game.SetMoneyPerSecMax(shop_tables::RaisedCap(game.MoneyPerSecMax(), shop_tables::CounterTipCap(p.id)));
  p.ShowTier();
  p.Pay();
  p.Own(shop.bookCafeItemBuyBool, shop.bookCafePriceImg, p.index);
  RaisePopularityAndTips(game, p);
}

// Gives the live list, not a copy, or null when the id has no slot or the slot has no marks.
std::vector<platform::GameObject>* KitchenMarks(SceneContext& s, int id) {
  const RoomSlot<KitchenManager>* slot = KitchenSlotOf(id);
  return slot && slot->useMarks ? &(s.kitchenManager->*(slot->useMarks)) : nullptr;
}

std::vector<platform::GameObject>* CafeMarks(SceneContext& s, int id) {
  const RoomSlot<BookCafeManager>* slot = CafeSlotOf(id);
  return slot && slot->useMarks ? &(s.bookCafeManager->*(slot->useMarks)) : nullptr;
}

// Tables 2-6 (the first tier of each) follow the table before them: the warning names that table.
int TableWaitsFor(const SceneContext& s, int id) {
  // Row 8 is 2009, the first tier of table 2, and row 24 is 2025, that of table 6. Table 1 and the
  // higher tiers give 0, which means no wait.
  const int row = id - 2001;
  if (row < 8 || row > 24 || row % 4 != 0) return 0;
  const BookCafeManager& cafe = *s.bookCafeManager;
  const std::vector<platform::GameObject>* previous[] = {&cafe.nOneTable, &cafe.nTwoTable, &cafe.nThreeTable,
                                                         &cafe.nFourTable, &cafe.nFiveTable};
  // For 2017, row 16 gives 16 / 4 - 1 = 3: table 4 waits for nThreeTable, which sits at index 2.
  const int previousTable = row / 4 - 1;
  for (const platform::GameObject& tier : *previous[previousTable - 1])
    if (tier.activeSelf()) return 0;
  return previousTable;
}

// A cafe piece's tier stands on show on the floor.
bool CafePieceShown(const SceneContext& s, int id) {
  const RoomSlot<BookCafeManager>* slot = CafeSlotOf(id);
  // The cushion slot has no tier list, so it ends here as not shown.
  if (!slot || !slot->tiers) return false;
  const platform::GameObject* piece = platform::ItemAt(s.bookCafeManager->*(slot->tiers), slot->TierOf(id));
  return piece && piece->activeSelf();
}

// Ownership is read by distance from the first id, so 1005 reads entry 4; the range's start and
// the number subtracted must change together. The nullptr leaves the kitchen without a wait rule
// like the tables'.
constexpr ItemFamilyRow kKitchenFamily[] = {
    {1001, 1060, KitchenFurnitureSlotOf,
     [](const SceneContext& s, int id) { return IsOwned(s.itemManager->kitchenItemBuyBool, static_cast<size_t>(id - 1001)); },
     KitchenBought, KitchenMarks, "Kitchen", true, true,
     [](const SceneContext& s, int id) { return s.kitchenManager->TierInUse(id); }, nullptr},
};

constexpr ItemFamilyRow kBookCafeFamily[] = {
    {2001, 2056, CafeFurnitureSlotOf,
     [](const SceneContext& s, int id) { return IsOwned(s.itemManager->bookCafeItemBuyBool, static_cast<size_t>(id - 2001)); },
     BookCafeBought, CafeMarks, "BookCafe", true, true,
     [](const SceneContext& s, int id) { return s.bookCafeManager->TierInUse(id); }, TableWaitsFor, CafePieceShown},
};

}  // namespace

// The rows are static, so the span stays valid after the call.
std::span<const ItemFamilyRow> KitchenManager::ItemFamilies() const { return kKitchenFamily; }
std::span<const ItemFamilyRow> BookCafeManager::ItemFamilies() const { return kBookCafeFamily; }

}  // namespace game
