/*
 * Plays the effect as one timed routine; an object without an animator skips the flag changes but
 * is still shown and hidden.
 */
#include "cafe/buy_effect.h"

namespace game {

platform::Routine BuyEffectRoutine(platform::GameObject effect, float lead) {
  effect.SetActive(true);
  co_await platform::Wait(lead);
  if (platform::Animator* animator = effect.GetAnimator()) animator->SetBool("isEffect", true);
  co_await platform::Wait(0.8f);
  if (platform::Animator* animator = effect.GetAnimator()) animator->SetBool("isEffect", false);
  effect.SetActive(false);
  co_await platform::Wait(0.1f);
}

}  // namespace game
