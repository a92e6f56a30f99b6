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

// The not-open notice of the diary's part 2 or 3 tab, and its button.
const Five& PartNotOpenLine(int part);
const Five& NoticeOkLabel();

}  // namespace game::catalogue_tables
