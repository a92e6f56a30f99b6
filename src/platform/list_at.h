#pragma once
// Reading and showing by index in lists that may be shorter than their readers expect: a flag list from
// an older save, a row of scene objects a headless rig never built. Past the end a flag reads false and
// an object is nothing to show, as a destroyed handle is a no-op.
#include <cstddef>
#include <vector>

#include "platform/object.h"

namespace platform {

inline bool FlagAt(const std::vector<bool>& flags, std::size_t i) { return i < flags.size() && flags[i]; }

// The entry at `i`, or null past either end.
template <class T>
T* ItemAt(std::vector<T>& list, long long i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}
template <class T>
const T* ItemAt(const std::vector<T>& list, long long i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

inline void SetActiveAt(const std::vector<GameObject>& objects, std::size_t i, bool shown) {
  if (i < objects.size()) objects[i].SetActive(shown);
}

}  // namespace platform
