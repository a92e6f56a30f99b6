#pragma once
// The fishing game's window: the pond with the cat, the net and the gauge, the start and result screens,
// the skill shop and the free heart refill panel.
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

void BuildFishGameScreens(platform::World& world, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
