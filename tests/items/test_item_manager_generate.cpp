/*
 * Runs the item manager's list building and checks what it leaves behind. Building twice must not
 * append rows again, and ownership flags that came from a shorter save must grow to the
 * catalogue's length without losing what the player bought.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "items/ItemCatalogue.h"
#include "items/ItemManager.h"

namespace game {
namespace {

TEST(ItemManagerGenerate, BuildsTheSixListsOnceEvenWhenRunTwice) {
  ItemManager items;
  items.MakeItemGenerate();
  // Captures the manager by reference, so each call measures the lists as they are then.
  auto sizes = [&items] {
    return std::vector<size_t>{items.kitchenItemList.size(),  items.bookCafeItemList.size(),
                               items.groupRoomItemList.size(), items.comicBookItemList.size(),
                               items.recipeItemList.size(),    items.comicBookRoomItemList.size()};
  };
  const std::vector<size_t> once = sizes();
  items.MakeItemGenerate();
  EXPECT_EQ(sizes(), once);  // the catalogue test holds the sizes themselves
  // A set drops repeats, so 62 entries mean that no recipe id occurs twice.
  std::set<int> recipeIds;
  for (const ItemVO& r : items.recipeItemList) recipeIds.insert(r.itemID);
  EXPECT_EQ(recipeIds.size(), 62u);
  EXPECT_EQ(items.kitchenItemList[44].itemID, 1045);
  // Row 40 holds 6051, not 6041: in this list an id cannot be worked out from its row.
  EXPECT_EQ(items.comicBookRoomItemList[40].itemID, 6051);
}

TEST(ItemManagerGenerate, PadsOwnershipRestoredFromAnOlderSave) {
  ItemManager items;
  // The restore replaced the lists whole with what an older save held.
  items.bookBuyBool = {true};
  items.recipeBuyBool = {true, false, false, true};
  items.comicBookRoomItemBuyBool.clear();
  items.MakeItemGenerate();
  // The size is asserted first because the next lines index up to the last flag.
  ASSERT_EQ(items.bookBuyBool.size(), 45u);
  EXPECT_TRUE(items.bookBuyBool[0]);
  EXPECT_FALSE(items.bookBuyBool[44]);
  ASSERT_EQ(items.recipeBuyBool.size(), 62u);
  EXPECT_TRUE(items.recipeBuyBool[3]);
  EXPECT_FALSE(items.recipeBuyBool[61]);
  // A list restored empty comes back at full length with nothing owned.
  EXPECT_EQ(items.comicBookRoomItemBuyBool, std::vector<bool>(48, false));
  EXPECT_EQ(items.kitchenItemBuyBool.size(), 60u);
  EXPECT_EQ(items.groupRoomItemBuyBool.size(), 24u);
}

}  // namespace
}  // namespace game
