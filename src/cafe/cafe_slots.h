#pragma once
// The cafe floor's furniture slots, in the catalogue's order (counter first, window last).
#include <span>

#include "items/furniture_slot.h"

namespace game {

class BookCafeManager;

std::span<const RoomSlot<BookCafeManager>> CafeSlots();
const RoomSlot<BookCafeManager>* CafeSlotOf(int itemId);
const FurnitureSlot* CafeFurnitureSlotOf(int itemId);

}  // namespace game
