/*
 * Checks the cafe's arithmetic and lookup tables with plain values, without building a scene. Most
 * tests walk a list of cases through one rule and stream the inputs into the failure message, so a
 * broken case can be found from the output. The last test instead compares two tables with each
 * other, because a guest kind's unlock row and its wishes have to agree. The tests share no state
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include "cafe/cafe_rules.h"
#include "cafe/cafe_tables.h"

namespace game {
namespace {

using cafe_rules::CookingCuts;
using cafe_rules::IncomeInputs;

// Seven significant digits are kept and trailing zeros dropped. The rounding matters for 8.4f,
// which is stored as slightly less than 8.4 and must still read "8.4".
TEST(CookOrder, SecondsInGeneralForm) {
  const std::pair<float, const char*> cases[] = {{2.0f, "2"}, {2.25f, "2.25"}, {8.4f, "8.4"}, {0.0f, "0"},
                                                 {1.0f / 3.0f, "0.3333333"}, {246.0f, "246"}};
  for (auto [seconds, text] : cases) EXPECT_EQ(cafe_rules::FormatSeconds(seconds), text) << seconds;
}

// An unknown or empty name falls back to machine 0, which is also Coffee's, so a result of 0 does
// not prove that the name was recognised.
TEST(CookOrder, DishTypeNamesPickTheirMachine) {
  const std::pair<const char*, int> cases[] = {{"Coffee", 0}, {"Ramen", 1}, {"Oven", 2}, {"PopCon", 3}, {"Rice", 4},
                                               {"Drink", 5},  {"Fried", 6}, {"Interior", 0}, {"", 0}};
  for (auto [name, machine] : cases) EXPECT_EQ(cafe_rules::MachineOfDishType(name), machine) << name;
}

TEST(CookingTime, ActiveCutsAddUp) {
  struct Case {
    float base;
    CookingCuts cuts;
    bool booster;
    float seconds;
  };
  // The four cuts are the shop's percentage, the worker's percentage, the worker's time left and
  // the garret's percentage. Percentages are summed before they are applied: 10 + 20 + 20 takes
  // half of 10 s and leaves 5 s, where applying them one after another would leave 5.76 s.
  const Case cases[] = {
      {2.5f, {10, 0, 0, 0}, false, 2.25f},   // shop cut only
      {10, {0, 0, 0, 20}, false, 8},          // garret cut only
      {10, {10, 20, 30, 20}, false, 5},       // all three
      {10, {0, 50, 0, 0}, false, 10},         // the cook worker's cut needs work time left
      {10, {0, 0, 5, 0}, false, 10},          // work time without a cut changes nothing
      {10, {-5, 0, 0, -5}, false, 10},        // cuts of 0 or less are not active
      {10, {10, 20, 30, 20}, true, 0},        // a booster cooks at once
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(cafe_rules::CookingSeconds(c.base, c.cuts, c.booster), c.seconds)
        << c.base << " " << c.cuts.shopCut << "/" << c.cuts.workerCut << "/" << c.cuts.garretCut;
}

TEST(Income, BonusesInOrderRoundedHalfToEven) {
  const std::array<int, 6>& price = cafe_tables::kRecipeServingPrice;
  struct Case {
    IncomeInputs in;
    int paid;
  };
  // The first flag is true for a dish and false for a book. The medal bonus turns 140 into 147,
  // and a dish gets it at grade 4 but not at grade 3. The last flag adds half on top, and ties go
  // to the even number, so 160.5 pays 160 where ordinary rounding would pay 161. Serving level 4
  // adds entry 3 of the price table, level 5 adds entry 5, and levels 0 and 1 add nothing.
  const Case cases[] = {
      {{100, false, 0, 0, 0, &cafe_tables::kComicBookServingPrice, false}, 100},
      {{100, false, 15, 0, 0, &cafe_tables::kComicBookServingPrice, false}, 115},
      {{140, true, 0, 4, 0, &price, false}, 147},
      {{140, true, 0, 3, 0, &price, false}, 140},
      {{140, false, 0, 2, 0, &price, false}, 147},  // a book takes the medal bonus from grade 2
      {{105, true, 0, 0, 0, &price, true}, 158},   // 157.5 goes up to the even 158
      {{107, true, 0, 0, 0, &price, true}, 160},   // 160.5 goes down to the even 160
      {{250, true, 0, 0, 5, &price, false}, 250 + price[5]},
      {{250, true, 0, 0, 4, &price, false}, 250 + price[3]},
      {{250, true, 0, 0, 1, &price, false}, 250},
      {{250, true, 0, 0, 0, &price, false}, 250},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cafe_rules::Income(c.in), c.paid) << c.in.ability1 << " level " << c.in.servingLevel;
}

TEST(SnackBarAndSink, PayByWhatIsOwned) {
  EXPECT_EQ(cafe_rules::SnackBarPay({true, false, true, false}), 600);
  EXPECT_EQ(cafe_rules::SnackBarPay({true, true, true, true}), 1800);
  EXPECT_EQ(cafe_rules::SnackBarPay({false, false, false, false}), 0);
  // The best sink owned sets the pay and the amounts are not summed: the first sink alone pays
  // 200, yet owning the first and third pays 1500.
  EXPECT_EQ(cafe_rules::SinkWashPay({true, false, true, false}), 1500);
  EXPECT_EQ(cafe_rules::SinkWashPay({true, false, false, false}), 200);
  EXPECT_EQ(cafe_rules::SinkWashPay({false, false, false, true}), 2500);
  EXPECT_EQ(cafe_rules::SinkWashPay({false, false, false, false}), 0);
}

TEST(SinkWash, WashesTheTopThirdOfThePile) {
  struct Case {
    int before, after;
    float seconds;
    int sprite;
  };
  // A wash goes down to the next multiple of three below the count, so 7 and 9 both end at 6. The
  // sprite is the remaining count divided by three, and the time is 1 s plus half a second per
  // sprite step: 5 dishes leave 3, sprite 1, after 1.5 s.
  const Case cases[] = {{5, 3, 1.5f, 1}, {9, 6, 2, 2}, {2, 0, 1, 0}, {1, 0, 1, 0}, {4, 3, 1.5f, 1}, {7, 6, 2, 2}};
  for (const Case& c : cases) {
    cafe_tables::WashStep step = cafe_tables::WashOf(c.before);
    EXPECT_EQ(step.countAfter, c.after) << c.before;
    EXPECT_FLOAT_EQ(step.seconds, c.seconds) << c.before;
    EXPECT_EQ(step.spriteAfter, c.sprite) << c.before;
  }
}

TEST(CafeTables, EveryKindWishesItsOwnUnlockItems) {
  // A kind's unlock row names items it can wish for: a table slip would seat guests whose
  // wishes the player could never have bought.
  ASSERT_EQ(cafe_tables::UnlockRows().size(), 32u);
  for (int kind = 0; kind < 32; ++kind) {
    const auto& row = cafe_tables::UnlockRows()[static_cast<size_t>(kind)];
    cafe_tables::KindWishes w = cafe_tables::WishesOfKind(kind);
    // Empty lists would let the range loops below pass without checking anything.
    ASSERT_FALSE(w.books.empty());
    ASSERT_FALSE(w.dishes.empty());
    bool recipeWished = false;
    // The unlock recipe may stand in any slot, either as the wish itself or as its fallback.
    for (const auto& slot : w.dishes) recipeWished |= slot.wish == row.recipe || slot.fallback == row.recipe;
    EXPECT_TRUE(recipeWished) << "kind " << kind;
    for (const auto& slot : w.books) {
      // The bounds match the 45 books and 62 recipes, so id minus 4001 or 5001 stays inside the
      // owned lists.
      EXPECT_GE(slot.wish, 4001);
      EXPECT_LE(slot.wish, 4045);
    }
    for (const auto& slot : w.dishes) {
      EXPECT_GE(slot.wish, 5001);
      EXPECT_LE(slot.wish, 5062);
    }
  }
  // A kind outside the table still gets a usable wish, the first book and the first recipe, rather
  // than empty lists.
  cafe_tables::KindWishes outside = cafe_tables::WishesOfKind(40);
  ASSERT_EQ(outside.books.size(), 1u);
  EXPECT_EQ(outside.books[0].wish, 4001);
  EXPECT_EQ(outside.dishes[0].wish, 5001);
}

}  // namespace
}  // namespace game
