#include "stories/cat_story_table.h"

#include <string>

#include "platform/authored_texts.h"

namespace game::story_tables {

namespace {

// Visits, sub-goal count and targets by cat quest index; the comment names the events that count.
constexpr QuestNumbers kNumbers[kQuestCount] = {
    {20, 2, {15, 15}},  // 0: book 0; dish 0
    {30, 1, {10}},  // 1: book 1 #4002
    {30, 1, {10}},  // 2: visit 2
    {30, 1, {100}},  // 3: money box
    {25, 1, {3}},  // 4: new cat
    {25, 1, {10}},  // 5: dish 5
    {25, 1, {7}},  // 6: book 6 #4007
    {25, 2, {1, 1}},  // 7: state-derived; state-derived
    {25, 1, {1}},  // 8: state-derived
    {25, 1, {450}},  // 9: state-derived
    {20, 3, {2, 1, 1}},  // 10: state-derived; state-derived; state-derived
    {20, 3, {1, 1, 1}},  // 11: state-derived; state-derived; state-derived
    {20, 1, {40}},  // 12: dishwash
    {20, 3, {10, 1, 5}},  // 13: visit 13; state-derived; dish 13 #5021
    {20, 3, {1, 1, 1}},  // 14: state-derived; state-derived; state-derived
    {20, 1, {1}},  // 15: state-derived
    {20, 2, {1, 5}},  // 16: state-derived; book 16 #4024
    {20, 1, {3}},  // 17: rental #4012
    {20, 2, {10, 10}},  // 18: visit 18; dish 18
    {20, 2, {1, 5}},  // 19: state-derived; book 19 #4030
    {20, 3, {1, 1, 5}},  // 20: state-derived; state-derived; book 20 #4032
    {20, 1, {12}},  // 21: wake any
    {20, 3, {2, 2, 2}},  // 22: rental #4035; dish 22 #5038; dish 22 #5039
    {20, 2, {5, 4}},  // 23: book 23 #4037; dish 23 #5043
    {20, 3, {5, 100, 50}},  // 24: dish 24 #5041; dishwash; book pickup
    {20, 3, {2, 1, 1}},  // 25: rental #4028; rental #4039; rental #4035
    {20, 3, {4, 4, 2}},  // 26: dish 26 #5048; dish 26 #5026; dish 26 #5032
    {20, 2, {5, 5}},  // 27: book 27 #4041; wake Hodu
    {15, 3, {1, 2, 1}},  // 28: rental #4042; rental #4028; rental #4036
    {15, 3, {1, 1, 1}},  // 29: state-derived; state-derived; state-derived
    {15, 1, {1}},  // 30: state-derived
    {15, 3, {200, 100, 5}},  // 31: dishwash; book pickup; dish 31 #5053
    {85, 1, {1}},  // 32: state-derived
    {85, 1, {7}},  // 33: dish 1 #5004
    {80, 1, {70000}},  // 34: state-derived
    {65, 1, {40000}},  // 35: tips
    {65, 1, {9}},  // 36: wake any
    {65, 1, {20}},  // 37: dish 5
    {65, 1, {4}},  // 38: rental #4007
    {55, 3, {2, 2, 3}},  // 39: rental #4006; rental #4007; rental #4008
    {55, 1, {800}},  // 40: state-derived
    {55, 1, {150000}},  // 41: state-derived
    {45, 1, {15}},  // 42: visit 10
    {45, 2, {75, 75}},  // 43: visit any; dish any
    {45, 2, {50, 30}},  // 44: dishwash; book pickup
    {45, 1, {5}},  // 45: dish 13 #5021
    {45, 2, {1, 200000}},  // 46: state-derived; state-derived
    {45, 1, {3}},  // 47: dish 15 #5023
    {45, 2, {3, 2}},  // 48: book 16 #4024; rental #4024
    {45, 1, {2}},  // 49: rental #4027
    {45, 2, {5, 2}},  // 50: book 18 #4029; rental #4029
    {40, 1, {5}},  // 51: visit 17
    {40, 3, {3, 3, 3}},  // 52: dish 20 #5034; dish 20 #5037; dish 20 #5011
    {40, 2, {100, 80}},  // 53: work Hodu; work Straw
    {40, 1, {500000}},  // 54: state-derived
    {40, 2, {3, 3}},  // 55: book 23 #4036; dish 23 #5044
    {40, 2, {1, 5}},  // 56: state-derived; book 24 #4039
    {40, 3, {3, 3, 2}},  // 57: dish 25 #5047; dish 25 #5024; dish 25 #5039
    {40, 3, {5, 5, 5}},  // 58: dish 26 #5046; dish 26 #5048; dish 26 #5026
    {40, 3, {10, 5, 1}},  // 59: wake Hodu; book 27 #4041; rental #4041
    {40, 3, {7, 4, 7}},  // 60: dish 28 #5051; dish 28 #5052; book 28 #4036
    {40, 3, {10, 5, 5}},  // 61: visit 30; dish 30 #5056; dish 30 #5061
    {40, 1, {10}},  // 62: visit 29
    {40, 3, {7, 250, 120}},  // 63: dish 31 #5053; dishwash; book pickup
    {135, 2, {10, 3}},  // 64: visit 16; group 0
    {135, 1, {5}},  // 65: group 1
    {110, 1, {10}},  // 66: dish 2
    {110, 2, {4, 4}},  // 67: book 3; dish 3
    {100, 1, {3}},  // 68: group 3
    {100, 2, {5, 2}},  // 69: visit 24; group 2
    {100, 3, {5, 5, 2}},  // 70: wake Tori; wake Ratte; group 4
    {100, 2, {7, 7}},  // 71: book 7; dish 7
    {100, 1, {2}},  // 72: group 5
    {100, 1, {2}},  // 73: group 6
    {90, 2, {7, 3}},  // 74: visit 2; visit 10
    {90, 3, {5, 5, 3}},  // 75: visit 7; dish 7; group 7
    {90, 3, {2, 200, 80}},  // 76: group 11; dishwash; book pickup
    {90, 1, {2}},  // 77: group 8
    {90, 1, {2}},  // 78: group 16
    {90, 1, {2}},  // 79: group 6
    {90, 1, {100}},  // 80: visit any
    {90, 2, {2, 8}},  // 81: group 10; rental any
    {90, 1, {5}},  // 82: group 1
    {90, 2, {3, 3}},  // 83: dish 17 #5030; dish 17 #5020
    {90, 1, {8}},  // 84: dish 22
    {90, 2, {3, 3}},  // 85: dish 21 #5033; dish 21 #5036
    {90, 2, {3, 2}},  // 86: dish 22 #5017; rental #4022
    {90, 1, {3}},  // 87: group 12
    {90, 1, {2}},  // 88: group 13
    {90, 1, {2}},  // 89: group 14
    {90, 1, {2}},  // 90: group 15
    {90, 2, {10, 8}},  // 91: wake Hodu; book 27 #4041
    {70, 1, {10}},  // 92: visit 31
    {70, 1, {2}},  // 93: group 19
    {70, 1, {2}},  // 94: group 18
    {70, 1, {2}},  // 95: group 17
};

constexpr int kP64[] = {48};
constexpr int kP65[] = {50};
constexpr int kP66[] = {42};
constexpr int kP67[] = {53};
constexpr int kP68[] = {55};
constexpr int kP69[] = {56};
constexpr int kP70[] = {45};
constexpr int kP71[] = {43};
constexpr int kP72[] = {46};
constexpr int kP73[] = {47};
constexpr int kP74[] = {66};
constexpr int kP75[] = {71};
constexpr int kP76[] = {57};
constexpr int kP77[] = {70};
constexpr int kP78[] = {72};
constexpr int kP79[] = {73};
constexpr int kP80[] = {64};
constexpr int kP81[] = {51};
constexpr int kP82[] = {65};
constexpr int kP83[] = {81};
constexpr int kP84[] = {54};
constexpr int kP85[] = {67};
constexpr int kP86[] = {84};
constexpr int kP87[] = {68};
constexpr int kP88[] = {69};
constexpr int kP89[] = {76};
constexpr int kP90[] = {59};
constexpr int kP91[] = {90};
constexpr int kP92[] = {63, 93, 94};
constexpr int kP93[] = {60, 63, 94};
constexpr int kP94[] = {60, 61, 63};
constexpr int kP95[] = {92, 93, 94};

// Part-three quests by story cat: the story threads that cross from one cat to another.
const std::span<const int> kPartThree[kStoryCats] = {
    kP64, kP65, kP66, kP67, kP68, kP69, kP70, kP71, kP72, kP73, kP74, kP75, kP76, kP77, kP78, kP79,
    kP80, kP81, kP82, kP83, kP84, kP85, kP86, kP87, kP88, kP89, kP90, kP91, kP92, kP93, kP94, kP95,
};

using R = StateRead;
using W = StateWrite;
constexpr StateGoal kStateGoals[] = {
    {7, 1, R::RecipeBought, 1, W::SetOne},     {7, 2, R::RecipeBought, 2, W::SetOne},
    {8, 1, R::GarretOpen, 0, W::SetOne},       {9, 1, R::Popularity, 0, W::Live},
    {10, 1, R::TwoAirCons, 0, W::SetOne},      {10, 2, R::Recipe, 7, W::SetOne},
    {10, 3, R::Recipe, 13, W::SetOne},         {11, 1, R::Recipe, 5, W::SetOne},
    {11, 2, R::Recipe, 10, W::SetOne},         {11, 3, R::Recipe, 16, W::SetOne},
    {13, 2, R::Recipe, 20, W::SetOne},         {14, 1, R::TierThreeTable, 0, W::RaiseToOne},
    {14, 2, R::Recipe, 22, W::SetOne},         {14, 3, R::Recipe, 23, W::SetOne},
    {15, 1, R::BookCafeItem, 30, W::SetOne},   {16, 1, R::ComicBook, 23, W::SetOne},
    {19, 1, R::ComicBook, 29, W::SetOne},      {20, 1, R::ComicBook, 31, W::SetOne},
    {20, 2, R::Recipe, 33, W::SetOne},         {29, 1, R::ComicBook, 43, W::SetOne},
    {29, 2, R::Recipe, 55, W::SetOne},         {29, 3, R::Recipe, 60, W::SetOne},
    {30, 1, R::ComicRoomItem, 35, W::SetOne},  {32, 1, R::GroupRoomBought, 0, W::SetOne},
    {34, 1, R::Money, 0, W::Live},             {40, 1, R::Popularity, 0, W::Live},
    {41, 1, R::Money, 0, W::Live},             {46, 1, R::BookCafeItem, 38, W::RaiseToOne},
    {46, 2, R::Money, 0, W::Live},             {54, 1, R::Money, 0, W::Live},
    {56, 1, R::Recipe, 44, W::SetOne},
};

std::vector<std::string> Goals(const std::vector<std::string>& fields, int goals) {
  // fields: name, desc, goal1, goal2, goal3
  return std::vector<std::string>(fields.begin() + 2, fields.begin() + 2 + goals);
}

}  // namespace

std::span<const StateGoal> StateGoals() { return kStateGoals; }

const QuestNumbers& NumbersOf(int catQuestIndex) {
  return kNumbers[catQuestIndex >= 0 && catQuestIndex < kQuestCount ? catQuestIndex : 0];
}

std::span<const int> PartThreePrerequisites(int catQuestIndex) {
  if (catQuestIndex < 64 || catQuestIndex >= kQuestCount) return {};
  return kPartThree[catQuestIndex - 64];
}

std::vector<CatStoryVO> BuildCatStoryList() {
  const platform::AuthoredTexts texts =
      platform::ReadAuthoredTexts("stories/cat_quests.json", {"name", "desc", "goal1", "goal2", "goal3"});
  std::vector<CatStoryVO> list;
  list.reserve(kQuestCount);
  for (int q = 0; q < kQuestCount; ++q) {
    const QuestNumbers& n = kNumbers[q];
    std::array<std::vector<std::string>, 5> t;
    if (auto row = texts.find(q); row != texts.end()) t = row->second;
    for (auto& fields : t) fields.resize(5);
    const int part = PartOf(q);
    std::vector<std::int32_t> targets(n.targets.begin(), n.targets.begin() + n.goals);
    list.emplace_back(q, part, t[0][0], t[0][1], q == 1 ? 100 : 200, static_cast<float>(n.goals), targets, n.goals,
                      Goals(t[0], n.goals), part, n.visits, GuestCatOf(q),  //
                      t[1][0], t[1][1], Goals(t[1], n.goals),                  //
                      t[2][0], t[2][1], Goals(t[2], n.goals),                  //
                      t[3][0], t[3][1], Goals(t[3], n.goals),                  //
                      t[4][0], t[4][1], Goals(t[4], n.goals));
  }
  return list;
}

}  // namespace game::story_tables
