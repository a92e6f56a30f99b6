#pragma once
// The group room's screens: the room with its furniture, guests, money box and buttons; the reservation
// list window with its gallery; the hourglass bag, the refresh, opening and level pop-ups; the story
// alarm and the story scene viewer.
#include "platform/object.h"

namespace game {

struct SceneContext;

void BuildGroupRoomScreens(platform::World& w, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
