#pragma once
// Tweens on game time: moves, jumps, scales, shakes, sizes, colours, fades and texts.
// End values are exact at the duration; a tween whose target is destroyed stops silently.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

namespace platform {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack, InBack, OutBounce };
float Evaluate(Ease ease, float t);

struct TweenData;

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<TweenData> d) : data_(std::move(d)) {}
  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetEase(Ease ease);
  TweenHandle& OnComplete(std::function<void()> done);
  void Kill(bool complete = false);
  bool IsActive() const;

 private:
  std::shared_ptr<TweenData> data_;
};

class Tweens {
 public:
  void Update(float deltaTime);

  TweenHandle DOMove(GameObject target, Vec3 to, float duration);
  TweenHandle DOLocalMove(GameObject target, Vec3 to, float duration);
  TweenHandle DOLocalMoveX(GameObject target, float to, float duration);
  TweenHandle DOLocalMoveY(GameObject target, float to, float duration);
  TweenHandle DOMoveX(GameObject target, float to, float duration);
  TweenHandle DOMoveY(GameObject target, float to, float duration);
  // Jumps `count` times of `height` on the way to `to` (world or local position).
  TweenHandle DOJump(GameObject target, Vec3 to, float height, int count, float duration);
  TweenHandle DOLocalJump(GameObject target, Vec3 to, float height, int count, float duration);
  TweenHandle DOScale(GameObject target, Vec3 to, float duration);
  TweenHandle DOScale(GameObject target, float to, float duration) { return DOScale(target, Vec3{to, to, to}, duration); }
  TweenHandle DOLocalRotate(GameObject target, Vec3 to, float duration);
  // Shakes around the current value and returns to it at the end.
  TweenHandle DOShakeScale(GameObject target, float duration, float strength = 1, int vibrato = 10,
                           float randomness = 90, bool fadeOut = true);
  TweenHandle DOShakePosition(GameObject target, float duration, float strength = 1, int vibrato = 10,
                              float randomness = 90, bool fadeOut = true);
  TweenHandle DOSizeDelta(GameObject target, Vec2 to, float duration);
  TweenHandle DOColor(GameObject target, Color to, float duration);
  // Alpha of the object's image and text.
  TweenHandle DOFade(GameObject target, float alpha, float duration);
  // Types the text in over the duration; zero shows it at once.
  TweenHandle DOText(GameObject target, const std::string& text, float duration);
  // A plain timer tween (for sequences of calls).
  TweenHandle DOVirtual(float duration, std::function<void(float)> onValue);

  // Stops every tween on the target without completing it (or completing it when asked).
  int Kill(GameObject target, bool complete = false);
  size_t ActiveCount() const;

 private:
  // Path is a callable (start, progress) -> position; defined and used in tween.cpp only.
  template <class Path>
  TweenHandle Travel(GameObject target, float duration, bool world, Path path, Ease ease = Ease::OutQuad);
  TweenHandle MoveAxis(GameObject target, float to, float duration, bool world, int axis);
  TweenHandle Add(GameObject target, float duration, std::function<void()> capture, std::function<void(float)> apply,
                  Ease ease = Ease::OutQuad);
  std::vector<std::shared_ptr<TweenData>> tweens_;
  unsigned shakeSeed_ = 12345;
};

}  // namespace platform
