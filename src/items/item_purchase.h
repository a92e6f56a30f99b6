#pragma once
// What the upgrade shop hands a family's purchase rule (`ItemFamilyRow::bought`, scene/room_parts.h): the
// item and the shop's own steps, which the room calls in its own order. The balance was checked before.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "items/furniture_slot.h"
#include "platform/object.h"

namespace game {

class ItemManager;

struct ItemPurchase {
  ItemManager& shop;
  int id;
  std::size_t index;                    // the id's place in its family's run
  const FurnitureSlot* slot = nullptr;  // the room's slot holding the id; null: no furniture
  QuestStepRow step{};                  // the purchase's quest step (a slot's first tier, a book, a recipe)

  // The quest lines' step of the bought row (FirstRecipe's complete button is the recipe's own, after it).
  void RunQuestStep() const;
  // The room's show-tier operation for the bought tier.
  void ShowTier() const;
  // The price leaves the balance.
  void Pay() const;
  // The row is marked bought at `row` of its ownership list and its price tag goes.
  void Own(std::vector<bool>& owned, std::vector<platform::GameObject>& priceTags, std::size_t row) const;
  // The cut, in percent, the bought tier adds (0 for none).
  float Cut() const;
  // The item's lasting effects: popularity (its first ability) and its second ability.
  std::int32_t Popularity() const;
  std::int32_t SecondAbility() const;
};

}  // namespace game
