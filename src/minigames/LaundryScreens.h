#pragma once
// The laundry game's window over the whole canvas: the round map with its skill buttons, a round's set-up,
// the piles, the line and the gauges of play, the result, the magic show with its box, the heart refill and
// the skill shop.
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

void BuildLaundryScreens(platform::World& world, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
