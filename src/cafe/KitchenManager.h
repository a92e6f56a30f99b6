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
