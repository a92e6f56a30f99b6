#pragma once
// The cat stories' screens: the quest list button and window, the quest's detail pop-up, the reward
// window with its fish-can flight, the story-start certificate and the tutorial's pointers, written into
// CatStoryManager's fields.
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

void BuildStoryScreens(platform::World& world, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
