#pragma once
// What the dialogue box knows of each talk type and of the story scenes: which owner a tap hands back
// to, which scenes pause for an illustration and which cats wear a look of their own.
#include <string_view>

namespace game::talk_tables {

// Every talk type the box knows; Unknown covers any other text (only the common steps run).
enum class TalkType {
  Unknown,
  Tutorial,                  // "tutorial"
  Quest,                     // "quest"
  TutorialComplete,          // "tutorialComplete"
  FirstTalk,                 // "FirstTalk"
  FirstTalkTutorialSuccess,  // "FirstTalkTutorialSuccess"
  BookCafeArbeit,            // "bookCafeArbeit": the serving worker's first talk
  BookCafeArbeitStraw,       // "bookCafeArbeitStraw": the accounting worker's
  BookCafeArbeitTori,        // "bookCafeArbeitTori": the cook's
  BookCafeArbeitRatte,       // "bookCafeArbeitRatte": the dish-washer's
  ArbeitCatHodu,             // "arbeitCatHodu": the worker tutorial
  ReservationTutorial,       // "reservationTutorial"
  GroupReservation,          // "GroupReservation": a group's arrival line
  CatStoryTutorial,          // "catStoryTutorial"
  CatStory,                  // "CatStory": a line of a story scene
  CatNipTutorial,            // "catNipTutorial"
  GarretTutorial,            // "garretTutorial"
  RoomCat,                   // "Room_Cat": a garret cat's first visit
  SilverVineTutorial,        // "silverVineTutorial"
  ComicBookTutorial,         // "comicBookTutorial"
  MixCoffe,                  // "mixCoffe": the cafe's cooking order line
};

TalkType TalkTypeOf(std::string_view talkType);

// The four hiring talks show a worker portrait instead of a cat of the dialogue sprites.
bool IsWorkerTalk(TalkType type);

// Story scenes whose cat speaks in a look of its own.
enum class StoryPortrait { Usual, WarmCold, CryingBerry, FatStar, MakeUpTongTong };
StoryPortrait StoryPortraitOf(int catQuestIndex);

// The scene of that cat quest shows its illustration once the given line has been tapped away.
bool IsIllustrationBreak(int catQuestIndex, int closedLine);

// Local x of the portrait in story scenes: the narrator on the right, the cat on the left.
inline constexpr float kNarratorPortraitX = 350.0f;
inline constexpr float kCatPortraitX = -350.0f;

}  // namespace game::talk_tables
