/*
 * Ties each run of four cafe item ids to the parts of BookCafeManager that belong to it. A row
 * holds the first id, the upgrade call, the quest step, and member pointers to the ownership
 * flags, the tier objects and the use marks, followed by an effect number for each tier. The shop
 * and the cafe look a row up by item id and apply its member pointers to the live manager, so the
 * table itself holds no game state.
 */
#include "cafe/cafe_slots.h"

#include "cafe/BookCafeManager.h"
#include "scene/SceneContext.h"

namespace game {

namespace {

using M = BookCafeManager;
using S = SceneContext;
// Marks a tier that names no effect here, as with the fourth air conditioner tier; a 0 is a real
// effect number, used by the counter.
constexpr int X = kNoEffect;
const QuestStepRow kTutorial{QuestStep::TutorialCompletion, 0};
// This is a run-time call, so kSlots may be filled at program start rather than at compile time;
// static initialisers in other sources shouldn't count on its rows.
QuestStepRow Main(int quest) { return {QuestStep::MainCheck, quest}; }

// The fourth fan tier plays no effect; the fourth snack bar and stairs tiers replay the third's. The
// cushions show per seat: their effects are their own (tier 1 effect 1, tiers 2-4 effects 15-20 at once)
// and the restore leaves them to the seats.
const RoomSlot<M> kSlots[] = {
    {{2001, [](S& s, int id) { s.bookCafeManager->CounterBuyUpgrade(id); }, TimeCut::None, {}, kTutorial},
     &M::countBool, &M::counter, &M::counterUseImg, {0, 0, 0, 0}, true},
    {{2005, [](S& s, int id) { s.bookCafeManager->NOneTableBuyUpgrade(id); }, TimeCut::None, {}, kTutorial},
     &M::nOneTableBool, &M::nOneTable, &M::nOneTableUseImg, {2, 2, 2, 2}, true},
    {{2009, [](S& s, int id) { s.bookCafeManager->NTwoTableBuyUpgrade(id); }, TimeCut::None, {}, Main(1024)},
     &M::nTwoTableBool, &M::nTwoTable, &M::nTwoTableUseImg, {3, 3, 3, 3}, true},
    {{2013, [](S& s, int id) { s.bookCafeManager->NThreeTableBuyUpgrade(id); }, TimeCut::None, {}, Main(1025)},
     &M::nThreeTableBool, &M::nThreeTable, &M::nThreeTableUseImg, {4, 4, 4, 4}, true},
    {{2017, [](S& s, int id) { s.bookCafeManager->NFourTableBuyUpgrade(id); }, TimeCut::None, {}, Main(1033)},
     &M::nFourTableBool, &M::nFourTable, &M::nFourTableUseImg, {5, 5, 5, 5}, true},
    {{2021, [](S& s, int id) { s.bookCafeManager->NFiveTableBuyUpgrade(id); }, TimeCut::None, {}, Main(1041)},
     &M::nFiveTableBool, &M::nFiveTable, &M::nFiveTableUseImg, {6, 6, 6, 6}, true},
    {{2025, [](S& s, int id) { s.bookCafeManager->NSixTableBuyUpgrade(id); }, TimeCut::None, {}, Main(1049)},
     &M::nSixTableBool, &M::nSixTable, &M::nSixTableUseImg, {7, 7, 7, 7}, true},
    {{2029, [](S& s, int id) { s.bookCafeManager->AirConditionerBuyUpgrade(id); }, TimeCut::None, {}, Main(1026)},
     &M::airConditionerBool, &M::airConditioner, &M::airConditionerUseImg, {11, 12, 13, X}, true},
    {{2033, [](S& s, int id) { s.bookCafeManager->FootHoldBuyUpgrade(id); }, TimeCut::None, {}, Main(1034)},
     &M::footHoldBool, &M::footHold, &M::footHoldUseImg, {14, 14, 14, 14}, true},
    {{2037, [](S& s, int id) { s.bookCafeManager->SnackBarBuyUpgrade(id); }, TimeCut::None, {}, Main(1046)},
     &M::snackBarBool, &M::snackBar, &M::snackBarUseImg, {8, 9, 10, 10}, true},
    {{2041, [](S& s, int id) { s.bookCafeManager->StairsBuyUpgrade(id); }},
     &M::stairsBool, &M::stairs, &M::stairsUseImg, {21, 23, 25, 25}, false},
    {{2045, [](S& s, int id) { s.bookCafeManager->SittingCushionBuyUpgrade(id); }, TimeCut::None, {}, kTutorial},
     &M::sittingCushionLevelBool, nullptr, &M::sittingCushionUseImg, {1, X, X, X}, true, false},
    {{2049, [](S& s, int id) { s.bookCafeManager->WallBuyUpgrade(id); }},
     &M::wallBool, &M::walls, &M::wallUseImg, {27, 27, 27, 27}, true},
    {{2053, [](S& s, int id) { s.bookCafeManager->WindowBuyUpgrade(id); }},
     &M::bookcafeWindowBool, &M::windows, &M::windowUseImg, {28, 28, 28, 28}, true},
};

}  // namespace

// A view of the static table, which stays valid for the whole run and can't be changed through it.
std::span<const RoomSlot<M>> CafeSlots() { return kSlots; }
// Callers must check for null, which is the answer for an id that belongs to no row.
const RoomSlot<M>* CafeSlotOf(int itemId) { return SlotOf(CafeSlots(), itemId); }
// Points at the shop part inside the row found, so there is nothing to free. The null check has to
// come first, since the address of a member can't be taken through a null row.
const FurnitureSlot* CafeFurnitureSlotOf(int itemId) {
  const RoomSlot<M>* slot = CafeSlotOf(itemId);
  return slot ? &slot->shop : nullptr;
}

}  // namespace game
