#pragma once
// The main quest line's numbers and the texts that ship word for word: row by row in list order.
#include <array>
#include <span>
#include <string>

namespace game::quest_tables {

struct QuestRow {
  int questID;
  const char* tutorialQuest;  // talk type of the row's line
  int questReward;
  // English title and line; nullptr where the text is written in data/missions/quests.json.
  const char* enTitle;
  const char* enDesc;
};

// The 65 rows; the list index is the quest position.
std::span<const QuestRow> QuestRows();

// Quest 1002 ships in all five languages (Korean, English, Japanese, simplified, traditional Chinese).
inline constexpr int kFullyGivenQuestId = 1002;
const std::array<std::string, 5>& FullyGivenTitle();
const std::array<std::string, 5>& FullyGivenDesc();

// The opening story's captions, pages 0-7, five languages each.
inline constexpr int kIntroPageCount = 8;
const std::array<std::string, 5>& IntroPage(int page);

// Speaker names of the quest lines: the player (quests 1002, 1008, 1010) and Ruzu (every other).
const std::array<std::string, 5>& PlayerName();
const std::array<std::string, 5>& RuzuName();

}  // namespace game::quest_tables

namespace game::quest_tables {

// Which shop list a quest's item sits in; the list index is the item id minus the list's first id.
enum class TargetList { Kitchen, BookCafe, ComicBook, Recipe };

// How a quest's arrival test reads that the item is already there.
enum class OwnedTest {
  None,            // the sink: no test
  PieceShown,      // the item's tier stands on show in its room (the second and third tables, the fan)
  OwnedFlag,       // the list's owned flag at the index
};

// Where the quest window's go-there button takes the player, and how arrival completes the quest.
struct QuestTarget {
  int questID;
  const char* place;  // the upgrade window's place
  int tab;            // top tab: 0 interior, 1 recipes, 2 comic books
  TargetList list;
  int listIndex;
  OwnedTest owned;
};

std::span<const QuestTarget> QuestTargets();
// The item id of the target's list entry.
int ItemIdOf(const QuestTarget& target);
// The row for a quest id, or nullptr for a quest that has no target (tutorial and dialogue steps).
const QuestTarget* FindQuestTarget(int questID);

}  // namespace game::quest_tables

namespace game::quest_tables {

// The quest line's keys in the key-value store: its position and the missions' counters. A new game
// clears these with every other manager's own (`Manager::NewGameKeys`) and nothing else.
std::span<const char* const> GameStoreKeys();

}  // namespace game::quest_tables
