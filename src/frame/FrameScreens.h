#pragma once
// The frame's screens: the seven places and the shared shell (top bar, tip jar, dimming panel,
// notice), written straight into the frame managers' object fields with their buttons bound.
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

void BuildFrameScreens(platform::World& world, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
