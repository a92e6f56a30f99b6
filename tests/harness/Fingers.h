#pragma once
// A finger on an object's middle, hit-tested as the window sends a touch: only what is drawn on top there,
// inside its list's view and the screen, is pressed.
#include "harness/GameHarness.h"
#include "platform/input.h"

namespace game {

// Whether a finger on the middle of `target` reaches it (nothing drawn over it takes the touch).
inline bool Reaches(GameHarness& h, platform::GameObject target) {
  const platform::Vec3 at = target.position();
  return target.activeInHierarchy() && platform::Input::ButtonAt(h.engine.objects, {at.x, at.y}) == target;
}

// Puts a finger down and lifts it on the middle of `target`; whether it was `target` that the finger reached.
inline bool TouchAt(GameHarness& h, platform::GameObject target) {
  const bool reached = Reaches(h, target);
  const platform::Vec3 at = target.position();
  h.engine.input.InjectTouch(platform::TouchPhase::Began, {at.x, at.y});
  h.Frames(1);
  h.engine.input.InjectTouch(platform::TouchPhase::Ended, {at.x, at.y});
  h.Frames(2);
  return reached;
}

}  // namespace game
