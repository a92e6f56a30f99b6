#include "cafe/furniture_tables.h"

namespace game::furniture_tables {

namespace {

constexpr int X = kNoEffect;

// The fourth fan tier plays no effect; the fourth snack bar and stairs tiers replay the third's.
// The cushions' row is only read for its ids: their effects are their own (tier 1 effect 1, tiers 2-4
// effects 15-20 at once).
constexpr CafeSlotRow kCafeSlots[] = {
    {CafeSlot::Counter, 2001, {0, 0, 0, 0}, true},
    {CafeSlot::Table1, 2005, {2, 2, 2, 2}, true},
    {CafeSlot::Table2, 2009, {3, 3, 3, 3}, true},
    {CafeSlot::Table3, 2013, {4, 4, 4, 4}, true},
    {CafeSlot::Table4, 2017, {5, 5, 5, 5}, true},
    {CafeSlot::Table5, 2021, {6, 6, 6, 6}, true},
    {CafeSlot::Table6, 2025, {7, 7, 7, 7}, true},
    {CafeSlot::Fan, 2029, {11, 12, 13, X}, true},
    {CafeSlot::FloorMat, 2033, {14, 14, 14, 14}, true},
    {CafeSlot::SnackBar, 2037, {8, 9, 10, 10}, true},
    {CafeSlot::Stairs, 2041, {21, 23, 25, 25}, false},
    {CafeSlot::Cushions, 2045, {1, X, X, X}, true},
    {CafeSlot::Wall, 2049, {27, 27, 27, 27}, true},
    {CafeSlot::Window, 2053, {28, 28, 28, 28}, true},
};

// Every slot whose effect changes with the tier replays the third tier's at the fourth.
constexpr KitchenSlotRow kKitchenSlots[] = {
    {KitchenSlot::CoffeeMachine, 1001, {0, 1, 2, 2}},
    {KitchenSlot::Sink, 1005, {19, 19, 19, 19}},
    {KitchenSlot::Fan, 1009, {24, 25, 26, 26}},
    {KitchenSlot::DisplayCase, 1013, {23, 23, 23, 23}},
    {KitchenSlot::WasteBasket, 1017, {30, 31, 32, 32}},
    {KitchenSlot::RiceCooker, 1021, {12, 13, 14, 14}},
    {KitchenSlot::Refrigerator, 1025, {27, 28, 29, 29}},
    {KitchenSlot::PopCorn, 1029, {9, 10, 11, 11}},
    {KitchenSlot::Drink, 1033, {15, 16, 17, 17}},
    {KitchenSlot::Oven, 1037, {6, 7, 8, 8}},
    {KitchenSlot::CookingTable, 1041, {20, 21, 22, 22}},
    {KitchenSlot::Ramen, 1045, {3, 4, 5, 5}},
    {KitchenSlot::Fryer, 1049, {18, 18, 18, 18}},
    {KitchenSlot::Window, 1053, {33, 34, 35, 35}},
    {KitchenSlot::FoodShelf, 1057, {36, 37, 38, 38}},
};

template <class Row>
const Row* SlotOf(std::span<const Row> rows, int itemId) {
  for (const Row& row : rows)
    if (itemId >= row.firstId && itemId < row.firstId + 4) return &row;
  return nullptr;
}

}  // namespace

std::span<const CafeSlotRow> CafeSlots() { return kCafeSlots; }
const CafeSlotRow* CafeSlotOf(int itemId) { return SlotOf(CafeSlots(), itemId); }

CushionLook CushionLookOf(int tier) {
  switch (tier) {
    case 2: return {2, 3};
    case 3: return {4, 5};
    case 4: return {6, 6};
    default: return {0, 1};
  }
}

std::span<const KitchenSlotRow> KitchenSlots() { return kKitchenSlots; }
const KitchenSlotRow* KitchenSlotOf(int itemId) { return SlotOf(KitchenSlots(), itemId); }

}  // namespace game::furniture_tables
