// The garden tutorial: one purchase, one watering and one visit to the submarine, led by the narrator.
#include <algorithm>

#include "frame/TalkManager.h"
#include "garret/SilverVineManager.h"
#include "garret/garden_tables.h"
#include "frame/UIManager.h"
#include "minigames/FlatBirdManager.h"
#include "missions/QuestManager.h"
#include "platform/authored_texts.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/list_at.h"
#include "platform/tween.h"
#include "stories/CatStoryManager.h"

namespace game {

namespace gd = garden_tables;
using platform::At;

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

// What each step of the tour does and whether the narrator speaks its line (tapped away, the next step
// runs). A step whose hand lies in a window names it, and the step that points again at what opens it (a
// restart shuts every window). A step whose goal the player has met already is not waited for: the tour
// goes on at the step after the goal.
struct GardenTutorialSteps {
  using Act = void (*)(SilverVineManager&);
  using Window = platform::GameObject (*)(const SilverVineManager&);
  using Goal = bool (*)(const SilverVineManager&);
  struct Step {
    Act act;
    bool speaks;
    Window window;  // the window the hand points into, or none
    int reopen;     // the step that points again at what opens that window
    Goal met;       // the step's goal, met already
    int next;       // the step the tour goes on at then
  };

  static TutorialPointer& Pointer(SilverVineManager& m) { return m.scene().questManager->pointer; }

  static void Begin(SilverVineManager& m) {
    m.silverVineTutorialBool = true;
    m.SetTutorialLocks(false);
    m.silverVineTutoFadeBlack.SetActive(true);
  }
  static void PointAtSeed(SilverVineManager& m) {
    m.PointAt(m.silverVineTutoBuyBtn[0], 0);
    m.FrameAround(m.needSilveVineSet[0]);
    m.silverVineTutoBuyBtn[0].SetInteractable(true);
    m.silverVineTuto0.SetInteractable(false);
  }
  static void PointAtBuy(SilverVineManager& m) {
    m.PointAt(m.silverVineBuyBtn, 0);
    Pointer(m).Hide(m.silverVineTutorialWhite);
  }
  static void HideHand(SilverVineManager& m) { Pointer(m).Hide(m.silverVinePoint); }
  static void PointAtPlant(SilverVineManager& m) {
    m.silverVineTuto0.SetInteractable(true);
    m.PointAt(m.silverVineTuto0, 0);
    m.FrameAround(m.silverVineTuto0);
  }
  static void PointAtFreeWater(SilverVineManager& m) {
    m.silverVineTuto0.SetInteractable(false);
    m.PointAt(m.silverVineWaterFreeBtn, 0);
    Pointer(m).Hide(m.silverVineTutorialWhite);
  }
  static void PointAtSubmarine(SilverVineManager& m) {
    m.flatBirdMiniGameBtn.SetInteractable(true);
    m.PointAt(m.flatBirdMiniGameBtn, 3);
    m.FrameAround(m.flatBirdMiniGameBtn);
  }
  static void InTheSubmarine(SilverVineManager& m) {
    m.miniGameTutoBtn[0].SetInteractable(false);
    m.miniGameTutoBtn[1].SetInteractable(false);
  }
  static void PointAtExit(SilverVineManager& m) {
    m.miniGameTutoBtn[1].SetInteractable(true);
    m.PointAt(m.miniGameTutoBtn[1], 2);
    Pointer(m).Hide(m.silverVineTutorialWhite);
  }
  static void End(SilverVineManager& m) {
    Pointer(m).Hide(m.silverVinePoint);
    m.silverVineTutorialBool = false;
    m.silverVineTutorialCompleteBool = true;
    m.silverVineTuto0.SetInteractable(true);
    m.SetTutorialLocks(true);
    m.miniGameTutoBtn[0].SetInteractable(true);
    m.miniGameTutoBtn[1].SetInteractable(true);
    m.silverVineTutoFadeBlack.SetActive(false);
  }

  static platform::GameObject RentWindow(const SilverVineManager& m) { return m.silverVineLockOpenSet; }
  static platform::GameObject WaterWindow(const SilverVineManager& m) { return m.silverVineWaterSet; }
  static platform::GameObject Submarine(const SilverVineManager& m) { return m.scene().flatBirdManager->flatBirdBack; }
  static bool PlantBought(const SilverVineManager& m) { return At(m.silverVineBuyBool, 0, false); }
  static bool PlantWatered(const SilverVineManager& m) { return At(m.silverVineWater, 0, 0) > 0; }

  static constexpr Step kSteps[16] = {
      {Begin, true, nullptr, 0, nullptr, 0},                              // 0: the garden is open
      {nullptr, true, nullptr, 1, nullptr, 0},                            // 1
      {nullptr, true, nullptr, 2, nullptr, 0},                            // 2
      {nullptr, true, nullptr, 3, nullptr, 0},                            // 3
      {PointAtSeed, false, nullptr, 4, PlantBought, 6},                   // 4: the first plant's seed
      {PointAtBuy, false, RentWindow, 4, PlantBought, 6},                 // 5: its buy button
      {HideHand, true, nullptr, 6, nullptr, 0},                           // 6: the seed is bought
      {nullptr, true, nullptr, 7, nullptr, 0},                            // 7
      {PointAtPlant, false, nullptr, 8, PlantWatered, 10},                // 8: the plant
      {PointAtFreeWater, false, WaterWindow, 8, PlantWatered, 10},        // 9: its free water
      {nullptr, true, nullptr, 10, nullptr, 0},                           // 10: the plant is watered
      {nullptr, true, nullptr, 11, nullptr, 0},                           // 11
      {PointAtSubmarine, false, nullptr, 12, nullptr, 0},                 // 12: the submarine's button
      {InTheSubmarine, true, Submarine, 12, nullptr, 0},                  // 13: in the submarine
      {PointAtExit, false, Submarine, 12, nullptr, 0},                    // 14: its way out
      {End, true, nullptr, 15, nullptr, 0},                               // 15: the last line
  };
};

// The step a restart picks up at, by the index it left: the line that was up is spoken again, a step whose
// window was open points again at what opens it (the plant's button, the plant, the submarine). A tour
// started by the opening whose first line had not come yet starts again.
int SilverVineManager::ResumeStep(int index) {
  int step = std::clamp(index - 1, 0, static_cast<int>(std::size(GardenTutorialSteps::kSteps)) - 1);
  while (GardenTutorialSteps::kSteps[step].window) step = GardenTutorialSteps::kSteps[step].reopen;
  return step;
}

// Under way: past its first line, or started by the opening (the mark is kept from the opening's confirm
// on, so a restart before the first line still has the tour).
bool SilverVineManager::TutorialUnderWay() const {
  return !silverVineTutorialCompleteBool && (silverVineTutorialTalkIndex >= 1 || silverVineTutorialBool);
}

void SilverVineManager::ResumeTutorial() {
  GardenTutorialSteps::Begin(*this);
  scene().uIManager->MovePlace("SilverVine");
  StepBackTo(ResumeStep(silverVineTutorialTalkIndex));
}

void SilverVineManager::StepBackTo(int step) {
  silverVineTutorialTalkIndex = step;
  QuestProgress();
}

void SilverVineManager::QuestProgress() {
  using Steps = GardenTutorialSteps;
  const int at = silverVineTutorialTalkIndex;
  if (at < 0 || at >= static_cast<int>(std::size(Steps::kSteps))) return;
  const Steps::Step& step = Steps::kSteps[at];
  if (step.met && step.met(*this)) {
    silverVineTutorialTalkIndex = step.next;
    return QuestProgress();
  }
  if (step.act) step.act(*this);
  if (step.speaks) SilverVineTutorialTalkStart();
  ++silverVineTutorialTalkIndex;
}

}  // namespace game
