#pragma once
// The 96 cat-story quests: visits needed, sub-goal targets, part-three prerequisites, and the rows
// built with their texts from data/stories/cat_quests.json.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "stories/CatStoryVO.h"

namespace game::story_tables {

constexpr int kQuestCount = 96;
constexpr int kStoryCats = 32;

struct QuestNumbers {
  int visits;  // visits of the cat before the quest is offered
  int goals;   // sub-goals, 1-3
  std::array<std::int32_t, 3> targets;
};
// Row q of the table; q outside 0-95 reads row 0.
const QuestNumbers& NumbersOf(int catQuestIndex);

// Story part 1-3 and cats of a cat quest index.
inline int PartOf(int catQuestIndex) { return catQuestIndex / kStoryCats + 1; }
inline int StoryCatOf(int catQuestIndex) { return catQuestIndex % kStoryCats; }
inline int GuestCatOfStoryCat(int storyCat) { return storyCat < 16 ? storyCat : storyCat + 7; }
inline int GuestCatOf(int catQuestIndex) { return GuestCatOfStoryCat(StoryCatOf(catQuestIndex)); }
// Story-cat index of a guest cat index, -1 for a garret guest or an index outside the catalogue.
inline int StoryCatOfGuestCat(int guestCat) {
  if (guestCat >= 0 && guestCat < 16) return guestCat;
  if (guestCat >= 23 && guestCat < 39) return guestCat - 7;
  return -1;
}

// Other quests a part-three quest (64-95) waits for, besides the cat's own parts one and two.
std::span<const int> PartThreePrerequisites(int catQuestIndex);

// Sub-goals that follow the game's state instead of events.
enum class StateRead {
  Recipe,          // recipe owned (recipeItemBuyBool), index = id - 5001
  RecipeBought,    // recipe owned read from recipeBuyBool
  ComicBook,       // comic book owned, index = id - 4001
  BookCafeItem,    // cafe furniture owned, index = id - 2001
  ComicRoomItem,   // comic room furniture owned, index = row of the room's list
  TwoAirCons,      // the cafe's and the kitchen's tier-2 air conditioners: how many are owned
  TierThreeTable,  // any of the six tier-3 tables owned
  GarretOpen,
  GroupRoomBought,
  Popularity,
  Money,
};
enum class StateWrite {
  SetOne,      // 1 when the state holds, untouched otherwise
  RaiseToOne,  // +1 while the counter is below 1 and the state holds
  Live,        // the value read, on every pass
};
struct StateGoal {
  int quest;
  int subGoal;
  StateRead read;
  int index;
  StateWrite write;
};
std::span<const StateGoal> StateGoals();

// The 96 rows in cat quest index order; a missing text file gives the same rows with empty texts.
std::vector<CatStoryVO> BuildCatStoryList();

}  // namespace game::story_tables
