#pragma once
// The comic book room's screens: the room with its furniture, guests, dropped books and menus, and its
// windows (return box, rental pop-up, book dictionary, book index, reader, hourglasses, tips, quests),
// written straight into the manager's object fields with their buttons bound.
#include "platform/object.h"
#include "scene/SceneContext.h"

namespace game {

void BuildComicRoomScreens(platform::World& world, platform::GameObject canvas, SceneContext& scene);

}  // namespace game
