#pragma once
// The cafe floor's and the kitchen's screens, written straight into their managers' object fields
// with their buttons bound.
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

void BuildCafeScreens(platform::World& world, SceneContext& scene);
// Every furniture slot's tiers and the buy effects (FurnitureScreens.cpp), built by BuildCafeScreens.
void BuildFurnitureScreens(platform::World& world, SceneContext& scene);

}  // namespace game
