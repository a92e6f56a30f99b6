#include "frame/TalkManager.h"

#include "cafe/BookCafeManager.h"
#include "comic_room/ComicBookManager.h"
#include "garret/GarretManager.h"
#include "garret/SilverVineManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "items/BagManager.h"
#include "missions/QuestManager.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "stories/CatStoryManager.h"
#include "workers/ArbeitManager.h"

namespace game {

using talk_tables::StoryPortrait;
using talk_tables::TalkType;

namespace {

const std::string* SpriteAt(const std::vector<std::string>& sprites, int index) {
  if (index < 0 || static_cast<size_t>(index) >= sprites.size()) return nullptr;
  return &sprites[static_cast<size_t>(index)];
}

// The quest whose step points at the kitchen's menu: every tap moves the pointer there.
constexpr int kKitchenMenuQuest = 1018;

// Counts of a tutorial's lines, compared with its step.
template <class Table>
int Entries(const Table& table) {
  return static_cast<int>(table.size());
}

}  // namespace

TalkManager::TalkManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  RegisterRoutine("CatTalkCorutine", [this](const platform::RoutineArg& a) { return CatTalkCorutine(a.AsString()); });
}

void TalkManager::ShowPortrait(const std::string* sprite) {
  if (sprite) catImg.SetSprite(*sprite);
}

void TalkManager::SetNarratorAnimator(bool enabled) {
  if (platform::Animator* animator = ruzuCatAnimator.GetAnimator()) animator->enabled = enabled;
}

// The whole line shows at once (a text tween of no duration, colour tags kept).
platform::Routine TalkManager::CatTalkCorutine(std::string text) {
  if (platform::Text* label = catTalkTxt.GetText()) label->richText = true;
  services().tweens->DOText(catTalkTxt, text, 0.0f);
  co_await platform::NextFrame();
}

void TalkManager::CatTalkStart(int spriteIndex, const std::string& catName, const std::string& catTalk,
                               const std::string& type) {
  scene().questManager->questPoint.SetActive(false);
  talkTypeBool = type == "tutorial" || type == "quest";
  talkType = type;
  talkSet.SetActive(true);
  if (talk_tables::IsWorkerTalk(talk_tables::TalkTypeOf(type))) {
    SetNarratorAnimator(false);
    ShowPortrait(SpriteAt(arbeitCatSprite, spriteIndex));
  } else {
    ShowPortrait(SpriteAt(catSprite, spriteIndex));
    SetNarratorAnimator(spriteIndex == 0);
    if (spriteIndex == 0) {
      if (platform::Animator* animator = ruzuCatAnimator.GetAnimator()) animator->SetBool("Greet", true);
    }
  }
  catNameTxt.SetText(catName);
  catTalkTxt.SetText("");
  StartCoroutine("CatTalkCorutine", catTalk);
}

void TalkManager::CatStoryTalkStart(int questId, int spriteIndex, int talkIndex, const std::string& catName,
                                    const std::string& catTalk, int length) {
  talkSet.SetActive(true);
  SetNarratorAnimator(false);
  catStoryIndex = questId;
  catStoryTalkIndex = talkIndex;
  const std::string* sprite = SpriteAt(catSprite, spriteIndex);
  if (spriteIndex != 0) {
    switch (talk_tables::StoryPortraitOf(questId)) {
      case StoryPortrait::WarmCold: sprite = &catWarmColdSprite; break;
      case StoryPortrait::CryingBerry: sprite = &catCryingBerrySprite; break;
      case StoryPortrait::FatStar: sprite = &catFatStarSprite; break;
      case StoryPortrait::MakeUpTongTong: sprite = &catMakeUpTongTongSprite; break;
      case StoryPortrait::Usual: break;
    }
  }
  ShowPortrait(sprite);
  platform::Vec3 at = catImg.localPosition();
  at.x = spriteIndex != 0 ? talk_tables::kCatPortraitX : talk_tables::kNarratorPortraitX;
  catImg.SetLocalPosition(at);
  catTalkLength = length;
  talkType = "CatStory";
  talkTypeBool = false;
  catNameTxt.SetText(catName);
  catTalkTxt.SetText("");
  StartCoroutine("CatTalkCorutine", catTalk);
}

void TalkManager::CatTalkEnd() {
  lastHandBack.clear();
  QuestManager& quest = *scene().questManager;
  // The closed line's type: an owner that starts its next line below must not redirect this tap.
  const TalkType type = talk_tables::TalkTypeOf(talkType);
  if (quest.tutorialSkipUISet.activeSelf()) quest.tutorialSkipUISet.SetActive(false);
  talkSet.SetActive(false);
  catNameTxt.SetText("");
  catTalkTxt.SetText("");
  if (talkTypeBool) {
    if (platform::Animator* animator = ruzuCatAnimator.GetAnimator()) animator->SetBool("Greet", false);
    HandBack("QuestManager.QuestProgress");
    quest.QuestProgress();
  }
  if (type == TalkType::FirstTalk) {
    HandBack("BookCafeManager.FirstCatVisitAfter");
    scene().bookCafeManager->FirstCatVisitAfter();
  }
  if (type == TalkType::FirstTalkTutorialSuccess) {
    HandBack("BookCafeManager.GuestCatMoveInvoke");
    scene().bookCafeManager->GuestCatMoveInvoke();
  }
  if (type == TalkType::TutorialComplete) {
    HandBack("QuestManager.TutorialComplete");
    quest.TutorialComplete();
  }
  if (quest.nextQuest.questID == kKitchenMenuQuest) {
    HandBack("QuestManager.QuestMenuPointMove");
    quest.QuestMenuPointMove();
  }
  TypeStep(type);
}

void TalkManager::TypeStep(TalkType type) {
  SceneContext& s = scene();
  ArbeitManager& arbeit = *s.arbeitManager;
  GroupRoomManager& groupRoom = *s.groupRoomManager;
  GarretManager& garret = *s.garretManager;
  switch (type) {
    case TalkType::BookCafeArbeit:
      HandBack("ArbeitManager.InvokeBookCafeArbeitCatMove");
      arbeit.InvokeBookCafeArbeitCatMove();
      s.bookCafeManager->firstCatFadeBlack.SetActive(false);
      arbeit.servArbeitCatFirstVisitBool = false;
      HandBack("ArbeitManager.DayMissionOpenPopUpUIInit");
      arbeit.DayMissionOpenPopUpUIInit();
      break;
    case TalkType::BookCafeArbeitStraw:
      HandBack("ArbeitManager.InvokeBookCafeArbeitStrawCatMove");
      arbeit.InvokeBookCafeArbeitStrawCatMove();
      s.bookCafeManager->firstCatFadeBlack.SetActive(false);
      break;
    case TalkType::BookCafeArbeitTori:
      HandBack("ArbeitManager.InvokeKitchenCafeArbeitToriCatMove");
      arbeit.InvokeKitchenCafeArbeitToriCatMove();
      arbeit.kitchenBlack.SetActive(false);
      break;
    case TalkType::BookCafeArbeitRatte:
      HandBack("ArbeitManager.InvokeKitchenCafeArbeitRatteCatMove");
      arbeit.InvokeKitchenCafeArbeitRatteCatMove();
      arbeit.kitchenBlack.SetActive(false);
      break;
    case TalkType::ArbeitCatHodu:
      if (arbeit.ArrbeitCatTalkIndex() < Entries(arbeit.ArbeictCatQuest)) {
        HandBack("ArbeitManager.QuestProgress");
        arbeit.QuestProgress();
      }
      break;
    case TalkType::ReservationTutorial:
      if (groupRoom.ReservationTalkIndex() < Entries(groupRoom.reservationTutorial)) {
        HandBack("GroupRoomManager.QuestProgress");
        groupRoom.QuestProgress();
      }
      if (groupRoom.ReservationTalkIndex() == GroupRoomManager::kTutorialFinished) {
        HandBack("GroupRoomManager.DayMissionOpenPopUpUIInit");
        groupRoom.DayMissionOpenPopUpUIInit();
      }
      break;
    case TalkType::GroupReservation:
      // The first group of the tutorial hands back to the tutorial's next line.
      if (groupRoom.ReservationTalkIndex() == 7) {
        groupRoom.SetReservationTalkIndex(8);
        HandBack("GroupRoomManager.ReservationTutorialTalkStart");
        groupRoom.ReservationTutorialTalkStart();
      }
      groupRoom.talkBool = false;
      break;
    case TalkType::CatStoryTutorial: {
      CatStoryManager& stories = *s.catStoryManager;
      if (stories.CatStoryTutorialTalkIndex < Entries(stories.catStoryTutorial)) {
        HandBack("CatStoryManager.QuestProgress");
        stories.QuestProgress();
      }
      break;
    }
    case TalkType::CatStory:
      StoryContinuation();
      break;
    case TalkType::CatNipTutorial: {
      BagManager& bag = *s.bagManager;
      if (bag.CatNipTutoTalkIndex() < Entries(bag.catNipTutorial)) {
        HandBack("BagManager.QuestProgress");
        bag.QuestProgress();
      }
      break;
    }
    case TalkType::GarretTutorial:
      if (garret.garretTutoTalkIndex < Entries(garret.garretTutorial)) {
        HandBack("GarretManager.QuestProgress");
        garret.QuestProgress();
      }
      break;
    case TalkType::RoomCat:
      garret.garretFirstCatVisitFadeBlack.SetActive(false);
      // The tutorial's own guest: its greeting leads on to the next tutorial line.
      if (garret.garretTutoTalkIndex == 14) {
        HandBack("GarretManager.QuestProgress");
        garret.QuestProgress();
      }
      break;
    case TalkType::SilverVineTutorial: {
      SilverVineManager& garden = *s.silverVineManager;
      if (garden.silverVineTutorialTalkIndex < Entries(garden.silverVineTutorial)) {
        HandBack("SilverVineManager.QuestProgress");
        garden.QuestProgress();
      }
      break;
    }
    case TalkType::ComicBookTutorial:
      HandBack("ComicBookManager.QuestProgress");
      s.comicBookManager->QuestProgress();
      break;
    case TalkType::Tutorial:
    case TalkType::Quest:
    case TalkType::TutorialComplete:
    case TalkType::FirstTalk:
    case TalkType::FirstTalkTutorialSuccess:
    case TalkType::MixCoffe:
    case TalkType::Unknown:
      break;
  }
}

void TalkManager::StoryContinuation() {
  CatStoryManager& stories = *scene().catStoryManager;
  const int closedLine = catStoryTalkIndex;
  ++catStoryTalkIndex;
  if (catStoryTalkIndex >= catTalkLength) {
    services().sound->ChangePlaylist("Bgm");
    HandBack("CatStoryManager.CatQuestStop");
    stories.CatQuestStop();
  } else if (talk_tables::IsIllustrationBreak(catStoryIndex, closedLine)) {
    HandBack("CatStoryManager.CatStoryIllustration");
    stories.CatStoryIllustration(catStoryIndex);
  } else {
    HandBack("CatStoryManager.QuestCatTalk");
    stories.QuestCatTalk(catStoryIndex, catStoryTalkIndex);
  }
}

}  // namespace game
