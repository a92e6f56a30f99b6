#pragma once
// The upgrade shop's window with its tabs and six scrolling lists, the shared item pop-up and the
// table warning, written straight into ItemManager's (and the tabs into UIManager's) object fields.
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

void BuildShopScreens(platform::World& world, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
