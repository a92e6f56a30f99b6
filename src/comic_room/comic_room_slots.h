#pragma once
// The comic book room's furniture slots, in the catalogue's order (six shelves, the librarian's desk,
// the return box, the gate, the tree, then the ladder and the wall shelf).
#include <span>

#include "items/furniture_slot.h"

namespace game {

class ComicBookManager;

std::span<const RoomSlot<ComicBookManager>> ComicRoomSlots();
const FurnitureSlot* ComicRoomFurnitureSlotOf(int itemId);

}  // namespace game
