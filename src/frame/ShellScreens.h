#pragma once
// The UI shell's windows: options with the sound and notification switches, save and quit, the cloud
// dialog, the rating prompt, the no-internet notice and the language choice, above the other screens.
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

void BuildShellScreens(platform::World& world, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
