#pragma once
// What happened in a room that the missions and the stories may count. A room only says what happened
// (`scene().Report(...)`); each counting subsystem decides from its own tables which of its counters move.
#include <cstdint>

namespace game {

enum class Happened {
  TipsTaken,            // amount: the money of a tip box taken (the cafe's jar or the comic room's box)
  MoneyBoxTaken,        // a cafe table's money box tapped to be taken
  CoinPicked,           // a coin picked up: the cafe's money box, a comic room guest's coin
  DroppedBookPicked,    // a book a comic room guest dropped, put back
  RentalReturned,       // which: the id of the rented book whose return was collected
  GuestArrived,         // which: the kind of the guest cat that took a seat
  NewGuestCatMet,       // a guest cat's first visit, its first words said
  TutorialGuestCatMet,  // the tutorial's first guest cat, met
  BookShown,            // a seated guest's wished book handed over
  DishOrdered,          // a seated guest's wished dish ordered from the kitchen
  BookServed,           // which: the guest's kind, item: the book
  DishServed,           // which: the guest's kind, item: the dish
  SinkTapped,           // a sink's dishes set to wash
  DishesWashed,         // a sink's wash finished
  BookBought,           // a comic book bought in the shop
  RecipeBought,         // a recipe bought in the shop
  GroupLeft,            // which: the reservation row whose visit ended in full
  GroupRoomUsed,        // a group's visit ended in full with its pay in the money box
  GarretCatInvited,     // a cat invited up to the garret
  GardenWatered,        // amount: the water poured on the silver vine
  AdWatched,            // an advert watched to its end, its reward earned
  WorkerWokenUp,        // which: the worker cat woken (0 serving, 1 accounting, 2 cook, 3 dishes)
  WorkerTurnDone,       // which: 1 a serving turn, 2 an accounting turn
};

inline constexpr int kAnyOne = -1;

struct Progress {
  Happened what;
  int which = kAnyOne;
  int item = kAnyOne;
  std::int64_t amount = 1;
};

}  // namespace game
