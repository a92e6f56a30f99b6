#pragma once
// The cafe's and the kitchen's furniture looks beside their slot tables (cafe_slots.cpp,
// kitchen_slots.cpp): the cushions' sprites, the fade, the effect counts.

namespace game::furniture_tables {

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

constexpr int kKitchenEffects = 39;

}  // namespace game::furniture_tables
