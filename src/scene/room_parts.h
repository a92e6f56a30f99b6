#pragma once
// What a room adds to the shell, listed by the room itself: the scene asks every manager for its parts
// once the screens are built, so the shell's tables name no room.
#include <cstddef>
#include <string_view>

#include "platform/object.h"

namespace game {

struct SceneContext;

// A window that opens over the places, the dimming shown behind it and the name of the button inside it
// that closes it, for the window stack of the UI shell.
struct WindowRow {
  using Pick = platform::GameObject (*)(const SceneContext&);
  Pick window;
  Pick dim;                // null: none
  std::string_view close;  // empty: the window waits for its answer, and the back key leaves it open
};

// A new-mark on one of the cafe floor's move buttons (0 kitchen, 1 group room, 2 comic room): the shell
// makes it on the button and puts it in the room's member.
struct PlaceMarkRow {
  using Slot = platform::GameObject* (*)(SceneContext&);
  Slot mark;
  size_t button;
};

// The dimming every window may share (built with the top bar).
platform::GameObject SharedDim(const SceneContext& scene);
// The window (a child of the canvas) that holds the object.
platform::GameObject WindowOf(platform::GameObject object);

}  // namespace game
