#pragma once
// The bag's screens: the bag window with its slots and description, the nutrient dialog, the catnip
// pop-up and lure badge, and the catnip lesson's pointers and reward, written into BagManager's fields.
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

void BuildBagScreens(platform::World& world, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
