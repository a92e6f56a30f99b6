// The kitchen's furniture and machine tiers: the show-tier operation of every slot and the buy effect.
#include "cafe/buy_effect.h"
#include "cafe/KitchenManager.h"
#include "cafe/kitchen_slots.h"
#include "missions/QuestManager.h"

namespace game {

namespace {

using platform::GameObject;

constexpr size_t kTiers = 4;

}  // namespace

// Finds the slot that holds the id and runs the operation stored in that slot's row, handing it
// the scene rather than this manager.
void KitchenManager::ShowTier(int itemId) {
  if (const RoomSlot<KitchenManager>* row = KitchenSlotOf(itemId)) row->shop.showTier(scene(), itemId);
}

// Hide all, play the tier's effect, show tier k with its flag and mark. Returns k, or -1 for an id
// outside the slot that keeps its flags in `inUseList`.
int KitchenManager::SwitchTier(std::vector<bool> KitchenManager::*inUseList, int itemId) {
  // The flag list names the slot and the id must belong to that same slot, so a foreign id ends
  // here before anything is hidden or cleared.
  const RoomSlot<KitchenManager>* row = SlotOf(KitchenSlots(), inUseList, itemId);
  if (!row) return -1;
  std::vector<GameObject>& tiers = this->*(row->tiers);
  std::vector<bool>& inUse = this->*(row->inUse);
  std::vector<GameObject>& marks = this->*(row->useMarks);
  const size_t k = static_cast<size_t>(row->TierOf(itemId));
  // A list shorter than four would make the write to inUse[k] run past its end. A longer list
  // keeps its size and is cleared in full.
  if (inUse.size() < kTiers) inUse.resize(kTiers, false);
  for (size_t i = 0; i < inUse.size(); ++i) inUse[i] = false;
  // Tier objects and marks may number fewer than four: the missing ones are passed over, while the
  // flag is still set.
  for (size_t i = 0; i < kTiers; ++i) {
    if (i < tiers.size()) tiers[i].SetActive(false);
    if (i < marks.size()) marks[i].SetActive(false);
  }
  // Started by the name registered in the KitchenManager constructor, with the effect index of
  // this tier.
  StartCoroutine("BuyEffectCorutine", row->effect[k]);
  if (k < tiers.size()) tiers[k].SetActive(true);
  inUse[k] = true;
  if (k < marks.size()) marks[k].SetActive(true);
  return static_cast<int>(k);
}

void KitchenManager::CoffeeMachineBuyUpgrade(int positionId) {
  const int tier = SwitchTier(&KitchenManager::coffeeMachineBool, positionId);
  // A result of -1 means no tier was switched, so the quest line must stay where it is.
  if (tier < 0) return;
  // The tutorial's first machine moves the quest line on.
  if (tier == 0 && !scene().questManager->tutorialClearBool) {
    scene().questManager->NextQuestIndex();
    scene().questManager->QuestProgress();
  }
}

void KitchenManager::SinkBuyUpgrade(int positionId) {
  const int tier = SwitchTier(&KitchenManager::sinkBool, positionId);
  if (tier < 0) return;
  // The middle tiers come empty; the first and the fourth take the waiting dishes over.
  if (tier == 1 || tier == 2) sinkDishesCnt = 0;
  // The refresh draws on the first active tier object, so it has to follow SwitchTier, which has
  // just hidden the old tier and activated the new one.
  SinkDishesRefresh();
}

// This operation and the ones below have no follow-up work, so they drop the tier that SwitchTier
// returns. The flag list they pass is what picks the slot.
void KitchenManager::AirConditionerBuyUpgrade(int positionId) {
  SwitchTier(&KitchenManager::kitchenAirConditionerBool, positionId);
}
void KitchenManager::SaucePailBuyUpgrade(int positionId) {
  SwitchTier(&KitchenManager::saucePailBool, positionId);
}
void KitchenManager::WasteBasketBuyUpgrade(int positionId) {
  SwitchTier(&KitchenManager::wasteBasketBool, positionId);
}
void KitchenManager::RiceCookerMachineBuyUpgrade(int positionId) {
  SwitchTier(&KitchenManager::riceCookerMachineBool, positionId);
}
void KitchenManager::RefrigeratorBuyUpgrade(int positionId) {
  SwitchTier(&KitchenManager::refrigeratorBool, positionId);
}
void KitchenManager::PopConBuyUpgrade(int positionId) {
  SwitchTier(&KitchenManager::popConMachineBool, positionId);
}
void KitchenManager::DrinkingMachineBuyUpgrade(int positionId) {
  SwitchTier(&KitchenManager::drinkingMachineBool, positionId);
}
void KitchenManager::OvenBuyUpgrade(int positionId) {
  SwitchTier(&KitchenManager::ovenMachineBool, positionId);
}
void KitchenManager::KitchenCounter(int positionId) {
  SwitchTier(&KitchenManager::kitchCounterBool, positionId);
}
void KitchenManager::RamenMachineBuyUpgrade(int positionId) {
  SwitchTier(&KitchenManager::ramenMachineBool, positionId);
}
void KitchenManager::FriedMachineBuyUpgrade(int positionId) {
  SwitchTier(&KitchenManager::friedMachineBool, positionId);
}
void KitchenManager::WindowBuyUpgrade(int positionId) {
  SwitchTier(&KitchenManager::windowBool, positionId);
}
void KitchenManager::MaterialBuyUpgrade(int positionId) {
  SwitchTier(&KitchenManager::materialBool, positionId);
}

// The game:: qualifier is needed: inside the class the plain name finds this member, which hides
// the free function.
bool KitchenManager::TierInUse(int itemId) const { return game::TierInUse(*this, KitchenSlots(), itemId); }

platform::Routine KitchenManager::BuyEffectCorutine(int itemNum) {
  // An index outside the list gives an empty routine. With the default 39 entries, 0 to 38 pass;
  // the sign is tested first because -1 cast to size_t would become a huge number.
  if (itemNum < 0 || static_cast<size_t>(itemNum) >= kitchenBuyEffect.size()) return platform::Routine();
  return BuyEffectRoutine(kitchenBuyEffect[static_cast<size_t>(itemNum)], 0.5f);
}

}  // namespace game
