// The benchmarks' stand-in for the worker cats: every shown wish served, every box collected, the sink washed.
#pragma once

#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"

namespace bench {

inline void ServeEverything(game::BookCafeManager& cafe, game::KitchenManager& kitchen) {
  for (int seat = 0; seat < 6; ++seat) {
    if (cafe.guestCatAskBookItem[static_cast<size_t>(seat)].activeSelf()) cafe.GuestCatAskBookItemClick(seat);
    if (cafe.guestCatAskCookItem[static_cast<size_t>(seat)].activeSelf()) cafe.GuestCatAskCookItemClick(seat);
  }
  for (int box = 0; box < 7; ++box)
    if (cafe.boxMoney[static_cast<size_t>(box)] > 0) cafe.MoneyBoxGet(box);
  if (kitchen.sinkDishesCnt >= 3) kitchen.SinkDishesClear(0);
  if (kitchen.sinkBoxMoney > 0) kitchen.SinkMoneyBoxGet();
}

}  // namespace bench
