/*
 * Answers the shop's questions about an item id: which quest step its purchase runs, how far it
 * raises a tip limit, which kitchen item a recipe needs, and which effect line it shows. Every
 * answer comes from constant tables or a switch, and no state is kept. For recipes the lookups
 * chain: NeededKitchenItem turns the recipe into a kitchen id, and RequirementText turns that id
 * into the sentence to show. Ids that match nothing get an empty step, 0 or null, which callers
 * must handle.
 */
#include "items/shop_tables.h"

#include "items/ItemCatalogue.h"

namespace game::shop_tables {

namespace {

QuestStepRow Main(int quest) { return {QuestStep::MainCheck, quest}; }
// The answer for a purchase that moves no quest: step None with quest id 0.
const QuestStepRow kNone{};

struct IdStep {
  int id;
  QuestStepRow step;
};
// Only books and recipes belong here, since furniture carries its step in its own slot. The
// recipes listed are the first of each tier-one run in kRecipeNeeds (5001, 5004, 5007 and so on);
// the others in a run, such as 5002, move no quest.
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
// Both ends of a run are included, and the runs cover 5001 to 5062 without gap or overlap. A new
// recipe needs a run here, or NeededKitchenItem returns 0 for it. Tier one has three recipes a
// machine and the higher tiers two, except the last fryer run, which holds 5062 alone.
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
// Has a row for each of the 28 kitchen ids named in kRecipeNeeds, seven machines of four tiers. A
// kitchen id added there needs its sentence here too, or RequirementText returns null for it.
const KitchenText kRequirementTexts[] = {
    {1001, {" 커피 기계 1단계 구매 필요", " Needs a level 1 coffee machine", " コーヒーマシン1段階の購入が必要", " 需购买1阶段咖啡机", " 需購買1階段咖啡機"}},
    {1002, {" 커피 기계 2단계 구매 필요", " Needs a level 2 coffee machine", " コーヒーマシン2段階の購入が必要", " 需购买2阶段咖啡机", " 需購買2階段咖啡機"}},
    {1003, {" 커피 기계 3단계 구매 필요", " Needs a level 3 coffee machine", " コーヒーマシン3段階の購入が必要", " 需购买3阶段咖啡机", " 需購買3階段咖啡機"}},
    {1004, {" 커피 기계 4단계 구매 필요", " Needs a level 4 coffee machine", " コーヒーマシン4段階の購入が必要", " 需购买4阶段咖啡机", " 需購買4階段咖啡機"}},
    {1045, {"라면 기계 1단계 구매 필요", "Needs a level 1 ramen machine", "ラーメンマシン1段階の購入が必要", "方便面机器1阶段需要购买", "方便麪機器1階段需要購買"}},
    {1046, {"라면 기계 2단계 구매 필요", "Needs a level 2 ramen machine", "ラーメンマシン2段階の購入が必要", "方便面机器2阶段需要购买", "方便麪機器2階段需要購買"}},
    {1047, {"라면 기계 3단계 구매 필요", "Needs a level 3 ramen machine", "ラーメンマシン3段階の購入が必要", "方便面机器3阶段需要购买", "方便麪機器3階段需要購買"}},
    {1048, {"라면 기계 4단계 구매 필요", "Needs a level 4 ramen machine", "ラーメンマシン4段階の購入が必要", "方便面机器4阶段需要购买", "方便麪機器4階段需要購買"}},
    {1037, {"오븐 1단계 구매 필요", "Needs a level 1 oven", "オーブン1段階の購入が必要", "需购买1阶段烤箱", "需購買1階段烤箱"}},
    {1038, {"오븐 2단계 구매 필요", "Needs a level 2 oven", "オーブン2段階の購入が必要", "需购买2阶段烤箱", "需購買2階段烤箱"}},
    {1039, {"오븐 3단계 구매 필요", "Needs a level 3 oven", "オーブン3段階の購入が必要", "需购买3阶段烤箱", "需購買3階段烤箱"}},
    {1040, {"오븐 4단계 구매 필요", "Needs a level 4 oven", "オーブン4段階の購入が必要", "需购买4阶段烤箱", "需購買4階段烤箱"}},
    {1029, {"과자 기계 1단계 구매 필요", "Needs a level 1 snack machine", "お菓子マシン1段階の購入が必要", "饼干机器1阶段需购买", "餅乾機器1階段需購買"}},
    {1030, {"과자 기계 2단계 구매 필요", "Needs a level 2 snack machine", "お菓子マシン2段階の購入が必要", "饼干机器2阶段需购买", "餅乾機器2階段需購買"}},
    {1031, {"과자 기계 3단계 구매 필요", "Needs a level 3 snack machine", "お菓子マシン3段階の購入が必要", "饼干机器3阶段需购买", "餅乾機器3階段需購買"}},
    {1032, {"과자 기계 4단계 구매 필요", "Needs a level 4 snack machine", "お菓子マシン4段階の購入が必要", "饼干机器4阶段需购买", "餅乾機器4階段需購買"}},
    {1021, {"밥솥 1단계 구매 필요", "Needs a level 1 rice cooker", "炊飯器1段階の購入が必要", "需要购买1阶段电饭锅", "需要購買1階段電飯鍋"}},
    {1022, {"밥솥 2단계 구매 필요", "Needs a level 2 rice cooker", "炊飯器2段階の購入が必要", "需要购买2阶段电饭锅", "需要購買2階段電飯鍋"}},
    {1023, {"밥솥 3단계 구매 필요", "Needs a level 3 rice cooker", "炊飯器3段階の購入が必要", "需要购买3阶段电饭锅", "需要購買3階段電飯鍋"}},
    {1024, {"밥솥 4단계 구매 필요", "Needs a level 4 rice cooker", "炊飯器4段階の購入が必要", "需要购买4阶段电饭锅", "需要購買4階段電飯鍋"}},
    {1033, {"음료 기계 1단계 구매 필요", "Needs a level 1 drinks machine", "ドリンクマシン1段階の購入が必要", "饮料机器需第一阶段购买", "飲料機器需第一階段購買"}},
    {1034, {"음료 기계 2단계 구매 필요", "Needs a level 2 drinks machine", "ドリンクマシン2段階の購入が必要", "饮料机器需第2阶段购买", "飲料機器需第2階段購買"}},
    {1035, {"음료 기계 3단계 구매 필요", "Needs a level 3 drinks machine", "ドリンクマシン3段階の購入が必要", "饮料机器需第3阶段购买", "飲料機器需第3階段購買"}},
    {1036, {"음료 기계 4단계 구매 필요", "Needs a level 4 drinks machine", "ドリンクマシン4段階の購入が必要", "饮料机器需第4阶段购买", "飲料機器需第4階段購買"}},
    {1049, {"튀김 기계 1단계 구매 필요", "Needs a level 1 fryer", "フライヤー1段階の購入が必要", "需购买油炸机械1阶段", "需購買油炸機械1階段"}},
    {1050, {"튀김 기계 2단계 구매 필요", "Needs a level 2 fryer", "フライヤー2段階の購入が必要", "需购买油炸机械2阶段", "需購買油炸機械2階段"}},
    {1051, {"튀김 기계 3단계 구매 필요", "Needs a level 3 fryer", "フライヤー3段階の購入が必要", "需购买油炸机械3阶段", "需購買油炸機械3階段"}},
    {1052, {"튀김 기계 4단계 구매 필요", "Needs a level 4 fryer", "フライヤー4段階の購入が必要", "需购买油炸机械4阶段", "需購買油炸機械4階段"}},
};

// One set of lines serves all seven machines, so a machine whose cut differs would need its own
// rows and must leave kMachineFirstIds.
const Texts kMachineTier2{"조리시간 2% 감소", "Cooking time -2%", "調理時間 2% 減少", "烹饪时间 2% 减少", "烹飪時間 2% 減少"};
const Texts kMachineTier3{"조리시간 3% 감소", "Cooking time -3%", "調理時間 3% 減少", "烹饪时间 3% 减少", "烹飪時間 3% 減少"};
const Texts kMachineTier4{"조리시간 4% 감소", "Cooking time -4%", "調理時間 4% 減少", "烹饪时间 4% 减少", "烹飪時間 4% 減少"};
// Kitchen items outside the seven machines, listed by exact id. 1041 has no row and so shows no
// effect line, while 1005 to 1008 have one for each tier.
const KitchenText kOtherEffectLines[] = {
    {1042, {"조리시간 15% 감소", "Cooking time -15%", "調理時間 15% 減少", "烹饪时间 15% 减少", "烹飪時間 15% 減少"}},
    {1043, {"조리시간 30% 감소", "Cooking time -30%", "調理時間 30% 減少", "烹饪时间 30% 减少", "烹飪時間 30% 減少"}},
    {1044, {"조리시간 35% 감소", "Cooking time -35%", "調理時間 35% 減少", "烹饪时间 35% 减少", "烹飪時間 35% 減少"}},
    {1005, {"설거지 1회 +200 물고기 획득", "+200 fish per dish washed", "皿洗い1回で魚 +200", "洗一次碗 +200 获得鱼", "洗一次碗 +200 獲得魚"}},
    {1006, {"설거지 1회 +800 물고기 획득", "+800 fish per dish washed", "皿洗い1回で魚 +800", "洗一次碗 +800 获得鱼", "洗一次碗 +800 獲得魚"}},
    {1007, {"설거지 1회 +1500 물고기 획득", "+1500 fish per dish washed", "皿洗い1回で魚 +1500", "洗一次碗 +1500 获得鱼", "洗一次碗 +1500 獲得魚"}},
    {1008, {"설거지 1회 +2500 물고기 획득", "+2500 fish per dish washed", "皿洗い1回で魚 +2500", "洗一次碗 +2500 获得鱼", "洗一次碗 +2500 獲得魚"}},
};
// The seven cooking machines' first ids.
constexpr int kMachineFirstIds[] = {1001, 1021, 1029, 1033, 1037, 1045, 1049};

const Texts kMet{"만족", "Met", "達成", "已满足", "已滿足"};
const Texts kShort{"부족", "short", "不足", "不够", "不夠"};
const Texts kNotEnoughFish{"물고기가 부족해요.", "Not enough fish yet, meow.", "お魚が足りないニャ。", "鱼还不够喵。",
                           "魚還不夠喵。"};
const Texts kNotEnoughPopularity{"인기도가 부족해요.", "The cafe needs more popularity first.", "人気度が足りません。",
                                 "人气还不够。", "人氣還不夠。"};
const Texts kInUse{"사용중", "In use", "使用中", "使用中", "使用中"};
const Texts kReplace{"교체하기", "Replacement", "入れ替える", "更迭", "更迭"};

}  // namespace

QuestStepRow QuestStepOf(const FurnitureSlot* slot, int itemId) {
  // A slot settles the answer alone and the table below is not searched. With firstId 1021, item
  // 1021 gives the slot's tierOneStep and 1022 gives none.
  if (slot) return itemId == slot->firstId ? slot->tierOneStep : kNone;
  for (const IdStep& row : kBookAndRecipeSteps)
    if (row.id == itemId) return row.step;
  return kNone;
}

// Gives the new limit without storing it, and the limit never drops for the values listed here. A
// rule of {25000, false} lifts 10000 to 25000 but leaves 80000 alone, so buying a lower tier later
// costs nothing. A rule of value 0 changes nothing.
std::int32_t RaisedCap(std::int32_t cap, TipCap rule) {
  if (rule.value == 0) return cap;
  // A first tier sets the limit only where none exists: {10000, true} turns 0 into 10000 and
  // leaves any other limit as it is.
  if (rule.onlyFromZero) return cap == 0 ? rule.value : cap;
  return cap < rule.value ? rule.value : cap;
}

// The flag is true for the first tier only; the later tiers may raise a limit that is already set.
// RaisedCap applies the result.
TipCap CounterTipCap(int itemId) {
  switch (itemId) {
    case 2001: return {10000, true};
    case 2002: return {25000, false};
    case 2003: return {50000, false};
    case 2004: return {80000, false};
    default: return {};
  }
}

// Works as CounterTipCap does, with the librarian's own ids and smaller limits.
TipCap LibrarianTipCap(int itemId) {
  switch (itemId) {
    case 6601: return {5000, true};
    case 6602: return {15000, false};
    case 6603: return {35000, false};
    case 6604: return {60000, false};
    default: return {};
  }
}

// Takes the first run that holds the id: 5025 lies in 5024-5025 and gives 1046, the second ramen
// machine. The 0 for an unknown recipe is no kitchen id, and RequirementText answers it with null.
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

// Machines are matched by their distance from the first id, so each needs four consecutive ids.
// 1031 is 1029 + 2 and gives the 3% line. A first tier such as 1029 matches no distance and no row
// below, and gives null.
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
