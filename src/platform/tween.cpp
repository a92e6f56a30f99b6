/*
 * Runs time-based animations. A factory packs a change to an object into two closures, one that
 * reads the starting value and one that writes the value for a given progress, and Add puts them
 * on a shared list. Update then steps that list: it spends the delay, captures the start once,
 * advances the time, eases the progress and applies it. Handles share ownership of the list's
 * entries, so delay, ease and completion can still be set after a factory returns and before the
 * next Update. Finishing or killing only flags an entry; Update erases flagged entries after its
 * loop.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/utf8.h"

namespace platform {

struct TweenData {
  GameObject target;
  // Recorded once when the tween is added. It tells a tween that never had a target from one whose
  // target has since been destroyed, because the target looks invalid in both cases.
  bool hasTarget = false;
  float duration = 0;
  float delay = 0;
  // Counts from the end of the delay, not from the moment the tween was added.
  double elapsed = 0;
  Ease ease = Ease::OutQuad;
  bool started = false;
  bool done = false;
  bool killed = false;
  // May be null when no starting value is needed, as for typed text and plain timers.
  std::function<void()> capture;
  std::function<void(float)> apply;  // takes the eased progress 0-1
  std::function<void()> onComplete;
};

namespace {

constexpr float kPi = 3.14159265358979f;
// Game time is summed from float frame deltas; a tween is done within this much of its duration.
constexpr double kDueEpsilon = 1e-6;

// Progress is not clamped, so a value below 0 goes past the start. At 1 rounding can miss b
// slightly, which is why the appliers write the stored end value once t reaches 1.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }

// Four parabolas joined end to end, each shifted so that it meets its neighbour at 1. At t =
// 2/2.75, for example, the second piece gives 0.25 + 0.75 = 1. The added constants are the low
// points of the rebounds, so changing one alone breaks a join.
float OutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// Steps over whole sequences by their lead byte, so a cut never lands inside a character. The
// final min covers a last sequence that claims more bytes than the text still has.
std::string Utf8Prefix(const std::string& text, size_t characters) {
  size_t pos = 0;
  while (pos < text.size() && characters > 0) {
    pos += Utf8SequenceLength(static_cast<unsigned char>(text[pos]));
    --characters;
  }
  return text.substr(0, std::min(pos, text.size()));
}

// Walks in the same steps as Utf8Prefix, so asking for a prefix of this many characters gives the
// whole text.
size_t Utf8Count(const std::string& text) {
  size_t n = 0;
  for (size_t pos = 0; pos < text.size(); pos += Utf8SequenceLength(static_cast<unsigned char>(text[pos]))) ++n;
  return n;
}

}  // namespace

// Input outside 0 to 1 is clamped, and the curves start at 0 and end at 1. OutQuad at 0.5 gives
// 0.5 * 1.5 = 0.75, so it is already well ahead of linear.
float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::OutBack: {
      const float s = 1.70158f;
      float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    // Dips below 0 first: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088, so the
    // target backs away from its goal before moving to it.
    case Ease::InBack: {
      const float s = 1.70158f;
      return t * t * ((s + 1) * t - s);
    }
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}

// A negative delay counts as none, and an empty handle ignores the call. Set on a tween already
// running, the delay holds it still for that long, since Update spends the delay before it adds
// elapsed time.
TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (data_) data_->delay = std::max(0.0f, seconds);
  return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (data_) data_->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> done) {
  if (data_) data_->onComplete = std::move(done);
  return *this;
}

// Does nothing on an empty handle or a finished tween. Without `complete` the target stays
// wherever the last step left it and the completion is not called. The entry stays in the list,
// flagged, until an Update sweeps it.
void TweenHandle::Kill(bool complete) {
  if (!data_ || data_->done) return;
  if (complete) {
    // A tween killed before its first step has not read its start yet. A shake ends by writing
    // that start back, so applying without the capture would write a value that never came from
    // the target.
    if (!data_->started && data_->capture) data_->capture();
    data_->apply(1);
    if (data_->onComplete) data_->onComplete();
  }
  data_->done = true;
  data_->killed = true;
}

bool TweenHandle::IsActive() const { return data_ && !data_->done; }


// Nothing is captured or applied here, so the target keeps its state until a later step. A
// negative duration becomes 0, which finishes on the first step after the delay. `apply` must be
// callable, as it is invoked without a check.
TweenHandle Tweens::Add(GameObject target, float duration, std::function<void()> capture,
                        std::function<void(float)> apply, Ease ease) {
  auto d = std::make_shared<TweenData>();
  d->target = target;
  d->hasTarget = target.IsValid();
  d->duration = std::max(0.0f, duration);
  d->ease = ease;
  d->capture = std::move(capture);
  d->apply = std::move(apply);
  tweens_.push_back(d);
  return TweenHandle(d);
}

void Tweens::Update(float deltaTime) {
  // Tweens added by a completion join on the next update: only the ones there now are stepped. A completion
  // may add tweens (the list may grow and move), so each is fetched by its place; the tween itself stays put.
  const size_t count = tweens_.size();
  bool anyDone = false;
  for (size_t i = 0; i < count; ++i) {
    TweenData* d = tweens_[i].get();
    if (d->done) {
      anyDone = true;
      continue;
    }
    // A destroyed target ends the tween with neither a last apply nor its completion call.
    if (d->hasTarget && !d->target.IsValid()) {
      d->done = true;
      anyDone = true;
      continue;
    }
    float dt = deltaTime;
    if (d->delay > 0) {
      if (dt < d->delay) {
        d->delay -= dt;
        continue;
      }
      // The part of the frame left after the delay counts as running time. With a delay of 0.05
      // and frames of 0.02, the third frame uses up the last 0.01 and moves the tween on by 0.01.
      dt -= d->delay;
      d->delay = 0;
    }
    // Reading the start only now, after the delay, lets a delayed tween begin from where earlier
    // tweens have left the target.
    if (!d->started) {
      d->started = true;
      if (d->capture) d->capture();
    }
    d->elapsed += dt;
    // Due within the same margin as a routine's wait, so a routine waiting a tween's duration sees it done.
    float t = d->duration <= 0 || d->elapsed + kDueEpsilon >= d->duration
                  ? 1.0f
                  : static_cast<float>(d->elapsed / d->duration);
    // The last step skips the curve and passes exactly 1, which the appliers take as the signal to
    // write the exact end value.
    d->apply(t >= 1 ? 1.0f : Evaluate(d->ease, t));
    if (t >= 1) {
      // Flagged before the callback runs, so inside it the handle already reads inactive and
      // killing this tween again does nothing.
      d->done = true;
      anyDone = true;
      if (d->onComplete) d->onComplete();
    }
  }
  // A tween killed through its handle during the step (or a tween joined meanwhile) is swept next time.
  if (anyDone) std::erase_if(tweens_, [](const std::shared_ptr<TweenData>& d) { return d->done; });
}

// The local or world position along `path` (start, progress) from where it stands when the tween starts.
// The path is called directly (no second function object) since a flying coin walks it every frame.
template <class Path>
TweenHandle Tweens::Travel(GameObject target, float duration, bool world, Path path, Ease ease) {
  // The two closures are separate copies, so the start lives in shared storage: what the first
  // writes, the second must see.
  auto from = std::make_shared<Vec3>();
  return Add(target, duration, [=] { *from = world ? target.position() : target.localPosition(); },
             [=](float t) {
               Vec3 p = path(*from, t);
               world ? target.SetPosition(p) : target.SetLocalPosition(p);
             },
             ease);
}

TweenHandle Tweens::DOMove(GameObject target, Vec3 to, float duration) {
  return Travel(target, duration, true, [to](Vec3 from, float t) { return t >= 1 ? to : Lerp(from, to, t); });
}

TweenHandle Tweens::DOLocalMove(GameObject target, Vec3 to, float duration) {
  return Travel(target, duration, false, [to](Vec3 from, float t) { return t >= 1 ? to : Lerp(from, to, t); });
}

// One axis of the local or world position; the other axes keep what they have meanwhile.
TweenHandle Tweens::MoveAxis(GameObject target, float to, float duration, bool world, int axis) {
  auto from = std::make_shared<float>();
  auto get = [target, world] { return world ? target.position() : target.localPosition(); };
  auto set = [target, world](Vec3 p) { world ? target.SetPosition(p) : target.SetLocalPosition(p); };
  // Returns a reference into the caller's copy of the position, so the same helper serves for
  // reading and writing. Axis 0 is x and any other number is y.
  auto component = [axis](Vec3& p) -> float& { return axis == 0 ? p.x : p.y; };
  return Add(target, duration,
             [=] {
               Vec3 p = get();
               *from = component(p);
             },
             [=](float t) {
               // The position is read afresh on each step and only one component replaced, so an x
               // tween and a y tween can run together on one object.
               Vec3 p = get();
               component(p) = t >= 1 ? to : Lerp(*from, to, t);
               set(p);
             });
}

TweenHandle Tweens::DOLocalMoveX(GameObject target, float to, float duration) { return MoveAxis(target, to, duration, false, 0); }

TweenHandle Tweens::DOLocalMoveY(GameObject target, float to, float duration) { return MoveAxis(target, to, duration, false, 1); }

TweenHandle Tweens::DOMoveX(GameObject target, float to, float duration) { return MoveAxis(target, to, duration, true, 0); }

TweenHandle Tweens::DOMoveY(GameObject target, float to, float duration) { return MoveAxis(target, to, duration, true, 1); }

namespace {
// Adds hops to the straight line between the ends. Within a hop, 4f(1 - f) rises from 0 to 1 at
// the middle and falls back. With a count of 2, t = 0.25 gives f = 0.5 and the full height, while
// t = 0.5 gives f = 0, back on the line. A count below 1 is taken as one hop.
Vec3 JumpAt(Vec3 from, Vec3 to, float height, int count, float t) {
  Vec3 p = Lerp(from, to, t);
  float phase = t * std::max(1, count);
  float f = phase - std::floor(phase);
  if (t < 1) p.y += height * 4 * f * (1 - f);
  return p;
}
}  // namespace

TweenHandle Tweens::DOJump(GameObject target, Vec3 to, float height, int count, float duration) {
  return Travel(target, duration, true,
                [=](Vec3 from, float t) { return t >= 1 ? to : JumpAt(from, to, height, count, t); }, Ease::Linear);
}

TweenHandle Tweens::DOLocalJump(GameObject target, Vec3 to, float height, int count, float duration) {
  return Travel(target, duration, false,
                [=](Vec3 from, float t) { return t >= 1 ? to : JumpAt(from, to, height, count, t); }, Ease::Linear);
}

TweenHandle Tweens::DOScale(GameObject target, Vec3 to, float duration) {
  auto from = std::make_shared<Vec3>();
  return Add(target, duration, [=] { *from = target.localScale(); },
             [=](float t) mutable { target.SetLocalScale(t >= 1 ? to : Lerp(*from, to, t)); });
}

// Each angle is interpolated as a plain number, with no search for the shorter way round: from 350
// to 10 the halfway point is 180.
TweenHandle Tweens::DOLocalRotate(GameObject target, Vec3 to, float duration) {
  auto from = std::make_shared<Vec3>();
  return Add(target, duration, [=] { *from = target.localEulerAngles(); },
             [=](float t) mutable { target.SetLocalEulerAngles(t >= 1 ? to : Lerp(*from, to, t)); });
}

namespace {
// Offset of a shake at progress t: `vibrato` swings per second-long shake, each in a direction
// turned by up to `randomness` degrees from the last, shrinking to nothing when fading out.
struct Shake {
  float duration, strength;
  int vibrato;
  float randomness;
  bool fadeOut;
  unsigned seed;
  // Depends only on t and the fields, so nothing builds up between frames. With vibrato 10 over
  // 0.5 seconds there are 5 swings; at t = 0.5 swing 2 is halfway through, its sine is 1, and
  // fading leaves half the strength.
  Vec3 At(float t) const {
    if (t >= 1) return {};
    int swings = std::max(1, static_cast<int>(vibrato * std::max(duration, 0.01f)));
    int swing = std::min(swings - 1, static_cast<int>(t * swings));
    // Scrambles the swing's number with the seed, relying on unsigned wrap-around. The result must
    // stay the same for a whole swing, or the direction would change from frame to frame.
    unsigned s = seed + static_cast<unsigned>(swing) * 2654435761u;
    s ^= s >> 13;
    s *= 0x5bd1e995u;
    s ^= s >> 15;
    float angle = (static_cast<float>(s % 3600) / 10.0f) * std::min(randomness, 180.0f) / 180.0f * kPi / 180.0f * 2;
    float sign = (swing % 2 == 0) ? 1.0f : -1.0f;
    float amount = strength * (fadeOut ? (1 - t) : 1.0f) * sign;
    float local = t * swings - swing;
    // The sine is 0 at both ends of a swing, so the change of direction between swings happens at
    // no offset and shows no jump.
    float wave = std::sin(local * kPi);
    return {std::cos(angle) * amount * wave, std::sin(angle) * amount * wave, 0};
  }
};
}  // namespace

TweenHandle Tweens::DOShakeScale(GameObject target, float duration, float strength, int vibrato, float randomness,
                                 bool fadeOut) {
  auto from = std::make_shared<Vec3>();
  // Each shake takes the next seed from a counter shared with DOShakePosition, so shakes with
  // equal settings still differ.
  Shake shake{duration, strength, vibrato, randomness, fadeOut, shakeSeed_++};
  return Add(target, duration, [=] { *from = target.localScale(); },
             [=](float t) {
               Vec3 o = shake.At(t);
               target.SetLocalScale(Vec3{from->x + o.x, from->y + o.y, from->z});
             },
             Ease::Linear);
}

TweenHandle Tweens::DOShakePosition(GameObject target, float duration, float strength, int vibrato, float randomness,
                                    bool fadeOut) {
  auto from = std::make_shared<Vec3>();
  Shake shake{duration, strength, vibrato, randomness, fadeOut, shakeSeed_++};
  return Add(target, duration, [=] { *from = target.localPosition(); },
             [=](float t) { target.SetLocalPosition(*from + shake.At(t)); }, Ease::Linear);
}

TweenHandle Tweens::DOSizeDelta(GameObject target, Vec2 to, float duration) {
  auto from = std::make_shared<Vec2>();
  return Add(target, duration, [=] { *from = target.sizeDelta(); },
             [=](float t) {
               target.SetSizeDelta(t >= 1 ? to : Vec2{Lerp(from->x, to.x, t), Lerp(from->y, to.y, t)});
             });
}

TweenHandle Tweens::DOColor(GameObject target, Color to, float duration) {
  auto from = std::make_shared<Color>();
  return Add(target, duration,
             [=] {
               // The image's colour is the start when there is an image; the text's is read only
               // when there is none.
               if (Image* i = target.GetImage()) *from = i->color;
               else if (Text* x = target.GetText()) *from = x->color;
             },
             [=](float t) {
               Color c = t >= 1 ? to
                                : Color{Lerp(from->r, to.r, t), Lerp(from->g, to.g, t), Lerp(from->b, to.b, t),
                                        Lerp(from->a, to.a, t)};
               target.SetColor(c);
             });
}

TweenHandle Tweens::DOFade(GameObject target, float alpha, float duration) {
  auto from = std::make_shared<float>(1.0f);
  return Add(target, duration,
             [=] {
               if (Image* i = target.GetImage()) *from = i->color.a;
               else if (Text* x = target.GetText()) *from = x->color.a;
             },
             [=](float t) {
               float a = t >= 1 ? alpha : Lerp(*from, alpha, t);
               // Image and text are both written and follow one alpha, which starts from the
               // image's when both exist. They are looked up on each step, so no component pointer
               // is kept between frames.
               if (Image* i = target.GetImage()) i->color.a = a;
               if (Text* x = target.GetText()) x->color.a = a;
             });
}

TweenHandle Tweens::DOText(GameObject target, const std::string& text, float duration) {
  size_t total = Utf8Count(text);
  // The closure holds its own copy of the text, because it outlives the caller's reference. The
  // character count is rounded down: 10 characters at t = 0.55 show 5.
  auto apply = [=](float t) {
    target.SetText(t >= 1 ? text : Utf8Prefix(text, static_cast<size_t>(t * static_cast<float>(total))));
  };
  if (duration <= 0) apply(1);  // shown at once; the completion still comes with the next update
  return Add(target, duration, nullptr, apply, Ease::Linear);
}

// Having no target, such a tween is passed over by Kill for a target and can be stopped only
// through its handle.
TweenHandle Tweens::DOVirtual(float duration, std::function<void(float)> onValue) {
  return Add(GameObject(), duration, nullptr, [=](float t) {
    if (onValue) onValue(t);
  }, Ease::Linear);
}

// Returns how many live tweens it stopped. Finished ones still waiting for the sweep are neither
// touched nor counted.
int Tweens::Kill(GameObject target, bool complete) {
  int killed = 0;
  for (auto& d : tweens_) {
    if (d->done || !d->hasTarget || !(d->target == target)) continue;
    TweenHandle(d).Kill(complete);
    ++killed;
  }
  return killed;
}

// Counts by flag because finished entries stay in the list until swept; delayed tweens count as
// active.
size_t Tweens::ActiveCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& d) { return !d->done; }));
}

}  // namespace platform
