// The garret's tour: up to the garret, the first room bought, the first cat invited and placed, led by the
// narrator; picked up at its step after a restart.
#include <array>
#include <string>

#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "garret/GarretManager.h"
#include "garret/garret_tables.h"
#include "missions/QuestManager.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "stories/CatStoryManager.h"

namespace game {

namespace gt = garret_tables;

using platform::At;
using platform::GameObject;

// What each step of the tour does and whether the narrator speaks its line (tapped away, the next step
// runs). A step whose hand lies in a window names it, and the step that reopens that window when it is
// shut another way (its X, its dim, the back key) or the game restarts. A step whose goal the player
// has met already is not waited for: the tour goes on at the step after the goal.
struct GarretTutorialSteps {
  using Act = void (*)(GarretManager&);
  using Goal = bool (*)(const GarretManager&);
  struct Step {
    Act act;
    bool speaks;
    GameObject GarretManager::*window;  // the window the hand points into, or none
    int reopen;                         // the step that points again at what opens that window
    Goal met;                           // the step's goal, met already
    int next;                           // the step the tour goes on at then
  };

  static QuestManager& Quest(GarretManager& m) { return *m.scene().questManager; }

  static void Begin(GarretManager& m) {
    m.garretTutoFadeBlack.SetActive(true);
    m.garretTutorialBool = true;
    m.SetTutorialLocks(false);
    m.garretFadeBlack.SetActive(true);
  }
  static void PointUp(GarretManager& m) {
    m.garretMoveBtn.SetInteractable(true);
    m.PointAt(m.garretTutorialQuestPoint, m.garretMoveBtn, 0);
    m.FrameAround(m.garretMoveBtn);
  }
  static void LockPlates(GarretManager& m) {
    for (GameObject plate : m.lockGarretRoom) plate.SetInteractable(false);
    HideHand(m);
  }
  static void HideHand(GarretManager& m) {
    m.HidePointer(m.garretTutorialQuestPoint);
    m.HidePointer(m.garretTutorialWhite);
  }
  static void PointAtPlate(GarretManager& m) {
    At(m.lockGarretRoom, 0).SetInteractable(true);
    m.PointAt(m.garretTutorialQuestPoint, At(m.lockGarretRoom, 0), 0);
  }
  static void PointAtPrice(GarretManager& m) {
    At(m.lockGarretRoom, 0).SetInteractable(true);
    m.PointAt(m.garretTutorialQuestPoint, m.lockOpenUIMoneyText, 0);
  }
  static void AfterPurchase(GarretManager& m) {
    At(m.garretRoom, 0).SetInteractable(false);
    m.HidePointer(m.garretTutorialQuestPoint);
  }
  static void PointAtAlbum(GarretManager& m) {
    m.garretCatDictionary.SetInteractable(true);
    m.PointAt(m.garretTutorialQuestPoint, m.garretCatDictionary, 3);
  }
  static void PointAtFirstCat(GarretManager& m) {
    m.HidePointer(m.garretTutorialQuestPoint);
    m.PointAt(m.garretDescQuestPoint, At(m.gCatDictionaryCatImg, 0), 0);
  }
  static void PointAtInvite(GarretManager& m) { m.PointAt(m.garretDescQuestPoint, m.garretCatComeBtn, 0); }
  static void CatMet(GarretManager& m) { m.HidePointer(m.garretDescQuestPoint); }
  static void PointAtRoom(GarretManager& m) {
    m.garretCatDictionary.SetInteractable(false);
    At(m.garretRoom, 0).SetInteractable(true);
    m.PointAt(m.garretTutorialQuestPoint, At(m.garretRoom, 0), 0);
  }
  static void PointAtPlace(GarretManager& m) { m.PointAt(m.garretDescQuestPoint, m.batchBtn, 0); }
  static void End(GarretManager& m) {
    m.garretTutorialBool = false;
    m.SetTutorialLocks(true);
    m.HidePointer(m.garretDescQuestPoint);
    m.garretFadeBlack.SetActive(false);
    m.garretTutoFadeBlack.SetActive(false);
  }

  static bool InTheGarret(const GarretManager& m) { return m.scene().uIManager->nowPlace == "Garret"; }
  static bool RoomBought(const GarretManager& m) { return At(m.lockGarretRoomOpenBool, 0, false); }
  static bool FirstCatMet(const GarretManager& m) { return m.Visited(0); }
  // Placed once: staying now, or resting after a stay that ended while the game was closed.
  static bool FirstCatPlaced(const GarretManager& m) {
    return At(m.lockGarretRoomCatBatchBool, 0, false) || At(m.lockGarretRoomBatchBool, 0, false) ||
           At(m.returnVisitTime, 0, 0.0f) > 0;
  }

  static constexpr GameObject GarretManager::*kAlbum = &GarretManager::garretCatDictionarySet;
  static constexpr GameObject GarretManager::*kCatWindow = &GarretManager::GarretCatDictionaryDesc;
  static constexpr GameObject GarretManager::*kRoomWindow = &GarretManager::garretLockOpenSet;

  static constexpr Step kSteps[gt::kTutorialSteps] = {
      {Begin, true, nullptr, 0, nullptr, 0},                          // 0: the garret is open
      {nullptr, true, nullptr, 1, nullptr, 0},                        // 1
      {nullptr, true, nullptr, 2, nullptr, 0},                        // 2
      {nullptr, true, nullptr, 3, nullptr, 0},                        // 3
      {PointUp, false, nullptr, 4, InTheGarret, 5},                   // 4: the way up
      {LockPlates, true, nullptr, 5, nullptr, 0},                     // 5: up in the garret
      {HideHand, true, nullptr, 6, nullptr, 0},                       // 6
      {HideHand, true, nullptr, 7, nullptr, 0},                       // 7
      {PointAtPlate, false, nullptr, 8, RoomBought, 10},              // 8: room 1's plate
      {PointAtPrice, false, kRoomWindow, 8, RoomBought, 10},          // 9: its price in the buy window
      {AfterPurchase, true, nullptr, 10, nullptr, 0},                 // 10: the room is bought
      {PointAtAlbum, false, nullptr, 11, FirstCatMet, 14},            // 11: the album button
      {PointAtFirstCat, false, kAlbum, 11, FirstCatMet, 14},          // 12: the first cat in the album
      {PointAtInvite, false, kCatWindow, 12, FirstCatMet, 14},        // 13: its invite button
      {CatMet, true, nullptr, 14, nullptr, 0},                        // 14: after the cat's greeting
      {nullptr, true, nullptr, 15, nullptr, 0},                       // 15
      {PointAtRoom, false, nullptr, 16, FirstCatPlaced, 19},          // 16: the bought room
      {PointAtFirstCat, false, kAlbum, 16, FirstCatPlaced, 19},       // 17: the cat to place
      {PointAtPlace, false, kCatWindow, 17, FirstCatPlaced, 19},      // 18: its place button
      {nullptr, true, nullptr, 19, nullptr, 0},                       // 19: the cat is placed
      {nullptr, true, nullptr, 20, nullptr, 0},                       // 20
      {End, true, nullptr, 21, nullptr, 0},                           // 21: the last line
  };
  static constexpr int kUpInTheGarret = 5;
  static constexpr int kRoomBought = 10;
  static constexpr int kRoomToPlace = 16;

  // The step to show again for `step` when the windows `shown` does not see are shut: back through the
  // steps whose window is shut, to one whose window is open or that has none.
  template <class Shown>
  static int Reopened(int step, Shown shown) {
    while (kSteps[step].window && !shown(kSteps[step].window)) step = kSteps[step].reopen;
    return step;
  }
};

void GarretManager::CatNipTutorialTalkStart() {
  const int language = services().localization->CurrentIndex();
  auto it = garretTutorial.find(garretTutoTalkIndex);
  if (language < 0 || it == garretTutorial.end()) return;
  const size_t l = static_cast<size_t>(language);
  scene().talkManager->CatTalkStart(0, gt::kNarrator[l], it->second[l], "garretTutorial");
}

// The hand and the frame rest on the object a step is about, through the lessons' one pointer kit.
void GarretManager::PointAt(GameObject pointer, GameObject target, int sprite) {
  const std::vector<std::string>& sprites = scene().questManager->questPointSprite;
  const std::string picture =
      sprite >= 0 && static_cast<size_t>(sprite) < sprites.size() ? sprites[static_cast<size_t>(sprite)] : std::string();
  scene().questManager->pointer.Point(pointer, target, picture);
  if (platform::Animator* a = pointer.GetAnimator()) a->SetBool("isMove", true);
}

void GarretManager::FrameAround(GameObject target) { scene().questManager->pointer.Frame(garretTutorialWhite, {target}); }

void GarretManager::HidePointer(GameObject handOrFrame) { scene().questManager->pointer.Hide(handOrFrame); }

void GarretManager::SetTutorialLocks(bool usable) {
  bookCafePlaceMoveBtn.SetInteractable(usable);
  missionBtn.SetInteractable(usable);
  garretCatDictionary.SetInteractable(usable);
  garretMoveBtn.SetInteractable(usable);
  for (auto& button : scene().catStoryManager->resourceBtns) button.SetInteractable(usable);
  // The cafe floor's ways to the other rooms wait too: the lesson's hand is on the way up.
  for (GameObject button : scene().questManager->placeMoveBtn) button.SetInteractable(usable);
}

void GarretManager::QuestProgress() {
  using Steps = GarretTutorialSteps;
  const int at = garretTutoTalkIndex;
  if (at < 0 || at >= gt::kTutorialSteps) return;
  const Steps::Step& step = Steps::kSteps[at];
  if (step.met && step.met(*this)) {
    garretTutoTalkIndex = step.next;
    return QuestProgress();
  }
  if (step.act) step.act(*this);
  if (step.speaks) CatNipTutorialTalkStart();
  ++garretTutoTalkIndex;
}

void GarretManager::StepBackTo(int step) {
  garretTutoTalkIndex = step;
  QuestProgress();
}

bool GarretManager::TutorialUnderWay() const { return garretTutoTalkIndex >= 1 && garretTutoTalkIndex < gt::kTutorialSteps; }

// The step a restart picks up at, by the index it left: the line that was up is spoken again, a step whose
// window was open points again at what opens it (the room's plate, the album button, the room).
int GarretManager::ResumeStep(int index) {
  if (index < 1 || index >= gt::kTutorialSteps) return 0;
  return GarretTutorialSteps::Reopened(index - 1, [](GameObject GarretManager::*) { return false; });
}

void GarretManager::ResumeTutorial() {
  using Steps = GarretTutorialSteps;
  const int step = ResumeStep(garretTutoTalkIndex);
  Steps::Begin(*this);
  if (step >= Steps::kUpInTheGarret) {
    scene().uIManager->MovePlace("Garret");
    for (GameObject plate : lockGarretRoom) plate.SetInteractable(false);
  }
  // Between the purchase and the placing the room waits for its cat.
  if (step > Steps::kRoomBought && step < Steps::kRoomToPlace) At(garretRoom, 0).SetInteractable(false);
  StepBackTo(step);
}

// A window of a step shut another way (its X, a tap on its dim, the back key): the hand goes back to what
// opens it again, so the step can still be made.
void GarretManager::PointAgainIfLost() {
  if (!garretTutorialBool || scene().talkManager->talkSet.activeSelf()) return;
  const int onScreen = garretTutoTalkIndex - 1;
  if (onScreen < 0 || onScreen >= gt::kTutorialSteps) return;
  auto shown = [this](GameObject GarretManager::*window) {
    const GameObject w = this->*window;
    return w.activeInHierarchy() && w.lossyScale().x > 0.01f;
  };
  const int step = GarretTutorialSteps::Reopened(onScreen, shown);
  if (step != onScreen) StepBackTo(step);
}

platform::Routine GarretManager::TutorialWatch() {
  while (true) {
    co_await platform::Wait(0.5f);
    PointAgainIfLost();
  }
}

}  // namespace game
