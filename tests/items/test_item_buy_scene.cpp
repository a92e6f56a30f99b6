// Buying in the whole scene: a comic book and a recipe bought bring the guest kind they unlock.
#include <gtest/gtest.h>

#include "cafe/BookCafeManager.h"
#include "frame/GameManager.h"
#include "harness/GameHarness.h"
#include "items/ItemCatalogue.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"

namespace game {
namespace {

class ItemBuySceneTest : public ::testing::Test {
 protected:
  static GameHarness::Options Options() {
    GameHarness::Options o;
    o.start = false;
    o.seed = 5;
    return o;
  }
  void Buy(const std::vector<ItemVO>& list, int id) {
    const ItemVO* row = FindItemById(list, id);
    ASSERT_NE(row, nullptr);
    BuyAsItsButtonDoes(items, *row);
  }

  GameHarness h{Options()};
  BookCafeManager& cafe = *h.scene->bookCafeManager;
  ItemManager& items = *h.scene->itemManager;
  GameManager& game = *h.scene->gameManager;
};

TEST_F(ItemBuySceneTest, ABoughtBookAndRecipeBringTheirGuestKind) {
  h.owned.store->SetInt("QuestIndex", 26);
  h.scene->questManager->tutorialClearBool = true;
  cafe.guestCatFirstVisitBool.assign(39, true);
  cafe.guestCatFirstVisitBool[1] = false;  // kind 1 has never come
  items.bookBuyBool[0] = items.comicBookItemBuyBool[0] = true;
  items.recipeBuyBool[0] = items.recipeItemBuyBool[0] = true;
  h.Boot();
  game.SetMoney(100'000);

  // No table yet: nobody can sit. The first table opens seat 0.
  h.RunFor(4);
  EXPECT_FALSE(cafe.tableSetBool[0]);
  Buy(items.bookCafeItemList, 2005);
  EXPECT_TRUE(cafe.tableSet[0].activeSelf());
  h.RunFor(3.1);
  ASSERT_TRUE(cafe.tableSetBool[0]);
  EXPECT_EQ(cafe.bookKindCat[0], 0);  // only kind 0 is unlocked

  // The second book and the ramen recipe unlock kind 1, which comes next as the newest kind.
  Buy(items.comicBookItemList, 4002);
  Buy(items.recipeItemList, 5004);
  EXPECT_EQ(cafe.UnlockLevel(), 2);
  Buy(items.bookCafeItemList, 2009);  // a second seat for it
  ASSERT_TRUE(cafe.tableSet[1].activeSelf());
  h.RunFor(3.1);
  ASSERT_TRUE(cafe.tableSetBool[1]);
  EXPECT_EQ(cafe.bookKindCat[1], 1);
  EXPECT_EQ(game.Money(), 100'000 - 1500 - 400 - 2500);
}

}  // namespace
}  // namespace game
