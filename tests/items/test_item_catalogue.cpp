/*
 * Checks the item catalogue that BuildItemCatalogue fills: which rows its six lists hold and in
 * what order, their kinds, prices and conditions, and their texts in five languages. The order
 * matters because ownership flags are plain bool lists read by position, so further tests hold the
 * flag list sizes, the padding of saved flags and reads past the end to the same layout. The last
 * fixture points CATCAFE_ROOT at a folder with broken text files and shows which parts of a row
 * survive without them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "items/ItemCatalogue.h"

namespace game {
namespace {

using Type = ItemVO::ItemType;
using Place = ItemVO::InteriorType;

class ItemCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildItemCatalogue(catalogue); }

  std::vector<const std::vector<ItemVO>*> AllLists() const {
    return {&catalogue.kitchenItemList, &catalogue.bookCafeItemList, &catalogue.groupRoomItemList,
            &catalogue.comicBookItemList, &catalogue.recipeItemList, &catalogue.comicBookRoomItemList};
  }

  // Uses EXPECT because gtest's fatal ASSERT macros work only in functions returning void. A
  // missing id is recorded as a failure and the first row stands in, so callers get no null; the
  // list itself must not be empty.
  const ItemVO& Row(const std::vector<ItemVO>& list, int id) const {
    const ItemVO* row = FindItemById(list, id);
    EXPECT_NE(row, nullptr) << id;
    return row ? *row : list.front();
  }

  ItemCatalogue catalogue;
};

TEST_F(ItemCatalogueTest, SixListsHoldTheirRowsAndRebuildingAddsNoDuplicates) {
  // Round 0 looks at the build from SetUp, round 1 at a second build into the same object. If the
  // second one appended, the kitchen list would hold 120 rows instead of 60.
  for (int round = 0; round < 2; ++round) {
    if (round == 1) BuildItemCatalogue(catalogue);  // a second build replaces, never appends
    EXPECT_EQ(catalogue.kitchenItemList.size(), 60u);
    EXPECT_EQ(catalogue.bookCafeItemList.size(), 56u);
    EXPECT_EQ(catalogue.groupRoomItemList.size(), 24u);
    EXPECT_EQ(catalogue.comicBookItemList.size(), 45u);
    EXPECT_EQ(catalogue.recipeItemList.size(), 62u);
    EXPECT_EQ(catalogue.comicBookRoomItemList.size(), 48u);
    size_t total = 0;
    for (const auto* list : AllLists()) {
      std::set<int> ids;
      for (const ItemVO& item : *list) ids.insert(item.itemID);
      EXPECT_EQ(ids.size(), list->size()) << "duplicate ids in a list";
      total += list->size();
    }
    EXPECT_EQ(total, 295u);
  }
}

// The buying tests find a row's ownership flag by subtracting the first id, so a row inserted or
// left out in the middle would shift the later flags to other items. Row 1045, for example, must
// sit at 1045 - 1001 = 44.
TEST_F(ItemCatalogueTest, ListIndexIsIdMinusFirstIdOutsideTheComicRoom) {
  const struct {
    const std::vector<ItemVO>* list;
    int firstId;
  } blocks[] = {{&catalogue.kitchenItemList, 1001},   {&catalogue.bookCafeItemList, 2001},
                {&catalogue.groupRoomItemList, 3001}, {&catalogue.comicBookItemList, 4001},
                {&catalogue.recipeItemList, 5001}};
  for (const auto& block : blocks) {
    for (size_t i = 0; i < block.list->size(); ++i) {
      EXPECT_EQ((*block.list)[i].itemID, block.firstId + static_cast<int>(i));
    }
  }
  EXPECT_EQ(catalogue.kitchenItemList[44].itemID, 1045);  // ramen machine, tier 1
  EXPECT_EQ(catalogue.comicBookItemList[44].itemID, 4045);
  EXPECT_EQ(catalogue.recipeItemList[44].itemID, 5045);
  EXPECT_EQ(catalogue.recipeItemList[61].itemID, 5062);
}

TEST_F(ItemCatalogueTest, ComicRoomRunsShelvesFirstThenLadderAndWallShelf) {
  // First id of each slot in list order. A slot has four tiers in a row, so the subtraction used
  // for the other lists fails here: 6102 is slot 1, tier index 1, and sits at 1 * 4 + 1 = 5, not
  // at 101.
  const int slotFirstIds[] = {6001, 6101, 6201, 6301, 6401, 6501, 6601, 6701, 6801, 6901, 6051, 6151};
  const auto& room = catalogue.comicBookRoomItemList;
  for (int slot = 0; slot < 12; ++slot) {
    for (int tier = 0; tier < 4; ++tier) {
      EXPECT_EQ(room[slot * 4 + tier].itemID, slotFirstIds[slot] + tier);
      const int lifeByTier[] = {0, 420, 690, 1620};
      EXPECT_EQ(room[slot * 4 + tier].itemLifeCondition, lifeByTier[tier]) << room[slot * 4 + tier].itemID;
    }
  }
  EXPECT_EQ(room[40].itemID, 6051);
  EXPECT_EQ(room[44].itemID, 6151);
}

TEST_F(ItemCatalogueTest, KindAndPlaceAreTheSameForEveryRowOfATable) {
  for (const ItemVO& i : catalogue.kitchenItemList) {
    EXPECT_EQ(i.itemType, Type::Interior);
    EXPECT_EQ(i.interiorType, Place::Kitchen);
  }
  for (const auto* list : {&catalogue.bookCafeItemList, &catalogue.groupRoomItemList,
                           &catalogue.comicBookRoomItemList}) {
    for (const ItemVO& i : *list) {
      EXPECT_EQ(i.itemType, Type::Interior);
      EXPECT_EQ(i.interiorType, Place::BookCafe);
    }
  }
  for (const ItemVO& i : catalogue.comicBookItemList) {
    EXPECT_EQ(i.itemType, Type::ComicBook);
    EXPECT_EQ(i.interiorType, Place::NoInterior);
  }
  for (const ItemVO& i : catalogue.recipeItemList) EXPECT_EQ(i.interiorType, Place::NoInterior);
}

TEST_F(ItemCatalogueTest, RecipeDishTypesFollowTheThreeRunsOfTheTable) {
  const Type order[] = {Type::Coffee, Type::Ramen, Type::Oven, Type::PopCon, Type::Rice, Type::Drink, Type::Fried};
  // Works out the dish from the id. The first run has three recipes per dish, the next two runs
  // have two: 5004 gives (5004 - 5001) / 3 = 1, ramen, and 5025 gives (5025 - 5022) / 2 = 1, ramen
  // again. The third run ends at 5047, index 5, so it stops at drinks and has no fried dish.
  auto expected = [&](int id) {
    if (id <= 5021) return order[(id - 5001) / 3];
    if (id <= 5035) return order[(id - 5022) / 2];
    if (id <= 5047) return order[(id - 5036) / 2];
    return Type::Fried;  // 5048-5062: the fryer cooks the drinks and rice among them too
  };
  int fried = 0;
  for (const ItemVO& r : catalogue.recipeItemList) {
    EXPECT_EQ(r.itemType, expected(r.itemID)) << r.itemID;
    fried += r.itemType == Type::Fried;
  }
  // Three fried dishes from the first run, two from the second, none from the third and the
  // fifteen rows 5048 to 5062 make 20.
  EXPECT_EQ(fried, 20);
  for (int id : {5048, 5050, 5051, 5058, 5060, 5061, 5062}) {
    EXPECT_EQ(Row(catalogue.recipeItemList, id).itemType, Type::Fried) << id;
  }
}

TEST_F(ItemCatalogueTest, OnlyRecipe5004HasAFractionalValue) {
  for (const auto* list : AllLists()) {
    for (const ItemVO& i : *list) {
      // A value equal to its own floor has no fraction. 5004 is skipped because the floor of its
      // 2.5 is 2.
      if (i.itemID == 5004) continue;
      EXPECT_EQ(i.itemAbility_0, std::floor(i.itemAbility_0)) << i.itemID;
    }
  }
  EXPECT_FLOAT_EQ(Row(catalogue.recipeItemList, 5004).itemAbility_0, 2.5f);
  EXPECT_FLOAT_EQ(Row(catalogue.recipeItemList, 5001).itemAbility_0, 2.0f);
}

TEST_F(ItemCatalogueTest, RowsCarryTheirEconomy) {
  struct Case {
    const std::vector<ItemVO>* list;
    int id, price;
    float ability0;
    int ability1, life;
  };
  const Case cases[] = {
      {&catalogue.kitchenItemList, 1001, 250, 3, 2, 0},
      {&catalogue.kitchenItemList, 1002, 23000, 5, 4, 175},
      {&catalogue.kitchenItemList, 1060, 284000, 25, 18, 1230},
      {&catalogue.bookCafeItemList, 2001, 700, 7, 6, 0},
      {&catalogue.bookCafeItemList, 2027, 170000, 8, 50, 550},  // table 6 tier 3 pays 50, not 9
      {&catalogue.bookCafeItemList, 2037, 9300, 10, 0, 0},
      {&catalogue.groupRoomItemList, 3002, 1000000, 20, 50, 1000},
      {&catalogue.groupRoomItemList, 3024, 2000000, 60, 80, 920},
      {&catalogue.comicBookItemList, 4001, 0, 3, 100, 10},
      {&catalogue.comicBookItemList, 4045, 490000, 26, 10000, 2600},
      {&catalogue.recipeItemList, 5001, 0, 2, 100, 10},
      {&catalogue.recipeItemList, 5004, 400, 2.5f, 140, 15},
      {&catalogue.recipeItemList, 5062, 500000, 270, 13000, 2400},
      {&catalogue.comicBookRoomItemList, 6001, 0, 3, 5, 0},
      {&catalogue.comicBookRoomItemList, 6154, 205000, 14, 17, 1620},
  };
  for (const Case& c : cases) {
    const ItemVO& row = Row(*c.list, c.id);
    EXPECT_EQ(row.itemPrice, c.price) << c.id;
    EXPECT_FLOAT_EQ(row.itemAbility_0, c.ability0) << c.id;
    EXPECT_EQ(row.itemAbility_1, c.ability1) << c.id;
    EXPECT_EQ(row.itemLifeCondition, c.life) << c.id;
  }
  // The third tier of tables two to five: 2005 + 1 * 4 + 2 = 2011, then every fourth id. They pay
  // 9, unlike table six above with its 50.
  for (int id : {2011, 2015, 2019, 2023}) EXPECT_EQ(Row(catalogue.bookCafeItemList, id).itemAbility_1, 9) << id;
}

TEST_F(ItemCatalogueTest, FreeRowsAndTierOneConditions) {
  std::set<int> freeRows;
  for (const auto* list : AllLists()) {
    for (const ItemVO& i : *list) {
      if (i.itemPrice == 0) freeRows.insert(i.itemID);
    }
  }
  EXPECT_EQ(freeRows, (std::set<int>{2005, 3001, 3005, 3009, 4001, 5001, 6001, 6601, 6701}));
  // These three open group room slots for nothing and give no bonus either; the first tiers of its
  // other three slots cost money, as the prices below show.
  for (int id : {3001, 3005, 3009}) {
    EXPECT_EQ(Row(catalogue.groupRoomItemList, id).itemAbility_0, 0.0f);
    EXPECT_EQ(Row(catalogue.groupRoomItemList, id).itemAbility_1, 0);
  }
  EXPECT_EQ(Row(catalogue.groupRoomItemList, 3013).itemPrice, 200000);
  EXPECT_EQ(Row(catalogue.groupRoomItemList, 3017).itemPrice, 850000);
  EXPECT_EQ(Row(catalogue.groupRoomItemList, 3021).itemPrice, 250000);

  // Among tier-1 kitchen and cafe rows only the refrigerator and the cat tower ask for popularity.
  for (const auto* list : {&catalogue.kitchenItemList, &catalogue.bookCafeItemList}) {
    // Each slot has four tiers side by side, so steps of four visit the first tiers only: 1025 is
    // at 24 and 2041 at 40, both multiples of four.
    for (size_t i = 0; i < list->size(); i += 4) {
      const ItemVO& tierOne = (*list)[i];
      const int expected = tierOne.itemID == 1025 ? 30 : tierOne.itemID == 2041 ? 450 : 0;
      EXPECT_EQ(tierOne.itemLifeCondition, expected) << tierOne.itemID;
    }
  }
}

bool AllTextsSet(const ItemVO& i) {
  for (const std::string* s : {&i.itemName, &i.itemDesc, &i.itemEnName, &i.itemEnDesc, &i.itemJapanName,
                               &i.itemJapanDesc, &i.itemCh0Name, &i.itemCh0Desc, &i.itemCh1Name, &i.itemCh1Desc}) {
    if (s->empty()) return false;
  }
  return true;
}

TEST_F(ItemCatalogueTest, EveryRowHasItsOwnTextInAllFiveLanguages) {
  for (const auto* list : AllLists()) {
    for (const ItemVO& i : *list) {
      SCOPED_TRACE(i.itemID);
      EXPECT_TRUE(AllTextsSet(i));
      const std::string descs[] = {i.itemDesc, i.itemEnDesc, i.itemJapanDesc, i.itemCh0Desc, i.itemCh1Desc};
      for (int a = 0; a < 5; ++a) {
        for (int b = a + 1; b < 5; ++b) EXPECT_NE(descs[a], descs[b]) << "languages " << a << " and " << b;
      }
      // Names: Japanese and both Chinese names may share characters legitimately (食材, 仙人掌).
      for (const std::string* other : {&i.itemEnName, &i.itemJapanName, &i.itemCh0Name, &i.itemCh1Name}) {
        EXPECT_NE(i.itemName, *other);
      }
      for (const std::string* other : {&i.itemJapanName, &i.itemCh0Name, &i.itemCh1Name}) {
        EXPECT_NE(i.itemEnName, *other);
      }
    }
  }
}

TEST_F(ItemCatalogueTest, GivenTextsStandAsWritten) {
  EXPECT_EQ(Row(catalogue.kitchenItemList, 1001).itemName, "아궁이");
  EXPECT_EQ(Row(catalogue.kitchenItemList, 1001).itemEnName, "Wood stove");
  EXPECT_EQ(Row(catalogue.kitchenItemList, 1001).itemEnDesc, "A furnace where you have to make a fire yourself.");
  EXPECT_EQ(Row(catalogue.kitchenItemList, 1002).itemName, "커피 주전자");
  EXPECT_EQ(Row(catalogue.kitchenItemList, 1002).itemEnName, "Coffee kettle");
  EXPECT_EQ(Row(catalogue.bookCafeItemList, 2001).itemName, "일자 카운터");
  EXPECT_EQ(Row(catalogue.bookCafeItemList, 2001).itemEnName, "Straight counter");
  EXPECT_EQ(Row(catalogue.bookCafeItemList, 2041).itemEnDesc, "The basic round cat tower.");
  EXPECT_EQ(Row(catalogue.bookCafeItemList, 2002).itemEnName, "L-shaped counter");
  EXPECT_EQ(Row(catalogue.groupRoomItemList, 3011).itemName, "입큰 고양이 방식");
  EXPECT_EQ(Row(catalogue.recipeItemList, 5001).itemName, "믹스 커피");
  EXPECT_EQ(Row(catalogue.recipeItemList, 5001).itemEnName, "Mixed coffee");
  EXPECT_EQ(Row(catalogue.recipeItemList, 5004).itemName, "컵라면");
  EXPECT_EQ(Row(catalogue.recipeItemList, 5004).itemEnDesc, "Cup noodles with soup.");
  EXPECT_EQ(Row(catalogue.recipeItemList, 5025).itemEnDesc, "Hot udon that comes to mind more on rainy days.");
  EXPECT_EQ(Row(catalogue.recipeItemList, 5048).itemEnDesc, "Fresh fried chicken.");
  EXPECT_EQ(Row(catalogue.comicBookRoomItemList, 6903).itemEnDesc, "A flower that grew like a monster looks weird!");
  EXPECT_EQ(Row(catalogue.comicBookRoomItemList, 6154).itemEnName, "Troublesome bookshelf");
  for (int id : {2050, 2052}) {
    EXPECT_NE(Row(catalogue.bookCafeItemList, id).itemDesc.find("별솔서가"), std::string::npos) << id;
  }
}

// Compares the ten texts only. Numbers are left out, because slots that share their words may
// still differ in them, as table six does in its third tier.
bool SameTexts(const ItemVO& a, const ItemVO& b) {
  return a.itemName == b.itemName && a.itemDesc == b.itemDesc && a.itemEnName == b.itemEnName &&
         a.itemEnDesc == b.itemEnDesc && a.itemJapanName == b.itemJapanName && a.itemJapanDesc == b.itemJapanDesc &&
         a.itemCh0Name == b.itemCh0Name && a.itemCh0Desc == b.itemCh0Desc && a.itemCh1Name == b.itemCh1Name &&
         a.itemCh1Desc == b.itemCh1Desc;
}

TEST_F(ItemCatalogueTest, RepeatedSlotsShareTheirTexts) {
  const ItemVO& furnace = Row(catalogue.kitchenItemList, 1001);
  for (int id : {1021, 1029, 1037, 1045}) EXPECT_TRUE(SameTexts(furnace, Row(catalogue.kitchenItemList, id))) << id;
  for (int tier = 0; tier < 4; ++tier) {
    const ItemVO& table1 = Row(catalogue.bookCafeItemList, 2005 + tier);
    for (int slot = 1; slot < 6; ++slot) {
      EXPECT_TRUE(SameTexts(table1, Row(catalogue.bookCafeItemList, 2005 + slot * 4 + tier)));
    }
    const ItemVO& shelf1 = Row(catalogue.comicBookRoomItemList, 6001 + tier);
    // Shelf ids go up by a hundred per shelf, so the last one compared is 6001 + 5 * 100 + 3 =
    // 6504.
    for (int shelf = 1; shelf < 6; ++shelf) {
      EXPECT_TRUE(SameTexts(shelf1, Row(catalogue.comicBookRoomItemList, 6001 + shelf * 100 + tier)));
    }
  }
}

// If a table gains a row and the matching size does not, it shows up here. Books and recipes have
// two flag lists each, and both must be as long as their item list.
TEST(ItemOwnership, SizesMatchTheCatalogue) {
  ItemCatalogue c;
  BuildItemCatalogue(c);
  EXPECT_EQ(ItemOwnershipSize::kitchenItemBuyBool, c.kitchenItemList.size());
  EXPECT_EQ(ItemOwnershipSize::bookCafeItemBuyBool, c.bookCafeItemList.size());
  EXPECT_EQ(ItemOwnershipSize::groupRoomItemBuyBool, c.groupRoomItemList.size());
  EXPECT_EQ(ItemOwnershipSize::comicBookItemBuyBool, c.comicBookItemList.size());
  EXPECT_EQ(ItemOwnershipSize::bookBuyBool, c.comicBookItemList.size());
  EXPECT_EQ(ItemOwnershipSize::recipeItemBuyBool, c.recipeItemList.size());
  EXPECT_EQ(ItemOwnershipSize::recipeBuyBool, c.recipeItemList.size());
  EXPECT_EQ(ItemOwnershipSize::comicBookRoomItemBuyBool, c.comicBookRoomItemList.size());
}

TEST(ItemOwnership, ShortSavedListIsPaddedKeepingItsFlags) {
  // An old save holding only the starter purchases of the cafe.
  std::vector<bool> cafe = {true, false, false, false, true};
  // The five saved flags keep their places and the 51 new ones are false, so padding does not hand
  // out items the player never bought.
  PadOwnership(cafe, ItemOwnershipSize::bookCafeItemBuyBool);
  ASSERT_EQ(cafe.size(), 56u);
  EXPECT_TRUE(cafe[0]);
  EXPECT_TRUE(cafe[4]);
  for (size_t i = 5; i < cafe.size(); ++i) EXPECT_FALSE(cafe[i]) << i;
  // On the five-element list this write would be undefined behaviour, as operator[] checks no
  // bounds.
  cafe[44] = true;  // buying the seat cushion now writes inside the list

  std::vector<bool> empty;
  PadOwnership(empty, ItemOwnershipSize::comicBookRoomItemBuyBool);
  EXPECT_EQ(empty, std::vector<bool>(48, false));
}

TEST(ItemOwnership, LongSavedListIsCutAndFullListKept) {
  std::vector<bool> recipes(70, true);
  PadOwnership(recipes, ItemOwnershipSize::recipeBuyBool);
  EXPECT_EQ(recipes, std::vector<bool>(62, true));
  PadOwnership(recipes, ItemOwnershipSize::recipeBuyBool);
  EXPECT_EQ(recipes, std::vector<bool>(62, true));
}

TEST(ItemOwnership, ReadingPastTheEndIsNotOwned) {
  const std::vector<bool> books = {true, false, true};
  EXPECT_TRUE(IsOwned(books, 0));
  EXPECT_FALSE(IsOwned(books, 1));
  EXPECT_TRUE(IsOwned(books, 2));
  // Index 3 is the first past the end of three flags, and 44 is the place of the last comic book,
  // 4045. Both count as not owned instead of reading outside the list.
  EXPECT_FALSE(IsOwned(books, 3));
  EXPECT_FALSE(IsOwned(books, 44));
  EXPECT_FALSE(IsOwned({}, 0));
}

// A content folder without (or with broken) text files: the numbers still build.
class MissingTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("items_texts_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "data" / "items");
    // Copied into a string, since the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    if (const char* old = std::getenv("CATCAFE_ROOT")) old_ = old;
    ::setenv("CATCAFE_ROOT", dir_.c_str(), 1);
  }
  // Puts the variable back before removing the folder. The environment belongs to the whole
  // process, so later tests would otherwise look for their texts in a folder that is gone.
  void TearDown() override {
    if (old_.empty()) ::unsetenv("CATCAFE_ROOT");
    else ::setenv("CATCAFE_ROOT", old_.c_str(), 1);
    std::filesystem::remove_all(dir_);
  }
  void Write(const std::string& file, const std::string& text) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the catalogue is built.
    std::ofstream(dir_ / "data" / "items" / file) << text;
  }
  std::filesystem::path dir_;
  std::string old_;
};

TEST_F(MissingTextsTest, CatalogueStillBuildsWithTheTableNames) {
  // Three kinds of damage: JSON cut short here, an array in place of an object next, and then
  // valid JSON with a number for a name and a key that is no id. The other lists get no file at
  // all.
  Write("recipes.json", "{ \"5001\": { \"ko\": ");  // cut off mid-write
  Write("kitchen.json", "[1, 2, 3]");
  Write("comic_books.json", "{\"4001\": {\"ko\": {\"name\": 7}}, \"x\": {}}");
  ItemCatalogue c;
  BuildItemCatalogue(c);
  ASSERT_EQ(c.recipeItemList.size(), 62u);
  ASSERT_EQ(c.kitchenItemList.size(), 60u);
  // Index 3 is 5004. Its name and numbers stand without a readable file, while the description has
  // no other source and stays empty.
  EXPECT_EQ(c.recipeItemList[3].itemEnName, "Cup noodles");
  EXPECT_FLOAT_EQ(c.recipeItemList[3].itemAbility_0, 2.5f);
  EXPECT_TRUE(c.recipeItemList[3].itemDesc.empty());
  EXPECT_EQ(c.kitchenItemList[0].itemEnName, "Wood stove");
  EXPECT_EQ(c.groupRoomItemList[0].itemName, "공간 확장 1단계");
  // Comic book names have no such fallback: the number 7 is not taken as a name, so it stays
  // empty, yet the row keeps its numbers.
  EXPECT_TRUE(c.comicBookItemList[0].itemName.empty());
  EXPECT_EQ(c.comicBookItemList[0].itemAbility_1, 100);
}

}  // namespace
}  // namespace game
