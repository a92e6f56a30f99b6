#pragma once
// The steps of the quest line that rules outside the quest table wait for, by name, in one place: a rule
// reads `CurrentQuest() == quest_steps::kCollectFish`, never the number. The numbers are the quest ids of
// src/missions/quest_tables.cpp.
namespace game::quest_steps {

inline constexpr int kOpening = 1000;              // the opening story's first line
inline constexpr int kBuyCounter = 1002;
inline constexpr int kBuyCushion = 1004;
inline constexpr int kBuyWoodenTable = 1006;
inline constexpr int kCushionBought = 1005;
inline constexpr int kShortOfMoney1 = 1008;        // the player speaks
inline constexpr int kShortOfMoney3 = 1010;        // the player speaks
inline constexpr int kShortOfMoney4 = 1011;        // the tutorial's guest cat walks in
inline constexpr int kBuyComicBook = 1012;
inline constexpr int kCollectFish = 1013;
inline constexpr int kCountersExplained = 1015;
inline constexpr int kBuyCoffeeMachine = 1016;
inline constexpr int kBuyMixedCoffee = 1017;
inline constexpr int kBuyFirstRecipe = 1018;
inline constexpr int kServeMixedCoffee = 1020;
inline constexpr int kHowCookingWorks = 1021;
inline constexpr int kPickUpMoney = 1022;          // the tutorial's last lesson
inline constexpr int kTutorialComplete = 1023;
inline constexpr int kBuySecondTable = 1024;
inline constexpr int kBuyTableThirdSeat = 1025;
inline constexpr int kBuyElectricFan = 1026;
inline constexpr int kLastQuest = 1057;
inline constexpr int kBuyFirstComicBook = 2003;
inline constexpr int kBuySink = 2004;
inline constexpr int kScrubPlate = 2007;

}  // namespace game::quest_steps
