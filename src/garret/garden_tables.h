#pragma once
// The silver-vine garden's fixed tables: prices, the watering bands and the garden's texts.
#include <array>
#include <string>

namespace game::garden_tables {

using Five = std::array<std::string, 5>;  // Korean, English, Japanese, simplified, traditional Chinese

inline constexpr int kPlants = 7;
// The opening's price: the poll, the label and the charge read this one value.
inline constexpr int kOpenMoney = 350'000;
inline constexpr int kOpenPopularity = 900;
inline constexpr std::array<int, kPlants> kPlantMoney = {20'000, 40'000, 70'000, 100'000, 150'000, 200'000, 300'000};
inline constexpr std::array<int, kPlants> kPlantPopularity = {900, 1'000, 1'100, 1'250, 1'400, 1'600, 1'800};
// The gauge target of each level; the last is the ripeness threshold.
inline constexpr std::array<int, 5> kWaterSection = {5, 10, 15, 20, 25};
// Fixed: the waterings that start levels 1-4, and the ripe picture.
inline constexpr std::array<int, 4> kLevelBands = {5, 10, 15, 20};
inline constexpr int kRipeWaterings = 25;

// The plant buy window.
std::string BuyQuestion(int languageIndex, int n);
extern const Five kBuySuffix;
// The free-water button's prefix.
extern const Five kFreeWaterPrefix;
// The rest text's words.
struct RestWords {
  Five prefix, hour, minuteAfterHours, minuteBeforeSeconds, second;
};
extern const RestWords kRest;

// Our own labels.
extern const Five kGardenTitle, kOpenTitle, kOpenDesc, kOpenConfirm, kBuyTitle, kWaterTitle, kWaterWithCans,
    kHarvestTitle, kHarvest, kHarvestAd, kRestTitle, kPromptTitle, kPromptDesc, kPromptGo, kSeed;

extern const Five kNarrator;
extern const std::array<const char*, 16> kTutorialNotes;

}  // namespace game::garden_tables
