/*
 * Finds a named object below a window, depth first: each child is tried before its own descendants
 * and before later siblings.
 */
#include "frame/window_tables.h"

namespace game::window_tables {

using platform::GameObject;

GameObject Inside(GameObject window, std::string_view name) {
  for (int i = 0; i < window.childCount(); ++i) {
    const GameObject child = window.GetChild(i);
    if (child.name() == name) return child;
    if (const GameObject deeper = Inside(child, name); deeper.IsValid()) return deeper;
  }
  return {};
}

}  // namespace game::window_tables
