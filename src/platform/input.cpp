#include "platform/input.h"

#include <algorithm>

#include <cmath>

namespace platform {

namespace {
// A press that travels further than this is a drag (a swipe), not a tap.
constexpr float kTapSlop = 40.0f;

bool Contains(GameObject o, Vec2 p) {
  Vec3 c = o.position();
  Vec3 s = o.lossyScale();
  Vec2 size = o.sizeDelta();
  float hw = std::fabs(size.x * s.x) / 2, hh = std::fabs(size.y * s.y) / 2;
  if (hw <= 0 || hh <= 0) return false;  // shrunk away (a window scaled to nothing) or never sized: not there
  return p.x >= c.x - hw && p.x <= c.x + hw && p.y >= c.y - hh && p.y <= c.y + hh;
}

// A scroll view shows its content only inside its own rectangle; what it clips away takes no taps.
bool ClippedAway(GameObject o, Vec2 p) {
  for (GameObject a = o.parent(); a.IsValid(); a = a.parent()) {
    if (ScrollRect* scroll = a.GetScrollRect(); scroll && scroll->enabled && !Contains(a, p)) return true;
  }
  return false;
}

bool CatchesTaps(GameObject o) {
  if (Image* i = o.GetImage(); i && i->enabled && i->raycastTarget) return true;
  if (Button* b = o.GetButton(); b && b->enabled) return true;
  if (o.Get<PointerHandler>()) return true;
  return false;
}
}  // namespace

void Input::InjectTouch(TouchPhase phase, Vec2 position) { pending_.push_back({false, Key::Space, false, phase, position}); }

void Input::InjectKey(Key key, bool down) { pending_.push_back({true, key, down, TouchPhase::Began, {}}); }

Touch Input::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) return {};
  return touches_[index];
}

GameObject Input::HitTest(const World& world, Vec2 point) {
  GameObject top;
  world.ForEachInDrawOrder([&](GameObject o, bool active) {
    // Later in draw order is in front.
    if (active && CatchesTaps(o) && Contains(o, point) && !ClippedAway(o, point)) top = o;
  });
  return top;
}

namespace {
// The button a tap on `hit` reaches: the hit object or its nearest button ancestor.
GameObject ButtonOf(GameObject hit) {
  for (GameObject o = hit; o.IsValid(); o = o.parent())
    if (o.GetButton()) return o;
  return {};
}
}  // namespace

GameObject Input::ButtonAt(const World& world, Vec2 point) { return ButtonOf(HitTest(world, point)); }

bool Input::Tap(GameObject object) {
  Button* b = object.GetButton();
  if (b && b->enabled && !b->interactable && object.activeInHierarchy()) {
    // Refused, and the player is told why.
    if (b->onRefused) b->onRefused();
    else if (World* world = object.world(); world && world->onRefusedTap) world->onRefusedTap(object);
    return false;
  }
  if (!b || !b->enabled || !b->interactable || !object.activeInHierarchy()) return false;
  b->Click();
  return true;
}

namespace {

// Canvas units one wheel notch scrolls.
constexpr float kWheelStep = 120.0f;

// The nearest scroll view at or above the object that moves a content of its own.
GameObject ScrollViewOf(GameObject o) {
  for (; o.IsValid(); o = o.parent())
    if (ScrollRect* scroll = o.GetScrollRect(); scroll && scroll->enabled && scroll->content.IsValid()) return o;
  return {};
}

// Moves the view's content by the delta, held between its top and its last row.
void ScrollBy(GameObject view, Vec2 delta) {
  ScrollRect* scroll = view.GetScrollRect();
  if (!scroll) return;
  GameObject content = scroll->content;
  Vec3 p = content.localPosition();
  if (scroll->vertical) {
    const float limit = std::max(0.0f, content.sizeDelta().y - view.sizeDelta().y);
    p.y = std::clamp(p.y + delta.y, scroll->contentTop, scroll->contentTop + limit);
  }
  if (scroll->horizontal) {
    const float limit = std::max(0.0f, content.sizeDelta().x - view.sizeDelta().x);
    p.x = std::clamp(p.x + delta.x, -limit, 0.0f);
  }
  content.SetLocalPosition(p);
  scroll->contentPosition = {p.x, p.y};
}

}  // namespace

void Input::InjectWheel(Vec2 position, float notches) {
  Event e{};
  e.isWheel = true;
  e.notches = notches;
  e.position = position;
  pending_.push_back(e);
}

void Input::BeginFrame(World& world) {
  downThisFrame_ = upThisFrame_ = false;
  // Most frames nothing was typed, pressed or held: nothing to move on.
  if (pending_.empty() && pendingText_.empty() && text_.empty() && touches_.empty() && keysDown_.empty() &&
      keysUp_.empty())
    return;
  keysDown_.clear();
  keysUp_.clear();
  text_.swap(pendingText_);
  pendingText_.clear();
  // A held touch stays on screen as stationary.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  std::vector<Event> events;
  events.swap(pending_);
  for (const Event& e : events) {
    if (e.isKey) {
      if (e.down) {
        keysHeld_.insert(e.key);
        keysDown_.insert(e.key);
      } else {
        keysHeld_.erase(e.key);
        keysUp_.insert(e.key);
      }
      continue;
    }
    if (e.isWheel) {
      ScrollBy(ScrollViewOf(HitTest(world, e.position)), {0, -e.notches * kWheelStep});
      continue;
    }
    Vec2 last = pointer_;
    pointer_ = e.position;
    if (touches_.empty()) touches_.push_back({});
    Touch& t = touches_[0];
    t.phase = e.phase;
    t.deltaPosition = {e.position.x - last.x, e.position.y - last.y};
    t.position = e.position;
    if (e.phase == TouchPhase::Began) {
      held_ = downThisFrame_ = true;
      pressStart_ = e.position;
      t.startPosition = e.position;
      GameObject hit = HitTest(world, e.position);
      pressedButton_ = ButtonOf(hit);
      pressedScroll_ = ScrollViewOf(hit);
      pressedHandler_ = {};
      for (GameObject o = hit; o.IsValid(); o = o.parent()) {
        if (PointerHandler* h = o.Get<PointerHandler>()) {
          pressedHandler_ = o;
          h->pressed = true;
          if (h->onPointerDown) h->onPointerDown();
          break;
        }
      }
    } else if (e.phase == TouchPhase::Moved) {
      // A drag moves the list under the finger; the row under it moves along, so a small drag still taps it.
      if (held_ && pressedScroll_.IsValid()) ScrollBy(pressedScroll_, t.deltaPosition);
    } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
      held_ = false;
      pressedScroll_ = {};
      upThisFrame_ = true;
      if (PointerHandler* h = pressedHandler_.Get<PointerHandler>()) {
        h->pressed = false;
        if (h->onPointerUp) h->onPointerUp();
      }
      pressedHandler_ = {};
      float moved = std::hypot(e.position.x - pressStart_.x, e.position.y - pressStart_.y);
      if (e.phase == TouchPhase::Ended && moved <= kTapSlop && pressedButton_.IsValid() &&
          ButtonAt(world, e.position) == pressedButton_)
        Tap(pressedButton_);
      pressedButton_ = {};
    }
  }
}

void Input::EndFrame() {}

}  // namespace platform
