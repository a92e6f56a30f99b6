// The save block of KitchenManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "cafe/KitchenManager.h"

namespace game {

// Builds the kitchen's save block by chaining one Array call per flag list on a SaveTable and
// closing the chain with Block. Each call ties a key to a SaveData member and to the manager
// member it belongs with, so a new list needs all three. A line that paired two different machines
// would still compile when their lists share a type, and would mix up their flags.
SaveBlock KitchenManagerSaveBlock(KitchenManager& m) {
  // The keys are plain strings that the compiler can't check: renaming a member leaves its key as
  // it was.
  return SaveTable<KitchenManager>("KitchenManager", m)
      .Array("coffeeMachineBool", &SaveData::coffeeMachineBool, &KitchenManager::coffeeMachineBool)
      .Array("ramenMachineBool", &SaveData::ramenMachineBool, &KitchenManager::ramenMachineBool)
      .Array("friedMachineBool", &SaveData::friedMachineBool, &KitchenManager::friedMachineBool)
      .Array("windowBool", &SaveData::windowBool, &KitchenManager::windowBool)
      .Array("materialBool", &SaveData::materialBool, &KitchenManager::materialBool)
      .Array("drinkingMachineBool", &SaveData::drinkingMachineBool, &KitchenManager::drinkingMachineBool)
      .Array("riceCookerMachineBool", &SaveData::riceCookerMachineBool, &KitchenManager::riceCookerMachineBool)
      .Array("saucePailBool", &SaveData::saucePailBool, &KitchenManager::saucePailBool)
      .Array("kitchenAirConditionerBool", &SaveData::kitchenAirConditionerBool, &KitchenManager::kitchenAirConditionerBool)
      .Array("refrigeratorBool", &SaveData::refrigeratorBool, &KitchenManager::refrigeratorBool)
      .Array("sinkBool", &SaveData::sinkBool, &KitchenManager::sinkBool)
      .Array("popConMachineBool", &SaveData::popConMachineBool, &KitchenManager::popConMachineBool)
      .Array("ovenMachineBool", &SaveData::ovenMachineBool, &KitchenManager::ovenMachineBool)
      .Array("wasteBasketBool", &SaveData::wasteBasketBool, &KitchenManager::wasteBasketBool)
      .Array("kitchCounterBool", &SaveData::kitchCounterBool, &KitchenManager::kitchCounterBool)
      .Block();
}

}  // namespace game
