#pragma once
// The furniture slots of the cafe floor and the kitchen: the first item id of each slot's four tiers,
// the buy effect each tier plays and whether the shown tier fades in.
#include <array>
#include <span>

namespace game::furniture_tables {

constexpr int kNoEffect = -1;

// Cafe slots, in the catalogue's order (counter first, window last).
enum class CafeSlot {
  Counter, Table1, Table2, Table3, Table4, Table5, Table6, Fan, FloorMat, SnackBar, Stairs, Cushions, Wall, Window,
};

struct CafeSlotRow {
  CafeSlot slot;
  int firstId;                // tier t has the id firstId + t - 1
  std::array<int, 4> effect;  // buy effect index by tier; kNoEffect plays none
  bool fadeIn;                // the shown tier fades in from transparent
};
std::span<const CafeSlotRow> CafeSlots();
// The row whose four ids hold `itemId`; nullptr for an id of no cafe slot.
const CafeSlotRow* CafeSlotOf(int itemId);

// The cushion tiers' sprites (indices into sittingCushionSprite) for even and odd cushions.
struct CushionLook {
  int even;
  int odd;
};
CushionLook CushionLookOf(int tier);  // tier 1-4

constexpr float kFadeSeconds = 1.5f;
constexpr int kCushionEffectFirst = 15;  // tiers 2-4 of the cushions play 15-20 at once
constexpr int kCushionEffectLast = 20;
constexpr int kWindowCatEffect = 29;
constexpr int kCafeEffects = 30;

// Kitchen slots, in the catalogue's order.
enum class KitchenSlot {
  CoffeeMachine, Sink, Fan, DisplayCase, WasteBasket, RiceCooker, Refrigerator, PopCorn, Drink, Oven,
  CookingTable, Ramen, Fryer, Window, FoodShelf,
};

struct KitchenSlotRow {
  KitchenSlot slot;
  int firstId;
  std::array<int, 4> effect;
};
std::span<const KitchenSlotRow> KitchenSlots();
const KitchenSlotRow* KitchenSlotOf(int itemId);

constexpr int kKitchenEffects = 39;

}  // namespace game::furniture_tables
