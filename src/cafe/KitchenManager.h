#pragma once
// The kitchen: fifteen furniture and machine slots of four tiers each, cooking by machine type, and the sink.
#include <array>
#include <string>
#include <vector>

#include "cafe/cafe_rules.h"
#include "cafe/furniture_tables.h"
#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

class KitchenManager : public Manager {
 public:
  explicit KitchenManager(platform::Scheduler* scheduler = nullptr);

  // ---- furniture and machine tiers (KitchenFurniture.cpp) ----
  // Show-tier operations, each taking the item id of the tier: the tier shown, the slot's other tiers
  // hidden, its in-use entry and mark moved, its buy effect played. They neither pay nor check ownership.
  void CoffeeMachineBuyUpgrade(int positionId);
  void SinkBuyUpgrade(int positionId);
  void AirConditionerBuyUpgrade(int positionId);
  void SaucePailBuyUpgrade(int positionId);
  void WasteBasketBuyUpgrade(int positionId);
  void RiceCookerMachineBuyUpgrade(int positionId);
  void RefrigeratorBuyUpgrade(int positionId);
  void PopConBuyUpgrade(int positionId);
  void DrinkingMachineBuyUpgrade(int positionId);
  void OvenBuyUpgrade(int positionId);
  void KitchenCounter(int positionId);  // the cooking table
  void RamenMachineBuyUpgrade(int positionId);
  void FriedMachineBuyUpgrade(int positionId);
  void WindowBuyUpgrade(int positionId);
  void MaterialBuyUpgrade(int positionId);
  // The show-tier operation of whichever slot holds the id; an id of no slot does nothing.
  void ShowTier(int itemId);
  // Whether the tier of that id is the one its slot has in use.
  bool TierInUse(int itemId) const;
  // "BuyEffectCorutine", started by name with the effect index.
  platform::Routine BuyEffectCorutine(int itemNum);
  // Buy effects at the kitchen furniture, each with the animation flag "isEffect".
  std::vector<platform::GameObject> kitchenBuyEffect = std::vector<platform::GameObject>(39);

  // Starts the progress bars' routine.
  void Start() override;
  void OnRestored() override;
  std::span<const ItemFamilyRow> ItemFamilies() const override;
  void OnMainLesson(LessonCue cue) override;
  platform::GameObject MainLessonSpot(LessonSpot spot) const override;

  // Cooking: one order ("seat,recipe,seconds,DishType,") on the machine of its dish type, and the
  // bars that fill every frame.
  void MakeCook(const cafe_rules::CookOrder& order);
  platform::Routine MakeCookCorutine(cafe_rules::CookOrder order);
  platform::Routine MakeRecipeCorutine();
  // One frame of the cooking bars: each machine's and each table's bar that is cooking fills by `dt`
  // over its cooking time.
  void FillCookingBars(float dt);
  // The four tier objects of machine m (0 Coffee .. 6 Fried).
  const std::vector<platform::GameObject>& MachineTiers(int machine) const;

  // The sink: a leaving guest's dirty dish, the wash tap of sink tier `position` 0-3 (also the
  // dish-washing worker's), the wash and its pay, and the sink box's pick-up (the player's only).
  void SinkDishesFull();
  void SinkDishesClear(int position);
  platform::Routine SinkClearCorutine(int position);
  platform::Routine SinkClearItemMoney(int position);
  void SinkMoneyBoxGet();
  platform::Routine SinkMoneyBoxGetCorutine();
  // Shows the dish count on the sink tier on show (its gauge and picture); a tier switch calls it.
  void SinkDishesRefresh();

  // The machines' tier objects are below; each has the flag "isCook".
  static constexpr float recipeWait = 0.0f;  // the bars' wait: the next frame


  // Cooking, by machine (0 Coffee, 1 Ramen, 2 Oven, 3 PopCon, 4 Rice, 5 Drink, 6 Fried): the machine is
  // cooking, the seconds of its order, and its progress marker (shown while cooking) with the fill image
  // and the icon behind it.
  std::array<bool, 7> makeRecipeBool{};
  std::vector<float> makeRecipeTime = std::vector<float>(7);
  std::vector<platform::GameObject> makeRecipeItemSet = std::vector<platform::GameObject>(7);
  std::vector<platform::GameObject> makeRecipeItemImg = std::vector<platform::GameObject>(7);
  std::vector<platform::GameObject> makeRecipeItemBackImg = std::vector<platform::GameObject>(7);
  std::vector<platform::GameObject> makeSet = std::vector<platform::GameObject>(7);
  // By seat: a dish of the seat cooks or waits to be paid, its seconds, and the bar over the seat.
  std::array<bool, 6> makeRecipeTableBool{};
  std::vector<float> makeTableRecipeTime = std::vector<float>(6);
  std::vector<platform::GameObject> bookCafeMakeRecipeItemImg = std::vector<platform::GameObject>(6);
  std::vector<platform::GameObject> bookCafeMakeRecipeItemBackImg = std::vector<platform::GameObject>(6);

  // Sink: tier objects (each a button with an image and an animator), one dish gauge per tier.
  int sinkDishesCnt = 0;  // dirty dishes 0-9; not saved
  std::vector<platform::GameObject> sink = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> sinkDisheSlider = std::vector<platform::GameObject>(4);
  // Pictures of tiers 1-4: entry 0 empty, 1 for 1-3 dishes, 2 for 4-6, 3 for 7-9.
  std::vector<std::string> sinkDisheSprite_0 = std::vector<std::string>(4);
  std::vector<std::string> sinkDisheSprite_1 = std::vector<std::string>(4);
  std::vector<std::string> sinkDisheSprite_2 = std::vector<std::string>(4);
  std::vector<std::string> sinkDisheSprite_3 = std::vector<std::string>(4);
  // The sink box: its container (coins after the first child), the coin template (also where coins
  // appear), the pick-up label, the next coin's landing slot and the money waiting.
  platform::GameObject sinkMoneyBox;
  platform::GameObject sinkMoney;
  platform::GameObject moneyPlusTxt;
  int moneyItemPositionCnt = 0;
  int sinkBoxMoney = 0;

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

 private:
  int SwitchTier(std::vector<bool> KitchenManager::*inUseList, int itemId);
  const std::vector<std::string>& SinkSprites(int tier) const;
  int ShownSinkTier() const;
  platform::RoutineHandle makeRecipeCorutine;
  bool sinkCollecting = false;  // the sink box's coins are flying
};

}  // namespace game
