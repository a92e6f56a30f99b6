#pragma once
// The worker cats' screens: their figures, way points and sleep bubbles on the cafe floor and in the
// kitchen, written straight into ArbeitManager's object fields.
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

void BuildWorkerScreens(platform::World& world, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
