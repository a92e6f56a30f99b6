#pragma once
// The windows that open over the places, as the UI shell stacks them: every manager lists its own
// (`Manager::Windows`), and the scene gathers them in its order.
#include <string_view>

#include "platform/object.h"
#include "scene/room_parts.h"

namespace game::window_tables {

using Pick = WindowRow::Pick;
using game::WindowRow;

// The object named so inside the window (the window itself excluded); none when there is no such.
platform::GameObject Inside(platform::GameObject window, std::string_view name);

}  // namespace game::window_tables
