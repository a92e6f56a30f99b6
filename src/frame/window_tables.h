#pragma once
// The windows that open over the places: the window, the dimming shown behind it and the name of the button
// inside it that closes it, for the window stack of the UI shell.
#include <span>
#include <string_view>

#include "platform/object.h"

namespace game {
struct SceneContext;
}

namespace game::window_tables {

using Pick = platform::GameObject (*)(const SceneContext&);

struct WindowRow {
  Pick window;
  Pick dim;                // null: none
  std::string_view close;  // empty: the window waits for its answer, and the back key leaves it open
};

std::span<const WindowRow> Windows();

// The object named so inside the window (the window itself excluded); none when there is no such.
platform::GameObject Inside(platform::GameObject window, std::string_view name);

}  // namespace game::window_tables
