#include "cafe/KitchenManager.h"

namespace game {

KitchenManager::KitchenManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  RegisterRoutine("BuyEffectCorutine", [this](const platform::RoutineArg& a) { return BuyEffectCorutine(a.AsInt()); });
}

void KitchenManager::CoffeeMachineBuyUpgrade(int /*positionId*/) {}
void KitchenManager::SinkBuyUpgrade(int /*positionId*/) {}
void KitchenManager::KitchenCounter(int /*positionId*/) {}
platform::Routine KitchenManager::BuyEffectCorutine(int /*itemNum*/) { co_return; }
void KitchenManager::SinkDishesClear(int position) {
  const platform::Slider* gauge = sinkDisheSlider[static_cast<size_t>(position)].GetSlider();
  if (gauge && gauge->value() > 0) StartCoroutine(SinkClearCorutine(position));
}

// One batch of at most three dishes: the gauge drops a step at once and the batch takes 1 to 2 s.
platform::Routine KitchenManager::SinkClearCorutine(int position) {
  platform::Slider* gauge = sinkDisheSlider[static_cast<size_t>(position)].GetSlider();
  const int dishes = static_cast<int>(gauge->value());
  const int left = dishes <= 3 ? 0 : dishes <= 6 ? 3 : 6;
  gauge->SetValue(static_cast<float>(left));
  sinkDishesCnt = left;
  co_await platform::Wait(dishes <= 3 ? 1.0f : dishes <= 6 ? 1.5f : 2.0f);
}

}  // namespace game
