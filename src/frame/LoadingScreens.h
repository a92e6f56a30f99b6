#pragma once
// The loading scene's screen: the splash, the no-internet notice, the new-version pop-up and the loading
// bar, on the loading scene's own canvas, written into LoadingManager's fields.
#include "platform/object.h"

namespace game {

class LoadingManager;

void BuildLoadingScreens(platform::World& world, platform::GameObject canvas, LoadingManager& loader);

}  // namespace game
