/*
 * Keeps a list of follows, one for each hand or frame in use, and eases each from where it started
 * to where its target is now. Point and Frame build a follow and pass it to Start, which records
 * the starting place and calls Place at once. Track then adds the frame's time and calls Place
 * again, working out the goal afresh, so a moving target is still met. An object goes undrawn, but
 * stays active, while its target is off screen or covered.
 */
#include "missions/TutorialPointer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/tween.h"

namespace game {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// The fingertip of the hand picture sits this far above its centre, as a share of its height.
constexpr float kFingertip = 0.36f;

// Eases in and out: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 gives 0.5. The clamp holds the result
// at 1 once the move's time is over, which keeps a hand on its target.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Finds the nearest enclosing list. The search starts at the parent, so a list is not its own
// view, and a disabled scroll view is passed over.
GameObject ListViewOf(GameObject o) {
  for (GameObject a = o.parent(); a.IsValid(); a = a.parent()) {
    const platform::ScrollRect* scroll = a.GetScrollRect();
    if (scroll && scroll->enabled) return a;
  }
  return {};
}

// On screen: shown, not in a window shut to nothing, and not scrolled out of the list that holds it.
bool OnScreen(GameObject o) {
  if (!o.activeInHierarchy()) return false;
  const Vec3 scale = o.lossyScale();
  if (std::fabs(scale.x) < 0.01f || std::fabs(scale.y) < 0.01f) return false;
  const Vec2 centre = RectOnCanvas(o).Centre();
  // Each enclosing list is tested, not just the nearest. The centre alone must be inside, so a
  // half-cut row still counts as on screen, though ScrolledAway already reports it.
  for (GameObject a = o.parent(); a.IsValid(); a = a.parent()) {
    const platform::ScrollRect* scroll = a.GetScrollRect();
    if (scroll && scroll->enabled && !RectOnCanvas(a).Contains(centre)) return false;
  }
  return true;
}

// Shown but scrolled out of (or half out of) its list's view.
bool ScrolledAway(GameObject o) {
  if (!o.activeInHierarchy()) return false;
  const GameObject view = ListViewOf(o);
  return view.IsValid() && !RectOnCanvas(view).Contains(RectOnCanvas(o));
}

// `a` is drawn after `b` and is not one of its ancestors: the first of their ancestors that are siblings
// comes later.
bool DrawnOver(GameObject a, GameObject b) {
  // Both paths run from the root down, so the first index where they differ holds two siblings
  // whose order decides what is drawn on top.
  std::vector<GameObject> pathA, pathB;
  for (GameObject o = a; o.IsValid(); o = o.parent()) pathA.insert(pathA.begin(), o);
  for (GameObject o = b; o.IsValid(); o = o.parent()) pathB.insert(pathB.begin(), o);
  size_t i = 0;
  while (i < pathA.size() && i < pathB.size() && pathA[i] == pathB[i]) ++i;
  if (i == pathA.size() || i == pathB.size() || i == 0) return false;  // one holds the other, or apart in the tree
  return pathA[i].GetSiblingIndex() > pathB[i].GetSiblingIndex();
}

// Switches the picture and leaves the object active, because Track drops the follow of an inactive
// object.
void SetDrawn(GameObject o, bool drawn) {
  if (platform::Image* image = o.GetImage()) image->enabled = drawn;
}

// Needs at least one target, which Frame checks. Rectangles (0, 0, 10, 10) and (20, 5, 30, 15)
// with a pad of 10 give (-10, -10, 40, 25).
CanvasRect Union(const std::vector<GameObject>& targets, float pad) {
  CanvasRect u = RectOnCanvas(targets.front());
  for (GameObject t : targets) {
    const CanvasRect r = RectOnCanvas(t);
    u = {std::min(u.left, r.left), std::min(u.bottom, r.bottom), std::max(u.right, r.right), std::max(u.top, r.top)};
  }
  return {u.left - pad, u.bottom - pad, u.right + pad, u.top + pad};
}

}  // namespace

// Takes the position as the rectangle's centre. The absolute values keep left below right for a
// mirrored object: width 100 at scale -2 reaches 100 to each side.
CanvasRect RectOnCanvas(GameObject o) {
  const Vec3 c = o.position();
  const Vec3 s = o.lossyScale();
  const Vec2 size = o.sizeDelta();
  const float hw = std::fabs(size.x * s.x) / 2, hh = std::fabs(size.y * s.y) / 2;
  return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

Vec2 Fingertip(GameObject hand) {
  const Vec3 c = hand.position();
  return {c.x, c.y + kFingertip * hand.sizeDelta().y * std::fabs(hand.lossyScale().y)};
}

void ScrollIntoView(GameObject target) {
  const GameObject view = ListViewOf(target);
  if (!view.IsValid()) return;
  platform::ScrollRect* scroll = view.GetScrollRect();
  GameObject content = scroll->content;
  if (!content.IsValid() || !scroll->vertical) return;
  const float scale = std::max(std::fabs(content.lossyScale().y), 1e-6f);
  Vec3 p = content.localPosition();
  // Content of height 1000 in a view of 400 can travel 600; content shorter than the view gets 0
  // and stays at its top.
  const float limit = std::max(0.0f, content.sizeDelta().y - view.sizeDelta().y);
  p.y = std::clamp(p.y + (view.position().y - target.position().y) / scale, scroll->contentTop, scroll->contentTop + limit);
  content.SetLocalPosition(p);
  scroll->contentPosition = {p.x, p.y};
}

// A hand already registered is not added twice. Point can show an unregistered hand, but pointing
// with another hand will not hide it.
void TutorialPointer::AddHand(GameObject hand) {
  if (std::find(hands_.begin(), hands_.end(), hand) == hands_.end()) hands_.push_back(hand);
}

// The pointer goes stale once follows_ grows or loses an entry, so use it before either happens.
TutorialPointer::Follow* TutorialPointer::Find(GameObject what) {
  for (Follow& f : follows_)
    if (f.what == what) return &f;
  return nullptr;
}

void TutorialPointer::AddCover(GameObject window) {
  if (window.IsValid()) covers_.push_back(window);
}

// A window that holds the target does not cover it, since DrawnOver is false for an ancestor; a
// lesson can therefore point inside a registered window.
bool TutorialPointer::Covered(GameObject target) const {
  for (GameObject cover : covers_) {
    // Shut windows stay active at scale 0.
    if (!cover.activeInHierarchy() || std::fabs(cover.lossyScale().x) < 0.01f) continue;
    if (DrawnOver(cover, target)) return true;
  }
  return false;
}

// Stops a running tween on the object, which would otherwise compete for its position, and starts
// from where the object stands now, so a redirected hand does not jump. An existing follow is
// overwritten, keeping one entry per object.
void TutorialPointer::Start(Follow follow) {
  if (tweens_) tweens_->Kill(follow.what, false);
  follow.what.SetActive(true);
  follow.from = follow.what.position();
  follow.fromSize = follow.what.sizeDelta();
  if (Follow* old = Find(follow.what)) {
    *old = std::move(follow);
    Place(*old);
  } else {
    follows_.push_back(std::move(follow));
    Place(follows_.back());
  }
}

void TutorialPointer::Point(GameObject hand, GameObject target, const std::string& sprite, float seconds) {
  if (!hand.IsValid() || !target.IsValid()) return;
  for (GameObject other : hands_)
    if (other != hand) Hide(other);
  if (!sprite.empty()) hand.SetSprite(sprite);
  if (platform::Animator* animator = hand.GetAnimator()) animator->SetBool("isMove", true);
  Follow f;
  f.what = hand;
  f.targets = {target};
  f.seconds = seconds;
  Start(std::move(f));
}

// Unlike Point, this leaves other frames and hands as they are. An empty target list changes
// nothing.
void TutorialPointer::Frame(GameObject frame, const std::vector<GameObject>& targets, float pad, float seconds) {
  if (!frame.IsValid() || targets.empty()) return;
  Follow f;
  f.what = frame;
  f.targets = targets;
  f.frame = true;
  f.pad = pad;
  f.seconds = seconds;
  Start(std::move(f));
}

void TutorialPointer::Hide(GameObject what) {
  what.SetActive(false);
  SetDrawn(what, true);
  follows_.erase(std::remove_if(follows_.begin(), follows_.end(), [&](const Follow& f) { return f.what == what; }),
                 follows_.end());
}

// For a frame round several objects this is the first of them.
GameObject TutorialPointer::TargetOf(GameObject what) const {
  for (const Follow& f : follows_)
    if (f.what == what) return f.targets.front();
  return {};
}

// Judged by time alone: it can be true while the target is off screen and the hand is not drawn.
bool TutorialPointer::Settled(GameObject what) const {
  for (const Follow& f : follows_)
    if (f.what == what) return f.elapsed >= f.seconds;
  return false;
}

std::vector<GameObject> TutorialPointer::VisibleHands() const {
  std::vector<GameObject> shown;
  for (GameObject hand : hands_) {
    const platform::Image* image = hand.GetImage();
    if (hand.activeInHierarchy() && (!image || image->enabled)) shown.push_back(hand);
  }
  return shown;
}

void TutorialPointer::Place(Follow& f) const {
  // While the hand is on its way, its target is kept in its list's view (a list sliding back to its top
  // is stopped); afterwards the player may scroll it away, and the hand waits for it to come back.
  if (f.scrollInto && !f.frame && ScrolledAway(f.targets.front())) {
    const GameObject view = ListViewOf(f.targets.front());
    if (tweens_) tweens_->Kill(view.GetScrollRect()->content, false);
    ScrollIntoView(f.targets.front());
  }
  // Cleared after the scroll above, so a move of 0 seconds still scrolls its target into view
  // once.
  if (f.elapsed >= f.seconds) f.scrollInto = false;
  bool onScreen = true;
  // A frame is drawn only when all its targets can be seen.
  for (GameObject t : f.targets) onScreen = onScreen && OnScreen(t) && !Covered(t);
  SetDrawn(f.what, onScreen);
  if (!onScreen) return;
  const float k = f.seconds > 0 ? Smooth(f.elapsed / f.seconds) : 1.0f;
  Vec3 to;
  if (f.frame) {
    const CanvasRect r = Union(f.targets, f.pad);
    const Vec2 c = r.Centre();
    to = {c.x, c.y, f.from.z};
    const Vec3 s = f.what.lossyScale();
    // The size is set before scaling, so the canvas width is divided by the scale: 220 at scale 2
    // needs 110. The floor avoids dividing by zero.
    const Vec2 size{(r.right - r.left) / std::max(std::fabs(s.x), 1e-6f), (r.top - r.bottom) / std::max(std::fabs(s.y), 1e-6f)};
    f.what.SetSizeDelta({f.fromSize.x + (size.x - f.fromSize.x) * k, f.fromSize.y + (size.y - f.fromSize.y) * k});
  } else {
    const Vec2 aim = RectOnCanvas(f.targets.front()).Centre();
    const Vec2 tip = Fingertip(f.what);
    const Vec3 at = f.what.position();
    // Aims the fingertip, not the centre: with the tip 36 above the centre and a target at y 300,
    // the hand's centre goes to 264.
    to = {aim.x - (tip.x - at.x), aim.y - (tip.y - at.y), at.z};
  }
  f.what.SetPosition({f.from.x + (to.x - f.from.x) * k, f.from.y + (to.y - f.from.y) * k, to.z});
}

void TutorialPointer::Track(float deltaTime) {
  // A hand or frame hidden by its lesson stops following.
  follows_.erase(std::remove_if(follows_.begin(), follows_.end(),
                                [](const Follow& f) {
                                  // Tests the object's own switch, so a hand under an inactive
                                  // parent keeps its follow.
                                  if (f.what.activeSelf()) return false;
                                  SetDrawn(f.what, true);  // shown again later, it is drawn
                                  return true;
                                }),
                 follows_.end());
  for (Follow& f : follows_) {
    f.elapsed += deltaTime;
    Place(f);
  }
}

}  // namespace game
