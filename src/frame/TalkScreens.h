#pragma once
// The shared dialogue box, drawn above the places and the windows, written into TalkManager's fields.
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

void BuildTalkScreens(platform::World& world, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
