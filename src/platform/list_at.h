#pragma once
// Reading and showing by index in the game's lists. An index past the end of a list that has entries is a
// fault in the caller: it is reported (counted, and the first few said on stderr) and the read gives the
// neutral answer (nothing to show, a null entry, the fallback), so the fault shows instead of hiding. A list
// with no entries at all (a rig that never built those objects) reads as nothing without a word.
// Flags are the one tolerant read: a flag list from an older save is shorter, and past its end a flag is false.
#include <cstddef>
#include <type_traits>
#include <vector>

#include "platform/object.h"

namespace platform {

// Says that `index` was read from a list of `size` entries. Returns nothing; the caller goes on.
void ReportBadIndex(long long index, std::size_t size);
// How many bad indices have been reported since the program started (tests read it).
std::size_t BadIndexReports();

inline bool InList(std::size_t size, long long i) {
  if (i >= 0 && static_cast<std::size_t>(i) < size) return true;
  if (size > 0) ReportBadIndex(i, size);
  return false;
}

inline bool FlagAt(const std::vector<bool>& flags, long long i) {
  return i >= 0 && static_cast<std::size_t>(i) < flags.size() && flags[static_cast<std::size_t>(i)];
}

// The entry at `i` by value, or `fallback` (an object: the null handle, whose every call does nothing).
template <class T>
T At(const std::vector<T>& list, long long i, std::type_identity_t<T> fallback = T{}) {
  return InList(list.size(), i) ? list[static_cast<std::size_t>(i)] : fallback;
}

// The entry at `i`, or null.
template <class T>
T* ItemAt(std::vector<T>& list, long long i) {
  return InList(list.size(), i) ? &list[static_cast<std::size_t>(i)] : nullptr;
}
template <class T>
const T* ItemAt(const std::vector<T>& list, long long i) {
  return InList(list.size(), i) ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// Lengthens a list from an older save to `size` entries of `value`; a longer list is kept as it is.
template <class T>
void PadTo(std::vector<T>& list, std::size_t size, T value) {
  if (list.size() < size) list.resize(size, value);
}

inline void SetActiveAt(const std::vector<GameObject>& objects, long long i, bool shown) {
  At(objects, i).SetActive(shown);
}

}  // namespace platform
