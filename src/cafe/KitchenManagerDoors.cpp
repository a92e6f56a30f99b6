// The kitchen's doors: what a restored save shows in the kitchen.
#include "cafe/KitchenManager.h"
#include "platform/list_at.h"

namespace game {

using platform::FlagAt;
using platform::SetActiveAt;

void KitchenManager::OnRestored() {
  struct Row {
    const std::vector<bool>& flags;
    const std::vector<platform::GameObject>& objects;
    const std::vector<platform::GameObject>& useMarks;
  };
  const Row rows[] = {
      {coffeeMachineBool, coffeeMachine, coffeeMachineUseImg},
      {ramenMachineBool, ramenMachine, ramenMachineUseImg},
      {friedMachineBool, friedMachine, friedMachineUseImg},
      {windowBool, Window, WindowUseImg},
      {materialBool, material, materialUseImg},
      {drinkingMachineBool, drinkingMachine, drinkingMachineUseImg},
      {riceCookerMachineBool, riceCookerMachine, riceCookerMachineUseImg},
      {saucePailBool, saucePail, saucePailUseImg},
      {kitchenAirConditionerBool, airConditioner, airConditionerUseImg},
      {refrigeratorBool, refrigerator, refrigeratorUseImg},
      {sinkBool, sink, sinkUseImg},
      {popConMachineBool, popConMachine, popConMachineUseImg},
      {ovenMachineBool, ovenMachine, ovenMachineUseImg},
      {wasteBasketBool, wasteBasket, wasteBasketUseImg},
      {kitchCounterBool, kitchCounter, kitchCounterUseImg},
  };
  for (size_t t = 0; t < 4; ++t) {
    for (const Row& row : rows) {
      SetActiveAt(row.objects, t, FlagAt(row.flags, t));
      SetActiveAt(row.useMarks, t, FlagAt(row.flags, t));
    }
  }
}

}  // namespace game
