/*
 * Runs cooking orders and the sink as timed routines that meet in shared flags and counters. A
 * cooking order marks its machine and seat as busy, and the endless routine launched by Start
 * reads those marks every frame to fill the bars. Dirty dishes raise one shared count, a wash
 * lowers it and drops a coin with its pay into the sink box, and a tap on the box hands the sum to
 * the game's money. Which furniture tier is animated or redrawn is mostly found by looking for the
 * active object, so a tier switch takes effect without any extra bookkeeping here.
 */
#include "cafe/KitchenManager.h"

#include <algorithm>
#include <stdexcept>

#include "cafe/cafe_rules.h"
#include "cafe/cafe_tables.h"
#include "frame/GameManager.h"
#include "items/ItemCatalogue.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "missions/quest_steps.h"
#include "platform/engine.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "stories/CatStoryManager.h"
#include "scene/progress.h"

namespace game {

namespace {

// An object without an animator is left alone, so callers need not check for one.
void SetFlag(platform::GameObject o, const char* name, bool on) {
  if (platform::Animator* animator = o.GetAnimator()) animator->SetBool(name, on);
}

void SetFill(platform::GameObject o, float fill) {
  if (platform::Image* image = o.GetImage()) image->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

// The clamp holds a full bar at 1 however many frames still add to it: 0.99 plus 0.02 ends at 1.
void AddFill(platform::GameObject o, float amount) {
  if (platform::Image* image = o.GetImage()) image->fillAmount = std::clamp(image->fillAmount + amount, 0.0f, 1.0f);
}

// Reads the objects themselves, not the saved in-use flags. The result is -1 when no tier is
// active, so callers must test it before indexing.
int FirstShown(const std::vector<platform::GameObject>& tiers) {
  for (size_t t = 0; t < tiers.size(); ++t)
    if (tiers[t].activeSelf()) return static_cast<int>(t);
  return -1;
}

void SetAnimatorOn(platform::GameObject o, bool on) {
  if (platform::Animator* animator = o.GetAnimator()) animator->enabled = on;
}

// The picture entry for a dish count: 0 empty, 1 for 1-3, 2 for 4-6, 3 for 7-9.
int SpriteEntryOf(int dishes) { return dishes <= 0 ? 0 : (dishes - 1) / 3 + 1; }

// The cast drops any fraction. An object without a slider counts as 0, which SinkDishesClear takes
// for an empty sink.
int SliderCount(platform::GameObject slider) {
  const platform::Slider* s = slider.GetSlider();
  return s ? static_cast<int>(s->value()) : 0;
}

void SetSlider(platform::GameObject slider, int count) {
  if (platform::Slider* s = slider.GetSlider()) s->SetValue(static_cast<float>(count));
}

// Local positions of the pick-up label: it rises 40 units, from y 60 to y 100, while the coins
// fly.
constexpr platform::Vec3 kSinkLabelRaised{-400, 100, 0};
constexpr platform::Vec3 kSinkLabelRest{-400, 60, 0};

}  // namespace

KitchenManager::KitchenManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  // The registered names must match the strings passed to StartCoroutine, here and in SwitchTier.
  // MakeCook wraps its order as an object; an argument of another type throws.
  RegisterRoutine("MakeCookCorutine", [this](const platform::RoutineArg& a) {
    const cafe_rules::CookOrder* order = a.AsObject<cafe_rules::CookOrder>();
    if (!order) throw std::invalid_argument("MakeCookCorutine takes a cooking order");
    return MakeCookCorutine(*order);
  });
  RegisterRoutine("SinkClearCorutine", [this](const platform::RoutineArg& a) { return SinkClearCorutine(a.AsInt()); });
  RegisterRoutine("SinkClearItemMoney", [this](const platform::RoutineArg& a) { return SinkClearItemMoney(a.AsInt()); });
  RegisterRoutine("SinkMoneyBoxGetCorutine", [this](const platform::RoutineArg&) { return SinkMoneyBoxGetCorutine(); });
  RegisterRoutine("BuyEffectCorutine", [this](const platform::RoutineArg& a) { return BuyEffectCorutine(a.AsInt()); });
}

void KitchenManager::Start() { makeRecipeCorutine = StartCoroutine(MakeRecipeCorutine()); }

// ---- cooking ----

const std::vector<platform::GameObject>& KitchenManager::MachineTiers(int machine) const {
  // Machine 0 and any number outside 1-6 fall through to the coffee machine.
  switch (machine) {
    case 1: return ramenMachine;
    case 2: return ovenMachine;
    case 3: return popConMachine;
    case 4: return riceCookerMachine;
    case 5: return drinkingMachine;
    case 6: return friedMachine;
    default: return coffeeMachine;
  }
}

void KitchenManager::MakeCook(const cafe_rules::CookOrder& order) {
  StartCoroutine("MakeCookCorutine", platform::RoutineArg::Object(order));
}

// The order is taken by value because the routine outlives the call that started it; a reference
// could dangle by the time the wait ends.
platform::Routine KitchenManager::MakeCookCorutine(cafe_rules::CookOrder order) {
  if (order.seat < 0 || order.seat >= cafe_tables::kSeats) co_return;
  if (order.machine < 0 || order.machine >= static_cast<int>(makeRecipeBool.size())) co_return;
  const size_t seat = static_cast<size_t>(order.seat);
  const size_t m = static_cast<size_t>(order.machine);
  // Flags and times are set before the wait because FillCookingBars reads them on every frame of
  // it. The machine's flag is cleared below, but the seat's stays set, since it also covers a dish
  // waiting to be paid.
  makeRecipeTableBool[seat] = true;
  makeRecipeBool[m] = true;
  makeRecipeTime[m] = order.seconds;
  const std::vector<platform::GameObject>& tiers = MachineTiers(static_cast<int>(m));
  const int shown = FirstShown(tiers);
  if (shown >= 0) SetFlag(tiers[static_cast<size_t>(shown)], "isCook", true);
  const cafe_tables::MarkerPlace place = cafe_tables::CookMarkerPlace(static_cast<int>(m), shown);
  makeSet[m].SetLocalPosition({place.x, place.y, 0});
  makeTableRecipeTime[seat] = order.seconds;
  makeRecipeItemSet[m].SetActive(true);
  if (const ItemVO* recipe = FindItemById(scene().itemManager->recipeItemList, order.recipeId)) {
    const std::string icon = cafe_rules::IconOf(*recipe);
    for (platform::GameObject o : {makeRecipeItemImg[m], makeRecipeItemBackImg[m], bookCafeMakeRecipeItemImg[seat],
                                   bookCafeMakeRecipeItemBackImg[seat]})
      o.SetSprite(icon);
  }

  co_await platform::Wait(order.seconds);

  // The tier may have been switched during the wait, so the one on show is looked up again.
  const int stillShown = FirstShown(tiers);
  if (stillShown >= 0) SetFlag(tiers[static_cast<size_t>(stillShown)], "isCook", false);
  makeRecipeItemSet[m].SetActive(false);
  makeRecipeBool[m] = false;
  // AddFill only adds to what is there, so the bar is emptied for the machine's next order.
  SetFill(makeRecipeItemImg[m], 0);
}

platform::Routine KitchenManager::MakeRecipeCorutine() {
  const platform::Scheduler& clock = services().engine->scheduler;
  while (true) {
    // The elapsed time is read afresh on each pass. The wait below is what gives control back;
    // without it this loop would never end its first frame.
    FillCookingBars(clock.DeltaTime());
    co_await platform::Wait(recipeWait);
  }
}

void KitchenManager::FillCookingBars(float dt) {
  // Most frames nothing cooks: one look over the flags before the bars.
  bool cooking = false;
  for (bool on : makeRecipeBool) cooking = cooking || on;
  for (bool on : makeRecipeTableBool) cooking = cooking || on;
  if (!cooking) return;
  // Each frame adds its share of the cooking time: 0.02 s of a 10 s order adds 0.002, so 500 such
  // frames fill the bar. A time of 0 or less fills it at once instead of dividing by zero.
  for (size_t m = 0; m < makeRecipeBool.size(); ++m)
    if (makeRecipeBool[m]) AddFill(makeRecipeItemImg[m], makeRecipeTime[m] > 0 ? dt / makeRecipeTime[m] : 1.0f);
  for (size_t s = 0; s < makeRecipeTableBool.size(); ++s)
    if (makeRecipeTableBool[s])
      AddFill(bookCafeMakeRecipeItemImg[s], makeTableRecipeTime[s] > 0 ? dt / makeTableRecipeTime[s] : 1.0f);
}

// ---- the sink ----

const std::vector<std::string>& KitchenManager::SinkSprites(int tier) const {
  switch (tier) {
    case 1: return sinkDisheSprite_1;
    case 2: return sinkDisheSprite_2;
    case 3: return sinkDisheSprite_3;
    default: return sinkDisheSprite_0;
  }
}

int KitchenManager::ShownSinkTier() const { return FirstShown(sink); }

void KitchenManager::SinkDishesRefresh() {
  const int t = ShownSinkTier();
  if (t < 0) return;
  SetSlider(sinkDisheSlider[static_cast<size_t>(t)], sinkDishesCnt);
  const std::vector<std::string>& sprites = SinkSprites(t);
  // Five dishes give (5 - 1) / 3 + 1 = entry 2. A picture list too short for the entry leaves the
  // old picture.
  const size_t entry = static_cast<size_t>(SpriteEntryOf(sinkDishesCnt));
  if (entry < sprites.size()) sink[static_cast<size_t>(t)].SetSprite(sprites[entry]);
}

void KitchenManager::SinkDishesFull() {
  const int t = ShownSinkTier();
  if (t < 0) return;
  SetAnimatorOn(sink[static_cast<size_t>(t)], false);
  // Nine dishes is the limit: a tenth leaves count, gauge and picture unchanged.
  if (sinkDishesCnt >= 9) return;
  ++sinkDishesCnt;
  SinkDishesRefresh();
}

void KitchenManager::SinkDishesClear(int position) {
  if (position < 0 || position > 3) return;
  // Tests the gauge of the tapped tier, not the shared count, so a tier whose gauge is empty
  // starts no wash.
  if (SliderCount(sinkDisheSlider[static_cast<size_t>(position)]) == 0) return;
  services().sound->PostEvent("Click");
  StartCoroutine("SinkClearCorutine", position);
  // SinkClearCorutine lowers the count before its wait, so the quest step depends on what the wash
  // leaves, not on the wash having finished.
  if (scene().questManager->nextQuest.questID == quest_steps::kScrubPlate && sinkDishesCnt == 0) {
    scene().questManager->NextQuestIndex();
    scene().questManager->QuestInitialization();
  }
  scene().Report({Happened::SinkTapped});
}

platform::Routine KitchenManager::SinkClearCorutine(int position) {
  // Nothing here checks the position; it must be 0-3, as SinkDishesClear makes sure before
  // starting the routine.
  const size_t p = static_cast<size_t>(position);
  const cafe_tables::WashStep wash = cafe_tables::WashOf(SliderCount(sinkDisheSlider[p]));
  sink[p].SetInteractable(false);
  SetAnimatorOn(sink[p], true);
  SetFlag(sink[p], "isWash", true);
  // Gauge and count drop together before the wait, so a dish that arrives during the wash is added
  // to the lowered count.
  SetSlider(sinkDisheSlider[p], wash.countAfter);
  sinkDishesCnt = wash.countAfter;
  co_await platform::Wait(wash.seconds);

  const std::vector<std::string>& sprites = SinkSprites(position);
  if (static_cast<size_t>(wash.spriteAfter) < sprites.size()) sink[p].SetSprite(sprites[static_cast<size_t>(wash.spriteAfter)]);
  // The pay starts only once the wash time has run: one coin for each wash, however many dishes it
  // took.
  StartCoroutine("SinkClearItemMoney", position);
  sink[p].SetInteractable(true);
  SetFlag(sink[p], "isWash", false);
  SetAnimatorOn(sink[p], false);
  scene().Report({Happened::DishesWashed});
}

platform::Routine KitchenManager::SinkClearItemMoney(int /*position*/) {
  platform::GameObject coin = services().engine->objects.Clone(sinkMoney, sinkMoneyBox);
  coin.SetLocalScale(1.0f);
  // The coin is put at the template's position before it is shown, so it does not appear elsewhere
  // first.
  coin.SetPosition(sinkMoney.position());
  coin.SetActive(true);
  co_await platform::Wait(0.2f);
  // The index reaches 6 after the last of the six slots, so it must wrap before the lookup: the
  // seventh coin lands on slot 0 again.
  if (moneyItemPositionCnt >= 6) moneyItemPositionCnt = 0;
  const cafe_tables::MarkerPlace landing = cafe_tables::kCoinSlots[static_cast<size_t>(moneyItemPositionCnt)];
  services().tweens->DOLocalJump(coin, {landing.x, landing.y, 0}, 150.0f, 1, 0.8f);
  if (moneyItemPositionCnt <= 5) ++moneyItemPositionCnt;
  const std::vector<bool>& owned = scene().itemManager->kitchenItemBuyBool;
  // The pay follows from which of the entries 4 to 7 are owned, not from the tier that was washed.
  sinkBoxMoney += cafe_rules::SinkWashPay({IsOwned(owned, 4), IsOwned(owned, 5), IsOwned(owned, 6), IsOwned(owned, 7)});
}

void KitchenManager::SinkMoneyBoxGet() {
  // While the coins fly a second tap adds nothing.
  if (sinkBoxMoney > 0 && !sinkCollecting) StartCoroutine("SinkMoneyBoxGetCorutine");
}

platform::Routine KitchenManager::SinkMoneyBoxGetCorutine() {
  sinkCollecting = true;
  platform::Tweens& tweens = *services().tweens;
  moneyPlusTxt.SetActive(true);
  tweens.DOLocalMove(moneyPlusTxt, kSinkLabelRaised, 1.0f);
  moneyPlusTxt.SetText("+ " + std::to_string(sinkBoxMoney));
  const platform::Vec3 counter = scene().gameManager->moneyTxt.position();
  // Child 0 of the box is not a coin, so both the flight and the removal below leave it in place.
  for (int i = 1; i < sinkMoneyBox.childCount(); ++i) tweens.DOMove(sinkMoneyBox.GetChild(i), counter, 1.0f);
  co_await platform::Wait(1.0f);

  services().sound->PostEvent("MoneyGet");
  GameManager& game = *scene().gameManager;
  // The sum is read after the wait, so pay that a wash added during the flight is handed over too.
  game.EarnMoney(sinkBoxMoney);
  while (sinkMoneyBox.childCount() > 1) services().engine->objects.Destroy(sinkMoneyBox.GetChild(sinkMoneyBox.childCount() - 1));
  tweens.DOLocalMove(moneyPlusTxt, kSinkLabelRest, 0.1f);
  moneyPlusTxt.SetActive(false);
  // No wait lies between EarnMoney and this reset, so no pay can arrive in between and be lost.
  // Dropping the flag then lets SinkMoneyBoxGet start another pick-up.
  sinkBoxMoney = 0;
  sinkCollecting = false;
}

}  // namespace game
