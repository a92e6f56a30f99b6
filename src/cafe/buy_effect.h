#pragma once
// The sparkle a bought piece of furniture or machine plays where it stands: shown, its animation on
// after `lead` seconds, off 0.8 s later, then hidden.
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

platform::Routine BuyEffectRoutine(platform::GameObject effect, float lead);

}  // namespace game
