#pragma once
// The upgrade window's frame: the top and lower tabs with their pages and list contents, the special
// backgrounds' page and pop-up, the warning panel and the help panel, written into ItemManager's fields.
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

void BuildUpgradeScreens(platform::World& world, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
