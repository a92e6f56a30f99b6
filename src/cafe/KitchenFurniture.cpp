// The kitchen's furniture and machine tiers: the show-tier operation of every slot and the buy effect.
#include "cafe/buy_effect.h"
#include "cafe/KitchenManager.h"
#include "cafe/furniture_tables.h"
#include "missions/QuestManager.h"

namespace game {

namespace {

using furniture_tables::KitchenSlot;
using platform::GameObject;

constexpr size_t kTiers = 4;

}  // namespace

void KitchenManager::ShowTier(int itemId) {
  const furniture_tables::KitchenSlotRow* row = furniture_tables::KitchenSlotOf(itemId);
  if (!row) return;
  switch (row->slot) {
    case KitchenSlot::CoffeeMachine: CoffeeMachineBuyUpgrade(itemId); break;
    case KitchenSlot::Sink: SinkBuyUpgrade(itemId); break;
    case KitchenSlot::Fan: AirConditionerBuyUpgrade(itemId); break;
    case KitchenSlot::DisplayCase: SaucePailBuyUpgrade(itemId); break;
    case KitchenSlot::WasteBasket: WasteBasketBuyUpgrade(itemId); break;
    case KitchenSlot::RiceCooker: RiceCookerMachineBuyUpgrade(itemId); break;
    case KitchenSlot::Refrigerator: RefrigeratorBuyUpgrade(itemId); break;
    case KitchenSlot::PopCorn: PopConBuyUpgrade(itemId); break;
    case KitchenSlot::Drink: DrinkingMachineBuyUpgrade(itemId); break;
    case KitchenSlot::Oven: OvenBuyUpgrade(itemId); break;
    case KitchenSlot::CookingTable: KitchenCounter(itemId); break;
    case KitchenSlot::Ramen: RamenMachineBuyUpgrade(itemId); break;
    case KitchenSlot::Fryer: FriedMachineBuyUpgrade(itemId); break;
    case KitchenSlot::Window: WindowBuyUpgrade(itemId); break;
    case KitchenSlot::FoodShelf: MaterialBuyUpgrade(itemId); break;
  }
}

// Hide all, play the tier's effect, show tier k with its flag and mark. Returns k, or -1 for an id
// outside the slot.
int KitchenManager::SwitchTier(KitchenSlot slot, int itemId, std::vector<GameObject>& tiers, std::vector<bool>& inUse,
                               std::vector<GameObject>& marks) {
  const furniture_tables::KitchenSlotRow* row = furniture_tables::KitchenSlotOf(itemId);
  if (!row || row->slot != slot) return -1;
  const size_t k = static_cast<size_t>(itemId - row->firstId);
  if (inUse.size() < kTiers) inUse.resize(kTiers, false);
  for (size_t i = 0; i < inUse.size(); ++i) inUse[i] = false;
  for (size_t i = 0; i < kTiers; ++i) {
    if (i < tiers.size()) tiers[i].SetActive(false);
    if (i < marks.size()) marks[i].SetActive(false);
  }
  StartCoroutine("BuyEffectCorutine", row->effect[k]);
  if (k < tiers.size()) tiers[k].SetActive(true);
  inUse[k] = true;
  if (k < marks.size()) marks[k].SetActive(true);
  return static_cast<int>(k);
}

void KitchenManager::CoffeeMachineBuyUpgrade(int positionId) {
  if (SwitchTier(KitchenSlot::CoffeeMachine, positionId, coffeeMachine, coffeeMachineBool, coffeeMachineUseImg) < 0) return;
  // The tutorial's first machine moves the quest line on.
  if (positionId == 1001 && !scene().questManager->tutorialClearBool) {
    scene().questManager->NextQuestIndex();
    scene().questManager->QuestProgress();
  }
}

void KitchenManager::SinkBuyUpgrade(int positionId) {
  if (SwitchTier(KitchenSlot::Sink, positionId, sink, sinkBool, sinkUseImg) < 0) return;
  // The middle tiers come empty; the first and the fourth take the waiting dishes over.
  if (positionId == 1006 || positionId == 1007) sinkDishesCnt = 0;
  SinkDishesRefresh();
}

void KitchenManager::AirConditionerBuyUpgrade(int positionId) {
  SwitchTier(KitchenSlot::Fan, positionId, airConditioner, kitchenAirConditionerBool, airConditionerUseImg);
}
void KitchenManager::SaucePailBuyUpgrade(int positionId) {
  SwitchTier(KitchenSlot::DisplayCase, positionId, saucePail, saucePailBool, saucePailUseImg);
}
void KitchenManager::WasteBasketBuyUpgrade(int positionId) {
  SwitchTier(KitchenSlot::WasteBasket, positionId, wasteBasket, wasteBasketBool, wasteBasketUseImg);
}
void KitchenManager::RiceCookerMachineBuyUpgrade(int positionId) {
  SwitchTier(KitchenSlot::RiceCooker, positionId, riceCookerMachine, riceCookerMachineBool, riceCookerMachineUseImg);
}
void KitchenManager::RefrigeratorBuyUpgrade(int positionId) {
  SwitchTier(KitchenSlot::Refrigerator, positionId, refrigerator, refrigeratorBool, refrigeratorUseImg);
}
void KitchenManager::PopConBuyUpgrade(int positionId) {
  SwitchTier(KitchenSlot::PopCorn, positionId, popConMachine, popConMachineBool, popConMachineUseImg);
}
void KitchenManager::DrinkingMachineBuyUpgrade(int positionId) {
  SwitchTier(KitchenSlot::Drink, positionId, drinkingMachine, drinkingMachineBool, drinkingMachineUseImg);
}
void KitchenManager::OvenBuyUpgrade(int positionId) {
  SwitchTier(KitchenSlot::Oven, positionId, ovenMachine, ovenMachineBool, ovenMachineUseImg);
}
void KitchenManager::KitchenCounter(int positionId) {
  SwitchTier(KitchenSlot::CookingTable, positionId, kitchCounter, kitchCounterBool, kitchCounterUseImg);
}
void KitchenManager::RamenMachineBuyUpgrade(int positionId) {
  SwitchTier(KitchenSlot::Ramen, positionId, ramenMachine, ramenMachineBool, ramenMachineUseImg);
}
void KitchenManager::FriedMachineBuyUpgrade(int positionId) {
  SwitchTier(KitchenSlot::Fryer, positionId, friedMachine, friedMachineBool, friedMachineUseImg);
}
void KitchenManager::WindowBuyUpgrade(int positionId) {
  SwitchTier(KitchenSlot::Window, positionId, Window, windowBool, WindowUseImg);
}
void KitchenManager::MaterialBuyUpgrade(int positionId) {
  SwitchTier(KitchenSlot::FoodShelf, positionId, material, materialBool, materialUseImg);
}

bool KitchenManager::TierInUse(int itemId) const {
  const furniture_tables::KitchenSlotRow* row = furniture_tables::KitchenSlotOf(itemId);
  if (!row) return false;
  const std::vector<bool>* lists[] = {&coffeeMachineBool, &sinkBool, &kitchenAirConditionerBool, &saucePailBool,
                                      &wasteBasketBool, &riceCookerMachineBool, &refrigeratorBool, &popConMachineBool,
                                      &drinkingMachineBool, &ovenMachineBool, &kitchCounterBool, &ramenMachineBool,
                                      &friedMachineBool, &windowBool, &materialBool};
  const std::vector<bool>& inUse = *lists[static_cast<size_t>(row->slot)];
  const size_t k = static_cast<size_t>(itemId - row->firstId);
  return k < inUse.size() && inUse[k];
}

platform::Routine KitchenManager::BuyEffectCorutine(int itemNum) {
  if (itemNum < 0 || static_cast<size_t>(itemNum) >= kitchenBuyEffect.size()) return platform::Routine();
  return BuyEffectRoutine(kitchenBuyEffect[static_cast<size_t>(itemNum)], 0.5f);
}

}  // namespace game
