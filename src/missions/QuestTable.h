#pragma once
// Builds the main quest line and the opening story's captions from the shipped rows and data/missions.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "missions/QuestVO.h"

namespace game {

inline constexpr int kQuestCount = 65;

// Clears the list and fills it with the 65 quests in line order.
void BuildQuestList(std::vector<QuestVO>& questList);

// Title and line of a quest in the named language, or nullptr for a name outside the game's six.
const std::string* QuestTitle(const QuestVO& quest, std::string_view languageName);
const std::string* QuestDesc(const QuestVO& quest, std::string_view languageName);

// Captions of intro pages 0-7 in the named language; empty for a name outside the six.
std::map<int, std::string> IntroTexts(std::string_view languageName);

// The line a quest speaks in the dialogue box. A language name outside the six speaks English, so
// a tutorial step never waits on a line that was never shown.
const std::string& SpokenLine(const QuestVO& quest, std::string_view languageName);

// Who speaks a quest's line: the player for 1002, 1008 and 1010, Ruzu otherwise (English names for a
// language outside the six, as for the line).
bool PlayerSpeaks(int questID);
const std::string& SpeakerName(int questID, std::string_view languageName);

}  // namespace game
