#pragma once
// The group room's tables: the twenty reservations, the level prices, the labels, the hourglasses and
// which rows count for which cat stories. Texts come in the game's five-language order.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "group_rooms/ReservationVO.h"

namespace game::group_tables {

using Texts = std::array<std::string, 5>;

inline constexpr int kRows = 20;
inline constexpr int kFirstReservationId = 1000;
// The longest visit of the table: a restored visit with more left than this is impossible.
inline constexpr float kLongestVisitSeconds = 12000;
inline constexpr int kTutorialVisitSeconds = 10;
inline constexpr int kLastBuyLevel = 4;  // the finished room
inline constexpr int kOpenPrice = 50000;
inline constexpr int kOpenPopularity = 300;

// The twenty rows in id order, their texts from data/group_rooms/reservations.json.
std::vector<ReservationVO> ReservationRows();
// The dialogue portrait of a row's first-visit line (guest cat index + 1); 0 outside the table.
int Portrait(int row);
// The guest cats a row brings (guest cat indices); the first is the row's own cat.
std::vector<int> GroupMembers(int row);
// Rows 0 .. PoolSize(level) - 1 can be offered at a room level; 0 outside levels 1-4.
int PoolSize(int level);

const Texts& InUseLabel();
const Texts& ReserveLabel();
const Texts& MinuteSuffix();
// Why a level above 1 waits: a group is in the room.
const Texts& GroupInsideLine();

// The eleven tutorial lines, from data/group_rooms/tutorial.json.
std::map<int, Texts> TutorialLines();

// Room levels 1-4.
struct Level {
  int price;
  int popularity;  // required
  int gain;        // popularity added by the purchase
  Texts name;
  Texts condition;
  Texts desc;
};
const Level* LevelOf(int level);

// Hourglasses 0-3.
struct Hourglass {
  int seconds;
  Texts title;
};
const Hourglass* HourglassOf(int index);
const Texts& HourglassCountLabel();
const Texts& TicketCountLabel();
const Texts& TicketSpentText();
const Texts& TicketArmedText();

// Which story quest a row's visits count for.
enum class Counter { One, Two, Three };
struct StoryCount {
  int quest;
  Counter counter;
  int target;
};
struct StoryTrigger {
  StoryCount count;
  int trigger;  // the counter value at whose visit start the row's scene arrives
};
// The row's scene trigger; nullptr for row 9 and rows outside the table.
const StoryTrigger* StoryTriggerOf(int row);

// The story scene lines by row (scene index), from data/group_rooms/cutscenes.json.
std::vector<Texts> CutsceneLines(int row);
// Lines per scene as the table fixes them.
int CutsceneLineCount(int row);

}  // namespace game::group_tables
