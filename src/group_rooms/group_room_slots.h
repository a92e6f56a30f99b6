#pragma once
// The group room's furniture slots, in the catalogue's order. The room shows its pieces by its level
// when a save is restored, so its slots keep no in-use flags.
#include <span>

#include "items/furniture_slot.h"

namespace game {

class GroupRoomManager;

// The room's item ids in the upgrade shop: its six slots' four tiers.
inline constexpr int kGroupRoomFirstItem = 3001;
inline constexpr int kGroupRoomLastItem = 3024;

std::span<const RoomSlot<GroupRoomManager>> GroupRoomSlots();
const FurnitureSlot* GroupRoomFurnitureSlotOf(int itemId);

}  // namespace game
