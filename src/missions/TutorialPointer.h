#pragma once
// The tutorials' pointer kit: a hand comes to rest with its fingertip on a named object and stays on it
// (a list that scrolls or a window that grows carries the hand along), a highlight frame fits round one
// object or several, and at most one hand shows at a time. A hand or frame whose object leaves the screen
// is not drawn until the object comes back. Every lesson points through one kit, `QuestManager::pointer`.
#include <string>
#include <vector>

#include "platform/object.h"

namespace platform {
class Tweens;
}

namespace game {

// An object's rectangle as drawn on the canvas (canvas units, y up).
struct CanvasRect {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool Contains(platform::Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
  bool Contains(const CanvasRect& r) const {
    return r.left >= left && r.right <= right && r.bottom >= bottom && r.top <= top;
  }
  platform::Vec2 Centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

CanvasRect RectOnCanvas(platform::GameObject o);
// The canvas point a hand touches: its fingertip, near the top of the picture.
platform::Vec2 Fingertip(platform::GameObject hand);
// Scrolls the list that holds `target` so the target stands in the middle of its view (held between the
// list's top and its last row, as a drag holds it). A target in no list stays where it is.
void ScrollIntoView(platform::GameObject target);

// Where a lesson points: the object its step is about and the frame round it, if the step frames it.
struct PointerTarget {
  platform::GameObject hand;
  platform::GameObject target;
  platform::GameObject frame;
};

class TutorialPointer {
 public:
  void Attach(platform::Tweens* tweens) { tweens_ = tweens; }
  // Registers a hand: showing one through the kit hides the others.
  void AddHand(platform::GameObject hand);
  const std::vector<platform::GameObject>& hands() const { return hands_; }
  // Registers a window that may open over a lesson's target (a confirmation, the options, any window of
  // the window stack): while it is shown, hands and frames whose target it is drawn over are not drawn.
  void AddCover(platform::GameObject window);

  // Shows `hand` (every other hand hides) and moves its fingertip onto the centre of `target` in
  // `seconds`; it then follows the target until it is hidden or sent elsewhere. A non-empty `sprite`
  // replaces the hand's picture. A target in a scroll list is scrolled into view once it shows.
  void Point(platform::GameObject hand, platform::GameObject target, const std::string& sprite = {},
             float seconds = kMoveSeconds);
  // Shows `frame` and fits it round the targets' rectangles (their union, `pad` wider on each side).
  void Frame(platform::GameObject frame, const std::vector<platform::GameObject>& targets, float pad = kPad,
             float seconds = kMoveSeconds);
  void Hide(platform::GameObject handOrFrame);
  // What a hand or frame follows now (empty when it follows nothing).
  platform::GameObject TargetOf(platform::GameObject handOrFrame) const;
  // A hand or frame that has come to rest on its target (its move is over).
  bool Settled(platform::GameObject handOrFrame) const;
  // The registered hand a player sees, or none; a second one shown counts as a fault in the tests.
  std::vector<platform::GameObject> VisibleHands() const;

  // Once a frame, after the scroll views and tweens: moves and follows.
  void Track(float deltaTime);

  static constexpr float kMoveSeconds = 1.0f;
  static constexpr float kPad = 10.0f;

 private:
  struct Follow {
    platform::GameObject what;
    std::vector<platform::GameObject> targets;
    bool frame = false;
    bool scrollInto = true;  // still to scroll the target into its list's view
    float pad = 0;
    float elapsed = 0, seconds = 0;
    platform::Vec3 from;
    platform::Vec2 fromSize;
  };
  Follow* Find(platform::GameObject what);
  void Start(Follow follow);
  void Place(Follow& f) const;

  bool Covered(platform::GameObject target) const;

  platform::Tweens* tweens_ = nullptr;
  std::vector<platform::GameObject> hands_;
  std::vector<platform::GameObject> covers_;
  std::vector<Follow> follows_;
};

}  // namespace game
