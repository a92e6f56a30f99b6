/*
 * Runs the player's bag: the item grid, the description pane, the use of catnip, boosters and
 * nutrient, and the lesson that teaches catnip. A tap on an item stores its kind in
 * selectItemIndex, and BagItemUse later branches on that value. The lesson is a table of steps
 * driven by QuestProgress, with its position in the key-value store. The window methods compare
 * that stored index with the step they belong to and call QuestProgress when it matches.
 * PointTheWayOn then aims the pointing hand at whatever window is open, so it runs after the
 * windows have changed.
 */
#include "items/BagManager.h"

#include <algorithm>

#include "cafe/BookCafeManager.h"
#include "catalogue/GuestCatManager.h"
#include "frame/DataManager.h"
#include "frame/TalkManager.h"
#include "garret/SilverVineManager.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/kv_store.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "stories/CatStoryManager.h"

namespace game {

using bag_tables::UseButton;

namespace {

// How many arrivals one catnip lure lasts; CatNipUse hands it to the cafe and shows it as the
// starting count.
constexpr int kCatNipArrivals = 6;
constexpr int kStoryCatCount = 32;
// The seven garret indices, 16 to 22, taken from these 39 leave the 32 of kStoryCatCount.
constexpr int kGuestCatCount = 39;
// Guest cat indices of the garret cats; they have no story-cat index and are never lured.
constexpr int kFirstGarretCat = 16;
constexpr int kLastGarretCat = 22;
// The tutorial lures Hatu.
constexpr int kHatu = 5;
// Steps run from 0 to 13, so a stored index of 14 means the lesson is finished.
constexpr int kTutorialSteps = 14;

constexpr platform::Color kBlack{0, 0, 0, 1};
constexpr platform::Color kWhite{1, 1, 1, 1};

bool IsGarretCat(int guestCatIndex) { return guestCatIndex >= kFirstGarretCat && guestCatIndex <= kLastGarretCat; }

// Turns on one of the three look flags and clears the other two. A look outside 0 to 2 clears all
// three.
void SetBoosterLook(platform::GameObject animatorObject, int look) {
  if (platform::Animator* animator = animatorObject.GetAnimator()) {
    for (int i = 0; i < 3; ++i) animator->SetBool("isBooster_" + std::to_string(i), i == look);
  }
}

}  // namespace

// Routines are started and stopped by these strings, so the spelling here must match the
// StartCoroutine, StopCoroutine and InvokeRepeating calls exactly.
BagManager::BagManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  RegisterRoutine("ItemUseEffectCorutine",
                  [this](const platform::RoutineArg& a) { return ItemUseEffectCorutine(a.AsInt()); });
  RegisterRoutine("CatNipUseCheckCorutine", [this](const platform::RoutineArg&) { return CatNipUseCheckCorutine(); });
  RegisterRoutine("CatNipTutoRewardMove", [this](const platform::RoutineArg&) { return CatNipTutoRewardMove(); });
  RegisterMethod("CatNipTuToBtnCheck", [this] { CatNipTuToBtnCheck(); });
}

void BagManager::Awake() { itemDescTexts = bag_tables::LoadDescriptions(); }

// The start button depends on state held by other managers, so it is checked again at intervals
// instead of being told of a change.
void BagManager::Start() { InvokeRepeating("CatNipTuToBtnCheck", 0.0f, 1.0f); }

const std::string& BagManager::Language() const { return services().localization->CurrentLanguage(); }

void BagManager::Click() const { services().sound->PostEvent("Click"); }

// Reads the store each time, with no copy in a field, so a step written by one method is seen at
// once by the next. A game without the key starts at step 0.
int BagManager::CatNipTutoTalkIndex() const { return services().store->GetInt("CatNipTutoTalkIndex", 0); }

void BagManager::SetCatNipTutoTalkIndex(int value) { services().store->SetInt("CatNipTutoTalkIndex", value); }

// Gives a pointer to the live counter, so UseBooster can spend an item through it. A kind without
// a counter gives nullptr, which the bag window treats as nothing to show.
int* BagManager::CountOfKind(int kind) {
  using namespace bag_tables;
  switch (kind) {
    case kCatNip: return &catNip;
    case kSandWatch5Min: return &sandWatch5Min;
    case kSandWatch10Min: return &sandWatch10Min;
    case kSandWatch30Min: return &sandWatch30Min;
    case kSandWatch1Hour: return &sandWatch1Hour;
    case kVitaNang: return &vitaNang;
    case kCookBooster10: return &cookBooster10Cnt;
    case kCookBooster20: return &cookBooster20Cnt;
    case kCookBooster40: return &cookBooster40Cnt;
    case kCookBooster60: return &cookBooster60Cnt;
    case kGroupRoomTicket: return &groupRoomTicketResale;
    case kSilverVineFruit0: return &silverVineFruit0;
    case kSilverVineFruit0 + 1: return &silverVineFruit1;
    case kSilverVineFruit0 + 2: return &silverVineFruit2;
    case kSilverVineFruit0 + 3: return &silverVineFruit3;
    case kSilverVineFruit0 + 4: return &silverVineFruit4;
    case kSilverVineFruit0 + 5: return &silverVineFruit5;
    case kSilverVineFruit0 + 6: return &silverVineFruit6;
    case kSilverVineWaterPlus: return &silverVineWaterPlus;
    default: return nullptr;
  }
}

// ---- the bag window ----

void BagManager::BagSetUICall() {
  Click();
  // Opening the bag is what index 9 waits for. QuestProgress runs step 9 and stores 10, and
  // PointTheWayOn at the end aims again once the window is active.
  if (CatNipTutoTalkIndex() == 9) QuestProgress();
  BagSetUiInit();
  bagSet.SetActive(true);
  scene().fadeBlack.SetActive(true);
  scene().bagManager->bagPlusExImg.SetActive(false);
  bagDescPopup.SetActive(false);
  for (platform::GameObject& highlight : itemSelectBackImg) highlight.SetActive(false);
  PointTheWayOn();
}

// Hides all slots and then shows those with a positive count. A slot's place in the grid is not
// its kind: GridSlots translates from one to the other.
void BagManager::BagSetUiInit() {
  for (platform::GameObject& slot : items) slot.SetActive(false);
  const auto slots = bag_tables::GridSlots();
  bool empty = true;
  for (size_t i = 0; i < slots.size() && i < items.size(); ++i) {
    const int* count = CountOfKind(slots[i].kind);
    if (count && *count > 0) {
      items[i].SetActive(true);
      empty = false;
    }
  }
  // An empty bag says so rather than showing a bare panel.
  bagEmptyTxt.SetActive(empty);
  // LanguageIndex is negative for a language outside the five, and the text is then left as it is.
  const int language = platform::LanguageIndex(Language());
  if (empty && language >= 0) bagEmptyTxt.SetText(bag_tables::kEmptyBagLine[static_cast<size_t>(language)]);
}

void BagManager::BagSetUIExit() {
  bagSet.SetActive(false);
  scene().fadeBlack.SetActive(false);
  PointTheWayOn();
}

// Here itemIndex is an item kind, not a grid position; the highlights and the descriptions are
// indexed by kind too. A kind without a counter is ignored before anything changes.
void BagManager::BagSetUIDescCall(int itemIndex) {
  int* count = CountOfKind(itemIndex);
  if (!count) return;
  Click();
  for (platform::GameObject& highlight : itemSelectBackImg) highlight.SetActive(false);
  if (platform::GameObject* highlight = platform::ItemAt(itemSelectBackImg, itemIndex)) highlight->SetActive(true);
  // Index 10 waits for this tap. QuestProgress points at the use button and stores 11, the value
  // BagItemUse looks for.
  if (CatNipTutoTalkIndex() == 10) QuestProgress();
  selectItemIndex = itemIndex;

  // A language outside the five leaves the texts as they were.
  const int language = platform::LanguageIndex(Language());
  if (language >= 0) {
    if (const bag_tables::Five* desc = platform::ItemAt(itemDescTexts, itemIndex)) itemDescTxt.SetText((*desc)[static_cast<size_t>(language)]);
    itemCntTxt.SetText(bag_tables::kCountLabel[static_cast<size_t>(language)] + std::to_string(*count));
  }
  switch (bag_tables::UseButtonOf(itemIndex)) {
    case UseButton::Catnip:
      itemUseBtn.SetActive(true);
      // Stopped first so that repeated taps on catnip leave one checking loop running, not
      // several.
      StopCoroutine("CatNipUseCheckCorutine");
      StartCoroutine("CatNipUseCheckCorutine");
      break;
    case UseButton::Booster:
    case UseButton::Nutrient:
      // The catnip loop rewrites the button's label and state every frame, so it has to stop
      // before another item sets them.
      StopCoroutine("CatNipUseCheckCorutine");
      if (language >= 0) itemUseBtnTxt.SetText(bag_tables::kUseLabel[static_cast<size_t>(language)]);
      itemUseBtn.SetActive(true);
      // Nutrient can be pressed at any count because its use just opens the amount dialog. A
      // booster is spent by the press itself and needs one in stock.
      itemUseBtn.SetInteractable(bag_tables::UseButtonOf(itemIndex) == UseButton::Nutrient || *count != 0);
      break;
    case UseButton::Hidden:
      itemUseBtn.SetActive(false);
      break;
  }
  if (!bagDescPopup.activeSelf()) bagDescPopup.SetActive(true);
  PointTheWayOn();
}

void BagManager::BagSetUIDescExit() {
  StopCoroutine("CatNipUseCheckCorutine");
  bagDescPopup.SetActive(false);
  PointTheWayOn();
}

void BagManager::BagItemUse() {
  Click();
  const int kind = selectItemIndex;
  if (kind == bag_tables::kCatNip) {
    // Must come before the lesson's locks below, because it makes the cats already met selectable.
    CatNipUseCatUIInit();
    catNipUsePopup.SetActive(true);
    catNipUseFadeBlack.SetActive(true);
    if (CatNipTutoTalkIndex() == 11) {
      // While the line of step 11 is spoken, no cat can be chosen and the dim cannot be tapped.
      // Step 12 then frees Hatu alone.
      catNipUseFadeBlack.SetInteractable(false);
      for (platform::GameObject& cat : catNipUseCatImg) cat.SetInteractable(false);
      QuestProgress();
    } else if (CatNipTutoTalkIndex() == 12) {
      // Back in the pop-up after closing it: still only Hatu.
      catNipUseFadeBlack.SetInteractable(false);
      OnlyHatuChosen();
      PointTheWayOn();
    }
  } else if (bag_tables::BoosterUses(kind) > 0) {
    UseBooster(kind);
  } else if (kind == bag_tables::kSilverVineWaterPlus) {
    // Reset before the dialog opens, since the dialog writes this count and starts with minus and
    // confirm switched off.
    silverVineWaterPlusMinusCnt = 0;
    SilverVineWaterPlusSetUICall();
  }
}

void BagManager::UseBooster(int kind) {
  // The pointer is used without a test, so a kind with booster uses must also have a counter in
  // CountOfKind.
  int* count = CountOfKind(kind);
  if (*count <= 0) return;
  *count -= 1;
  BookCafeManager& cafe = *scene().bookCafeManager;
  cafe.cookBoosterCnt += bag_tables::BoosterUses(kind);
  if (!cafe.cookBoosterUseImgSet.activeSelf()) cafe.cookBoosterUseImgSet.SetActive(true);
  // The 60-use booster keeps the badge's look and plays no effect.
  const bool looked = kind != bag_tables::kCookBooster60;
  if (looked) {
    // Turns the kind into a look number counted from the 10-use booster, which itself gives 0.
    // This needs the kinds of the 10, 20 and 40-use boosters to follow one another.
    cookBoosterUseIndex = kind - bag_tables::kCookBooster10;
    SetBoosterLook(cookBoosterAnimator, cookBoosterUseIndex);
  }
  cafe.cookBoosterCntTxt.SetText(std::to_string(cafe.cookBoosterCnt));
  BagSetUIExit();
  if (looked) StartCoroutine("ItemUseEffectCorutine", 1);
}

// Shows one effect for about 1.3 seconds: half a second before its animation flag goes up, then
// 0.8 seconds with it up. Catnip uses entry 0 and boosters entry 1. The object is copied out of
// the list first, so no pointer into the list is held across the waits.
platform::Routine BagManager::ItemUseEffectCorutine(int itemNum) {
  platform::GameObject effect;
  if (platform::GameObject* e = platform::ItemAt(ItemUseEffect, itemNum)) effect = *e;
  effect.SetActive(true);
  co_await platform::Wait(0.5f);
  if (platform::Animator* animator = effect.GetAnimator()) animator->SetBool("isEffect", true);
  co_await platform::Wait(0.8f);
  if (platform::Animator* animator = effect.GetAnimator()) animator->SetBool("isEffect", false);
  effect.SetActive(false);
  co_await platform::Wait(0.1f);
}

// ---- the nutrient dialog ----

void BagManager::WriteNutrientCount() {
  silverVineWaterPlusMinusCntTxt.SetText(std::to_string(silverVineWaterPlusMinusCnt) + " / " +
                                         std::to_string(silverVineWaterPlus));
}

// Expects the chosen amount to be 0 already, as BagItemUse leaves it; the button states set here
// fit that amount.
void BagManager::SilverVineWaterPlusSetUICall() {
  silverVineWaterPlusMinusBtn[0].SetInteractable(true);
  silverVineWaterPlusMinusBtn[1].SetInteractable(false);
  silverVineWaterPlusSet.SetActive(true);
  silverVineWaterPlusFadeBlackSet.SetActive(true);
  WriteNutrientCount();
  silverVineWaterPlusBtn.SetInteractable(false);
}

// Index 0 is plus and any other value is minus. With 3 owned, three plus taps reach 3 and switch
// plus off; one minus tap gives 2 and switches it on again.
void BagManager::SilverVineWaterPlusMinus(int index) {
  Click();
  if (index == 0) {
    // Never more than the bag holds: plus is off at the owned count.
    if (silverVineWaterPlusMinusCnt < silverVineWaterPlus) ++silverVineWaterPlusMinusCnt;
  } else if (silverVineWaterPlusMinusCnt >= 1) {
    --silverVineWaterPlusMinusCnt;
  }
  silverVineWaterPlusMinusBtn[0].SetInteractable(silverVineWaterPlusMinusCnt < silverVineWaterPlus);
  silverVineWaterPlusMinusBtn[1].SetInteractable(silverVineWaterPlusMinusCnt > 0);
  silverVineWaterPlusBtn.SetInteractable(silverVineWaterPlusMinusCnt > 0);
  WriteNutrientCount();
}

void BagManager::SilverVineWaterPlus() {
  const int chosen = silverVineWaterPlusMinusCnt;
  silverVineWaterPlus -= chosen;
  // Each nutrient adds 2 water, so choosing 3 takes 3 from the bag, adds 6 and shows x6.
  scene().silverVineManager->AddWater(2 * chosen);
  silverVineWaterPlusSucess.SetActive(true);
  silverVineWaterPlusSucessFadeBlack.SetActive(true);
  silverVineWaterPlusSucessCnt.SetText("x" + std::to_string(2 * chosen));
}

// Closes the result, the dialog and the bag, then opens the bag again. The recount hides the
// nutrient slot if the last one was spent.
void BagManager::SilverVineWaterPlusConFirm() {
  silverVineWaterPlusSucess.SetActive(false);
  silverVineWaterPlusSucessFadeBlack.SetActive(false);
  SilverVineWaterPlusSetUIExit();
  // Reopened so the slots and highlights are fresh.
  BagSetUIExit();
  BagSetUICall();
}

void BagManager::SilverVineWaterPlusSetUIExit() {
  silverVineWaterPlusSet.SetActive(false);
  silverVineWaterPlusFadeBlackSet.SetActive(false);
}

// ---- the catnip lure ----

void BagManager::CatNipUseCatUIInit() {
  // Works in two passes. The first shows each listed cat as a black, locked, unnamed picture; the
  // second reveals and unlocks the cats already met, leaving out the garret cats.
  const std::vector<GuestCatVO>& cats = scene().guestCatManager->guestCatList;
  const std::vector<bool>& met = scene().GuestCatsCome();
  // Capped at 39 however long the list is. The picture and name arrays are indexed without a
  // check, so they need at least this many entries.
  const int listed = std::min(static_cast<int>(cats.size()), kGuestCatCount);
  for (int i = 0; i < listed; ++i) {
    const size_t c = static_cast<size_t>(i);
    // Without an icon of its own, a cat uses a path built from its index: cat 5 becomes
    // CatIcon/1006.
    catNipUseCatImg[c].SetSprite(cats[c].catIcon.empty() ? "CatIcon/" + std::to_string(1001 + i) : cats[c].catIcon);
    catNipUseCatImg[c].SetColor(kBlack);
    catNipUseCatNameTxt[c].SetText(bag_tables::kUnknownCatName);
    catNipUseCatImg[c].SetInteractable(false);
  }
  for (int i = 0; i < listed; ++i) {
    const size_t c = static_cast<size_t>(i);
    // A met list shorter than the cat list counts the cats beyond its end as not met.
    if (IsGarretCat(i) || c >= met.size() || !met[c]) continue;
    catNipUseCatImg[c].SetColor(kWhite);
    const GuestCatVO& cat = cats[c];
    if (const std::string* name =
            platform::Pick(Language(), cat.catName, cat.catEnName, cat.catJaName, cat.catCh0Name, cat.catCh1Name))
      catNipUseCatNameTxt[c].SetText(*name);
    catNipUseCatImg[c].SetInteractable(true);
  }
}

void BagManager::CatNipUse(int catIndex) {
  // The cafe draws its guests by story-cat index; anything else (a garret cat) cannot be lured.
  if (catIndex < 0 || catIndex >= kStoryCatCount) return;
  Click();
  catNipUseImg.SetActive(true);
  if (CatNipTutoTalkIndex() == 12) {
    // Step 12 waits, so QuestProgress would not move past it. The index is set to 13 by hand, and
    // the call then runs the closing step. That step clears catNipTutorialBool, so the window
    // exits below do not aim the hand again.
    SetCatNipTutoTalkIndex(13);
    QuestProgress();
  }
  if (catNip > 0) catNip -= 1;
  StartCoroutine("ItemUseEffectCorutine", 0);
  CatNipUsePopupExit();
  BagSetUIDescExit();
  BagSetUIExit();
  BookCafeManager& cafe = *scene().bookCafeManager;
  // The cafe's lure state is replaced outright: a lure already running loses its cat and its
  // remaining arrivals, and the count starts again at 6.
  cafe.catNipUseCat = catIndex;
  cafe.catNipUseCnt = kCatNipArrivals;
  cafe.catNipUseBool = true;
  catNipUseCntTxt.SetText(std::to_string(kCatNipArrivals));
}

platform::Routine BagManager::CatNipUseCheckCorutine() {
  for (;;) {
    const int language = platform::LanguageIndex(Language());
    // Sets the normal state first and lets a running lure override it below. The loop has no end
    // of its own; it runs until StopCoroutine is called, so the button follows the count and the
    // lure frame by frame.
    itemUseBtn.SetInteractable(catNip != 0);
    if (language >= 0) itemUseBtnTxt.SetText(bag_tables::kUseLabel[static_cast<size_t>(language)]);
    // One lure at a time; the lesson's lure on Hatu takes the place of one already running.
    const bool lessonLure = catNipTutorialBool && CatNipTutoTalkIndex() >= 9 && CatNipTutoTalkIndex() <= 12;
    if (scene().bookCafeManager->catNipUseBool && !lessonLure) {
      itemUseBtn.SetInteractable(false);
      if (language >= 0) itemUseBtnTxt.SetText(bag_tables::kCatNipUsingLabel[static_cast<size_t>(language)]);
    }
    co_await platform::NextFrame();
  }
}

// Closing the pop-up at index 12 without choosing a cat sends the hand back towards the catnip.
void BagManager::CatNipUsePopupExit() {
  catNipUsePopup.SetActive(false);
  catNipUseFadeBlack.SetActive(false);
  PointTheWayOn();
}

// ---- the catnip tutorial ----

// What each step of the lesson does: what it sets, whether Taro speaks the step's line, whether the step
// waits for the player (the index stays), and where a lesson cut short by a restart picks up again.
namespace {

enum class LessonAct { Speak, LockTheBar, Reward, ToTheBag, ToTheCatnip, ToUse, CloseTheBag, ToHatu, End };

// A step that waits leaves the index alone, so something else has to move it on: the reward tap
// for step 4, the choice of Hatu for step 12.
struct LessonStep {
  LessonAct act;
  bool speaks;
  bool waits;
  int resumeAt;  // the steps that wait in the bag's windows start again from the hand on the bag
};

// A row's position is its step number and also the key of its spoken line. The stored index names
// the step to run next: once step 9 has pointed at the catnip slot, the index reads 10, which is
// what BagSetUIDescCall checks for.
constexpr LessonStep kLessonSteps[kTutorialSteps] = {
    {LessonAct::LockTheBar, true, false, 0},  {LessonAct::Speak, true, false, 1},
    {LessonAct::Speak, true, false, 2},       {LessonAct::Speak, true, false, 3},
    {LessonAct::Reward, false, true, 4},      {LessonAct::Speak, true, false, 5},
    {LessonAct::Speak, true, false, 6},       {LessonAct::Speak, true, false, 7},
    {LessonAct::ToTheBag, false, false, 8},   {LessonAct::ToTheCatnip, false, false, 8},
    {LessonAct::ToUse, false, false, 8},      {LessonAct::CloseTheBag, true, false, 8},
    {LessonAct::ToHatu, false, true, 8},      {LessonAct::End, true, false, 13},
};

}  // namespace


void BagManager::CatNipTuToBtnCheck() {
  const std::vector<bool>& met = scene().GuestCatsCome();
  // The size is tested first because the met list may be shorter than Hatu's index.
  const bool hatuMet = met.size() > static_cast<size_t>(kHatu) && met[kHatu];
  catNipTutoStartBtn.SetActive(scene().questManager->tutorialClearBool && hatuMet && !catNipTutorialBool &&
                               CatNipTutoTalkIndex() < kTutorialSteps);
}

void BagManager::CatNipTuToStart() {
  // A finished lesson has no step left to run, and nothing would lower its hold-off flag again.
  if (CatNipTutoTalkIndex() < 0 || CatNipTutoTalkIndex() >= kTutorialSteps) return;
  catNipTutorialBool = true;
  catNipTutoStartBtn.SetActive(false);
  // A lesson left at 9 to 12 goes back to 8, because the bag windows those steps rely on are
  // closed after a restart. The other steps resume at themselves.
  SetCatNipTutoTalkIndex(kLessonSteps[CatNipTutoTalkIndex()].resumeAt);
  CatNipTutorialGenerate();
}

void BagManager::CatNipTutorialGenerate() {
  catNipTutorial.clear();
  const auto lines = bag_tables::CatNipTutorialLines();
  for (size_t i = 0; i < lines.size(); ++i) catNipTutorial[static_cast<int>(i)] = lines[i];
  QuestProgress();
}

// Speaks the line of the index as it stands, so it has to run before the index moves on. A step
// without a line says nothing.
void BagManager::CatNipTutorialTalkStart() {
  auto line = catNipTutorial.find(CatNipTutoTalkIndex());
  if (line == catNipTutorial.end()) return;
  scene().talkManager->CatTalkStart(bag_tables::kCatNipTutorialSprite, bag_tables::kCatNipTutorialSpeaker,
                                    line->second, bag_tables::kCatNipTutorialTalkType);
}

void BagManager::PointAt(platform::GameObject pointer, platform::GameObject target) {
  scene().questManager->pointer.Point(pointer, target);
  const platform::Vec2 aim = RectOnCanvas(target).Centre();
  questPointXy = {aim.x, aim.y, 0};
}

// Besides framing the target, records its size and centre from the canvas edges: left 100, right
// 180, top 60 and bottom 10 give a size of 80 by 50.
void BagManager::Highlight(platform::GameObject frame, platform::GameObject target) {
  scene().questManager->pointer.Frame(frame, {target});
  const CanvasRect r = RectOnCanvas(target);
  tutorialWhiteSize = {r.right - r.left, r.top - r.bottom};
  tutorialWhitePosition = {r.Centre().x, r.Centre().y, 0};
}

void BagManager::HideTutorialAids() {
  for (platform::GameObject o : {tutorialQuestPoint, tutorialBlack, tutorialWhite, bagSetQuestPoint, bagSetTutorialWhite})
    o.SetActive(false);
}

void BagManager::SetSlotButtons(bool usable) {
  for (platform::GameObject& slot : items) slot.SetInteractable(usable);
}

void BagManager::SetResourceButtons(bool usable) {
  for (platform::GameObject& button : scene().catStoryManager->resourceBtns) button.SetInteractable(usable);
  bagPosition.SetInteractable(usable);
}

// Runs one step: it does the step's act, speaks its line if it has one, then stores the next index
// unless the step waits. An index outside 0 to 13 does nothing, so calls after the end are
// harmless.
void BagManager::QuestProgress() {
  const int step = CatNipTutoTalkIndex();
  if (step < 0 || step >= kTutorialSteps) return;
  const LessonStep& row = kLessonSteps[step];
  CatStoryManager& stories = *scene().catStoryManager;
  switch (row.act) {
    case LessonAct::Speak: break;
    case LessonAct::LockTheBar:
      stories.catQuestDescFadeBlack.SetInteractable(false);
      SetResourceButtons(false);
      break;
    case LessonAct::Reward:
      // The reward's tap moves the step on.
      catNipRewardPopup.SetActive(true);
      break;
    case LessonAct::ToTheBag:
      // Locks all the slots and frees the first, the one the next step points at, so no other item
      // can be opened during the lesson.
      SetSlotButtons(false);
      items[0].SetInteractable(true);
      scene().fadeBlack.SetActive(false);
      scene().fadeBlack.SetInteractable(false);
      stories.QuestDescPopUpExit();
      stories.CatQuestUiCallExit();
      tutorialBlack.SetActive(true);
      tutorialQuestPoint.SetSprite(scene().questManager->questPointSprite[1]);
      PointAt(tutorialQuestPoint, bagPosition);
      Highlight(tutorialWhite, bagPosition);
      // The bag button is the one way on.
      if (platform::GameObject* bagButton = platform::ItemAt(stories.resourceBtns, 4)) bagButton->SetInteractable(true);
      bagPosition.SetInteractable(true);
      break;
    case LessonAct::ToTheCatnip:
      PointAt(bagSetQuestPoint, items[0]);
      Highlight(bagSetTutorialWhite, items[0]);
      break;
    case LessonAct::ToUse:
      PointAt(bagSetQuestPoint, itemUseBtn);
      Highlight(bagSetTutorialWhite, itemUseBtn);
      break;
    case LessonAct::CloseTheBag:
      // BagItemUse has already opened the catnip pop-up and the index is still 11, so the
      // PointTheWayOn calls inside these two exits leave the hand where it is.
      BagSetUIExit();
      BagSetUIDescExit();
      break;
    case LessonAct::ToHatu:
      // Choosing Hatu moves the step on.
      HideTutorialAids();
      OnlyHatuChosen();
      PointTheWayOn();  // on Hatu, or back to the bag when the pop-up was closed under the line
      break;
    case LessonAct::End:
      catNipTutorialBool = false;
      catNipTutorialClearBool = true;
      // Undoes the locks that steps 0 and 8 and BagItemUse put on. The cat pictures are not reset
      // here; CatNipUseCatUIInit does that the next time the pop-up opens.
      SetResourceButtons(true);
      SetSlotButtons(true);
      stories.catQuestDescFadeBlack.SetInteractable(true);
      catNipUseFadeBlack.SetInteractable(true);
      bagPosition.SetActive(true);
      HideTutorialAids();
      tutorialDescPoint.SetActive(false);
      catNipUseQuestPoint.SetActive(false);
      scene().fadeBlack.SetInteractable(true);
      break;
  }
  // The line is looked up by the current index, so speaking must come before the index moves.
  if (row.speaks) CatNipTutorialTalkStart();
  if (!row.waits) SetCatNipTutoTalkIndex(step + 1);
}

void BagManager::OnlyHatuChosen() {
  for (platform::GameObject& cat : catNipUseCatImg) cat.SetInteractable(false);
  catNipUseCatImg[kHatu].SetInteractable(true);
}

// A bag window of the lesson opened or closed another way than the step asked (its X, the back key, a
// restart): the hand goes to what leads on from what is open now.
void BagManager::PointTheWayOn() {
  // Acts for indices 9 to 12, while the lesson waits inside the bag windows, and stays quiet while
  // a line is being spoken. The windows are tested from the front one back: pop-up, description
  // pane, bag, then the bag button.
  const int step = CatNipTutoTalkIndex();
  if (!catNipTutorialBool || step < 9 || step > 12 || scene().talkManager->talkSet.activeSelf()) return;
  if (catNipUsePopup.activeSelf()) {
    if (step == 12) PointAt(catNipUseQuestPoint, catNipUseCatImg[kHatu]);
  } else if (bagDescPopup.activeInHierarchy() && selectItemIndex == bag_tables::kCatNip) {
    // The test uses activeInHierarchy because the pane's own flag can stay on while a parent
    // object is hidden.
    PointAt(bagSetQuestPoint, itemUseBtn);
    Highlight(bagSetTutorialWhite, itemUseBtn);
  } else if (bagSet.activeSelf()) {
    PointAt(bagSetQuestPoint, items[0]);
    Highlight(bagSetTutorialWhite, items[0]);
  } else {
    tutorialBlack.SetActive(true);
    PointAt(tutorialQuestPoint, bagPosition);
    Highlight(tutorialWhite, bagPosition);
  }
}

void BagManager::CatNipTutoRewardGet() {
  // One reward per lesson: the lures and the step move on together, so neither a second tap nor a
  // restart during the flight pays twice.
  if (CatNipTutoTalkIndex() != 4 || rewardFlying_) return;
  rewardFlying_ = true;
  catNip += 3;
  scene().dataManager->KeepRecordWithNextCommit();
  // Stored before the flight begins, so the index already reads 5 when CatNipTutoRewardMove lands
  // and calls QuestProgress for that step.
  SetCatNipTutoTalkIndex(5);
  StartCoroutine("CatNipTutoRewardMove");
}

platform::Routine BagManager::CatNipTutoRewardMove() {
  catNipRewardImg.SetActive(true);
  // Kept so the picture can be put back after its flight; otherwise it would stay at the bag
  // button.
  const platform::Vec3 from = catNipRewardImg.localPosition();
  services().tweens->DOMove(catNipRewardImg, bagPosition.position(), 1.0f);
  // Must equal the length of the move above, or the picture would vanish early or linger at the
  // bag.
  co_await platform::Wait(1.0f);
  catNipRewardImg.SetActive(false);
  catNipRewardImg.SetLocalPosition(from);
  services().sound->PostEvent("MoneyGet");
  catNipRewardPopup.SetActive(false);
  rewardFlying_ = false;
  QuestProgress();
}


// The catnip lure's tutorial position.
std::span<const char* const> BagManager::NewGameKeys() const {
  // Must be the same string the index is read and written under. The array is static because the
  // returned span points into it after the call ends.
  static constexpr const char* kKeys[] = {"CatNipTutoTalkIndex"};
  return kKeys;
}

}  // namespace game
