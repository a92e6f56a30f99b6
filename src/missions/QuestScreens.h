#pragma once
// The quest line's screens: the quest buttons and window, the pointer hands, dim layers and highlight
// frames of the tutorial, the bottom menus and place-move buttons it locks, the coin flights, the skip
// and the opening story.
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

void BuildQuestScreens(platform::World& world, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
