#pragma once
// The upgrade shop's buying tables: every furniture slot with its place, show-tier operation,
// cooking- or rental-time cuts and quest step; the quest steps of books and recipes; the tip caps;
// the kitchen tier each recipe needs and the texts that say so; the kitchen pop-ups' effect lines.
#include <array>
#include <span>
#include <string>

namespace game {
struct SceneContext;
}

namespace game::shop_tables {

using Texts = std::array<std::string, 5>;  // Korean, English, Japanese, simplified, traditional Chinese

enum class Place { Kitchen, BookCafe, GroupRoom, ComicBookRoom };

// What a row's purchase does for the quest lines.
enum class QuestStep {
  None,
  MainCheck,           // the main quest's complete button when its next quest is `questId`, else its quest button
  ComicRoomCheck,      // the same for the comic room's current quest
  TutorialCompletion,  // the main quest's complete button, the shop's bottom button locked
  SinkTutorial,        // the kitchen tutorial's sink step at quest 2004, else the quest button
  FirstBook,           // 4001: the next quest spoken, the shop's bottom button locked
  LastBook,            // 4007: the check of 1057, then the last quest's flag
  FirstRecipe,         // 5001: to the cafe, the next quest, the bottom button locked, then the complete button
};
struct QuestStepRow {
  QuestStep step = QuestStep::None;
  int questId = 0;
};

enum class Cut { None, RecipeTime, RentalTime };

struct FurnitureSlot {
  int firstId;  // tiers 1-4 are firstId .. firstId + 3
  Place place;
  void (*showTier)(SceneContext& scene, int itemId);
  Cut cut;
  std::array<float, 4> cutByTier;  // percent added when each tier is bought
  QuestStepRow tierOneStep;        // the quest step of the slot's first tier
};
std::span<const FurnitureSlot> FurnitureSlots();
// The slot whose four ids hold the id; nullptr for books, recipes and ids of no slot.
const FurnitureSlot* FurnitureSlotOf(int itemId);

// The quest step a purchase of that id runs (furniture: only its slot's first tier).
QuestStepRow QuestStepOf(int itemId);

// A tip cap a purchase raises: to `value` when the cap is below it (`onlyFromZero`: only when it is 0).
struct TipCap {
  int value = 0;
  bool onlyFromZero = false;
};
TipCap CounterTipCap(int itemId);    // the tip jar's cap, by counter tier 2001-2004
TipCap LibrarianTipCap(int itemId);  // the comic room's cap, by librarian desk tier 6601-6604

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
