/*
 * Builds a scene on the test session, sets up the player's progress and then boots it, after which
 * a test drives it with injected touches and stepped frames. A touch is put into the engine's
 * input and frames are run after it, so that the scene has time to answer. A tap on screen goes
 * through Reaches first, which scrolls the button's list and asks the hit test, and then through
 * TapAt at the same point.
 */
#include "harness/GameHarness.h"

#include <cmath>

#include "missions/QuestManager.h"
#include "missions/TutorialPointer.h"
#include "platform/input.h"
#include "platform/kv_store.h"
#include "platform/render/viewport.h"
#include "shop/DayCheckManager.h"

namespace game {

GameHarness::GameHarness() : GameHarness(Options()) {}

GameHarness::Options GameHarness::PastTheTutorial(bool checkedInToday) {
  Options o;
  o.tutorialCleared = true;
  o.checkedInToday = checkedInToday;
  return o;
}

// The cleared tutorial and the day's check-in are set before Boot, because the start steps run
// there. With `build` false nothing boots, even when `start` is true.
GameHarness::GameHarness(Options options) : TestSession(options), options_(std::move(options)) {
  if (options_.build) scene->Build();
  if (options_.tutorialCleared) ClearTutorial();
  if (options_.checkedInToday) scene->dayCheckManager->toDayCheckBool = true;
  if (options_.build && options_.start) Boot();
}

void GameHarness::ClearTutorial() {
  owned.store->SetInt("QuestIndex", kFirstQuestIndexAfterTutorial);
  scene->questManager->tutorialClearBool = true;
}

void GameHarness::Boot() {
  scene->Awake(options_.creationOrder);
  scene->StartWhenReady();
}

void GameHarness::Frames(int count) {
  for (int i = 0; i < count; ++i) engine.Step(engine.FrameInterval());
}

void GameHarness::RunFor(double seconds) { engine.RunFor(seconds); }

platform::GameObject GameHarness::Find(const std::string& name) const { return engine.objects.FindByName(name); }

bool GameHarness::Tap(const std::string& name) { return Tap(Find(name)); }

bool GameHarness::Tap(platform::GameObject object) {
  bool tapped = platform::Input::Tap(object);
  Frames(1);
  return tapped;
}

void GameHarness::TapAt(platform::Vec2 point) {
  engine.input.InjectTouch(platform::TouchPhase::Began, point);
  Frames(1);
  engine.input.InjectTouch(platform::TouchPhase::Ended, point);
  Frames(1);
}

// This may scroll a list, so the position is read only after that. Canvas points are measured from
// the middle of the screen, hence the limit of half its size on either side.
bool GameHarness::Reaches(platform::GameObject button) {
  if (!button.activeInHierarchy()) return false;
  ScrollIntoView(button);
  const platform::Vec3 at = button.position();
  const platform::Vec2 half{platform::kCanvasWidth / 2.0f, platform::kCanvasHeight / 2.0f};
  if (std::fabs(at.x) > half.x || std::fabs(at.y) > half.y) return false;  // past the screen's edge
  return platform::Input::ButtonAt(engine.objects, {at.x, at.y}) == button;
}

// True says that the finger landed on the button, not that the button acted: whether it is
// interactable is not asked here.
bool GameHarness::TapOnScreen(platform::GameObject button) {
  if (!Reaches(button)) return false;
  const platform::Vec3 at = button.position();
  TapAt({at.x, at.y});
  return true;
}

// With six frames the moves land at 1/6, 2/6 and so on to 6/6, the last one exactly on `to`, where
// the finger lifts.
void GameHarness::Swipe(platform::Vec2 from, platform::Vec2 to, int frames) {
  engine.input.InjectTouch(platform::TouchPhase::Began, from);
  Frames(1);
  for (int i = 1; i <= frames; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(frames);
    engine.input.InjectTouch(platform::TouchPhase::Moved, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    Frames(1);
  }
  engine.input.InjectTouch(platform::TouchPhase::Ended, to);
  Frames(1);
}

void GameHarness::Pause() { scene->Pause(); }

// The network clock moves first, so that the scene resumes with the time away already passed.
void GameHarness::Resume(double secondsAway) {
  AdvanceNetworkTime(secondsAway);
  scene->Resume();
}

void GameHarness::Quit() { scene->Quit(); }

}  // namespace game
