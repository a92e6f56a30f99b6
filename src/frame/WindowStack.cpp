#include "frame/WindowStack.h"

#include <algorithm>
#include <utility>

#include "platform/input.h"

namespace game {

using platform::GameObject;

namespace {

// Moves `object` among its siblings to just after `anchor` (or first when there is none).
void PlaceAfter(GameObject object, GameObject anchor) {
  if (!anchor.IsValid()) {
    object.SetSiblingIndex(0);
    return;
  }
  const int at = anchor.GetSiblingIndex();
  object.SetSiblingIndex(object.GetSiblingIndex() < at ? at : at + 1);
}

// Moves `object` among its siblings to just before `anchor`.
void PlaceBefore(GameObject object, GameObject anchor) {
  const int at = anchor.GetSiblingIndex();
  object.SetSiblingIndex(object.GetSiblingIndex() < at ? at - 1 : at);
}

}  // namespace

void WindowStack::Add(GameObject window, GameObject dim, GameObject closeButton) {
  if (!window.IsValid()) return;
  entries_.push_back({window, dim, closeButton, false});
  settled_ = false;
}

bool WindowStack::Shown(GameObject o) {
  // Some windows close by shrinking to nothing and stay active.
  if (!o.activeInHierarchy()) return false;
  const platform::Vec3 scale = o.lossyScale();
  return scale.x > 0 && scale.y > 0;
}

bool WindowStack::IsOpen(const Entry& e) { return Shown(e.window); }

bool WindowStack::Moved(GameObject o) const { return std::find(moved_.begin(), moved_.end(), o) != moved_.end(); }

void WindowStack::TakeHomes() {
  for (const Entry& e : entries_) {
    const GameObject parent = e.window.parent();
    const bool known =
        std::any_of(homes_.begin(), homes_.end(), [&](const Home& h) { return h.parent == parent; });
    if (known) continue;
    Home home{parent, {}};
    for (int i = 0; i < parent.childCount(); ++i) home.order.push_back(parent.GetChild(i));
    homes_.push_back(std::move(home));
  }
}

void WindowStack::ReturnHome(GameObject object) {
  const GameObject parent = object.parent();
  for (const Home& home : homes_) {
    if (home.parent != parent) continue;
    auto at = std::find(home.order.begin(), home.order.end(), object);
    if (at == home.order.end()) return;
    // Back after the nearest of its builder's predecessors that still stands where the builder put it.
    GameObject anchor;
    for (auto before = home.order.begin(); before != at; ++before) {
      if (before->IsValid() && before->parent() == parent && !Moved(*before)) anchor = *before;
    }
    PlaceAfter(object, anchor);
    return;
  }
}

WindowStack::TreeState WindowStack::StateNow() const {
  const platform::World* world = entries_.front().window.world();
  return {world->TreeVersion(), world->ActivityVersion(), world->ScaleVersion()};
}

void WindowStack::Restack() {
  if (entries_.empty()) {
    Pass();
    return;
  }
  const TreeState before = StateNow();
  if (settled_ && before == seen_) return;
  changed_ = false;
  Pass();
  seen_ = StateNow();
  settled_ = !changed_ && seen_ == before;
}

void WindowStack::Pass() {
  if (homes_.empty()) TakeHomes();

  // Closed windows and dimmings go home.
  for (size_t i = 0; i < moved_.size();) {
    if (Shown(moved_[i])) {
      ++i;
      continue;
    }
    const GameObject object = moved_[i];
    moved_.erase(moved_.begin() + static_cast<long>(i));
    changed_ = true;
    ReturnHome(object);
  }

  // Windows just opened, lowest first, go over the top one already open, their dimming between them.
  std::vector<Entry*> opened;
  for (Entry& e : entries_) {
    if (IsOpen(e) && !e.wasOpen) opened.push_back(&e);
  }
  std::sort(opened.begin(), opened.end(),
            [](const Entry* a, const Entry* b) { return a->window.GetSiblingIndex() < b->window.GetSiblingIndex(); });
  if (!opened.empty()) changed_ = true;
  for (Entry* e : opened) {
    const GameObject top = TopOpenBeside(*e);
    e->wasOpen = true;
    if (!top.IsValid()) continue;
    if (e->window.GetSiblingIndex() < top.GetSiblingIndex()) {
      PlaceAfter(e->window, top);
      if (!Moved(e->window)) moved_.push_back(e->window);
      changed_ = true;
    }
    const GameObject dim = e->dim;
    if (dim.IsValid() && dim.activeInHierarchy() && dim.parent() == e->window.parent() &&
        dim.GetSiblingIndex() < top.GetSiblingIndex()) {
      PlaceBefore(dim, e->window);
      if (!Moved(dim)) moved_.push_back(dim);
      changed_ = true;
    }
  }
  for (Entry& e : entries_) {
    const bool open = IsOpen(e);
    if (open != e.wasOpen) changed_ = true;
    e.wasOpen = open;
  }
}

GameObject WindowStack::TopOpenBeside(const Entry& self) const {
  GameObject top;
  for (const Entry& e : entries_) {
    if (&e == &self || !e.wasOpen || !IsOpen(e) || e.window.parent() != self.window.parent()) continue;
    if (!top.IsValid() || e.window.GetSiblingIndex() > top.GetSiblingIndex()) top = e.window;
  }
  return top;
}

const WindowStack::Entry* WindowStack::TopEntry() const {
  const Entry* top = nullptr;
  for (const Entry& e : entries_) {
    if (!IsOpen(e)) continue;
    if (!top || Above(e.window, top->window)) top = &e;
  }
  return top;
}

GameObject WindowStack::Top() const {
  const Entry* top = TopEntry();
  return top ? top->window : GameObject();
}

GameObject WindowStack::TopCloseButton() const {
  const Entry* top = TopEntry();
  return top ? top->closeButton : GameObject();
}

bool WindowStack::CloseTop() {
  const Entry* top = TopEntry();
  if (!top) return false;
  // As a tap on its close button: a window that may not close now says why; one that waits for its answer
  // stays as it is.
  if (top->closeButton.activeInHierarchy()) platform::Input::Tap(top->closeButton);
  return true;
}

bool WindowStack::Above(GameObject a, GameObject b) {
  // Drawn later: the first of their ancestors that are siblings comes later.
  std::vector<GameObject> pathA, pathB;
  for (GameObject o = a; o.IsValid(); o = o.parent()) pathA.insert(pathA.begin(), o);
  for (GameObject o = b; o.IsValid(); o = o.parent()) pathB.insert(pathB.begin(), o);
  size_t i = 0;
  while (i < pathA.size() && i < pathB.size() && pathA[i] == pathB[i]) ++i;
  if (i == pathA.size() || i == pathB.size()) return pathA.size() > pathB.size();  // a child draws over its parent
  if (i == 0) return false;  // apart in the tree: the stack keeps its windows under one canvas
  return pathA[i].GetSiblingIndex() > pathB[i].GetSiblingIndex();
}

}  // namespace game
