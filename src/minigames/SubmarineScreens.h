#pragma once
// The submarine game's window: waiting, start and play screens, end and score panels, the heart
// window and the weekly present list with its claim and success windows.
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

void BuildSubmarineScreens(platform::World& world, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
