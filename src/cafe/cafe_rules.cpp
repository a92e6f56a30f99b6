/*
 * Turns plain arguments into the cafe's times, names and amounts, without reading or changing any
 * shared state, so the same input gives the same result. Dish types and machine numbers are
 * converted both ways through one name table, and Income calls ServingBonus for its flat part.
 */
#include "cafe/cafe_rules.h"

#include <charconv>

#include "platform/format.h"

namespace game::cafe_rules {

namespace {

// A name's position is its machine index, so the order must follow the ItemType values from Coffee
// on.
constexpr std::array<std::string_view, 7> kDishTypes = {"Coffee", "Ramen", "Oven", "PopCon", "Rice", "Drink", "Fried"};

}  // namespace

std::string FormatSeconds(float seconds) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::general, 7);
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

std::string DishTypeName(ItemVO::ItemType type) {
  const int machine = static_cast<int>(type) - static_cast<int>(ItemVO::ItemType::Coffee);
  if (machine < 0 || machine >= static_cast<int>(kDishTypes.size())) return {};
  return std::string(kDishTypes[static_cast<size_t>(machine)]);
}

int MachineOfDishType(std::string_view dishType) {
  for (size_t m = 0; m < kDishTypes.size(); ++m)
    if (kDishTypes[m] == dishType) return static_cast<int>(m);
  return 0;
}

float CookingSeconds(float baseSeconds, const CookingCuts& cuts, bool booster) {
  if (booster) return 0.0f;
  float sum = 0.0f;
  bool anyCut = false;
  if (cuts.shopCut > 0) {
    sum += cuts.shopCut;
    anyCut = true;
  }
  if (cuts.workerWorkTime > 0) {
    sum += cuts.workerCut;
    anyCut = true;
  }
  if (cuts.garretCut > 0) {
    sum += cuts.garretCut;
    anyCut = true;
  }
  if (!anyCut) return baseSeconds;
  // The cuts are added, not applied in turn: 10 s with cuts of 10 and 5 gives 10 * 85 / 100 = 8.5
  // s.
  return baseSeconds * (100.0f - sum) / 100.0f;
}

int ServingBonus(int level, const std::array<int, 6>& price) {
  if (level >= 2 && level <= 4) return price[static_cast<size_t>(level - 1)];
  if (level == 5) return price[5];
  return 0;
}

int Income(const IncomeInputs& in) {
  float base = in.priceUp > 0 ? (in.priceUp + 100.0f) * static_cast<float>(in.ability1) / 100.0f
                              : static_cast<float>(in.ability1);
  double income = base;
  const int medalFrom = in.dish ? 4 : 2;
  if (in.medalGrade >= medalFrom) income *= 1.05;
  // The bonus is added after the medal raise, so only the rich guest multiplies it. A dish of 100
  // with price-up 10, grade 4 and a bonus of 40 goes 110, 115.5, 155.5, then 233.25 for a rich
  // guest, and pays 233.
  if (in.servingPrice) income += ServingBonus(in.servingLevel, *in.servingPrice);
  if (in.richGuest) income *= 1.5;
  return static_cast<int>(platform::RoundHalfEven(static_cast<float>(income)));
}

std::string IconOf(const ItemVO& item) {
  return item.itemIcon.empty() ? "ItemIcon/" + std::to_string(item.itemID) : item.itemIcon;
}

int SnackBarPay(const std::array<bool, 4>& owned) {
  constexpr std::array<int, 4> kPay = {100, 200, 500, 1000};
  int pay = 0;
  for (size_t i = 0; i < owned.size(); ++i)
    if (owned[i]) pay += kPay[i];
  return pay;
}

int SinkWashPay(const std::array<bool, 4>& owned) {
  constexpr std::array<int, 4> kPay = {200, 800, 1500, 2500};
  for (size_t i = owned.size(); i-- > 0;)
    if (owned[i]) return kPay[i];
  return 0;
}

}  // namespace game::cafe_rules
