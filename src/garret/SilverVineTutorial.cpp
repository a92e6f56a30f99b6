// The garden tutorial: one purchase, one watering and one visit to the submarine, led by the narrator.
#include <algorithm>

#include "frame/TalkManager.h"
#include "garret/SilverVineManager.h"
#include "garret/garden_tables.h"
#include "frame/UIManager.h"
#include "missions/QuestManager.h"
#include "platform/authored_texts.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/tween.h"
#include "stories/CatStoryManager.h"

namespace game {

namespace gd = garden_tables;

void SilverVineManager::SilverVineTutorialGenerate() {
  silverVineTutorial.clear();
  const platform::AuthoredTexts texts = platform::ReadAuthoredTexts("garret/garden_tutorial.json", {"line"});
  for (int step = 0; step < static_cast<int>(gd::kTutorialNotes.size()); ++step) {
    std::array<std::string, 5> line{gd::kTutorialNotes[static_cast<size_t>(step)], "", "", "", ""};
    if (auto it = texts.find(step); it != texts.end()) {
      for (size_t l = 0; l < 5; ++l) line[l] = it->second[l].empty() ? std::string() : it->second[l][0];
    }
    silverVineTutorial[step] = line;
  }
}

void SilverVineManager::SilverVineTutorialTalkStart() {
  const int language = services().localization->CurrentIndex();
  auto it = silverVineTutorial.find(silverVineTutorialTalkIndex);
  if (language < 0 || it == silverVineTutorial.end()) return;
  const size_t l = static_cast<size_t>(language);
  scene().talkManager->CatTalkStart(0, gd::kNarrator[l], it->second[l], "silverVineTutorial");
}

// The hand and the frame rest on the object a step is about, through the lessons' one pointer kit.
void SilverVineManager::PointAt(platform::GameObject target, int sprite) {
  const std::vector<std::string>& sprites = scene().questManager->questPointSprite;
  const std::string picture =
      sprite >= 0 && static_cast<size_t>(sprite) < sprites.size() ? sprites[static_cast<size_t>(sprite)] : std::string();
  scene().questManager->pointer.Point(silverVinePoint, target, picture);
  if (platform::Animator* a = silverVinePoint.GetAnimator()) a->SetBool("isMove", true);
}

void SilverVineManager::FrameAround(platform::GameObject target) {
  scene().questManager->pointer.Frame(silverVineTutorialWhite, {target});
}

void SilverVineManager::SetTutorialLocks(bool usable) {
  for (auto& button : scene().catStoryManager->resourceBtns) button.SetInteractable(usable);
  for (auto& button : silverVineTutoBuyBtn) button.SetInteractable(usable);
  groupRoomPlaceMoveBtn.SetInteractable(usable);
  flatBirdMiniGameBtn.SetInteractable(usable);
}

// The step a restart picks up at, by the index it left: the line that was up is spoken again, a step whose
// window was open points again at what opens it (the plant's button, the plant, the submarine).
int SilverVineManager::ResumeStep(int index) {
  switch (index) {
    case 6: return 4;
    case 10: return 8;
    case 14:
    case 15: return 12;
    default: return std::max(index - 1, 0);
  }
}

void SilverVineManager::ResumeTutorial() {
  silverVineTutorialBool = true;
  SetTutorialLocks(false);
  silverVineTutoFadeBlack.SetActive(true);
  scene().uIManager->MovePlace("SilverVine");
  StepBackTo(ResumeStep(silverVineTutorialTalkIndex));
}

void SilverVineManager::StepBackTo(int step) {
  silverVineTutorialTalkIndex = step;
  QuestProgress();
}

void SilverVineManager::QuestProgress() {
  if (silverVineTutorialTalkIndex > 15) return;
  switch (silverVineTutorialTalkIndex) {
    case 0:
      silverVineTutorialBool = true;
      SetTutorialLocks(false);
      silverVineTutoFadeBlack.SetActive(true);
      SilverVineTutorialTalkStart();
      break;
    case 4:
      PointAt(silverVineTutoBuyBtn[0], 0);
      FrameAround(needSilveVineSet[0]);
      silverVineTutoBuyBtn[0].SetInteractable(true);
      silverVineTuto0.SetInteractable(false);
      break;
    case 5:
      PointAt(silverVineBuyBtn, 0);
      scene().questManager->pointer.Hide(silverVineTutorialWhite);
      break;
    case 6:
      scene().questManager->pointer.Hide(silverVinePoint);
      SilverVineTutorialTalkStart();
      break;
    case 8:
      silverVineTuto0.SetInteractable(true);
      PointAt(silverVineTuto0, 0);
      FrameAround(silverVineTuto0);
      break;
    case 9:
      silverVineTuto0.SetInteractable(false);
      PointAt(silverVineWaterFreeBtn, 0);
      scene().questManager->pointer.Hide(silverVineTutorialWhite);
      break;
    case 12:
      flatBirdMiniGameBtn.SetInteractable(true);
      PointAt(flatBirdMiniGameBtn, 3);
      FrameAround(flatBirdMiniGameBtn);
      break;
    case 13:
      miniGameTutoBtn[0].SetInteractable(false);
      miniGameTutoBtn[1].SetInteractable(false);
      SilverVineTutorialTalkStart();
      break;
    case 14:
      miniGameTutoBtn[1].SetInteractable(true);
      PointAt(miniGameTutoBtn[1], 2);
      scene().questManager->pointer.Hide(silverVineTutorialWhite);
      break;
    case 15:
      scene().questManager->pointer.Hide(silverVinePoint);
      silverVineTutorialBool = false;
      silverVineTutorialCompleteBool = true;
      silverVineTuto0.SetInteractable(true);
      SetTutorialLocks(true);
      miniGameTutoBtn[0].SetInteractable(true);
      miniGameTutoBtn[1].SetInteractable(true);
      silverVineTutoFadeBlack.SetActive(false);
      SilverVineTutorialTalkStart();
      break;
    default:  // 1, 2, 3, 7, 10, 11: a line
      SilverVineTutorialTalkStart();
      break;
  }
  ++silverVineTutorialTalkIndex;
}

}  // namespace game
