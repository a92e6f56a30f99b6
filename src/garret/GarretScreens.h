#pragma once
// The garret's and the silver-vine garden's screens: their places' rooms, plants and windows.
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

void BuildGarretScreens(platform::World& w, platform::GameObject canvas, SceneContext& scene);
void BuildGardenScreens(platform::World& w, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
