// The id families the rooms register and their slot tables agree with the catalogue: every row finds the
// family of its own list and every furniture row its room's slot; no two families or slots share an id.
#include <gtest/gtest.h>

#include <map>
#include <string_view>
#include <vector>

#include "cafe/cafe_slots.h"
#include "cafe/kitchen_slots.h"
#include "comic_room/comic_room_slots.h"
#include "group_rooms/group_room_slots.h"
#include "harness/GameHarness.h"
#include "items/ItemCatalogue.h"
#include "scene/SceneContext.h"
#include "scene/room_parts.h"

namespace game {
namespace {

// Rows are checked against the rooms' registered families instead of a second copy of the ranges,
// so a row added outside its list's range fails here with its id printed.
TEST(ItemFamilies, EveryCatalogueRowIsInTheFamilyOfItsListAndFindsItsSlot) {
  SceneRig rig;
  const SceneContext& scene = *rig.scene;
  ItemCatalogue catalogue;
  BuildItemCatalogue(catalogue);
  struct List {
    // Refers to the vector inside the catalogue, so the catalogue has to outlive the table.
    const std::vector<ItemVO>& rows;
    int familyFirstId;  // the family the rooms registered for the list
    bool furniture;
    std::string_view usePlace;
  };
  const List lists[] = {
      {catalogue.kitchenItemList, 1001, true, "Kitchen"},
      {catalogue.bookCafeItemList, 2001, true, "BookCafe"},
      {catalogue.groupRoomItemList, 3001, true, ""},
      {catalogue.comicBookItemList, 4001, false, ""},
      {catalogue.recipeItemList, 5001, false, ""},
      {catalogue.comicBookRoomItemList, 6001, true, "ComicBook"},
  };
  for (const List& list : lists) {
    // An empty list would skip the inner loop and pass without checking anything.
    ASSERT_FALSE(list.rows.empty());
    for (size_t i = 0; i < list.rows.size(); ++i) {
      const int id = list.rows[i].itemID;
      const ItemFamilyRow* family = scene.ItemFamilyOf(id);
      ASSERT_NE(family, nullptr) << id;
      EXPECT_EQ(family->firstId, list.familyFirstId) << id;
      EXPECT_EQ(family->usePlace, list.usePlace) << id;
      // A family may leave the slot finder unset, so it is tested before the call and an unset one
      // counts as no slot.
      const FurnitureSlot* slot = family->furnitureSlotOf ? family->furnitureSlotOf(id) : nullptr;
      if (!list.furniture) {
        EXPECT_EQ(slot, nullptr) << id;
        EXPECT_EQ(BookOrRecipeIndex(id), static_cast<int>(i)) << id;  // books and recipes: the index is the row
        continue;
      }
      ASSERT_NE(slot, nullptr) << id;
      // A slot spans four consecutive ids, so the offset from its first id must be 0 to 3; a slot
      // starting at 1001 would take 1001 to 1004.
      EXPECT_GE(id - slot->firstId, 0) << id;
      EXPECT_LT(id - slot->firstId, 4) << id;
    }
  }
  // One id below the lowest family and one above the highest: both must miss instead of falling to
  // a neighbour.
  for (int id : {999, 7001}) EXPECT_EQ(scene.ItemFamilyOf(id), nullptr) << id;
  EXPECT_EQ(BookOrRecipeIndex(7001), -1);
  // A furniture id belongs to a family but has no book or recipe index.
  EXPECT_EQ(BookOrRecipeIndex(3001), -1);
}

TEST(ItemFamilies, NoTwoFamiliesShareAnId) {
  SceneRig rig;
  const std::vector<ItemFamilyRow> families = rig.scene->ItemFamilies();
  ASSERT_EQ(families.size(), size_t{6});
  // Starting b at a + 1 compares each pair once. Both ends of a range belong to it, so the
  // comparisons are strict: a shared end id counts as an overlap.
  for (size_t a = 0; a < families.size(); ++a)
    for (size_t b = a + 1; b < families.size(); ++b)
      EXPECT_TRUE(families[a].lastId < families[b].firstId || families[b].lastId < families[a].firstId)
          << families[a].firstId << " and " << families[b].firstId;
}

// Adds the four ids of every slot to the tally. A missing key starts at 0, so an id covered once
// ends at 1 and a shared one at 2 or more.
template <class Room>
void CountIds(std::span<const RoomSlot<Room>> slots, std::map<int, int>& seen) {
  for (const RoomSlot<Room>& slot : slots)
    for (int t = 0; t < 4; ++t) ++seen[slot.shop.firstId + t];
}

TEST(ItemFamilies, NoTwoSlotsShareAnId) {
  std::map<int, int> seen;
  CountIds(KitchenSlots(), seen);
  CountIds(CafeSlots(), seen);
  CountIds(GroupRoomSlots(), seen);
  CountIds(ComicRoomSlots(), seen);
  for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << id;
  // 47 slots of four ids make 188 distinct keys; this also catches a slot that went missing, which
  // the counts above cannot show.
  EXPECT_EQ(seen.size(), size_t{4 * (15 + 14 + 6 + 12)});
}

}  // namespace
}  // namespace game
