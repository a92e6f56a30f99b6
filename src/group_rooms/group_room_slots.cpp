/*
 * Ties each of the group room's six furniture slots to the GroupRoomManager method that buys it
 * and the manager member that goes with it. A shop lookup runs from an item id through SlotOf to
 * one row of kSlots, and hands back that row's shop part.
 */
#include "group_rooms/group_room_slots.h"

#include "group_rooms/GroupRoomManager.h"
#include "scene/SceneContext.h"

namespace game {

namespace {

using M = GroupRoomManager;
using S = SceneContext;
constexpr std::array<int, 4> kNone{kNoEffect, kNoEffect, kNoEffect, kNoEffect};

// First ids are four apart because a slot has four tiers: 3005 stands for 3005 to 3008, and 3021
// ends at 3024, which is kGroupRoomLastItem.
const RoomSlot<M> kSlots[] = {
    {{3001, [](S& s, int id) { s.groupRoomManager->GroupRoomExTendBuyUpgrade(id); }}, nullptr, &M::groupRoomExTend, nullptr, kNone, true},
    {{3005, [](S& s, int id) { s.groupRoomManager->GroupRoomTableBuyUpgrade(id); }}, nullptr, &M::groupRoomTable, nullptr, kNone, true},
    {{3009, [](S& s, int id) { s.groupRoomManager->GroupRoomSittingCushionBuyUpgrade(id); }}, nullptr, &M::groupRoomSittingCushion, nullptr, kNone, false},
    {{3013, [](S& s, int id) { s.groupRoomManager->GroupRoomFlowerPotBuyUpgrade(id); }}, nullptr, &M::groupRoomFlowerPot, nullptr, kNone, true},
    {{3017, [](S& s, int id) { s.groupRoomManager->MassageChairBuyUpgrade(id); }}, nullptr, &M::groupRoomMassageChair, nullptr, kNone, false},
    {{3021, [](S& s, int id) { s.groupRoomManager->GroupRoomFootHoldBuyUpgrade(id); }}, nullptr, &M::groupRoomFootHold, nullptr, kNone, true},
};

}  // namespace

std::span<const RoomSlot<M>> GroupRoomSlots() { return kSlots; }
// An id that SlotOf finds no row for gives nullptr, so callers must test the result.
const FurnitureSlot* GroupRoomFurnitureSlotOf(int itemId) {
  const RoomSlot<M>* slot = SlotOf(GroupRoomSlots(), itemId);
  return slot ? &slot->shop : nullptr;
}

}  // namespace game
