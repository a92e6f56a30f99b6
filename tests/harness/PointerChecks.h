#pragma once
// Checks for the tutorials' hands and frames: where a player sees them against the object a step is about.
#include <gtest/gtest.h>

#include <string>

#include "missions/TutorialPointer.h"
#include "platform/object.h"

namespace game {

// The hand is drawn and its fingertip lies on the target's rectangle as drawn.
inline ::testing::AssertionResult HandOn(platform::GameObject hand, platform::GameObject target) {
  const platform::Image* image = hand.GetImage();
  if (!hand.activeInHierarchy() || (image && !image->enabled))
    return ::testing::AssertionFailure() << hand.name() << " is not on screen";
  if (!target.activeInHierarchy()) return ::testing::AssertionFailure() << target.name() << " is not on screen";
  const platform::Vec2 tip = Fingertip(hand);
  const CanvasRect r = RectOnCanvas(target);
  if (!r.Contains(tip))
    return ::testing::AssertionFailure() << hand.name() << "'s fingertip at (" << tip.x << ", " << tip.y << ") is off "
                                         << target.name() << " (" << r.left << ".." << r.right << ", " << r.bottom
                                         << ".." << r.top << ")";
  return ::testing::AssertionSuccess();
}

// The frame is drawn round the target: it holds the target's rectangle and is not much larger.
inline ::testing::AssertionResult FrameOn(platform::GameObject frame, platform::GameObject target, float slack = 40) {
  if (!frame.activeInHierarchy()) return ::testing::AssertionFailure() << frame.name() << " is not on screen";
  const CanvasRect f = RectOnCanvas(frame);
  const CanvasRect t = RectOnCanvas(target);
  const CanvasRect wide{t.left - slack, t.bottom - slack, t.right + slack, t.top + slack};
  if (!f.Contains(t) || !wide.Contains(f))
    return ::testing::AssertionFailure() << frame.name() << " (" << f.left << ".." << f.right << ", " << f.bottom << ".."
                                         << f.top << ") is not round " << target.name() << " (" << t.left << ".."
                                         << t.right << ", " << t.bottom << ".." << t.top << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace game
