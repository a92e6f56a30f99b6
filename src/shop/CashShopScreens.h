#pragma once
// The cash shop window, its pop-ups, the check-in board and their buttons on the main screen.
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

void BuildCashShopScreens(platform::World& world, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
