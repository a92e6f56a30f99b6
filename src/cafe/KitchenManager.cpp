#include "cafe/KitchenManager.h"

namespace game {

KitchenManager::KitchenManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  RegisterRoutine("BuyEffectCorutine", [this](const platform::RoutineArg& a) { return BuyEffectCorutine(a.AsInt()); });
}

void KitchenManager::CoffeeMachineBuyUpgrade(int /*positionId*/) {}
void KitchenManager::SinkBuyUpgrade(int /*positionId*/) {}
void KitchenManager::KitchenCounter(int /*positionId*/) {}
platform::Routine KitchenManager::BuyEffectCorutine(int /*itemNum*/) { co_return; }
void KitchenManager::SinkDishesClear(int /*position*/) {}
platform::Routine KitchenManager::SinkClearCorutine(int /*position*/) { co_return; }

}  // namespace game
