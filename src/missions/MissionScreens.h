#pragma once
// The missions' screens: the missions button and window (cumulative, daily and new-cat lists, the
// all-complete bar, the additional-reward and unlock-reward pop-ups), and the quiz's start button and
// pop-up, written straight into the managers' object fields with their buttons bound.
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

void BuildMissionScreens(platform::World& world, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
