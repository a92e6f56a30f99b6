#include "items/shop_tables.h"

#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "comic_room/ComicBookManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "scene/SceneContext.h"

namespace game::shop_tables {

namespace {

using S = SceneContext;
constexpr std::array<float, 4> kNoCut{0, 0, 0, 0};
constexpr std::array<float, 4> kMachineCut{0, 2, 1, 1};
constexpr std::array<float, 4> kCookingTableCut{0, 15, 15, 5};
constexpr std::array<float, 4> kShelfCut{0, 2, 1, 1};

QuestStepRow Main(int quest) { return {QuestStep::MainCheck, quest}; }
QuestStepRow Comic(int quest) { return {QuestStep::ComicRoomCheck, quest}; }
const QuestStepRow kTutorial{QuestStep::TutorialCompletion, 0};
const QuestStepRow kNone{};

const FurnitureSlot kSlots[] = {
    // Kitchen.
    {1001, Place::Kitchen, [](S& s, int id) { s.kitchenManager->CoffeeMachineBuyUpgrade(id); }, Cut::RecipeTime, kMachineCut, kNone},
    {1005, Place::Kitchen, [](S& s, int id) { s.kitchenManager->SinkBuyUpgrade(id); }, Cut::None, kNoCut, {QuestStep::SinkTutorial, 2004}},
    {1009, Place::Kitchen, [](S& s, int id) { s.kitchenManager->AirConditionerBuyUpgrade(id); }, Cut::None, kNoCut, Main(1040)},
    {1013, Place::Kitchen, [](S& s, int id) { s.kitchenManager->SaucePailBuyUpgrade(id); }, Cut::None, kNoCut, Main(1036)},
    {1017, Place::Kitchen, [](S& s, int id) { s.kitchenManager->WasteBasketBuyUpgrade(id); }, Cut::None, kNoCut, Main(1029)},
    {1021, Place::Kitchen, [](S& s, int id) { s.kitchenManager->RiceCookerMachineBuyUpgrade(id); }, Cut::RecipeTime, kMachineCut, Main(1047)},
    {1025, Place::Kitchen, [](S& s, int id) { s.kitchenManager->RefrigeratorBuyUpgrade(id); }, Cut::None, kNoCut, Main(1045)},
    {1029, Place::Kitchen, [](S& s, int id) { s.kitchenManager->PopConBuyUpgrade(id); }, Cut::RecipeTime, kMachineCut, Main(1043)},
    {1033, Place::Kitchen, [](S& s, int id) { s.kitchenManager->DrinkingMachineBuyUpgrade(id); }, Cut::RecipeTime, kMachineCut, Main(1052)},
    {1037, Place::Kitchen, [](S& s, int id) { s.kitchenManager->OvenBuyUpgrade(id); }, Cut::RecipeTime, kMachineCut, Main(1038)},
    {1041, Place::Kitchen, [](S& s, int id) { s.kitchenManager->KitchenCounter(id); }, Cut::RecipeTime, kCookingTableCut, Main(1035)},
    {1045, Place::Kitchen, [](S& s, int id) { s.kitchenManager->RamenMachineBuyUpgrade(id); }, Cut::RecipeTime, kMachineCut, Main(1030)},
    {1049, Place::Kitchen, [](S& s, int id) { s.kitchenManager->FriedMachineBuyUpgrade(id); }, Cut::RecipeTime, kMachineCut, Main(1055)},
    {1053, Place::Kitchen, [](S& s, int id) { s.kitchenManager->WindowBuyUpgrade(id); }, Cut::None, kNoCut, Main(1028)},
    {1057, Place::Kitchen, [](S& s, int id) { s.kitchenManager->MaterialBuyUpgrade(id); }, Cut::None, kNoCut, Main(1054)},
    // Book cafe.
    {2001, Place::BookCafe, [](S& s, int id) { s.bookCafeManager->CounterBuyUpgrade(id); }, Cut::None, kNoCut, kTutorial},
    {2005, Place::BookCafe, [](S& s, int id) { s.bookCafeManager->NOneTableBuyUpgrade(id); }, Cut::None, kNoCut, kTutorial},
    {2009, Place::BookCafe, [](S& s, int id) { s.bookCafeManager->NTwoTableBuyUpgrade(id); }, Cut::None, kNoCut, Main(1024)},
    {2013, Place::BookCafe, [](S& s, int id) { s.bookCafeManager->NThreeTableBuyUpgrade(id); }, Cut::None, kNoCut, Main(1025)},
    {2017, Place::BookCafe, [](S& s, int id) { s.bookCafeManager->NFourTableBuyUpgrade(id); }, Cut::None, kNoCut, Main(1033)},
    {2021, Place::BookCafe, [](S& s, int id) { s.bookCafeManager->NFiveTableBuyUpgrade(id); }, Cut::None, kNoCut, Main(1041)},
    {2025, Place::BookCafe, [](S& s, int id) { s.bookCafeManager->NSixTableBuyUpgrade(id); }, Cut::None, kNoCut, Main(1049)},
    {2029, Place::BookCafe, [](S& s, int id) { s.bookCafeManager->AirConditionerBuyUpgrade(id); }, Cut::None, kNoCut, Main(1026)},
    {2033, Place::BookCafe, [](S& s, int id) { s.bookCafeManager->FootHoldBuyUpgrade(id); }, Cut::None, kNoCut, Main(1034)},
    {2037, Place::BookCafe, [](S& s, int id) { s.bookCafeManager->SnackBarBuyUpgrade(id); }, Cut::None, kNoCut, Main(1046)},
    {2041, Place::BookCafe, [](S& s, int id) { s.bookCafeManager->StairsBuyUpgrade(id); }, Cut::None, kNoCut, kNone},
    {2045, Place::BookCafe, [](S& s, int id) { s.bookCafeManager->SittingCushionBuyUpgrade(id); }, Cut::None, kNoCut, kTutorial},
    {2049, Place::BookCafe, [](S& s, int id) { s.bookCafeManager->WallBuyUpgrade(id); }, Cut::None, kNoCut, kNone},
    {2053, Place::BookCafe, [](S& s, int id) { s.bookCafeManager->WindowBuyUpgrade(id); }, Cut::None, kNoCut, kNone},
    // Group room.
    {3001, Place::GroupRoom, [](S& s, int id) { s.groupRoomManager->GroupRoomExTendBuyUpgrade(id); }, Cut::None, kNoCut, kNone},
    {3005, Place::GroupRoom, [](S& s, int id) { s.groupRoomManager->GroupRoomTableBuyUpgrade(id); }, Cut::None, kNoCut, kNone},
    {3009, Place::GroupRoom, [](S& s, int id) { s.groupRoomManager->GroupRoomSittingCushionBuyUpgrade(id); }, Cut::None, kNoCut, kNone},
    {3013, Place::GroupRoom, [](S& s, int id) { s.groupRoomManager->GroupRoomFlowerPotBuyUpgrade(id); }, Cut::None, kNoCut, kNone},
    {3017, Place::GroupRoom, [](S& s, int id) { s.groupRoomManager->MassageChairBuyUpgrade(id); }, Cut::None, kNoCut, kNone},
    {3021, Place::GroupRoom, [](S& s, int id) { s.groupRoomManager->GroupRoomFootHoldBuyUpgrade(id); }, Cut::None, kNoCut, kNone},
    // Comic book room.
    {6001, Place::ComicBookRoom, [](S& s, int id) { s.comicBookManager->NOneBookSelfBuyUpgrade(id); }, Cut::RentalTime, kShelfCut, kNone},
    {6101, Place::ComicBookRoom, [](S& s, int id) { s.comicBookManager->NTwoBookSelfBuyUpgrade(id); }, Cut::RentalTime, kShelfCut, Comic(1021)},
    {6201, Place::ComicBookRoom, [](S& s, int id) { s.comicBookManager->NThreeBookSelfBuyUpgrade(id); }, Cut::RentalTime, kShelfCut, Comic(1022)},
    {6301, Place::ComicBookRoom, [](S& s, int id) { s.comicBookManager->NFourBookSelfBuyUpgrade(id); }, Cut::RentalTime, kShelfCut, Comic(1025)},
    {6401, Place::ComicBookRoom, [](S& s, int id) { s.comicBookManager->NFiveBookSelfBuyUpgrade(id); }, Cut::RentalTime, kShelfCut, Comic(1026)},
    {6501, Place::ComicBookRoom, [](S& s, int id) { s.comicBookManager->NSixBookSelfBuyUpgrade(id); }, Cut::RentalTime, kShelfCut, Comic(1027)},
    {6601, Place::ComicBookRoom, [](S& s, int id) { s.comicBookManager->LibrarianTableBuyUpgrade(id); }, Cut::None, kNoCut, kNone},
    {6701, Place::ComicBookRoom, [](S& s, int id) { s.comicBookManager->ReturnBookBuyUpgrade(id); }, Cut::None, kNoCut, kNone},
    {6801, Place::ComicBookRoom, [](S& s, int id) { s.comicBookManager->GateBuyUpgrade(id); }, Cut::None, kNoCut, Comic(1020)},
    {6901, Place::ComicBookRoom, [](S& s, int id) { s.comicBookManager->TreeBuyUpgrade(id); }, Cut::None, kNoCut, Comic(1024)},
    {6051, Place::ComicBookRoom, [](S& s, int id) { s.comicBookManager->LadderBuyUpgrade(id); }, Cut::None, kNoCut, Comic(1023)},
    {6151, Place::ComicBookRoom, [](S& s, int id) { s.comicBookManager->WallBookBuyUpgrade(id); }, Cut::None, kNoCut, kNone},
};

struct IdStep {
  int id;
  QuestStepRow step;
};
const IdStep kBookAndRecipeSteps[] = {
    {4001, {QuestStep::FirstBook, 0}}, {4002, Main(1027)}, {4003, Main(1032)}, {4004, Main(1037)},
    {4005, Main(1042)},                {4006, Main(1051)}, {4007, {QuestStep::LastBook, 1057}},
    {5001, {QuestStep::FirstRecipe, 0}}, {5004, Main(1031)}, {5007, Main(1039)}, {5010, Main(1044)},
    {5013, Main(1048)},                {5016, Main(1053)}, {5019, Main(1056)},
};

// Recipes in runs: `first`..`last` need kitchen item `kitchenId`.
struct RecipeNeed {
  int first;
  int last;
  int kitchenId;
};
const RecipeNeed kRecipeNeeds[] = {
    {5001, 5003, 1001}, {5004, 5006, 1045}, {5007, 5009, 1037}, {5010, 5012, 1029}, {5013, 5015, 1021},
    {5016, 5018, 1033}, {5019, 5021, 1049},
    // Tier 2, then 3, then 4 of coffee, ramen, oven, snack, rice, drink, fryer.
    {5022, 5023, 1002}, {5024, 5025, 1046}, {5026, 5027, 1038}, {5028, 5029, 1030}, {5030, 5031, 1022},
    {5032, 5033, 1034}, {5034, 5035, 1050},
    {5036, 5037, 1003}, {5038, 5039, 1047}, {5040, 5041, 1039}, {5042, 5043, 1031}, {5044, 5045, 1023},
    {5046, 5047, 1035}, {5048, 5049, 1051},
    {5050, 5051, 1004}, {5052, 5053, 1048}, {5054, 5055, 1040}, {5056, 5057, 1032}, {5058, 5059, 1024},
    {5060, 5061, 1036}, {5062, 5062, 1052},
};

struct KitchenText {
  int kitchenId;
  Texts texts;
};
const KitchenText kRequirementTexts[] = {
    {1001, {" 커피 기계 1단계 구매 필요", " You need to buy level 1 coffee machine", " コーヒーマシンの1段階購入必要", " 需购买1阶段咖啡机", " 需購買1階段咖啡機"}},
    {1002, {" 커피 기계 2단계 구매 필요", " You need to buy level 2 coffee machine", " コーヒーマシンの2段階購入必要", " 需购买2阶段咖啡机", " 需購買2階段咖啡機"}},
    {1003, {" 커피 기계 3단계 구매 필요", " You need to buy level 3 coffee machine", " コーヒーマシンの3段階購入必要", " 需购买3阶段咖啡机", " 需購買3階段咖啡機"}},
    {1004, {" 커피 기계 4단계 구매 필요", " You need to buy level 4 coffee machine", " コーヒーマシンの4段階購入必要", " 需购买4阶段咖啡机", " 需購買4階段咖啡機"}},
    {1045, {"라면 기계 1단계 구매 필요", "You need to buy level 1 ramen machine.", "ラーメン機械の1段階購入が必要", "方便面机器1阶段需要购买", "方便麪機器1階段需要購買"}},
    {1046, {"라면 기계 2단계 구매 필요", "You need to buy level 2 ramen machine.", "ラーメン機械の2段階購入が必要", "方便面机器2阶段需要购买", "方便麪機器2階段需要購買"}},
    {1047, {"라면 기계 3단계 구매 필요", "You need to buy level 3 ramen machine.", "ラーメン機械の3段階購入が必要", "方便面机器3阶段需要购买", "方便麪機器3階段需要購買"}},
    {1048, {"라면 기계 4단계 구매 필요", "You need to buy level 4 ramen machine.", "ラーメン機械の4段階購入が必要", "方便面机器4阶段需要购买", "方便麪機器4階段需要購買"}},
    {1037, {"오븐 1단계 구매 필요", "You need to buy level 1 oven.", "オーブンの1段階購入必要", "需购买1阶段烤箱", "需購買1階段烤箱"}},
    {1038, {"오븐 2단계 구매 필요", "You need to buy level 2 oven.", "オーブンの2段階購入必要", "需购买2阶段烤箱", "需購買2階段烤箱"}},
    {1039, {"오븐 3단계 구매 필요", "You need to buy level 3 oven.", "オーブンの3段階購入必要", "需购买3阶段烤箱", "需購買3階段烤箱"}},
    {1040, {"오븐 4단계 구매 필요", "You need to buy level 4 oven.", "オーブンの4段階購入必要", "需购买4阶段烤箱", "需購買4階段烤箱"}},
    {1029, {"과자 기계 1단계 구매 필요", "You need to buy level 1 snack machine.", "菓子器械 1段階購入必要", "饼干机器1阶段需购买", "餅乾機器1階段需購買"}},
    {1030, {"과자 기계 2단계 구매 필요", "You need to buy level 2 snack machine.", "菓子器械 2段階購入必要", "饼干机器2阶段需购买", "餅乾機器2階段需購買"}},
    {1031, {"과자 기계 3단계 구매 필요", "You need to buy level 3 snack machine.", "菓子器械 3段階購入必要", "饼干机器3阶段需购买", "餅乾機器3階段需購買"}},
    {1032, {"과자 기계 4단계 구매 필요", "You need to buy level 4 snack machine.", "菓子器械 4段階購入必要", "饼干机器4阶段需购买", "餅乾機器4階段需購買"}},
    {1021, {"밥솥 1단계 구매 필요", "You need to buy level 1 rice cooker.", "炊飯器 1段階購入必要", "需要购买1阶段电饭锅", "需要購買1階段電飯鍋"}},
    {1022, {"밥솥 2단계 구매 필요", "You need to buy level 2 rice cooker.", "炊飯器 2段階購入必要", "需要购买2阶段电饭锅", "需要購買2階段電飯鍋"}},
    {1023, {"밥솥 3단계 구매 필요", "You need to buy level 3 rice cooker.", "炊飯器 3段階購入必要", "需要购买3阶段电饭锅", "需要購買3階段電飯鍋"}},
    {1024, {"밥솥 4단계 구매 필요", "You need to buy level 4 rice cooker.", "炊飯器 4段階購入必要", "需要购买4阶段电饭锅", "需要購買4階段電飯鍋"}},
    {1033, {"음료 기계 1단계 구매 필요", "You need to buy level 1 beverage machine.", "飲料機械は1段階購入必要", "饮料机器需第一阶段购买", "飲料機器需第一階段購買"}},
    {1034, {"음료 기계 2단계 구매 필요", "You need to buy level 2 beverage machine.", "飲料機械は2段階購入必要", "饮料机器需第2阶段购买", "飲料機器需第2階段購買"}},
    {1035, {"음료 기계 3단계 구매 필요", "You need to buy level 3 beverage machine.", "飲料機械は3段階購入必要", "饮料机器需第3阶段购买", "飲料機器需第3階段購買"}},
    {1036, {"음료 기계 4단계 구매 필요", "You need to buy level 4 beverage machine.", "飲料機械は4段階購入必要", "饮料机器需第4阶段购买", "飲料機器需第4階段購買"}},
    {1049, {"튀김 기계 1단계 구매 필요", "You need to buy level 1 frying machine.", "天ぷら機械の1段階購入必要", "需购买油炸机械1阶段", "需購買油炸機械1階段"}},
    {1050, {"튀김 기계 2단계 구매 필요", "You need to buy level 2 frying machine.", "天ぷら機械の2段階購入必要", "需购买油炸机械2阶段", "需購買油炸機械2階段"}},
    {1051, {"튀김 기계 3단계 구매 필요", "You need to buy level 3 frying machine.", "天ぷら機械の3段階購入必要", "需购买油炸机械3阶段", "需購買油炸機械3階段"}},
    {1052, {"튀김 기계 4단계 구매 필요", "You need to buy level 4 frying machine.", "天ぷら機械の4段階購入必要", "需购买油炸机械4阶段", "需購買油炸機械4階段"}},
};

const Texts kMachineTier2{"조리시간 2% 감소", "Cooking time 2% Reduction", "調理時間 2% 減少", "烹饪时间 2% 减少", "烹飪時間 2% 減少"};
const Texts kMachineTier3{"조리시간 3% 감소", "Cooking time 3% Reduction", "調理時間 3% 減少", "烹饪时间 3% 减少", "烹飪時間 3% 減少"};
const Texts kMachineTier4{"조리시간 4% 감소", "Cooking time 4% Reduction", "調理時間 4% 減少", "烹饪时间 4% 减少", "烹飪時間 4% 減少"};
const KitchenText kOtherEffectLines[] = {
    {1042, {"조리시간 15% 감소", "Cooking time 15% Reduction", "調理時間 15% 減少", "烹饪时间 15% 减少", "烹飪時間 15% 減少"}},
    {1043, {"조리시간 30% 감소", "Cooking time 30% Reduction", "調理時間 30% 減少", "烹饪时间 30% 减少", "烹飪時間 30% 減少"}},
    {1044, {"조리시간 35% 감소", "Cooking time 35% Reduction", "調理時間 35% 減少", "烹饪时间 35% 减少", "烹飪時間 35% 減少"}},
    {1005, {"설거지 1회 +200 물고기 획득", "Washing dishes once +200 Acquired fish", "皿洗い1回 +200 魚の獲得", "洗一次碗 +200 获得鱼", "洗一次碗 1회 +200 獲得魚"}},
    {1006, {"설거지 1회 +800 물고기 획득", "Washing dishes once +800 Acquired fish", "皿洗い1回 +800 魚の獲得", "洗一次碗 +800 获得鱼", "洗一次碗 1회 +800 獲得魚"}},
    {1007, {"설거지 1회 +1500 물고기 획득", "Washing dishes once +1500 Acquired fish", "皿洗い1回 +1500 魚の獲得", "洗一次碗 +1500 获得鱼", "洗一次碗 1회 +1500 獲得魚"}},
    {1008, {"설거지 1회 +2500 물고기 획득", "Washing dishes once +2500 Acquired fish", "皿洗い1回 +2500 魚の獲得", "洗一次碗 +2500 获得鱼", "洗一次碗 1회 +2500 獲得魚"}},
};
// The seven cooking machines' first ids.
constexpr int kMachineFirstIds[] = {1001, 1021, 1029, 1033, 1037, 1045, 1049};

const Texts kMet{"만족", "Met", "達成", "已满足", "已滿足"};
const Texts kShort{"부족", "short", "不足", "不够", "不夠"};
const Texts kNotEnoughFish{"물고기가 부족해요.", "Not enough fish yet, meow.", "お魚が足りないニャ。", "鱼还不够喵。",
                           "魚還不夠喵。"};
const Texts kNotEnoughPopularity{"인기도가 부족해요.", "The cafe needs more popularity first.", "人気度が足りません。",
                                 "人气还不够。", "人氣還不夠。"};
const Texts kInUse{"사용중", "Be in Use", "使用中", "使用中", "使用中"};
const Texts kReplace{"교체하기", "Replacement", "入れ替える", "更迭", "更迭"};

}  // namespace

std::span<const FurnitureSlot> FurnitureSlots() { return kSlots; }

const FurnitureSlot* FurnitureSlotOf(int itemId) {
  for (const FurnitureSlot& slot : kSlots)
    if (itemId >= slot.firstId && itemId < slot.firstId + 4) return &slot;
  return nullptr;
}

QuestStepRow QuestStepOf(int itemId) {
  if (const FurnitureSlot* slot = FurnitureSlotOf(itemId)) return itemId == slot->firstId ? slot->tierOneStep : kNone;
  for (const IdStep& row : kBookAndRecipeSteps)
    if (row.id == itemId) return row.step;
  return kNone;
}

TipCap CounterTipCap(int itemId) {
  switch (itemId) {
    case 2001: return {10000, true};
    case 2002: return {25000, false};
    case 2003: return {50000, false};
    case 2004: return {80000, false};
    default: return {};
  }
}

TipCap LibrarianTipCap(int itemId) {
  switch (itemId) {
    case 6601: return {5000, true};
    case 6602: return {15000, false};
    case 6603: return {35000, false};
    case 6604: return {60000, false};
    default: return {};
  }
}

int NeededKitchenItem(int recipeId) {
  for (const RecipeNeed& need : kRecipeNeeds)
    if (recipeId >= need.first && recipeId <= need.last) return need.kitchenId;
  return 0;
}

const Texts* RequirementText(int kitchenId) {
  for (const KitchenText& row : kRequirementTexts)
    if (row.kitchenId == kitchenId) return &row.texts;
  return nullptr;
}

const Texts* KitchenEffectLine(int kitchenId) {
  for (int first : kMachineFirstIds) {
    if (kitchenId == first + 1) return &kMachineTier2;
    if (kitchenId == first + 2) return &kMachineTier3;
    if (kitchenId == first + 3) return &kMachineTier4;
  }
  for (const KitchenText& row : kOtherEffectLines)
    if (row.kitchenId == kitchenId) return &row.texts;
  return nullptr;
}

const Texts& MetLabel() { return kMet; }
const Texts& ShortLabel() { return kShort; }
const Texts& NotEnoughFishLine() { return kNotEnoughFish; }
const Texts& NotEnoughPopularityLine() { return kNotEnoughPopularity; }
const Texts& InUseLabel() { return kInUse; }
const Texts& ReplaceLabel() { return kReplace; }

}  // namespace game::shop_tables
