#pragma once
// Numbers of the six catalogue tables, row by row in list order.
#include <cstdint>
#include <span>

#include "items/ItemVO.h"

namespace game::item_tables {

struct ItemRow {
  std::int32_t id;
  const char* fixedName;  // the name every release ships with (English; Korean for the group room)
  std::int32_t price;
  float ability0;
  std::int32_t ability1;
  std::int32_t lifeCondition;
  ItemVO::ItemType type;
};

std::span<const ItemRow> KitchenRows();
std::span<const ItemRow> BookCafeRows();
std::span<const ItemRow> GroupRoomRows();
std::span<const ItemRow> ComicBookRows();
std::span<const ItemRow> RecipeRows();
std::span<const ItemRow> ComicBookRoomRows();

}  // namespace game::item_tables
