/*
 * Polls touches and arrow keys at each scheduler step and turns a long enough drag or a released
 * arrow key into a move between places. Start sets the drag threshold and launches the polling
 * routine, so no input is read before it. Touches, keys and GoBack all end in OnSwipe, which asks
 * HeldOff, looks up the neighbour of UIManager's nowPlace in place_tables and passes its name to
 * MovePlace.
 */
#include "frame/SwipeControlsManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "frame/UIManager.h"
#include "items/ItemManager.h"
#include "platform/engine.h"
#include "platform/render/viewport.h"

namespace game {

using place_tables::Swipe;

SwipeControlsManager::SwipeControlsManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void SwipeControlsManager::Start() {
  const auto [width, height] = services().screenSize ? services().screenSize() : std::pair<int, int>{1080, 1920};
  (void)width;
  // Integer arithmetic, 15 percent of the height: 1920 gives 28800 / 100 = 288 pixels.
  Distance = static_cast<float>(height * 15 / 100);
  StartCoroutine(SwipeCheckCorutine());
}

platform::Routine SwipeControlsManager::SwipeCheckCorutine() {
  while (true) {
    CheckTouch();
    CheckKeys();
    co_await platform::Wait(0);
  }
}

float SwipeControlsManager::PixelsPerUnit() const {
  const auto [width, height] = services().screenSize ? services().screenSize() : std::pair<int, int>{1080, 1920};
  // A screen with no size yet would give a scale of 0 and shrink each drag to nothing, so the
  // scale falls back to 1.
  if (width <= 0 || height <= 0) return 1.0f;
  // The canvas keeps 9:16 inside the screen, with bars on the long side.
  const float viewportHeight = std::min(static_cast<float>(height), static_cast<float>(width) * 16.0f / 9.0f);
  return viewportHeight / platform::kCanvasHeight;
}

void SwipeControlsManager::CheckTouch() {
  const platform::Input& input = services().engine->input;
  // With several fingers down nothing is read, so a two-finger gesture moves nobody.
  if (input.touchCount() != 1) return;
  const platform::Touch touch = input.GetTouch(0);
  const float scale = PixelsPerUnit();
  const platform::Vec2 at{touch.position.x * scale, touch.position.y * scale};
  switch (touch.phase) {
    case platform::TouchPhase::Began:
      FirstPos = at;
      LastPos = at;
      break;
    case platform::TouchPhase::Moved:
      LastPos = at;
      break;
    case platform::TouchPhase::Ended: {
      // Measured from where this touch went down, even if its Began came in this same frame.
      FirstPos = {touch.startPosition.x * scale, touch.startPosition.y * scale};
      LastPos = at;
      const float dx = LastPos.x - FirstPos.x;
      const float dy = LastPos.y - FirstPos.y;
      // A shorter movement is a tap, which the buttons take.
      if (std::fabs(dx) > Distance || std::fabs(dy) > Distance) {
        // The longer axis decides, and a tie counts as vertical. With a threshold of 288, dx =
        // -300 and dy = 120 give Left.
        if (std::fabs(dx) > std::fabs(dy)) OnSwipe(dx > 0 ? Swipe::Right : Swipe::Left);
        else OnSwipe(dy > 0 ? Swipe::Up : Swipe::Down);
      }
      break;
    }
    case platform::TouchPhase::Stationary:
    case platform::TouchPhase::Canceled:
      break;
  }
}

void SwipeControlsManager::CheckKeys() {
  const platform::Input& input = services().engine->input;
  if (input.GetKeyUp(platform::Key::UpArrow)) OnSwipe(Swipe::Up);
  if (input.GetKeyUp(platform::Key::DownArrow)) OnSwipe(Swipe::Down);
  if (input.GetKeyUp(platform::Key::LeftArrow)) OnSwipe(Swipe::Left);
  if (input.GetKeyUp(platform::Key::RightArrow)) OnSwipe(Swipe::Right);
  // Space is a tap: nothing to move.
}

bool SwipeControlsManager::HeldOff(Swipe swipe) const {
  SceneContext& s = scene();
  const platform::GameObject windows[] = {s.fadeBlack, arbeitCatWakeUpFadeBlack, miniGameBlack,
                                          moreGame,  fishGame, pictureDiarySet, catStoryListFadeBlack};
  for (const platform::GameObject& window : windows) {
    // Tests the window's own flag, whatever the state of its parents.
    if (window.activeSelf()) return true;
  }
  // The rooms' own: a story on screen, the first tutorial, the bird game, the garden's lesson.
  return s.SwipesHeldOff(swipe == Swipe::Left || swipe == Swipe::Right);
}

bool SwipeControlsManager::GoBack() {
  const std::optional<Swipe> back = place_tables::WayBack(scene().uIManager->nowPlace);
  // HeldOff is asked here as well as in OnSwipe so that a blocked move returns false and BackKey
  // can go on to the quit question.
  if (!back || HeldOff(*back)) return false;
  OnSwipe(*back);
  return true;
}

void SwipeControlsManager::OnSwipe(Swipe swipe) {
  if (HeldOff(swipe)) return;
  UIManager& ui = *scene().uIManager;
  // Where the table has no neighbour on that side, the swipe does nothing.
  if (auto target = place_tables::SwipeTarget(ui.nowPlace, swipe)) ui.MovePlace(std::string(*target));
}

}  // namespace game
