/*
 * Runs a garden that is first bought as a locked room and then holds seven plants, each bought,
 * watered until ripe, harvested for fruit and left to rest. Start lays out the locked or the
 * opened garden, and SliverVineOpenConFirm turns the first into the second. A tap on a plant
 * stores its index, and the confirming methods act on that stored index. The per-plant lists are
 * the shared state: one endless routine draws gauges from them, another counts the rests down.
 * Tutorial steps are tested along the way, so progress has to be reported before a panel closes.
 */
#include "garret/SilverVineManager.h"

#include <algorithm>
#include <cmath>

#include "cafe/BookCafeManager.h"
#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "garret/garden_tables.h"
#include "items/BagManager.h"
#include "minigames/FlatBirdManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/authored_texts.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "platform/ui_kit.h"
#include "stories/CatStoryManager.h"
#include "scene/progress.h"

namespace game {

using platform::At;

namespace gd = garden_tables;

namespace {
// Seconds between two looks at whether the garden can be opened; the button may lag behind the
// player's money by this much.
constexpr float kOpenPollSeconds = 0.5f;

// Lists loaded from an old or damaged save are brought to seven entries before they are read.
template <class T>
void Seven(std::vector<T>& list, T value) {
  // An empty list stays empty on purpose: later code takes it as not yet set up and fills it with
  // its own starting value. A list of four such as 3, 1, 0, 2 becomes 3, 1, 0, 2, 0, 0, 0. Longer
  // lists are not cut, which is why the loops also stop at kPlants.
  if (!list.empty() && list.size() < SilverVineManager::kPlants) list.resize(SilverVineManager::kPlants, value);
}
}  // namespace

// Prices, popularity limits and watering thresholds come from garden_tables into members, and the
// methods below read most of them from there.
SilverVineManager::SilverVineManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  silverVineOpenMoney = gd::kOpenMoney;
  silverVineOpenPopulty = gd::kOpenPopularity;
  silverVineOpenNeedMoney = gd::kPlantMoney;
  silverVineOpenNeedPopulty = gd::kPlantPopularity;
  silverVineWaterSection = gd::kWaterSection;
}

// Registers the routines that are started by name. Each plant gets its own name, such as
// WateringCorutine_3, so stopping one plant's animation leaves the others running. The index is
// captured by value and the routine argument is ignored, so the number in the name decides the
// plant.
void SilverVineManager::Awake() {
  RegisterRoutine("WorkImgFadeCorutine", [this](const platform::RoutineArg&) { return WorkImgFadeCorutine(); });
  RegisterRoutine("SilverVineFruitRewardMove",
                  [this](const platform::RoutineArg&) { return SilverVineFruitRewardMove(); });
  for (int i = 0; i < kPlants; ++i) {
    const std::string n = std::to_string(i);
    RegisterRoutine("SilverVineBuyCorutine_" + n, [this, i](const platform::RoutineArg&) { return SilverVineBuyCorutine(i); });
    RegisterRoutine("WateringCorutine_" + n, [this, i](const platform::RoutineArg&) { return WateringCorutine(i); });
    RegisterRoutine("SilverVineLevelUpEffectCorutine_" + n,
                    [this, i](const platform::RoutineArg&) { return SilverVineLevelUpEffectCorutine(i); });
  }
}

// Counts the bands reached, so a total that meets the first two bands and no other gives level 2.
// The level depends on the total alone, and one large watering can pass several bands at once.
int SilverVineManager::LevelOf(int waterings) {
  int level = 0;
  for (int band : gd::kLevelBands) level += waterings >= band ? 1 : 0;
  return level;
}

// A plant without an entry in the rest list counts as not resting. A true result therefore means
// the entry exists and can be indexed directly.
bool SilverVineManager::Resting(int i) const { return At(silverVineRestTime, i, 0.0f) > 0; }

// Picks the sprite: 6 while resting or never watered, 5 when ripe, otherwise the level from 0 to
// 4. Rest is tested first so that it wins over whatever the watering lists hold.
int SilverVineManager::PlantImage(int i) const {
  const int water = At(silverVineWater, i, 0);
  if (Resting(i) || water <= 0) return 6;
  if (water >= gd::kRipeWaterings) return 5;
  return std::clamp(At(silverVineWaterLevel, i, 0), 0, 4);
}

// Indexes without a check, so callers must pass a plant from 0 to 6 and an image number from
// PlantImage or the literal 6.
void SilverVineManager::SetPlantImage(int i, int k) {
  silveVineImg[static_cast<size_t>(i)].SetSprite(silverVineSprite[static_cast<size_t>(i)][static_cast<size_t>(k)]);
}

// Returns a reference into the bag, so adding to the result changes the bag's own counter. The
// clamp means an index outside the range lands on the first or last fruit instead of past the
// array.
int& SilverVineManager::Fruits(int colour) {
  BagManager& bag = *scene().bagManager;
  int* fruits[kPlants] = {&bag.silverVineFruit0, &bag.silverVineFruit1, &bag.silverVineFruit2, &bag.silverVineFruit3,
                          &bag.silverVineFruit4, &bag.silverVineFruit5, &bag.silverVineFruit6};
  return *fruits[std::clamp(colour, 0, kPlants - 1)];
}

// ---- Start-up ----

void SilverVineManager::Start() {
  // A short list of free waterings is padded with 0, while an empty one is left for
  // SilverVineWaterUICall, which gives every plant 1.
  for (auto* list : {&silverVineWater, &silverVineWaterLevel, &freeWaterItem}) Seven(*list, 0);
  Seven(silverVineBuyBool, false);
  Seven(silverVineRestTime, 0.0f);
  // Created in both cases but started only for an open garden; the handle lets the start and stop
  // methods control this one routine later.
  silverVineWaterCorutine = CreateRoutine(SilverVineWaterCorutine());
  if (silverVineOpenBool) {
    silverVineBack.SetSprite(sliverVineBackSprite[1]);
    workImg.SetActive(false);
    silverVineGroup.SetActive(true);
    silverVineRoomOpenBtn.SetActive(false);
    silverVineLockInit();
    flatBirdMiniGameBtn.SetActive(true);
    // Time away is taken off before the countdown starts, and only here, so it is deducted once
    // per start.
    SilverVineRestTimeStartCheck();
    StartCoroutine(silverVineWaterCorutine);
    // Marks the countdown as running. A second copy would subtract the frame time twice and make
    // every rest pass at double speed.
    restCountdownStarted_ = true;
    StartCoroutine(SilverVineRestTimeCheckCorutine());
  } else {
    silverVineBack.SetSprite(sliverVineBackSprite[0]);
    workImg.SetActive(true);
    silverVineGroup.SetActive(false);
    flatBirdMiniGameBtn.SetActive(false);
    silverVineOpenMoneyTxt.SetText(platform::FormatN0(silverVineOpenMoney));
    silverVineOpenPopultyTxt.SetText(platform::FormatN0(silverVineOpenPopulty) + "↑");
    // Needed only while the garden is locked, since it does nothing but keep the open button up to
    // date.
    StartCoroutine(SilverVineTutorialCheck());
  }
  SilverVineTutorialGenerate();
  // A tutorial cut short by a restart picks up at its step, in the garden.
  if (TutorialUnderWay()) ResumeTutorial();
  waterItemResourceTxt.SetText(std::to_string(waterItem));
  StartCoroutine(LanguageWatchCorutine());
}

// Changes the count and its label together, so the new number shows even when the gauge routine,
// which also writes that label, is not running.
void SilverVineManager::AddWater(int cans) {
  waterItem += cans;
  waterItemResourceTxt.SetText(std::to_string(waterItem));
}

// A change of language in the options rewrites the fixed labels.
platform::Routine SilverVineManager::LanguageWatchCorutine() {
  int shown = services().localization->CurrentIndex();
  while (true) {
    co_await platform::Wait(0.5f);
    const int now = services().localization->CurrentIndex();
    if (now == shown) continue;
    // Remembered even if Write ignores the index, so an unsupported language is tried once and not
    // at each poll.
    shown = now;
    languageTexts.Write(now);
  }
}

// Fills the price labels and brings plants and lock panels in line with the purchases. Called both
// by Start for an open garden and by the opening itself, so it has to work with loaded lists and
// with empty ones.
void SilverVineManager::silverVineLockInit() {
  for (int i = 0; i < kPlants; ++i) {
    lockSilverVineMoneyTxt[static_cast<size_t>(i)].SetText(platform::FormatN0(silverVineOpenNeedMoney[static_cast<size_t>(i)]));
    lockSilverVinePopultyTxt[static_cast<size_t>(i)].SetText(platform::FormatN0(silverVineOpenNeedPopulty[static_cast<size_t>(i)]));
  }
  // Bounded by the purchase list: while that is empty, before the first purchase, no panel is
  // switched and the scene's own state stays.
  for (size_t i = 0; i < silverVineBuyBool.size() && i < kPlants; ++i) {
    needSilveVineSet[i].SetActive(!silverVineBuyBool[i]);
    silveVine[i].SetActive(silverVineBuyBool[i]);
  }
  // SilverVineWater refuses to pour while this list has fewer than seven entries, and the gauge
  // routine loops over its size, so it must be filled before the garden is used.
  if (silverVineWater.empty()) silverVineWater.assign(kPlants, 0);
  if (silverVineRestTime.empty()) silverVineRestTime.assign(kPlants, 0.0f);
  if (silverVineWaterLevel.empty()) silverVineWaterLevel.assign(kPlants, 0);
  for (int i = 0; i < kPlants; ++i) {
    if (At(silverVineBuyBool, i, false)) SetPlantImage(i, PlantImage(i));
  }
}

// True while the garden's own tour or a lesson of the comic room, the cafe or the cat stories is
// marked as active; the open button then stays disabled so that two do not overlap.
bool SilverVineManager::HoldsOffOpening() const {
  const SceneContext& s = scene();
  return silverVineTutorialBool || s.comicBookManager->comicbookQuestTutoBool || s.bookCafeManager->firstCatVisitBool ||
         s.catStoryManager->catQuestBool;
}

platform::Routine SilverVineManager::SilverVineTutorialCheck() {
  while (true) {
    const GameManager& gm = *scene().gameManager;
    // All conditions are evaluated afresh on each pass, so the button also goes dead again if
    // money is spent or a lesson begins.
    silverVineRoomOpenBtn.SetInteractable(!silverVineOpenBool && gm.Popularity() >= silverVineOpenPopulty &&
                                          !HoldsOffOpening() && gm.Money() >= silverVineOpenMoney);
    co_await platform::Wait(kOpenPollSeconds);
  }
}

// ---- Opening ----

void SilverVineManager::SliverVineOpenRoomOpenUICall() {
  services().sound->PostEvent("Click");
  silverVineOpenSetMoneyTxt.SetText(platform::FormatN0(silverVineOpenMoney));
  silverVineOpenSet.SetActive(true);
  silverVineOpenSetFadeBlack.SetActive(true);
}

void SilverVineManager::SliverVineOpenRoomOpenUIExit() {
  silverVineOpenSet.SetActive(false);
  silverVineOpenSetFadeBlack.SetActive(false);
}

// The opened flag is tested before SpendMoney, so a second confirmation returns without charging
// again. After payment the lists are prepared first, then the flag is set and the routines are
// started.
void SilverVineManager::SliverVineOpenConFirm() {
  // The price shown is the price checked and paid, in one step.
  if (silverVineOpenBool || !scene().gameManager->SpendMoney(silverVineOpenMoney)) return;
  silverVineLockInit();
  flatBirdMiniGameBtn.SetInteractable(true);
  flatBirdMiniGameBtn.SetActive(true);
  silverVineRoomOpenBtn.SetActive(false);
  silverVineOpenBool = true;
  // The tour starts with the opening (its first line comes after the curtain): marked now, it survives a
  // restart before that line.
  if (silverVineTutorialTalkIndex == 0 && !silverVineTutorialCompleteBool) silverVineTutorialBool = true;
  scene().flatBirdManager->FlatBirdGameStartInIt();  // the submarine game opens with the garden
  // Starts the routine held since Start, which begins drawing the gauges from the lists that
  // silverVineLockInit has just filled.
  SilverVineWaterCorutineStart();
  SliverVineOpenRoomOpenUIExit();
  // The countdown loops forever, so it is started only if it is not already running.
  if (!restCountdownStarted_) {
    restCountdownStarted_ = true;
    StartCoroutine(SilverVineRestTimeCheckCorutine());
  }
  StartCoroutine("WorkImgFadeCorutine");
}

// Fades the cover for 1.5 seconds and swaps in the garden behind it. On a first opening the
// mini-game button is disabled, so the tour cannot be bypassed during the fade.
platform::Routine SilverVineManager::WorkImgFadeCorutine() {
  services().tweens->DOFade(workImg, 0.0f, 1.5f);
  const bool firstTime = silverVineTutorialTalkIndex == 0 && !silverVineTutorialCompleteBool;
  if (firstTime) flatBirdMiniGameBtn.SetInteractable(false);
  co_await platform::Wait(1.5f);
  // Tested again rather than reusing firstTime, because the tutorial's state can change during the
  // wait.
  if (silverVineTutorialTalkIndex == 0 && !silverVineTutorialCompleteBool) QuestProgress();
  silverVineBack.SetSprite(sliverVineBackSprite[1]);
  workImg.SetActive(false);
  silverVineGroup.SetActive(true);
  co_await platform::Wait(0.2f);
}

// ---- Plants ----

void SilverVineManager::SilverVineBuyUICall(int index) {
  services().sound->PostEvent("Click");
  if (index < 0 || index >= kPlants) return;
  if (index == 0 && silverVineTutorialTalkIndex == 5 && !silverVineTutorialCompleteBool) QuestProgress();
  // SilverVineBuyConFirm buys the plant stored here, so it has to be set before the panel can be
  // confirmed.
  silverVineSelect = index;
  const GameManager& gm = *scene().gameManager;
  const size_t i = static_cast<size_t>(index);
  // Money and popularity must both suffice for the button to look live; the purchase tests them
  // again, as either can change while the panel is open.
  platform::ui::ShowLive(silverVineBuyBtn,
                         gm.Money() >= silverVineOpenNeedMoney[i] && gm.Popularity() >= silverVineOpenNeedPopulty[i]);
  const int language = services().localization->CurrentIndex();
  if (language >= 0) {
    // Plants are counted from 0 in the lists and from 1 in the question, so index 0 is asked about
    // as plant 1.
    silverVineBuyDescTxt.SetText(gd::BuyQuestion(language, index + 1));
    silverVineBuyMoneyTxt.SetText(platform::FormatN0(silverVineOpenNeedMoney[i]) + gd::kBuySuffix[static_cast<size_t>(language)]);
  }
  silverVineLockOpenSet.SetActive(true);
  silverVineLockOpenSetFadeBlack.SetActive(true);
}

void SilverVineManager::SilverVineBuyUIExit() {
  silverVineLockOpenSet.SetActive(false);
  silverVineLockOpenSetFadeBlack.SetActive(false);
  // Closed by its X (or the back key) while the lesson waits for the purchase: back to the plant's button.
  if (silverVineTutorialTalkIndex == 6 && !silverVineTutorialCompleteBool) StepBackTo(4);
}

// Buys the plant chosen in SilverVineBuyUICall. SpendMoney stands last in the condition because it
// takes the money: an owned plant or too little popularity ends the test before anything is paid.
void SilverVineManager::SilverVineBuyConFirm() {
  services().sound->PostEvent("Click");
  const int index = silverVineSelect;
  const size_t i = static_cast<size_t>(std::clamp(index, 0, kPlants - 1));
  GameManager& gm = *scene().gameManager;
  // Checked where it is paid: a plant already bought, or money spent meanwhile, buys nothing.
  if (At(silverVineBuyBool, index, false) || gm.Popularity() < silverVineOpenNeedPopulty[i] ||
      !gm.SpendMoney(silverVineOpenNeedMoney[i])) {
    SilverVineBuyUIExit();
    return;
  }
  // Reported before the panel closes, because SilverVineBuyUIExit treats step 6 as an abandoned
  // purchase and steps the lesson back to 4.
  if (silverVineTutorialTalkIndex == 6 && !silverVineTutorialCompleteBool) QuestProgress();
  // The first purchase creates the list; without it the write to entry i below would be out of
  // range.
  if (silverVineBuyBool.empty()) silverVineBuyBool.assign(kPlants, false);
  StartCoroutine("SilverVineBuyCorutine_" + std::to_string(i));
  silverVineBuyBool[i] = true;
  SilverVineBuyUIExit();
}

// Fades the lock panel's first child for a second and only then swaps the panel for the plant. The
// purchase itself is already recorded by the caller, so this is display only.
platform::Routine SilverVineManager::SilverVineBuyCorutine(int plant) {
  const size_t i = static_cast<size_t>(plant);
  services().tweens->DOFade(needSilveVineSet[i].GetChild(0), 0.0f, 1.0f);
  co_await platform::Wait(1.0f);
  needSilveVineSet[i].SetActive(false);
  silveVine[i].SetActive(true);
  SetPlantImage(plant, PlantImage(plant));
  co_await platform::Wait(0.1f);
}

void SilverVineManager::FlatBirdGameArbeitWakeUpUICall() {
  services().sound->PostEvent("Click");
  // At step 13 the tap goes straight to the game, skipping the panel in between.
  if (silverVineTutorialTalkIndex == 13 && !silverVineTutorialCompleteBool) {
    scene().flatBirdManager->FlatBirdGameUICall();
    return;
  }
  arbeitWakeUpSet.SetActive(true);
  arbeitWakeUpSetFadeBlack.SetActive(true);
}

void SilverVineManager::FlatBirdGameArbeitWakeUpUIExit() {
  services().sound->PostEvent("Click");
  arbeitWakeUpSet.SetActive(false);
  arbeitWakeUpSetFadeBlack.SetActive(false);
}

// ---- Watering ----

void SilverVineManager::SilverVineWaterUICall(int index) {
  // One tap leads to one of three panels: rest time for a resting plant, harvest for a ripe one,
  // watering for the others. A harvested plant has 0 waterings, so without the rest test it would
  // be offered water again.
  services().sound->PostEvent("Click");
  if (index < 0 || index >= kPlants) return;
  if (silverVineTutorialTalkIndex == 9 && !silverVineTutorialCompleteBool) QuestProgress();
  silverVineFruitSelect = index;
  if (Resting(index)) {
    SilverVineRestTimeSetUICall();
    return;
  }
  if (At(silverVineWater, index, 0) >= silverVineWaterSection[4]) {
    SilverVineGetUICall();
    return;
  }
  // Each visit starts from 0 cans, so a number chosen for another plant is not carried over. Minus
  // and the watering button start disabled to match.
  waterPlusMinusCnt = 0;
  if (freeWaterItem.empty()) freeWaterItem.assign(kPlants, 1);
  const int free = At(freeWaterItem, index, 0);
  silverVineWaterFreeBtn.SetInteractable(free > 0);
  waterPlusMinusBtn[0].SetInteractable(waterItem > 0);
  waterPlusMinusBtn[1].SetInteractable(false);
  silverVineWaterBtn.SetInteractable(false);
  const int language = services().localization->CurrentIndex();
  if (language >= 0) {
    silverVineWaterFreeBtnTxt.SetText(gd::kFreeWaterPrefix[static_cast<size_t>(language)] + std::to_string(free) + " / 1 )");
  }
  waterPlusMinusCntTxt.SetText(std::to_string(waterPlusMinusCnt) + " / " + std::to_string(waterItem));
  silverVineWaterSet.SetActive(true);
  silverVineWaterFadeBlackSet.SetActive(true);
}

void SilverVineManager::SilverVineWaterUIExit() {
  silverVineWaterSet.SetActive(false);
  silverVineWaterFadeBlackSet.SetActive(false);
  // Closed without watering while the lesson waits for it: back to the plant.
  if (silverVineTutorialTalkIndex == 10 && !silverVineTutorialCompleteBool) StepBackTo(8);
}

// Index 0 adds a can, any other index takes one away, never below 0. The upper limit is kept by
// disabling the plus button: with 3 cans it stays live at 1 and 2 and goes dead at 3.
void SilverVineManager::WaterPlusMinus(int index) {
  services().sound->PostEvent("Click");
  if (index == 0) {
    ++waterPlusMinusCnt;
  } else if (waterPlusMinusCnt > 0) {
    --waterPlusMinusCnt;
  }
  if (waterPlusMinusCnt < waterItem) {
    waterPlusMinusBtn[0].SetInteractable(true);
    waterPlusMinusBtn[1].SetInteractable(true);
  } else {
    waterPlusMinusBtn[0].SetInteractable(false);
  }
  if (waterPlusMinusCnt == 0) waterPlusMinusBtn[1].SetInteractable(false);
  silverVineWaterBtn.SetInteractable(waterPlusMinusCnt >= 1);
  // Stops the choice at what the plant still needs. A plant two waterings short of ripe disables
  // plus at 2, even if more cans are left.
  if (At(silverVineWater, silverVineFruitSelect, 0) + waterPlusMinusCnt == silverVineWaterSection[4]) {
    waterPlusMinusBtn[0].SetInteractable(false);
  }
  waterPlusMinusCntTxt.SetText(std::to_string(waterPlusMinusCnt) + " / " + std::to_string(waterItem));
}

// Pours either the one free watering or the chosen number of cans on the selected plant. The
// guards come first, so a refused call changes no count and plays no sound.
void SilverVineManager::SilverVineWater(const std::string& kind) {
  const int i = silverVineFruitSelect;
  if (i < 0 || i >= kPlants || silverVineWater.size() < kPlants || Resting(i)) return;
  const size_t p = static_cast<size_t>(i);
  // What is poured is checked where it is spent: no free water left, or fewer cans than chosen, pours nothing.
  const bool free = kind == "free";
  if (free ? At(freeWaterItem, i, 0) <= 0 : (waterPlusMinusCnt <= 0 || waterPlusMinusCnt > waterItem)) return;
  services().sound->PostEvent("WaterGift");
  // As with the purchase, progress precedes SilverVineWaterUIExit, which at step 10 would take the
  // closing as giving up and step back to 8.
  if (silverVineTutorialTalkIndex == 10 && !silverVineTutorialCompleteBool) QuestProgress();
  int amount = 1;
  if (free) {
    --freeWaterItem[p];
  } else {
    amount = waterPlusMinusCnt;
    waterItem -= amount;
  }
  scene().Report({Happened::GardenWatered, kAnyOne, kAnyOne, amount});
  if (silverVineWater[p] < silverVineWaterSection[4]) {
    silverVineWater[p] += amount;
    const int level = std::clamp(silverVineWaterLevel[p], 0, 4);
    // The entry at the current level is the total that ends it. Once reached, LevelOf recounts
    // from the total, so pouring several cans can skip levels with a single effect.
    if (silverVineWater[p] >= silverVineWaterSection[static_cast<size_t>(level)] && level <= 3) {
      silverVineWaterLevel[p] = LevelOf(silverVineWater[p]);
      const std::string effect = "SilverVineLevelUpEffectCorutine_" + std::to_string(i);
      // A run still in progress is stopped first, so two quick waterings do not leave an older
      // routine hiding the effect in the middle of the newer one.
      StopCoroutine(effect);
      StartCoroutine(effect, i);
    }
    SetPlantImage(i, PlantImage(i));
    const std::string watering = "WateringCorutine_" + std::to_string(i);
    StopCoroutine(watering);
    StartCoroutine(watering, i);
  }
  SilverVineWaterUIExit();
}

// Shows the watering animation for two seconds. The animator is fetched again after the wait and
// tested for null each time, so an object without one is simply shown and hidden.
platform::Routine SilverVineManager::WateringCorutine(int plant) {
  platform::GameObject o = watringAnimator[static_cast<size_t>(plant)];
  o.SetActive(true);
  if (platform::Animator* a = o.GetAnimator()) a->SetBool("Water Bool", true);
  co_await platform::Wait(2.0f);
  if (platform::Animator* a = o.GetAnimator()) a->SetBool("Water Bool", false);
  o.SetActive(false);
  co_await platform::Wait(0.1f);
}

platform::Routine SilverVineManager::SilverVineLevelUpEffectCorutine(int plant) {
  platform::GameObject o = silverVineLevelUpEffect[static_cast<size_t>(plant)];
  o.SetActive(true);
  co_await platform::Wait(0.5f);
  if (platform::Animator* a = o.GetAnimator()) a->SetBool("isEffect", true);
  co_await platform::Wait(0.8f);
  if (platform::Animator* a = o.GetAnimator()) a->SetBool("isEffect", false);
  o.SetActive(false);
  co_await platform::Wait(0.1f);
}

// Stop and start work on the handle created in Start; before that it is not valid and both calls
// do nothing.
void SilverVineManager::SilverVineWaterCorutineStop() {
  if (silverVineWaterCorutine.Valid()) StopCoroutine(silverVineWaterCorutine);
}

void SilverVineManager::SilverVineWaterCorutineStart() {
  if (silverVineWaterCorutine.Valid()) StartCoroutine(silverVineWaterCorutine);
}

// (Asked for every plant every frame: kept in line with the pass.)
inline SilverVineManager::GaugeWidgets& SilverVineManager::Gauge(size_t plant) {
  // Keeps the slider and text pointers between frames. They are looked up again until both objects
  // are valid, and whenever either stops being valid, so a stale pointer is not handed out.
  GaugeWidgets& w = gaugeWidgets_[plant];
  const platform::GameObject& slider = silverVineSlider[plant];
  const platform::GameObject& label = silverVineSliderTxt[plant];
  if (!w.known || !slider.IsValid() || !label.IsValid()) [[unlikely]] {
    w.slider = slider.GetSlider();
    w.text = label.GetText();
    w.known = slider.IsValid() && label.IsValid();
  }
  return w;
}

namespace {
// A gauge set to (max, value): nothing to do when it already shows them (both sets would leave it as it is).
void SetGauge(platform::Slider* gauge, float max, float value) {
  if (!gauge || (gauge->maxValue() == max && gauge->value() == value)) return;
  gauge->SetMaxValue(max);
  gauge->SetValue(value);
}
}  // namespace

// Redraws every gauge once a frame: waterings against the current level's threshold, or the time
// left while resting.
platform::Routine SilverVineManager::SilverVineWaterCorutine() {
  while (true) {
    for (size_t i = 0; i < silverVineWater.size() && i < kPlants; ++i) {
      GaugeWidgets& gauge = Gauge(i);
      const int plant = static_cast<int>(i);
      if (!Resting(plant)) {
        const int max = silverVineWaterSection[static_cast<size_t>(std::clamp(At(silverVineWaterLevel, plant, 0), 0, 4))];
        const int water = silverVineWater[i];
        SetGauge(gauge.slider, static_cast<float>(max), static_cast<float>(water));
        // The leading 0 here and 1 for a rest keep the two kinds of text apart, so equal numbers
        // behind them cannot be mistaken for an unchanged label.
        gaugeTexts_[i].Write(gauge.text, {0, water, max},
                             [&] { return std::to_string(water) + " / " + std::to_string(max); });
      } else {
        const float rest = silverVineRestTime[i];
        SetGauge(gauge.slider, kRestSeconds, rest);
        const int language = services().localization->CurrentIndex();
        if (language >= 0) {  // no language, no text: the label keeps what it shows
          // Rounded as in RestText, so the number compared changes exactly when the seconds shown
          // do. The language is part of the comparison too, and a switch rewrites the text at
          // once.
          const int64_t seconds = static_cast<int64_t>(platform::RoundHalfEven(static_cast<double>(rest)));
          gaugeTexts_[i].Write(gauge.text, {1, language, seconds}, [&] { return RestText(rest); });
          if (silverVineRestTimeSet.activeSelf()) {
            // The open panel follows the selected plant, not the plant of this loop step.
            const std::string shown = RestText(At(silverVineRestTime, silverVineFruitSelect, 0.0f));
            silverVineRestTimeTxt.SetText(shown);
          }
        }
      }
    }
    // The cans' count, once a pass (nothing in the pass changes it).
    if (!silverVineWater.empty()) cansText_.Write(waterItemResourceTxt, waterItem, [&] { return std::to_string(waterItem); });
    co_await platform::Wait(0);
  }
}

// ---- Harvest and rest ----

void SilverVineManager::SilverVineGetUICall() {
  silverVineGet.SetActive(true);
  silverVineGetFadeBlack.SetActive(true);
  silverVineFruitGetImg.SetActive(true);
  // The fruit's picture goes by the plant's index, the same index that picks the bag counter in
  // SilverVineFruitGet.
  silverVineFruitGetImg.SetSprite(silverVineFruitSprite[static_cast<size_t>(std::clamp(silverVineFruitSelect, 0, kPlants - 1))]);
}

void SilverVineManager::SilverVineFruitGet(bool adBool) {
  const int i = silverVineFruitSelect;
  if (i < 0 || i >= kPlants) return;
  // One ripe plant, one harvest: a late advert reward or a second tap finds it harvested and adds nothing.
  if (At(silverVineWater, i, 0) < silverVineWaterSection[4] || Resting(i)) return;
  const size_t p = static_cast<size_t>(i);
  // Disabled until SilverVineGetUIExit enables them again at the end of the fruit's flight.
  for (auto& button : silverVineFruitGetBtn) button.SetInteractable(false);
  // A harvest gives one fruit, or two when adBool is set.
  Fruits(i) += adBool ? 2 : 1;
  StartCoroutine("SilverVineFruitRewardMove");
  if (platform::Slider* gauge = silverVineSlider[p].GetSlider()) {
    gauge->SetMaxValue(0);
    gauge->SetValue(0);
  }
  silverVineSliderTxt[p].SetText("0 / 0");
  // The level has to be 0 during a rest: SilverVineRestTimeCheckCorutine ends the rest of any
  // plant whose level is not 0.
  silverVineWaterLevel[p] = 0;
  silverVineWater[p] = 0;
  if (silverVineRestTime.empty()) silverVineRestTime.assign(kPlants, 0.0f);
  silverVineRestTime[p] = kRestSeconds;
  SetPlantImage(i, 6);
}

// Moves the fruit to the bag in one second, then marks the bag and closes the panel. The fruit is
// already counted by then, so this routine only shows the gain.
platform::Routine SilverVineManager::SilverVineFruitRewardMove() {
  services().tweens->DOMove(silverVineFruitGetImg, scene().bagManager->bagPosition.position(), 1.0f);
  co_await platform::Wait(1.0f);
  scene().bagManager->bagPlusExImg.SetActive(true);
  silverVineFruitGetImg.SetActive(false);
  services().sound->PostEvent("MoneyGet");
  SilverVineGetUIExit();
  co_await platform::Wait(0.1f);
  // Puts the hidden picture back to its place in the panel, so the next harvest does not start at
  // the bag.
  services().tweens->DOLocalMove(silverVineFruitGetImg, {0, -10, 0}, 0.1f);
  co_await platform::Wait(0.1f);
}

void SilverVineManager::SilverVineGetUIExit() {
  for (auto& button : silverVineFruitGetBtn) button.SetInteractable(true);
  silverVineGet.SetActive(false);
  silverVineGetFadeBlack.SetActive(false);
}

// Sets the text before showing the panel; afterwards SilverVineWaterCorutine keeps it current.
void SilverVineManager::SilverVineRestTimeSetUICall() {
  silverVineRestTimeTxt.SetText(RestText(At(silverVineRestTime, silverVineFruitSelect, 0.0f)));
  silverVineRestTimeSet.SetActive(true);
  silverVineRestTimeFadeBlackSet.SetActive(true);
}

void SilverVineManager::SilverVineRestTimeSetUIExit() {
  silverVineRestTimeSet.SetActive(false);
  silverVineRestTimeFadeBlackSet.SetActive(false);
}

// Counts down the rests of bought plants by the frame time and shows a bubble over each one still
// resting.
platform::Routine SilverVineManager::SilverVineRestTimeCheckCorutine() {
  while (true) {
    const float dt = services().engine->scheduler.DeltaTime();
    for (size_t i = 0; i < silverVineBuyBool.size() && i < silverVineRestTime.size() && i < kPlants; ++i) {
      if (!silverVineBuyBool[i]) continue;
      float& rest = silverVineRestTime[i];
      const int level = At(silverVineWaterLevel, static_cast<int>(i), 0);
      if (rest > 0 && level != 0) {
        rest = 0;
        restTimeBubbleImg[i].SetActive(false);
      } else if (rest > 0) {
        // This may dip just below 0: 0.01 left minus a frame of 0.016 gives -0.006. Resting is
        // false from then on, and the next pass sets 0 and hides the bubble.
        rest -= dt;
        restTimeBubbleImg[i].SetActive(true);
      } else {
        rest = 0;
        restTimeBubbleImg[i].SetActive(false);
      }
    }
    co_await platform::Wait(0);
  }
}

// A rest never runs backwards: the time left is the rest less the time away, at least 0.
void SilverVineManager::SilverVineRestTimeStartCheck() {
  // A negative time away, as after the clock was set back, counts as 0 and so cannot lengthen a
  // rest.
  const float away = static_cast<float>(std::max(scene().gameManager->timeAfterLastPlay(), 0));
  for (size_t i = 0; i < silverVineBuyBool.size() && i < silverVineRestTime.size() && i < kPlants; ++i) {
    if (!silverVineBuyBool[i]) continue;
    float& rest = silverVineRestTime[i];
    // With 600 seconds left, 200 away leave 400, and 700 away leave 0.
    rest = rest - away <= 0 ? 0.0f : rest - away;
    restTimeBubbleImg[i].SetActive(false);
    // A loaded value longer than a full rest is dropped to 0, so the plant is free at once instead
    // of being locked for an impossible time.
    if (rest < 0 || rest > kRestSeconds) rest = 0;
  }
}

// Builds the time label and also overwrites the members hours, minute and second on each call. 125
// seconds give 2 minutes 5 seconds; 3725 give 1 hour 2 minutes, with the seconds left out. Without
// a language the result is empty.
std::string SilverVineManager::RestText(float rest) {
  const int language = services().localization->CurrentIndex();
  if (language < 0) return {};
  const size_t l = static_cast<size_t>(language);
  // Rounding comes before the split, so 59.5 becomes 60 and reads as 1 minute 0 seconds, not as 60
  // seconds.
  const int64_t r = static_cast<int64_t>(platform::RoundHalfEven(static_cast<double>(rest)));
  hours = static_cast<int>(r / 3600);
  minute = static_cast<int>((r % 3600) / 60);
  second = static_cast<int>((r % 3600) % 60);
  const gd::RestWords& w = gd::kRest;
  if (hours < 1) {
    return w.prefix[l] + std::to_string(minute) + w.minuteBeforeSeconds[l] + std::to_string(second) + w.second[l];
  }
  return w.prefix[l] + std::to_string(hours) + w.hour[l] + std::to_string(minute) + w.minuteAfterHours[l];
}

}  // namespace game
