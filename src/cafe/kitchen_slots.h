#pragma once
// The kitchen's furniture and machine slots, in the catalogue's order.
#include <span>

#include "items/furniture_slot.h"

namespace game {

class KitchenManager;

std::span<const RoomSlot<KitchenManager>> KitchenSlots();
const RoomSlot<KitchenManager>* KitchenSlotOf(int itemId);
const FurnitureSlot* KitchenFurnitureSlotOf(int itemId);

}  // namespace game
