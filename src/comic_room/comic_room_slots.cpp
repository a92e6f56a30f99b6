/*
 * Ties each furniture id of the comic room to the manager method its purchase runs, the time cut
 * it brings and the lesson quest it belongs to, along with the manager's members for that piece.
 * The rows hold pointers to members rather than objects, so one table serves whichever
 * ComicBookManager the scene supplies. Lookups go through SlotOf; the room's own code gets the
 * whole row, while the shop's family row gets just the shop half.
 */
#include "comic_room/comic_room_slots.h"

#include "comic_room/ComicBookManager.h"
#include "scene/SceneContext.h"

namespace game {

namespace {

using M = ComicBookManager;
using S = SceneContext;
// ComicRoomBought adds a purchase's cut to a running total, so these read as steps, not totals:
// together they come to 0 + 2 + 1 + 1 = 4.
constexpr std::array<float, 4> kShelfCut{0, 2, 1, 1};
constexpr TimeCut R = TimeCut::RentalTime;
constexpr TimeCut N = TimeCut::None;
// RoomCheck sends a purchase through RunLessonStep, which compares this quest id with the lesson's
// current one. Rows with {} here have no comic lesson quest.
QuestStepRow Comic(int quest) { return {QuestStep::RoomCheck, quest}; }
// The number matches the row's position in kSlots, 0 for 6001 up to 11 for 6151.
constexpr std::array<int, 4> Effect(int e) { return {e, e, e, e}; }

// The gate shows its own pattern over six pieces, so the restore leaves it to the room.
const RoomSlot<M> kSlots[] = {
    {{6001, [](S& s, int id) { s.comicBookManager->NOneBookSelfBuyUpgrade(id); }, R, kShelfCut, {}},
     &M::nOneBookSelfBool, &M::nOneBookSelf, &M::nOneBookSelfUseImg, Effect(0)},
    {{6101, [](S& s, int id) { s.comicBookManager->NTwoBookSelfBuyUpgrade(id); }, R, kShelfCut, Comic(1021)},
     &M::nTwoBookSelfBool, &M::nTwoBookSelf, &M::nTwoBookSelfUseImg, Effect(1)},
    {{6201, [](S& s, int id) { s.comicBookManager->NThreeBookSelfBuyUpgrade(id); }, R, kShelfCut, Comic(1022)},
     &M::nThreeBookSelfBool, &M::nThreeBookSelf, &M::nThreeBookSelfUseImg, Effect(2)},
    {{6301, [](S& s, int id) { s.comicBookManager->NFourBookSelfBuyUpgrade(id); }, R, kShelfCut, Comic(1025)},
     &M::nFourBookSelfBool, &M::nFourBookSelf, &M::nFourBookSelfUseImg, Effect(3)},
    {{6401, [](S& s, int id) { s.comicBookManager->NFiveBookSelfBuyUpgrade(id); }, R, kShelfCut, Comic(1026)},
     &M::nFiveBookSelfBool, &M::nFiveBookSelf, &M::nFiveBookSelfUseImg, Effect(4)},
    {{6501, [](S& s, int id) { s.comicBookManager->NSixBookSelfBuyUpgrade(id); }, R, kShelfCut, Comic(1027)},
     &M::nSixBookSelfBool, &M::nSixBookSelf, &M::nSixBookSelfUseImg, Effect(5)},
    {{6601, [](S& s, int id) { s.comicBookManager->LibrarianTableBuyUpgrade(id); }, N, {}, {}},
     &M::librarianTableBool, &M::librarianTable, &M::librarianTableUseImg, Effect(6)},
    {{6701, [](S& s, int id) { s.comicBookManager->ReturnBookBuyUpgrade(id); }, N, {}, {}},
     &M::returnBookBool, &M::returnBook, &M::returnBookUseImg, Effect(7)},
    {{6801, [](S& s, int id) { s.comicBookManager->GateBuyUpgrade(id); }, N, {}, Comic(1020)},
     &M::gateBool, &M::gate, &M::gateUseImg, Effect(8), false, false},
    {{6901, [](S& s, int id) { s.comicBookManager->TreeBuyUpgrade(id); }, N, {}, Comic(1024)},
     &M::treeBool, &M::tree, &M::treeUseImg, Effect(9)},
    {{6051, [](S& s, int id) { s.comicBookManager->LadderBuyUpgrade(id); }, N, {}, Comic(1023)},
     &M::ladderBool, &M::ladder, &M::ladderUseImg, Effect(10)},
    {{6151, [](S& s, int id) { s.comicBookManager->WallBookBuyUpgrade(id); }, N, {}, {}},
     &M::wallBookBool, &M::wallBook, &M::wallBookUseImg, Effect(11)},
};

}  // namespace

std::span<const RoomSlot<M>> ComicRoomSlots() { return kSlots; }
// Null when SlotOf finds no row. The shop's family covers 6001 to 6999, a run with gaps, so
// callers must expect that.
const FurnitureSlot* ComicRoomFurnitureSlotOf(int itemId) {
  const RoomSlot<M>* slot = SlotOf(ComicRoomSlots(), itemId);
  return slot ? &slot->shop : nullptr;
}

}  // namespace game
