#include "frame/talk_tables.h"

#include <array>
#include <utility>

namespace game::talk_tables {

namespace {

constexpr std::array<std::pair<std::string_view, TalkType>, 20> kTalkTypes = {{
    {"tutorial", TalkType::Tutorial},
    {"quest", TalkType::Quest},
    {"tutorialComplete", TalkType::TutorialComplete},
    {"FirstTalk", TalkType::FirstTalk},
    {"FirstTalkTutorialSuccess", TalkType::FirstTalkTutorialSuccess},
    {"bookCafeArbeit", TalkType::BookCafeArbeit},
    {"bookCafeArbeitStraw", TalkType::BookCafeArbeitStraw},
    {"bookCafeArbeitTori", TalkType::BookCafeArbeitTori},
    {"bookCafeArbeitRatte", TalkType::BookCafeArbeitRatte},
    {"arbeitCatHodu", TalkType::ArbeitCatHodu},
    {"reservationTutorial", TalkType::ReservationTutorial},
    {"GroupReservation", TalkType::GroupReservation},
    {"catStoryTutorial", TalkType::CatStoryTutorial},
    {"CatStory", TalkType::CatStory},
    {"catNipTutorial", TalkType::CatNipTutorial},
    {"garretTutorial", TalkType::GarretTutorial},
    {"Room_Cat", TalkType::RoomCat},
    {"silverVineTutorial", TalkType::SilverVineTutorial},
    {"comicBookTutorial", TalkType::ComicBookTutorial},
    {"mixCoffe", TalkType::MixCoffe},
}};

struct IllustrationBreak {
  int catQuestIndex;
  int closedLine;
};

constexpr std::array<IllustrationBreak, 6> kIllustrationBreaks = {{
    {64, 1}, {67, 2}, {75, 2}, {80, 2}, {71, 0}, {84, 4},
}};

constexpr std::array<std::pair<int, StoryPortrait>, 4> kStoryPortraits = {{
    {79, StoryPortrait::WarmCold},
    {80, StoryPortrait::CryingBerry},
    {90, StoryPortrait::FatStar},
    {91, StoryPortrait::MakeUpTongTong},
}};

}  // namespace

TalkType TalkTypeOf(std::string_view talkType) {
  for (const auto& [name, type] : kTalkTypes) {
    if (name == talkType) return type;
  }
  return TalkType::Unknown;
}

bool IsWorkerTalk(TalkType type) {
  return type == TalkType::BookCafeArbeit || type == TalkType::BookCafeArbeitStraw ||
         type == TalkType::BookCafeArbeitTori || type == TalkType::BookCafeArbeitRatte;
}

StoryPortrait StoryPortraitOf(int catQuestIndex) {
  for (const auto& [quest, portrait] : kStoryPortraits) {
    if (quest == catQuestIndex) return portrait;
  }
  return StoryPortrait::Usual;
}

bool IsIllustrationBreak(int catQuestIndex, int closedLine) {
  for (const IllustrationBreak& b : kIllustrationBreaks) {
    if (b.catQuestIndex == catQuestIndex && b.closedLine == closedLine) return true;
  }
  return false;
}

}  // namespace game::talk_tables
