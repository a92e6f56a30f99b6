/*
 * Holds one constant table of fifteen kitchen slots and looks rows up by item id. Each row joins
 * the shop side (first id, purchase call, time cut, quest step) to the KitchenManager members that
 * show the piece and to its effect number for each of four tiers. The purchase calls capture
 * nothing and read the manager from the scene they are given, so the table itself holds no scene.
 * The lookups hand out pointers into the table, which lasts as long as the program.
 */
#include "cafe/kitchen_slots.h"

#include "cafe/KitchenManager.h"
#include "scene/SceneContext.h"

namespace game {

namespace {

using M = KitchenManager;
using S = SceneContext;
// Indexed from the lowest tier, which cuts nothing. Seven machine rows share these figures, so a
// change here reaches all of them.
constexpr std::array<float, 4> kMachineCut{0, 2, 1, 1};
// The kitchen counter's own figures, used by row 1041 alone.
constexpr std::array<float, 4> kCookingTableCut{0, 15, 15, 5};
// Shortens the quest column for the rows that belong to a main quest; the sink names its tutorial
// step instead, and the coffee machine has no step.
QuestStepRow Main(int quest) { return {QuestStep::MainCheck, quest}; }
// Rows marked R carry a cut array; rows marked N leave theirs empty.
constexpr TimeCut R = TimeCut::RecipeTime;
constexpr TimeCut N = TimeCut::None;

// Every slot whose effect changes with the tier replays the third tier's at the fourth.
const RoomSlot<M> kSlots[] = {
    {{1001, [](S& s, int id) { s.kitchenManager->CoffeeMachineBuyUpgrade(id); }, R, kMachineCut, {}},
     &M::coffeeMachineBool, &M::coffeeMachine, &M::coffeeMachineUseImg, {0, 1, 2, 2}},
    {{1005, [](S& s, int id) { s.kitchenManager->SinkBuyUpgrade(id); }, N, {}, {QuestStep::SinkTutorial, 2004}},
     &M::sinkBool, &M::sink, &M::sinkUseImg, {19, 19, 19, 19}},
    {{1009, [](S& s, int id) { s.kitchenManager->AirConditionerBuyUpgrade(id); }, N, {}, Main(1040)},
     &M::kitchenAirConditionerBool, &M::airConditioner, &M::airConditionerUseImg, {24, 25, 26, 26}},
    {{1013, [](S& s, int id) { s.kitchenManager->SaucePailBuyUpgrade(id); }, N, {}, Main(1036)},
     &M::saucePailBool, &M::saucePail, &M::saucePailUseImg, {23, 23, 23, 23}},
    {{1017, [](S& s, int id) { s.kitchenManager->WasteBasketBuyUpgrade(id); }, N, {}, Main(1029)},
     &M::wasteBasketBool, &M::wasteBasket, &M::wasteBasketUseImg, {30, 31, 32, 32}},
    {{1021, [](S& s, int id) { s.kitchenManager->RiceCookerMachineBuyUpgrade(id); }, R, kMachineCut, Main(1047)},
     &M::riceCookerMachineBool, &M::riceCookerMachine, &M::riceCookerMachineUseImg, {12, 13, 14, 14}},
    {{1025, [](S& s, int id) { s.kitchenManager->RefrigeratorBuyUpgrade(id); }, N, {}, Main(1045)},
     &M::refrigeratorBool, &M::refrigerator, &M::refrigeratorUseImg, {27, 28, 29, 29}},
    {{1029, [](S& s, int id) { s.kitchenManager->PopConBuyUpgrade(id); }, R, kMachineCut, Main(1043)},
     &M::popConMachineBool, &M::popConMachine, &M::popConMachineUseImg, {9, 10, 11, 11}},
    {{1033, [](S& s, int id) { s.kitchenManager->DrinkingMachineBuyUpgrade(id); }, R, kMachineCut, Main(1052)},
     &M::drinkingMachineBool, &M::drinkingMachine, &M::drinkingMachineUseImg, {15, 16, 17, 17}},
    {{1037, [](S& s, int id) { s.kitchenManager->OvenBuyUpgrade(id); }, R, kMachineCut, Main(1038)},
     &M::ovenMachineBool, &M::ovenMachine, &M::ovenMachineUseImg, {6, 7, 8, 8}},
    {{1041, [](S& s, int id) { s.kitchenManager->KitchenCounter(id); }, R, kCookingTableCut, Main(1035)},
     &M::kitchCounterBool, &M::kitchCounter, &M::kitchCounterUseImg, {20, 21, 22, 22}},
    {{1045, [](S& s, int id) { s.kitchenManager->RamenMachineBuyUpgrade(id); }, R, kMachineCut, Main(1030)},
     &M::ramenMachineBool, &M::ramenMachine, &M::ramenMachineUseImg, {3, 4, 5, 5}},
    {{1049, [](S& s, int id) { s.kitchenManager->FriedMachineBuyUpgrade(id); }, R, kMachineCut, Main(1055)},
     &M::friedMachineBool, &M::friedMachine, &M::friedMachineUseImg, {18, 18, 18, 18}},
    {{1053, [](S& s, int id) { s.kitchenManager->WindowBuyUpgrade(id); }, N, {}, Main(1028)},
     &M::windowBool, &M::Window, &M::WindowUseImg, {33, 34, 35, 35}},
    {{1057, [](S& s, int id) { s.kitchenManager->MaterialBuyUpgrade(id); }, N, {}, Main(1054)},
     &M::materialBool, &M::material, &M::materialUseImg, {36, 37, 38, 38}},
};

}  // namespace

// The effect numbers in the rows run from 0 to 38, so a new one also needs a higher
// kKitchenEffects.
std::span<const RoomSlot<M>> KitchenSlots() { return kSlots; }
const RoomSlot<M>* KitchenSlotOf(int itemId) { return SlotOf(KitchenSlots(), itemId); }
// Gives the shop part of the row, for callers that need no KitchenManager members. An id without a
// slot gives null, so the result must be tested before use.
const FurnitureSlot* KitchenFurnitureSlotOf(int itemId) {
  const RoomSlot<M>* slot = KitchenSlotOf(itemId);
  return slot ? &slot->shop : nullptr;
}

}  // namespace game
