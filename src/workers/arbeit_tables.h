#pragma once
// The worker cats' tables: the four roster rows with their texts, and the per-worker numbers the rules
// use (hire conditions, start values, way points).
#include <array>
#include <string>
#include <vector>

#include "workers/ArbeitCatVO.h"

namespace game::arbeit_tables {

inline constexpr int kWorkers = 4;  // 0 serving, 1 accounting, 2 cook, 3 dish washing

// Each worker's two sleep routines: the walk to its sleep point, and asleep there at once at start.
inline constexpr const char* kSleepMove[kWorkers] = {"BookCafeArbeitCatSleepMove", "BookCafeArbeitCatStrawSleepMove",
                                                     "KitchenArbeitCatToriSleepMove", "KitchenArbeitCatRatteSleepMove"};
inline constexpr const char* kFirstSleep[kWorkers] = {"BookCafeArbeitCatFirstSleep", "BookCafeArbeitCatStrawFirstSleep",
                                                      "KitchenArbeitCatToriFirstSleep", "KitchenArbeitCatRatteFirstSleep"};

// The roster in worker index order: the given texts plus data/workers/arbeit_cats.json for the
// languages written for this game. A missing file leaves those texts empty.
std::vector<ArbeitCatVO> Roster();

// The authored texts of rows 1002-1004 as read from the data file, by id and language key
// ("ja", "zh_hans", "zh_hant") and field ("name", "desc", "firstVisit", "ability").
struct AuthoredRow {
  int id = 0;
  std::array<std::array<std::string, 4>, 3> texts;  // [language][field]
};
std::vector<AuthoredRow> AuthoredRows();

}  // namespace game::arbeit_tables

namespace game::arbeit_tables {

using Texts5 = std::array<std::string, 5>;  // Korean, English, Japanese, simplified and traditional Chinese

// Hiring: the popularity each worker needs, the condition line and the price suffix.
inline constexpr int kHirePopularity[kWorkers] = {0, 550, 210, 650};
const Texts5& HireCondition(int worker);
const Texts5& EmployPriceSuffix();

// The worker tutorial: its speaker, its seven lines, and the reward pop-up.
const Texts5& TutorialSpeaker();
const std::array<Texts5, 7>& TutorialLines();
const Texts5& TutorialRewardTitle();
const Texts5& TutorialRewardBody();

// The wake-up pop-up's title and description for a worker.
Texts5 WakeTitle(int worker);
Texts5 WakeDesc(int worker);

// Grades: thresholds and wake costs on promotion, and the wake-cost step and limit by grade.
struct GradeStep {
  int bToAThreshold;
  int bWakeCost;
  int aWakeCost;
};
inline constexpr GradeStep kGradeSteps[kWorkers] = {{960, 800, 1500}, {552, 900, 1500}, {60, 950, 1600}, {1200, 1000, 1500}};
inline constexpr int kWakeCostLimit[kWorkers][3] = {{9999, 15999, 29999}, {9999, 15999, 29999}, {9999, 18999, 31999},
                                                    {9999, 19999, 32999}};

// The nine skills: worker, tier values C/B/A and the value texts of the window (first to fourth).
struct SkillRow {
  int worker;
  float tier[3];
  const char* values[4];
  int labels;  // 0 serving, 1 count, 2 settlement, 3 cut, 4 wash
};
inline constexpr int kSkills = 9;
extern const SkillRow kSkillRows[kSkills];
// The price of each skill's tier B and tier A, as the scene sets them. The serving cat's book-speed and
// count prices are the amounts those skills cost.
inline constexpr int kSkillPrices[kSkills][2] = {{8000, 15000},  {6000, 12000},  {10000, 18000},
                                                 {9000, 16000},  {11000, 19000}, {7000, 14000},
                                                 {9000, 17000},  {12000, 20000}, {13000, 22000}};
// Current and next labels of a label set, and the max label.
const Texts5& SkillCurrentLabel(int labels);
const Texts5& SkillNextLabel(int labels);
const Texts5& SkillMaxLabel();

// A refused hire's reason.
const std::array<std::string, 5>& HireNeedsSixTablesLine();
const std::array<std::string, 5>& HireNeedsPopularityLine();  // follows the popularity needed
const std::array<std::string, 5>& HireNeedsFishLine();

}  // namespace game::arbeit_tables
