// What the missions count of the progress the rooms report: each report moves a running count and,
// while its daily row is open, the day's count.
#include <cstddef>

#include "missions/MissionManager.h"
#include "scene/progress.h"

namespace game {

namespace {

using M = MissionManager;

struct ProgressCount {
  Happened what;
  int (M::*count)() const = nullptr;  // the running count (null: none)
  void (M::*setCount)(int) = nullptr;
  int M::*day = nullptr;          // the day's count (null: none)
  bool M::*dayDone = nullptr;     // the day's row, once done, stops counting (null: never)
  bool M::*dayOpened = nullptr;   // the day's row counts only once the room has opened it (null: always)
};

constexpr ProgressCount kCounts[] = {
    {Happened::CoinPicked, &M::MoneyRamassageCnt, &M::SetMoneyRamassageCnt, &M::DayMoneyRamassageCnt,
     &M::DayMoneyRamassageBool},
    {Happened::DroppedBookPicked, &M::ComicBookCleanCnt, &M::SetComicBookCleanCnt},
    {Happened::RentalReturned, &M::ComicBookRentalCnt, &M::SetComicBookRentalCnt, &M::DayComicBookRentalCnt, nullptr,
     &M::dayMissionComicBookRoomOpenBool},
    {Happened::GuestArrived, &M::TotalCatVisitCnt, &M::SetTotalCatVisitCnt, &M::DayTotalCatVisitCnt,
     &M::DayTotalCatVisitBool},
    {Happened::NewGuestCatMet, &M::NewCatVisitCnt, &M::SetNewCatVisitCnt},
    {Happened::TutorialGuestCatMet, &M::NewCatVisitCnt, &M::SetNewCatVisitCnt},
    {Happened::GarretCatInvited, &M::NewCatVisitCnt, &M::SetNewCatVisitCnt},
    {Happened::BookShown, &M::ComicBookShowCnt, &M::SetComicBookShowCnt, &M::DayComicBookShowCnt,
     &M::DayComicBookShowBool},
    {Happened::DishOrdered, &M::CookOrderCnt, &M::SetCookOrderCnt, &M::DayCookOrderCnt, &M::DayCookOrderBool},
    {Happened::DishesWashed, &M::DishWashingCnt, &M::SetDishWashingCnt, &M::DayDishWashingCnt,
     &M::DayDishWashingBool},
    {Happened::BookBought, &M::NewBookBuyCnt, &M::SetNewBookBuyCnt},
    {Happened::RecipeBought, &M::NewRecipeBuyCnt, &M::SetNewRecipeBuyCnt},
    {Happened::GroupRoomUsed, nullptr, nullptr, &M::DayGroupRoomUseCnt, nullptr, &M::dayMissionGroupRoomOpenBool},
    {Happened::AdWatched, &M::AdViewCnt, &M::SetAdViewCnt, &M::DayAdViewCnt, &M::DayAdViewBool},
    {Happened::WorkerWokenUp, &M::WakeUpArbeitCatCnt, &M::SetWakeUpArbeitCatCnt},
};

}  // namespace

void MissionManager::OnProgress(const Progress& what) {
  for (const ProgressCount& c : kCounts) {
    if (c.what != what.what) continue;
    // The day's count first: a daily row that opens with the room counts the visit the running count does.
    if (c.day && (!c.dayDone || !(this->*c.dayDone)) && (!c.dayOpened || this->*c.dayOpened)) ++(this->*c.day);
    if (c.setCount) (this->*c.setCount)((this->*c.count)() + 1);
  }
  // The guest cat dictionary's visits by kind, and the garden's water.
  if (what.what == Happened::GuestArrived && what.which >= 0 &&
      static_cast<std::size_t>(what.which) < CatKindVisitCnt.size())
    ++CatKindVisitCnt[static_cast<std::size_t>(what.which)];
  if (what.what == Happened::GardenWatered) silverVineWaterCnt += static_cast<int>(what.amount);
}

}  // namespace game
