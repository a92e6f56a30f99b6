// The id families and the rooms' slot tables agree with the catalogue: every row is asked by name into
// the family of its own list, every furniture row finds its room's slot, and no two slots share an id.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "cafe/cafe_slots.h"
#include "cafe/kitchen_slots.h"
#include "comic_room/comic_room_slots.h"
#include "group_rooms/group_room_slots.h"
#include "items/ItemCatalogue.h"

namespace game {
namespace {

TEST(ItemFamilies, EveryCatalogueRowIsInTheFamilyOfItsListAndFindsItsSlot) {
  ItemCatalogue catalogue;
  BuildItemCatalogue(catalogue);
  struct List {
    const std::vector<ItemVO>& rows;
    ItemFamily family;
    bool furniture;
    SlotPlace place;
  };
  const List lists[] = {
      {catalogue.kitchenItemList, ItemFamily::Kitchen, true, SlotPlace::Kitchen},
      {catalogue.bookCafeItemList, ItemFamily::BookCafe, true, SlotPlace::BookCafe},
      {catalogue.groupRoomItemList, ItemFamily::GroupRoom, true, SlotPlace::GroupRoom},
      {catalogue.comicBookItemList, ItemFamily::ComicBook, false, SlotPlace::Kitchen},
      {catalogue.recipeItemList, ItemFamily::Recipe, false, SlotPlace::Kitchen},
      {catalogue.comicBookRoomItemList, ItemFamily::ComicRoom, true, SlotPlace::ComicBookRoom},
  };
  for (const List& list : lists) {
    ASSERT_FALSE(list.rows.empty());
    for (size_t i = 0; i < list.rows.size(); ++i) {
      const int id = list.rows[i].itemID;
      EXPECT_EQ(FamilyOf(id), list.family) << id;
      const FurnitureSlot* slot = FurnitureSlotOf(id);
      if (!list.furniture) {
        EXPECT_EQ(slot, nullptr) << id;
        EXPECT_EQ(FamilyIndex(id), static_cast<int>(i)) << id;  // books and recipes: the index is the row
        continue;
      }
      ASSERT_NE(slot, nullptr) << id;
      EXPECT_EQ(slot->place, list.place) << id;
      EXPECT_GE(id - slot->firstId, 0) << id;
      EXPECT_LT(id - slot->firstId, 4) << id;
    }
  }
  EXPECT_EQ(FamilyOf(999), ItemFamily::None);
  EXPECT_EQ(FamilyOf(7001), ItemFamily::None);
  EXPECT_EQ(FamilyIndex(7001), -1);
  EXPECT_EQ(FurnitureSlotOf(4001), nullptr);
}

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
  EXPECT_EQ(seen.size(), size_t{4 * (15 + 14 + 6 + 12)});
}

}  // namespace
}  // namespace game
