#pragma once
// The cafe's sums, kept apart from the managers so each can be checked on its own numbers:
// the cooking order text, the cooking time, a serving's income, the snack bar's and the sink's pay.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "items/ItemVO.h"

namespace game::cafe_rules {

// A cooking order as the cafe hands it to the kitchen: the seat it is for, the recipe, how long it cooks and
// on which machine (0 Coffee .. 6 Fried, `MachineOfDishType`).
struct CookOrder {
  int seat = 0;
  int recipeId = 0;
  float seconds = 0;
  int machine = 0;
};
// A single-precision number in general form: up to 7 significant digits, no trailing zeros ("2.25").
std::string FormatSeconds(float seconds);

// The dish type's name as the order carries it ("Coffee" .. "Fried"); other types give "".
std::string DishTypeName(ItemVO::ItemType type);
// Machine index of a dish type name (0 Coffee .. 6 Fried); any other name gives 0.
int MachineOfDishType(std::string_view dishType);

// The cuts in force, each a percentage.
struct CookingCuts {
  float shopCut = 0;           // recipes' cut bought in the shop; counts when above 0
  float workerCut = 0;         // the cook worker's; counts while its work time is above 0
  float workerWorkTime = 0;
  float garretCut = 0;         // the garret cats'; counts when above 0
};
// The base time less the sum of the active cuts, or 0 with a cook booster in hand.
float CookingSeconds(float baseSeconds, const CookingCuts& cuts, bool booster);

// One serving's income.
struct IncomeInputs {
  int ability1 = 0;       // the item's income
  bool dish = false;      // a dish ("cook") rather than a book
  float priceUp = 0;      // the garret's price-up of that kind of item, percent
  int medalGrade = 0;     // the guest's own cat
  int servingLevel = 0;   // of the item, 0-5
  const std::array<int, 6>* servingPrice = nullptr;
  bool richGuest = false; // kind 14 pays half again
};
int Income(const IncomeInputs& in);
// Serving bonus of a level: entry L - 1 for levels 2-4, entry 5 for level 5, none below.
int ServingBonus(int level, const std::array<int, 6>& price);

// An item's picture; an item shipped without one still shows its resource path's stand-in.
std::string IconOf(const ItemVO& item);

// Snack bar visit by the four snack bar items owned (2037-2040).
int SnackBarPay(const std::array<bool, 4>& owned);
// One wash by the four sinks owned (1005-1008): the best sink owned sets the amount.
int SinkWashPay(const std::array<bool, 4>& owned);

}  // namespace game::cafe_rules
