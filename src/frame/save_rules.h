#pragma once
// What a save record must hold to be taken as the player's game: the members every save of this
// game writes, the lengths of its lists and the ranges of its numbers.
#include <cstddef>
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

// Puts every room value outside the bounds the game keeps it in back to the nearest bound; returns
// the names of the members it changed (empty: the record kept them all).
std::vector<std::string> RepairRoomValues(SaveData& record);
// The members those bounds cover, in the table's order.
std::vector<const char*> RepairedMembers();

}  // namespace game::save_rules
