#pragma once
// The cafe's fixed tables: which purchases unlock which guest kind, what each kind wishes for, which
// cat-story counters a visit, a book or a dish raises, and the numbers of the kitchen, boxes and sink.
// Guest kinds are story-cat indices 0-31; ids are catalogue item ids.
#include <array>
#include <span>

namespace game::cafe_tables {

constexpr int kGuestKinds = 32;
constexpr int kSeats = 6;
constexpr int kMoneyBoxes = 7;  // 0-5 at the seats, 6 the snack bar's
constexpr int kSnackBarBox = 6;
constexpr int kMachines = 7;    // 0 Coffee, 1 Ramen, 2 Oven, 3 PopCon, 4 Rice, 5 Drink, 6 Fried

// Guest cat index of a guest kind: the garret cats (16-22) sit between the two runs of story cats.
constexpr int GuestCatIndexOfKind(int kind) { return kind < 16 ? kind : kind + 7; }

// Unlock row r + 1 (r = 0..31) unlocks kind r: every listed book and the recipe must be owned.
struct UnlockRow {
  std::array<int, 2> books;  // second entry 0 when the row asks for one book
  int recipe;
};
std::span<const UnlockRow> UnlockRows();

// A wish slot: `wish` when it is owned, `fallback` otherwise; a plain slot (fallback 0) is wished
// whether owned or not.
struct WishSlot {
  int wish;
  int fallback = 0;
};
struct KindWishes {
  std::span<const WishSlot> books;
  std::span<const WishSlot> dishes;
};
// Wishes of a kind 0-31; a kind outside them wishes book 4001 and dish 5001.
KindWishes WishesOfKind(int kind);

// Serving levels: scope entry L (1-5) is the count at which level L may be left; price entries 0-5
// are the extra income per serving (level 2-4 take entry L - 1, level 5 entry 5).
extern const std::array<int, 6> kComicBookServingScope;
extern const std::array<int, 6> kComicBookServingPrice;
extern const std::array<int, 6> kRecipeServingScope;
extern const std::array<int, 6> kRecipeServingPrice;

// The progress marker's place over machine m, by the tier shown (0-3; 4 = none shown).
struct MarkerPlace {
  float x, y;
};
MarkerPlace CookMarkerPlace(int machine, int shownTier);

// Coin landing points of the six slots of a box.
extern const std::array<MarkerPlace, 6> kCoinSlots;

// Where a box's pick-up label rises to and rests at.
struct BoxLabelPlace {
  float x, raisedY, restY;
};
extern const std::array<BoxLabelPlace, kMoneyBoxes> kBoxLabelPlaces;

// A wash by the dish count the sink shows (1-9).
struct WashStep {
  int countAfter;
  float seconds;
  int spriteAfter;  // entry of the tier's picture list
};
WashStep WashOf(int shownCount);

}  // namespace game::cafe_tables
