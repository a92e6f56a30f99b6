#pragma once
// What a save record must hold to be taken as the player's game: the members every save of this
// game writes, the lengths of its lists and the ranges of its numbers.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "frame/SaveData.h"

namespace game::save_rules {

// No list of the game is longer (the longest hold 500): a list read from a file is cut there.
inline constexpr size_t kLongestList = 1000;

// Every save of this game has written these; a record without one of them is not a whole game
// (a member added to the record later stays out of this list: older files lack it).
extern const std::vector<const char*> kMembersOfEverySave;

// The first rule the record breaks, said for the log; empty when it keeps them all.
std::string BrokenRule(const SaveData& record);

// A room's number never leaves [min, max] in play. One outside (a hand-edited or damaged file) is put
// back to the nearest bound, so the rest of the game is kept and the room never pays from it. A time
// left may sit a little past 0 between two frames, and a negative one means "ran out" to its room:
// its bounds keep the sign and cut only the size.
template <class T>
struct Bound {
  const char* name;
  T SaveData::*member;
  double min, max;
};

inline constexpr double kAny = std::numeric_limits<int32_t>::max();

// A room's bounds of its saved values, listed in its own folder (`src/<folder>/<folder>_save_bounds.cpp`).
struct RoomBounds {
  std::vector<Bound<int32_t>> numbers = {};
  std::vector<Bound<float>> times = {};
  std::vector<Bound<std::vector<int32_t>>> numberLists = {};
  std::vector<Bound<std::vector<float>>> timeLists = {};
};
RoomBounds GroupRoomBounds();
RoomBounds ComicRoomBounds();
RoomBounds MiniGameBounds();
RoomBounds GarretBounds();
RoomBounds ShopBounds();

// Puts every room value outside the bounds the game keeps it in back to the nearest bound; returns
// the names of the members it changed (empty: the record kept them all).
std::vector<std::string> RepairRoomValues(SaveData& record);
// The members those bounds cover, in the table's order.
std::vector<const char*> RepairedMembers();

}  // namespace game::save_rules
