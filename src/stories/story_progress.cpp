// What the cat stories count of the progress the rooms report: each row names the sub-goal of a cat quest
// that a report moves (accepted quests only, never past their target; `RaiseQuestCounter`).
#include <span>

#include "scene/progress.h"
#include "stories/CatStoryManager.h"

namespace game {

namespace {

using H = Happened;

// Each row is matched on `what`, `which` and `item`, and names one counter by `quest` and
// `subGoal`. Rows are independent of each other: a GuestArrived report with `which` 2 matches the
// two rows open to any guest (quests 43 and 80) and the two rows for 2 (quests 2 and 74), so one
// arrival asks for four raises.
struct StoryCount {
  Happened what;
  // What the number stands for depends on `what`: a returned rental is matched by its book (4007
  // appears in two rows, for quests 38 and 39), while GroupLeft is matched by the group's row.
  int which;  // the report's `which` it answers (kAnyOne: any)
  // Only BookServed and DishServed rows narrow by item; the rows of the other kinds leave it at
  // kAnyOne. A DishServed report with `which` 13 and item 5021 moves quest 13 sub-goal 3, quest 45
  // sub-goal 1, and quest 43 sub-goal 2, which takes any dish.
  int item;   // the report's `item` it answers (kAnyOne: any)
  int quest;
  // Counted from 1, and no row goes beyond 3, whereas `quest` starts at 0. Two rows may feed the
  // same counter: NewGuestCatMet and GarretCatInvited both raise quest 4 sub-goal 1.
  int subGoal;
  // It comes last and has a default, so a row may leave it out and then counts one per report.
  // Only the TipsTaken row sets it: a tip reported with amount 30 raises quest 35 by 30, while a
  // money box raises quest 3 by one whatever it held.
  bool byAmount = false;  // raised by the report's amount, not by one
};

// Tips by their money; a money box; the comic room's dropped books and returns (by the book); every arrival and the
// arrivals of some kinds; the first meetings; the served books and dishes by kind and item; the sink;
// a group's full visit by its row; the woken workers by worker and their turns.
constexpr StoryCount kCounts[] = {
    {H::TipsTaken, kAnyOne, kAnyOne, 35, 1, true},
    {H::MoneyBoxTaken, kAnyOne, kAnyOne, 3, 1},
    {H::DroppedBookPicked, kAnyOne, kAnyOne, 24, 3},
    {H::DroppedBookPicked, kAnyOne, kAnyOne, 31, 2},
    {H::DroppedBookPicked, kAnyOne, kAnyOne, 44, 2},
    {H::DroppedBookPicked, kAnyOne, kAnyOne, 63, 3},
    {H::DroppedBookPicked, kAnyOne, kAnyOne, 76, 3},
    {H::RentalReturned, 4006, kAnyOne, 39, 1},
    {H::RentalReturned, 4007, kAnyOne, 38, 1},
    {H::RentalReturned, 4007, kAnyOne, 39, 2},
    {H::RentalReturned, 4008, kAnyOne, 39, 3},
    {H::RentalReturned, 4012, kAnyOne, 17, 1},
    {H::RentalReturned, 4022, kAnyOne, 86, 2},
    {H::RentalReturned, 4024, kAnyOne, 48, 2},
    {H::RentalReturned, 4027, kAnyOne, 49, 1},
    {H::RentalReturned, 4028, kAnyOne, 25, 1},
    {H::RentalReturned, 4028, kAnyOne, 28, 2},
    {H::RentalReturned, 4029, kAnyOne, 50, 2},
    {H::RentalReturned, 4035, kAnyOne, 22, 1},
    {H::RentalReturned, 4035, kAnyOne, 25, 3},
    {H::RentalReturned, 4036, kAnyOne, 28, 3},
    {H::RentalReturned, 4039, kAnyOne, 25, 2},
    {H::RentalReturned, 4041, kAnyOne, 59, 3},
    {H::RentalReturned, 4042, kAnyOne, 28, 1},
    {H::RentalReturned, kAnyOne, kAnyOne, 81, 2},
    {H::GuestArrived, kAnyOne, kAnyOne, 43, 1},
    {H::GuestArrived, kAnyOne, kAnyOne, 80, 1},
    {H::GuestArrived, 2, kAnyOne, 2, 1},
    {H::GuestArrived, 2, kAnyOne, 74, 1},
    {H::GuestArrived, 7, kAnyOne, 75, 1},
    {H::GuestArrived, 10, kAnyOne, 42, 1},
    {H::GuestArrived, 10, kAnyOne, 74, 2},
    {H::GuestArrived, 13, kAnyOne, 13, 1},
    {H::GuestArrived, 16, kAnyOne, 64, 1},
    {H::GuestArrived, 17, kAnyOne, 51, 1},
    {H::GuestArrived, 18, kAnyOne, 18, 1},
    {H::GuestArrived, 24, kAnyOne, 69, 1},
    {H::GuestArrived, 29, kAnyOne, 62, 1},
    {H::GuestArrived, 30, kAnyOne, 61, 1},
    {H::GuestArrived, 31, kAnyOne, 92, 1},
    {H::NewGuestCatMet, kAnyOne, kAnyOne, 4, 1},
    {H::GarretCatInvited, kAnyOne, kAnyOne, 4, 1},
    {H::BookServed, 0, kAnyOne, 0, 1},
    {H::BookServed, 1, 4002, 1, 1},
    {H::BookServed, 6, 4007, 6, 1},
    {H::BookServed, 16, 4024, 16, 2},
    {H::BookServed, 19, 4030, 19, 2},
    {H::BookServed, 20, 4032, 20, 3},
    {H::BookServed, 23, 4037, 23, 1},
    {H::BookServed, 27, 4041, 27, 1},
    {H::BookServed, 16, 4024, 48, 1},
    {H::BookServed, 18, 4029, 50, 1},
    {H::BookServed, 23, 4036, 55, 1},
    {H::BookServed, 24, 4039, 56, 2},
    {H::BookServed, 27, 4041, 59, 2},
    {H::BookServed, 28, 4036, 60, 3},
    {H::BookServed, 3, kAnyOne, 67, 1},
    {H::BookServed, 7, kAnyOne, 71, 1},
    {H::BookServed, 27, 4041, 91, 2},
    {H::DishServed, 0, kAnyOne, 0, 2},
    {H::DishServed, 5, kAnyOne, 5, 1},
    {H::DishServed, 13, 5021, 13, 3},
    {H::DishServed, 18, kAnyOne, 18, 2},
    {H::DishServed, 22, 5038, 22, 2},
    {H::DishServed, 22, 5039, 22, 3},
    {H::DishServed, 23, 5043, 23, 2},
    {H::DishServed, 24, 5041, 24, 1},
    {H::DishServed, 26, 5048, 26, 1},
    {H::DishServed, 26, 5026, 26, 2},
    {H::DishServed, 26, 5032, 26, 3},
    {H::DishServed, 31, 5053, 31, 3},
    {H::DishServed, 1, 5004, 33, 1},
    {H::DishServed, 5, kAnyOne, 37, 1},
    {H::DishServed, kAnyOne, kAnyOne, 43, 2},
    {H::DishServed, 13, 5021, 45, 1},
    {H::DishServed, 15, 5023, 47, 1},
    {H::DishServed, 20, 5034, 52, 1},
    {H::DishServed, 20, 5037, 52, 2},
    {H::DishServed, 20, 5011, 52, 3},
    {H::DishServed, 23, 5044, 55, 2},
    {H::DishServed, 25, 5047, 57, 1},
    {H::DishServed, 25, 5024, 57, 2},
    {H::DishServed, 25, 5039, 57, 3},
    {H::DishServed, 26, 5046, 58, 1},
    {H::DishServed, 26, 5048, 58, 2},
    {H::DishServed, 26, 5026, 58, 3},
    {H::DishServed, 28, 5051, 60, 1},
    {H::DishServed, 28, 5052, 60, 2},
    {H::DishServed, 30, 5056, 61, 2},
    {H::DishServed, 30, 5061, 61, 3},
    {H::DishServed, 31, 5053, 63, 1},
    {H::DishServed, 2, kAnyOne, 66, 1},
    {H::DishServed, 3, kAnyOne, 67, 2},
    {H::DishServed, 7, kAnyOne, 71, 2},
    {H::DishServed, 7, kAnyOne, 75, 2},
    {H::DishServed, 17, 5030, 83, 1},
    {H::DishServed, 17, 5020, 83, 2},
    {H::DishServed, 22, kAnyOne, 84, 1},
    {H::DishServed, 21, 5033, 85, 1},
    {H::DishServed, 21, 5036, 85, 2},
    {H::DishServed, 22, 5017, 86, 1},
    {H::SinkTapped, kAnyOne, kAnyOne, 12, 1},
    {H::SinkTapped, kAnyOne, kAnyOne, 24, 2},
    {H::SinkTapped, kAnyOne, kAnyOne, 31, 1},
    {H::SinkTapped, kAnyOne, kAnyOne, 44, 1},
    {H::SinkTapped, kAnyOne, kAnyOne, 63, 2},
    {H::SinkTapped, kAnyOne, kAnyOne, 76, 2},
    {H::GroupLeft, 0, kAnyOne, 64, 2},
    {H::GroupLeft, 1, kAnyOne, 65, 1},
    {H::GroupLeft, 1, kAnyOne, 82, 1},
    {H::GroupLeft, 2, kAnyOne, 69, 2},
    {H::GroupLeft, 3, kAnyOne, 68, 1},
    {H::GroupLeft, 4, kAnyOne, 70, 3},
    {H::GroupLeft, 5, kAnyOne, 72, 1},
    {H::GroupLeft, 6, kAnyOne, 73, 1},
    {H::GroupLeft, 6, kAnyOne, 79, 1},
    {H::GroupLeft, 7, kAnyOne, 75, 3},
    {H::GroupLeft, 8, kAnyOne, 77, 1},
    {H::GroupLeft, 10, kAnyOne, 81, 1},
    {H::GroupLeft, 11, kAnyOne, 76, 1},
    {H::GroupLeft, 12, kAnyOne, 87, 1},
    {H::GroupLeft, 13, kAnyOne, 88, 1},
    {H::GroupLeft, 14, kAnyOne, 89, 1},
    {H::GroupLeft, 15, kAnyOne, 90, 1},
    {H::GroupLeft, 16, kAnyOne, 78, 1},
    {H::GroupLeft, 17, kAnyOne, 95, 1},
    {H::GroupLeft, 18, kAnyOne, 94, 1},
    {H::GroupLeft, 19, kAnyOne, 93, 1},
    {H::WorkerWokenUp, 0, kAnyOne, 27, 2},
    {H::WorkerWokenUp, 0, kAnyOne, 59, 1},
    {H::WorkerWokenUp, 0, kAnyOne, 91, 1},
    {H::WorkerWokenUp, 2, kAnyOne, 70, 1},
    {H::WorkerWokenUp, 3, kAnyOne, 70, 2},
    {H::WorkerWokenUp, kAnyOne, kAnyOne, 21, 1},
    {H::WorkerWokenUp, kAnyOne, kAnyOne, 36, 1},
    {H::WorkerTurnDone, 1, kAnyOne, 53, 1},
    {H::WorkerTurnDone, 2, kAnyOne, 53, 2},
};

// The wildcard works on the row's side only. A row with kAnyOne accepts any reported value, but a
// row naming 4007 needs exactly 4007 in the report.
bool Answers(int row, int reported) { return row == kAnyOne || row == reported; }

}  // namespace

// Turns one room report into counter raises by walking the whole table. It keeps no state of its
// own and doesn't look at whether a quest is accepted or already full; it leaves that to
// RaiseQuestCounter, so a row may be added for any quest without a check here.
void CatStoryManager::OnProgress(const Progress& what) {
  // The walk doesn't stop at the first match, because one report often serves several quests. For
  // the same reason a row entered twice would count each report twice.
  for (const StoryCount& c : kCounts) {
    // All three parts must agree. A BookServed report with `which` 27 and item 4041 therefore
    // reaches quests 27, 59 and 91, but the same book served to another `which` reaches none of
    // them.
    if (c.what == what.what && Answers(c.which, what.which) && Answers(c.item, what.item))
      RaiseQuestCounter(c.quest, c.subGoal, c.byAmount ? what.amount : 1);
  }
}

}  // namespace game
