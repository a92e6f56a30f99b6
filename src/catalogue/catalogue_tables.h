#pragma once
// The catalogue windows' words and tables: the description pop-up's line labels, the story window's
// lock labels and prerequisite texts, the diaries' music and the picture diary titles and entries.
#include <array>
#include <string>

namespace game::catalogue_tables {

using Five = std::array<std::string, 5>;

struct PopUpLabels {
  Five likeBook, likeCook, visit, ability;
};
const PopUpLabels& PopUpLabelTexts();

struct StoryLabels {
  Five lockTitle, visitWord, countWord, accepted, partOneDone, partTwoDone, partThreeDone, storyDone, getQuest,
      finished;
};
const StoryLabels& StoryLabelTexts();
// Why a part's quest button refuses: its quest is under way, done, or not offered yet.
const Five& QuestUnderWayLine();
const Five& QuestDoneLine();
const Five& QuestNotOfferedLine();

// The cats whose stories part three of story cat s waits for, and the closing label after it.
const Five& PrerequisiteText(int storyCat);
const Five& PrerequisiteClosing(int storyCat);

// The diaries' music by guest cat index.
std::string DiaryPlaylist(int guestCat, bool second);

// The not-open notices of the diary's part tabs, the same in every language.
inline constexpr const char* kPartTwoNotOpen = "아직 고양이 이야기 2부가 오픈되지 않았습니다.";
inline constexpr const char* kPartThreeNotOpen = "아직 고양이 이야기 3부가 오픈되지 않았습니다.";

}  // namespace game::catalogue_tables
