#pragma once
// Taps, touches and keys. The window and the tests inject events; the game reads them per frame.
// Positions are in canvas units (1080 x 1920 reference canvas, origin at its centre, y up).
#include <functional>
#include <set>
#include <vector>

#include "platform/object.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  // Where this touch went down: a press and its release can come in one frame, and then the poller never
  // sees the Began phase.
  Vec2 startPosition;
  TouchPhase phase = TouchPhase::Began;
};

enum class Key { LeftArrow, RightArrow, UpArrow, DownArrow, Space, Escape };

// A widget that wants presses and releases (held buttons of the mini games).
class PointerHandler : public ComponentOf<PointerHandler> {
 public:
  std::function<void()> onPointerDown;
  std::function<void()> onPointerUp;
  bool pressed = false;
};

class Input {
 public:
  // Injection (window or tests); takes effect at the next frame.
  void InjectTouch(TouchPhase phase, Vec2 position);
  void InjectKey(Key key, bool down);
  // The mouse wheel over a point: `notches` > 0 turns it away from the player (a list moves back up).
  void InjectWheel(Vec2 position, float notches);

  // Per-frame state read by the game.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  Touch GetTouch(int index) const;
  bool GetMouseButton(int button) const { return button == 0 && held_; }
  bool GetMouseButtonDown(int button) const { return button == 0 && downThisFrame_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && upThisFrame_; }
  Vec2 mousePosition() const { return pointer_; }
  bool GetKey(Key key) const { return keysHeld_.count(key) != 0; }
  bool GetKeyDown(Key key) const { return keysDown_.count(key) != 0; }
  bool GetKeyUp(Key key) const { return keysUp_.count(key) != 0; }

  // The top-most object under the point that catches taps (an active button, or an image that is a
  // raycast target, which blocks what lies below it).
  static GameObject HitTest(const World& world, Vec2 point);
  // The button that a tap at the point reaches (the hit object or its nearest button ancestor), if any.
  static GameObject ButtonAt(const World& world, Vec2 point);
  // A tap on a named or held object as a player would make it: only active, interactable buttons answer.
  static bool Tap(GameObject object);

  // Frame hooks: BeginFrame moves injected events into this frame and dispatches taps and presses.
  void BeginFrame(World& world);
  void EndFrame();

 private:
  struct Event {
    bool isKey;
    Key key;
    bool down;
    TouchPhase phase;
    Vec2 position;
    bool isWheel = false;
    float notches = 0;
  };
  std::vector<Event> pending_;
  std::vector<Touch> touches_;
  std::set<Key> keysHeld_, keysDown_, keysUp_;
  Vec2 pointer_;
  Vec2 pressStart_;
  bool held_ = false, downThisFrame_ = false, upThisFrame_ = false;
  GameObject pressedButton_;
  GameObject pressedHandler_;
  GameObject pressedScroll_;  // the scroll view a held press drags
};

}  // namespace platform
