#pragma once
// A furniture slot: four tiers of one piece a room shows, bought in the upgrade shop. Each room owns
// one table of its slots (`src/cafe/cafe_slots.cpp`, ...); the shop, buying, the in-use marks and the
// restore all read that table, and the room's item family (`ItemFamilyRow`, scene/room_parts.h) points the
// shop at it.
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/list_at.h"
#include "platform/object.h"

namespace game {

struct SceneContext;

inline constexpr std::size_t kSlotTiers = 4;  // tier t (0-3) has the id firstId + t
inline constexpr int kNoEffect = -1;           // a tier that plays no buy effect

// A cut a bought tier adds, in percent: to the kitchen's cooking time or the comic room's rental time.
enum class TimeCut { None, RecipeTime, RentalTime };

// What a purchase does for the quest lines.
enum class QuestStep {
  None,
  MainCheck,           // the main quest's complete button when its next quest is `questId`, else its quest button
  RoomCheck,           // the same for the room's own lesson (its family's purchase step runs it)
  TutorialCompletion,  // the main quest's complete button, the shop's bottom button locked
  SinkTutorial,        // the kitchen tutorial's sink step at quest 2004, else the quest button
  FirstBook,           // the first book: the next quest spoken, the shop's bottom button locked
  LastBook,            // the last tutorial book: the check of its quest, then the last quest's flag
  FirstRecipe,         // the first recipe: to the cafe, the next quest, the bottom button locked, then the complete button
};
struct QuestStepRow {
  QuestStep step = QuestStep::None;
  int questId = 0;
};

// What the shop and buying read of any room's slot.
struct FurnitureSlot {
  int firstId;
  void (*showTier)(SceneContext& scene, int itemId);  // the room's own show-tier operation
  TimeCut cut = TimeCut::None;
  std::array<float, 4> cutByTier{};  // percent added when each tier is bought
  QuestStepRow tierOneStep{};        // the quest step of the slot's first tier
};

// A room's slot: the shop's part, then where the room keeps the slot (its members), and how a bought
// tier shows. A member left null is one the slot does not have (the group room keeps no in-use flags).
template <class Room>
struct RoomSlot {
  FurnitureSlot shop;
  std::vector<bool> Room::*inUse = nullptr;                  // the tier in use (saved)
  std::vector<platform::GameObject> Room::*tiers = nullptr;  // the tier objects in the room
  std::vector<platform::GameObject> Room::*useMarks = nullptr;
  std::array<int, 4> effect{kNoEffect, kNoEffect, kNoEffect, kNoEffect};  // buy effect by tier
  bool fadeIn = false;  // the shown tier fades in
  bool restoreTiers = true;  // the restore shows the tier in use; false: the room restores the slot itself

  bool Holds(int itemId) const { return itemId >= shop.firstId && itemId < shop.firstId + int{kSlotTiers}; }
  int TierOf(int itemId) const { return Holds(itemId) ? itemId - shop.firstId : -1; }
};

// The row whose four ids hold `itemId`; nullptr for an id of no slot of the table.
template <class Room>
const RoomSlot<Room>* SlotOf(std::span<const RoomSlot<Room>> slots, int itemId) {
  for (const RoomSlot<Room>& slot : slots)
    if (slot.Holds(itemId)) return &slot;
  return nullptr;
}

// The row keeping its in-use flags in `inUse` when it holds `itemId`; nullptr otherwise.
template <class Room>
const RoomSlot<Room>* SlotOf(std::span<const RoomSlot<Room>> slots, std::vector<bool> Room::*inUse, int itemId) {
  const RoomSlot<Room>* slot = SlotOf(slots, itemId);
  return slot && slot->inUse == inUse ? slot : nullptr;
}

// Whether the tier of `itemId` is the one in use in its slot.
template <class Room>
bool TierInUse(const Room& room, std::span<const RoomSlot<Room>> slots, int itemId) {
  const RoomSlot<Room>* slot = SlotOf(slots, itemId);
  if (!slot || !slot->inUse) return false;
  return platform::FlagAt(room.*(slot->inUse), static_cast<std::size_t>(slot->TierOf(itemId)));
}

// What a restored save shows of one tier of every slot: the tier object and its in-use mark by the
// flag. A slot the save never listed (`skipUnlisted` and no flags) keeps the room's own look.
template <class Room>
void ShowSavedTier(const Room& room, std::span<const RoomSlot<Room>> slots, std::size_t tier, bool skipUnlisted) {
  for (const RoomSlot<Room>& slot : slots) {
    if (!slot.restoreTiers || !slot.inUse) continue;
    const std::vector<bool>& flags = room.*(slot.inUse);
    if (skipUnlisted && flags.empty()) continue;
    const bool shown = platform::FlagAt(flags, tier);
    if (slot.tiers) platform::SetActiveAt(room.*(slot.tiers), tier, shown);
    if (slot.useMarks) platform::SetActiveAt(room.*(slot.useMarks), tier, shown);
  }
}

}  // namespace game
