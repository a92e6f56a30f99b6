#pragma once
// The whack-a-mouse window: the nine holes with their mice, the hammer, the balloons and the boss, the bar of
// a running game, and the start and result screens with the hearts and the reward boxes.
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

void BuildMoleGameScreens(platform::World& world, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
