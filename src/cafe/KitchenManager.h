#pragma once
// The kitchen: fifteen furniture and machine slots of four tiers each, cooking by machine type, and the sink.
#include <string>
#include <vector>

#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

class KitchenManager : public Manager {
 public:
  explicit KitchenManager(platform::Scheduler* scheduler = nullptr);

  // Show-tier operations, each taking the item id of the tier.
  void CoffeeMachineBuyUpgrade(int positionId);
  void SinkBuyUpgrade(int positionId);
  void KitchenCounter(int positionId);  // the cooking table
  // "BuyEffectCorutine", started by name with the effect index.
  platform::Routine BuyEffectCorutine(int itemNum);

  // The wash tap of sink tier `position` 0-3 (also the dish-washing worker's).
  void SinkDishesClear(int position);
  platform::Routine SinkClearCorutine(int position);


  // Sink: tier objects (each a button with an image and an animator), one dish gauge per tier.
  int sinkDishesCnt = 0;  // dirty dishes 0-9; not saved
  std::vector<platform::GameObject> sink = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> sinkDisheSlider = std::vector<platform::GameObject>(4);
  std::vector<std::string> sinkDisheSprite_0 = std::vector<std::string>(4);

  // Tier objects of every kitchen slot (four each) and their in-use marks.
  std::vector<platform::GameObject> coffeeMachine = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> coffeeMachineUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> ramenMachine = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> ramenMachineUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> friedMachine = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> friedMachineUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> Window = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> WindowUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> material = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> materialUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> drinkingMachine = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> drinkingMachineUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> riceCookerMachine = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> riceCookerMachineUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> saucePail = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> saucePailUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> airConditioner = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> airConditionerUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> refrigerator = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> refrigeratorUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> popConMachine = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> popConMachineUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> ovenMachine = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> ovenMachineUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> wasteBasket = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> wasteBasketUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> kitchCounter = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> kitchCounterUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> sinkUseImg = std::vector<platform::GameObject>(4);

  // In-use arrays of the slots' tiers (saved).
  std::vector<bool> coffeeMachineBool = std::vector<bool>(4);
  std::vector<bool> ramenMachineBool = std::vector<bool>(4);
  std::vector<bool> friedMachineBool = std::vector<bool>(4);
  std::vector<bool> windowBool = std::vector<bool>(4);
  std::vector<bool> materialBool = std::vector<bool>(4);
  std::vector<bool> drinkingMachineBool = std::vector<bool>(4);
  std::vector<bool> riceCookerMachineBool = std::vector<bool>(4);
  std::vector<bool> saucePailBool = std::vector<bool>(4);
  std::vector<bool> kitchenAirConditionerBool = std::vector<bool>(4);
  std::vector<bool> refrigeratorBool = std::vector<bool>(4);
  std::vector<bool> sinkBool = std::vector<bool>(4);
  std::vector<bool> popConMachineBool = std::vector<bool>(4);
  std::vector<bool> ovenMachineBool = std::vector<bool>(4);
  std::vector<bool> wasteBasketBool = std::vector<bool>(4);
  std::vector<bool> kitchCounterBool = std::vector<bool>(4);
};

}  // namespace game
