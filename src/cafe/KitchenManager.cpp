#include "cafe/KitchenManager.h"

#include "missions/QuestManager.h"

namespace game {

KitchenManager::KitchenManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  RegisterRoutine("BuyEffectCorutine", [this](const platform::RoutineArg& a) { return BuyEffectCorutine(a.AsInt()); });
}

void KitchenManager::CoffeeMachineBuyUpgrade(int positionId) {
  // The tutorial's first machine moves the quest line on.
  if (positionId == 1001 && !scene().questManager->tutorialClearBool) {
    scene().questManager->NextQuestIndex();
    scene().questManager->QuestProgress();
  }
}
void KitchenManager::SinkBuyUpgrade(int /*positionId*/) {}
void KitchenManager::KitchenCounter(int /*positionId*/) {}
platform::Routine KitchenManager::BuyEffectCorutine(int /*itemNum*/) { co_return; }
void KitchenManager::SinkDishesClear(int /*position*/) {}
platform::Routine KitchenManager::SinkClearCorutine(int /*position*/) { co_return; }

}  // namespace game
