#pragma once
// The upgrade shop's buying tables (the furniture slots are the rooms' own, items/furniture_slot.h):
// the quest steps of books and recipes; the tip caps; the kitchen tier each recipe needs and the texts
// that say so; the kitchen pop-ups' effect lines.
#include <array>
#include <string>

#include "items/furniture_slot.h"

namespace game::shop_tables {

using Texts = std::array<std::string, 5>;  // Korean, English, Japanese, simplified, traditional Chinese

using game::QuestStep;
using game::QuestStepRow;

// The quest step a purchase of that id runs (furniture: only its slot's first tier).
QuestStepRow QuestStepOf(const FurnitureSlot* slot, int itemId);  // slot: the room's slot holding the id, or null

// A tip cap a purchase raises: to `value` when the cap is below it (`onlyFromZero`: only when it is 0).
struct TipCap {
  int value = 0;
  bool onlyFromZero = false;
};
TipCap CounterTipCap(int itemId);    // the tip jar's cap, by counter tier 2001-2004
TipCap LibrarianTipCap(int itemId);  // the comic room's cap, by librarian desk tier 6601-6604
// Raises a cap to the tier's value; a cap is never lowered.
std::int32_t RaisedCap(std::int32_t cap, TipCap rule);

// The one kitchen tier a recipe needs owned (a higher tier does not count); 0 for an id of no recipe.
int NeededKitchenItem(int recipeId);
// The condition line naming that kitchen tier; nullptr for a kitchen id no recipe needs.
const Texts* RequirementText(int kitchenId);
// The kitchen pop-ups' effect line of a kitchen id (cooking-time cuts, washing pay); nullptr when none.
const Texts* KitchenEffectLine(int kitchenId);

// The pop-ups' labels.
const Texts& MetLabel();      // the condition is met
const Texts& ShortLabel();    // short by the number before it
// A refused buy's reason: fish or popularity short.
const Texts& NotEnoughFishLine();
const Texts& NotEnoughPopularityLine();
const Texts& InUseLabel();    // the owned tier is the one in use
const Texts& ReplaceLabel();  // put the owned tier in use
// The condition text of the first kitchen row, the same in every language.
inline constexpr const char* kKitchenConditionRecipe = "아메리카노, 카페라떼";

}  // namespace game::shop_tables
