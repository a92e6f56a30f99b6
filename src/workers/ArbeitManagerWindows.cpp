// The worker cats' windows and what the player does with them: the recruit and description windows,
// hiring, promotions and skills, the wake-up pop-up with its three ways, vitamins, and the tutorial.
#include "workers/ArbeitManager.h"

#include <string>

#include "cafe/BookCafeManager.h"
#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "stories/CatStoryManager.h"
#include "workers/arbeit_tables.h"
#include "scene/progress.h"

namespace game {

namespace {

using arbeit_tables::Texts5;
// Carries out what the player does with the workers, mostly through an index that a window left
// behind. The description window stores selectArbeitCatItemPosition for hiring, promotion and its
// refresh loop, and the wake-up pop-up stores arbeitCatIdPosition for the three ways of waking.
// Small switch lookups turn a worker or skill number into its fields, so one body of code serves
// all four workers. These enum values also index the tables and widget lists, so their order is
// fixed. The tutorial is a step machine on the talk index: opening the two windows and tapping
// employ move it on, QuestProgress does the rest, and step 6 runs the real hire.
enum Worker { kServing = 0, kAccounting = 1, kCook = 2, kDishes = 3 };

// White leaves a sprite in its own colours and black turns it into a silhouette, which is how a
// worker that is not hired yet is drawn.
constexpr platform::Color kWhiteTint{1, 1, 1, 1};
constexpr platform::Color kBlackTint{0, 0, 0, 1};
// Talk types by worker index, handed to the talk manager with a new worker's first line. The end
// of that talk is what sets the worker to work.
constexpr const char* kFirstTalkType[4] = {"bookCafeArbeit", "bookCafeArbeitStraw", "bookCafeArbeitTori",
                                           "bookCafeArbeitRatte"};
// Registration, start and stop all take the routine name from this table, so stopping one worker's
// countdown leaves the other three running.
constexpr const char* kVitaminTimer[4] = {"VitaNangTimeCheckCorutine_0", "VitaNangTimeCheckCorutine_1",
                                          "VitaNangTimeCheckCorutine_2", "VitaNangTimeCheckCorutine_3"};
// Five minutes. A vitamin sets the remaining time to this value and does not add to it.
constexpr float kVitaminSeconds = 300.0f;
// Serves twice: as the wake-up price at hire, and as the raise after each paid wake-up at grade 0.
constexpr int kWakeStartCost = 500;

// The text in the current language, or nothing for a language the game has no texts for.
const std::string* InLanguage(const Texts5& texts, const std::string& language) {
  // The result is null for a language without texts. Callers test it and then leave the label as
  // it was.
  return platform::Pick(texts, language);
}

// The same, falling back on English: lines that hold other events back while on screen must always show.
const std::string& InLanguageOrEnglish(const Texts5& texts, const std::string& language) {
  // Index 1 is English in the order Korean, English, Japanese, simplified and traditional Chinese.
  const std::string* text = platform::Pick(texts, language);
  return text ? *text : texts[1];
}

void SetShown(platform::GameObject o, bool shown) { o.SetActive(shown); }

void SetButtonUsable(platform::GameObject o, bool usable) {
  // An object without a button component is passed over. Switching off interactable keeps the
  // button on screen but dead to taps.
  if (platform::Button* button = o.GetButton()) button->interactable = usable;
}

std::string Plain(int value) { return std::to_string(value); }

}  // namespace

// Binds names to routines so that StartCoroutine and StopCoroutine can find them by text. A name
// here must match the one used at the calls, and registration has to come before the first start.
void ArbeitManager::RegisterWindowRoutines() {
  RegisterRoutine("ArbeitCatEmploymentLevelUpCorutine",
                  [this](const platform::RoutineArg&) { return ArbeitCatEmploymentLevelUpCorutine(); });
  RegisterRoutine("ArbeitCatExclamationCheckCorutine",
                  [this](const platform::RoutineArg&) { return ArbeitCatExclamationCheckCorutine(); });
  RegisterRoutine("ArbeitDescUIInit", [this](const platform::RoutineArg&) { return ArbeitDescUIInit(); });
  // The index is captured by value, because the callable is used long after the loop variable has
  // gone.
  for (int i = 0; i < 4; ++i)
    RegisterRoutine(kVitaminTimer[i], [this, i](const platform::RoutineArg&) { return VitaNangTimeCheckCorutine(i); });
}

const std::string& ArbeitManager::Language() const { return services().localization->CurrentLanguage(); }

// ---- Per-worker fields ------------------------------------------------------------------------------

int ArbeitManager::Grade(int worker) const {
  // Grades run from 0 (C) through 1 (B) to 2 (A). The default branch takes any number that is not
  // 0, 1 or 2, so callers check the range first.
  switch (worker) {
    case kServing: return bookCafeArbeitCatGrade;
    case kAccounting: return bookCafeArbeitCatStrawGrade;
    case kCook: return kitchenArbeitCatToriGrade;
    default: return kitchenArbeitCatRatteGrade;
  }
}

// Returns a reference into the worker's own field, so a promotion can empty the bar with Exp(w) =
// 0.
int& ArbeitManager::Exp(int worker) {
  switch (worker) {
    case kServing: return bookCafeArbeitCatExp;
    case kAccounting: return bookCafeArbeitCatStrwExp;
    case kCook: return kitchenArbeitCatToriExp;
    default: return kitchenArbeitCatRatteExp;
  }
}

// The experience that fills the bar. It drops to 0 at grade A, where there is nothing left to
// fill.
int& ArbeitManager::LevelExp(int worker) {
  switch (worker) {
    case kServing: return bookCafeArbeitCatLevelExp;
    case kAccounting: return bookCafeArbeitCatStrwLevelExp;
    case kCook: return kitchenArbeitCatToriLevelExp;
    default: return kitchenArbeitCatRatteLevelExp;
  }
}

// A reference as well: a paid wake-up raises the stored price through it, and that price is saved.
int& ArbeitManager::WakeCost(int worker) {
  switch (worker) {
    case kServing: return arbeitCatHoduWakeSleepMoney;
    case kAccounting: return arbeitCatStrawWakeSleepMoney;
    case kCook: return arbeitCatToriWakeSleepMoney;
    default: return arbeitCatRatteWakeSleepMoney;
  }
}

// The scan runs from the top, so a gap below does not matter: {true, false, true} gives 2. Such
// gaps can occur, because grade A opens the last tier even when the middle one was not bought.
int ArbeitManager::HighestTier(const std::vector<bool>& tiers) {
  for (int t = static_cast<int>(tiers.size()) - 1; t >= 0; --t)
    if (tiers[static_cast<size_t>(t)]) return t;
  return -1;
}

// Skills 0-2 belong to the serving cat, 3-4 to the accounting cat, 5-6 to the cook and 7-8 to the
// dish-washing cat. The pointers lead into this manager's own members, so writing through tiers
// changes the saved state directly.
ArbeitManager::Skill ArbeitManager::SkillOf(int skillIndex) {
  switch (skillIndex) {
    case 0: return {&arbeitCatBookSkillDescTxt, &arbeitCatBookSkillLvTxt, &arbeitCatBookSkillPriceTxt,
                    &servArbeitCatSkillBtn[0], &arbeitCatComicBookSkill, &arbeitCatHoduBookSkillUpMoney};
    case 1: return {&arbeitCatCookSkillDescTxt, &arbeitCatCookSkillLvTxt, &arbeitCatCookSkillPriceTxt,
                    &servArbeitCatSkillBtn[1], &arbeitCatCookSkill, &arbeitCatHoduCookSkillUpMoney};
    case 2: return {&arbeitCatWorkSkillDescTxt, &arbeitCatWorkSkillLvTxt, &arbeitCatWorkSkillPriceTxt,
                    &servArbeitCatSkillBtn[2], &arbeitCatWorkCntSkill, &arbeitCatHoduWorkSkillUpMoney};
    case 3: return {&arbeitCatMoneySkillDescTxt, &arbeitCatMoneySkillLvTxt, &arbeitCatMoneySkillPriceTxt,
                    &moneyArbeitCatSkillBtn[0], &arbeitCatMoneySkill, &arbeitCatStrawMoneySkillUpMoney};
    case 4: return {&arbeitCatSrawWorkSkillDescTxt, &arbeitCatStrawWorkSkillLvTxt, &arbeitCatStrawWorkSkillPriceTxt,
                    &moneyArbeitCatSkillBtn[1], &arbeitCatStrawWorkCntSkill, &arbeitCatStrawWorkSkillUpMoney};
    case 5: return {&kitchenArbeitCatToriDecreaseSkillDescTxt, &kitchenArbeitCatToriDecreaseSkillLvTxt,
                    &kitchenArbeitCatToriDecreaseSkillPriceTxt, &CookArbeitCatSkillBtn[0],
                    &kitchenArbeitCatToriDecreaseSkill, &kitchenArbeitCatToriDecreaseSkillUpMoney};
    case 6: return {&kitchenArbeitCatToriWorkTimeSkillDescTxt, &kitchenArbeitCatToriWorkTimeLvTxt,
                    &kitchenArbeitCatToriWorkTimeSkillPriceTxt, &CookArbeitCatSkillBtn[1],
                    &kitchenArbeitCatToriWorkTimeSkill, &kitchenArbeitCatToriWorkTimeSkillUpMoney};
    case 7: return {&kitchenArbeitCatRatteWashSkillDescTxt, &kitchenArbeitCatRatteWashSkillLvTxt,
                    &kitchenArbeitCatRatteWashSkillPriceTxt, &WashArbeitCatSkillBtn[0],
                    &kitchenArbeitCatRatteWashSkill, &kitchenArbeitCatRatteWashSkillUpMoney};
    default: return {&kitchenArbeitCatRatteWorkCntSkillDescTxt, &kitchenArbeitCatRatteWorkCntLvTxt,
                     &kitchenArbeitCatRatteWorkCntSkillPriceTxt, &WashArbeitCatSkillBtn[1],
                     &kitchenArbeitCatRatteWorkCntSkill, &kitchenArbeitCatRatteWorkCntSkillUpMoney};
  }
}

// Puts a bought tier into effect. The three speeds that also drive a check interval (skills 0, 3
// and 7) are written to both fields, so the new pace does not wait for the next start. Counts lose
// any fraction in the cast.
void ArbeitManager::SetSkillValue(int skillIndex, float value) {
  switch (skillIndex) {
    case 0:
      bookCafeArbeitCatBookSpeed = value;
      bookCafeArbeitCatBookSpeedWait = value;
      break;
    case 1: bookCafeArbeitCatCookSpeed = value; break;
    case 2: bookCafeArbeitCatWorkCnt = static_cast<int>(value); break;
    case 3:
      bookCafeArbeitCatMoneySpeed = value;
      bookCafeArbeitCatMoneySpeedWait = value;
      break;
    case 4: bookCafeArbeitCatStrawWorkCnt = static_cast<int>(value); break;
    case 5: kitchenArbeitCatToriDecrease = value; break;
    case 6: kitchenArbeitCatToriWorkTime = value; break;
    case 7:
      kitchenArbeitCatRatteWorkSpeed = value;
      ratteCatMoveWait = value;
      break;
    default: kitchenArbeitCatRatteWorkCnt = static_cast<int>(value); break;
  }
}

float ArbeitManager::FullAllowance(int worker) const {
  // The count skill of each worker: 2, 4, 6, 8.
  const int skill = 2 + 2 * worker;
  // A pointer avoids copying the list, which is only read here.
  const std::vector<bool>* tiers = nullptr;
  switch (worker) {
    case kServing: tiers = &arbeitCatWorkCntSkill; break;
    case kAccounting: tiers = &arbeitCatStrawWorkCntSkill; break;
    case kCook: tiers = &kitchenArbeitCatToriWorkTimeSkill; break;
    default: tiers = &kitchenArbeitCatRatteWorkCntSkill; break;
  }
  const int tier = HighestTier(*tiers);
  // With no tier owned the C value applies. For a cook with tiers {true, true, false} the skill is
  // 6, the highest tier is 1, and the result is kSkillRows[6].tier[1] in seconds.
  return arbeit_tables::kSkillRows[skill].tier[tier < 0 ? 0 : tier];
}

// ---- Recruit window ---------------------------------------------------------------------------------

void ArbeitManager::ArbeitRecruitPopUpCall() {
  if (ArrbeitCatTalkIndex() == 2) {
    SetButtonUsable(scene().fadeBlack, false);
    // The index moves before the talk starts, because ArbeitCatTalkStart speaks the line of the
    // current index. The dim's button is off so that a stray tap cannot close the window the
    // lesson needs.
    SetArrbeitCatTalkIndex(3);
    ArbeitCatTalkStart();
  }
  for (size_t i = 0; i < ArbeitCatList.size() && i < arbeitCatImg.size(); ++i) {
    // Entries of workers not hired keep the look that ArbeitCatUIInit gave them.
    if (!Hired(static_cast<int>(i))) continue;
    if (const std::string* name = ArbeitCatList[i].Name(Language())) arbeitCatNameTxt[i].SetText(*name);
    arbeitCatImg[i].SetColor(kWhiteTint);
  }
  services().sound->PostEvent("Click");
  arbeitPopUp.SetActive(true);
  scene().fadeBlack.SetActive(true);
  // Comes last, since it reads whether the recruit window is active to decide where the hand goes.
  PointTheWayOn();
}

void ArbeitManager::ArbeitRecruitPopUpExit() {
  // Hidden before the hand is placed, so that at step 3 or 4 PointTheWayOn finds the window closed
  // and leads back to the recruit button.
  arbeitPopUp.SetActive(false);
  PointTheWayOn();
}

// ---- Description window -----------------------------------------------------------------------------

bool ArbeitManager::CanEmploy(int worker) const {
  // The serving cat costs nothing and needs no popularity: one active six-seat table entry is
  // enough.
  if (worker == kServing) {
    for (platform::GameObject tier : scene().bookCafeManager->nSixTable)
      if (tier.activeSelf()) return true;
    return false;
  }
  const GameManager& gm = *scene().gameManager;
  // The other three need both conditions at once, the popularity from the table and the pay from
  // the worker's row.
  return gm.Popularity() >= arbeit_tables::kHirePopularity[worker] &&
         gm.Money() >= ArbeitCatList[static_cast<size_t>(worker)].arbeitCatEmployPay;
}

void ArbeitManager::SayWhyNoHire() {
  UIManager& ui = *scene().uIManager;
  const int w = selectArbeitCatItemPosition;
  // An unusable selection or a running lesson gets the general answer, because the specific
  // reasons below do not explain the lock then.
  if (w < 0 || w >= 4 || static_cast<size_t>(w) >= ArbeitCatList.size() || arbeitCatTutoBool) return ui.SayWhyNotNow();
  const GameManager& gm = *scene().gameManager;
  if (w == kServing) return ui.SayWhy(arbeit_tables::HireNeedsSixTablesLine());
  // Popularity is tested before money, so a player short of both hears about popularity first.
  if (gm.Popularity() < arbeit_tables::kHirePopularity[w]) {
    const std::string* line = services().localization->Pick(arbeit_tables::HireNeedsPopularityLine());
    // The required number goes in front of the sentence. Without a text for the language the
    // number stands alone.
    return ui.SayWhy(std::to_string(arbeit_tables::kHirePopularity[w]) + (line ? *line : std::string()));
  }
  if (gm.Money() < ArbeitCatList[static_cast<size_t>(w)].arbeitCatEmployPay)
    return ui.SayWhy(arbeit_tables::HireNeedsFishLine());
  ui.SayWhyNotNow();
}

void ArbeitManager::ArbeitShopDescPopUp(int arbeitDescPoint) {
  // The row reference taken below and the tables by worker both rely on this check.
  if (arbeitDescPoint < 0 || arbeitDescPoint >= 4 || static_cast<size_t>(arbeitDescPoint) >= ArbeitCatList.size()) return;
  const int w = arbeitDescPoint;
  const ArbeitCatVO& row = ArbeitCatList[static_cast<size_t>(w)];
  services().sound->PostEvent("Click");
  // Cleared for each opening, since the window may last have shown a worker at grade A. The grade
  // check further down puts it back.
  maxLevelObj.SetActive(false);
  // Set before the refresh loop starts, because the loop takes its worker from this field.
  selectArbeitCatItemPosition = w;
  arbeitCatDescImg.SetSprite(row.arbeitCatIcon);
  ArbeitCatDescCommonUI(w);
  // Stopping first keeps a single refresh loop alive when the window is opened again without
  // having been closed.
  StopCoroutine("ArbeitDescUIInit");
  StartCoroutine("ArbeitDescUIInit");
  arbeitCatDescImg.SetColor(Hired(w) ? kWhiteTint : kBlackTint);

  SkillUITxt(w);
  SetShown(arbeitCatHoduSkillSet, w == kServing);
  SetShown(arbeitCatStrwSkillSet, w == kAccounting);
  SetShown(arbeitCatToriSkillSet, w == kCook);
  SetShown(arbeitCatRatteSkillSet, w == kDishes);
  if (const std::string* condition = InLanguage(arbeit_tables::HireCondition(w), Language()))
    arbeitCatLifeConditionTxt.SetText(*condition);

  if (Hired(w)) {
    arbeitCatExpSlider.SetActive(true);
    arbeitCatExpSliderTxt.SetActive(true);
    arbeitCatPayUpButton.SetActive(true);
    arbeitCatEmployBtn.SetActive(false);
    // The maximum is set first, so the value is placed against this worker's range and not the
    // previous one's.
    if (platform::Slider* bar = arbeitCatExpSlider.GetSlider()) {
      bar->SetMaxValue(static_cast<float>(LevelExp(w)));
      bar->SetValue(static_cast<float>(Exp(w)));
    }
    arbeitCatExpSliderTxt.SetText(Plain(Exp(w)) + " / " + Plain(LevelExp(w)));
    // The rise needs a full bar: 360 of 360 enables it, 359 of 360 does not.
    SetButtonUsable(arbeitCatPayUpButton, Exp(w) >= LevelExp(w));
    // At grade A experience and threshold are both 0, so the comparison above would pass. The
    // whole promotion block is hidden in favour of the max-level sign.
    if (Grade(w) == 2) {
      arbeitCatExpSlider.SetActive(false);
      arbeitCatExpSliderTxt.SetActive(false);
      arbeitCatPayUpButton.SetActive(false);
      arbeitCatEmployBtn.SetActive(false);
      maxLevelObj.SetActive(true);
    }
  } else {
    arbeitCatExpSlider.SetActive(false);
    arbeitCatExpSliderTxt.SetActive(false);
    arbeitCatPayUpButton.SetActive(false);
    arbeitCatEmployBtn.SetActive(true);
    if (const std::string* suffix = InLanguage(arbeit_tables::EmployPriceSuffix(), Language()))
      arbeitCatDescPriceTxt.SetText(platform::FormatN0(row.arbeitCatEmployPay) + *suffix);
    // Judged once at opening, as the refresh loop looks after the bar and the skill buttons but
    // not this one. The hire routine therefore checks the balance again.
    SetButtonUsable(arbeitCatEmployBtn, CanEmploy(w));
    // Skills cannot be bought for a worker that is not hired. The refresh loop agrees, as it
    // enables nothing at grade 0.
    for (int k = 0; k < arbeit_tables::kSkills; ++k)
      if (arbeit_tables::kSkillRows[k].worker == w) SetButtonUsable(*SkillOf(k).button, false);
  }

  // In the lesson the employ button stays locked while the line is spoken, and QuestProgress
  // unlocks it at step 4.
  if (ArrbeitCatTalkIndex() == 3) {
    SetButtonUsable(arbeitCatEmployBtn, false);
    SetArrbeitCatTalkIndex(4);
    ArbeitCatTalkStart();
    SetButtonUsable(arbeitCatFadeBlack, false);
  }
  // A closing still under way gives way to the opening.
  services().tweens->Kill(arbeitCatShopDescPopUp);
  services().tweens->DOScale(arbeitCatShopDescPopUp, 1.0f, 0.5f);
  // PointTheWayOn takes this dim as the sign that the description window is open, so it must be on
  // before that call.
  arbeitCatFadeBlack.SetActive(true);
  PointTheWayOn();
}

void ArbeitManager::ArbeitShopDescPopUpExit() {
  // The loop has no end of its own. Left running, it would keep writing to a hidden window every
  // frame.
  StopCoroutine("ArbeitDescUIInit");
  services().tweens->Kill(arbeitCatShopDescPopUp);
  // The window takes half a second to shrink while its dim goes at once, so the dim is the
  // reliable sign of an open window.
  services().tweens->DOScale(arbeitCatShopDescPopUp, 0.0f, 0.5f);
  arbeitCatFadeBlack.SetActive(false);
  PointTheWayOn();
}

void ArbeitManager::ArbeitCatDescCommonUI(int arbeitDescPoint) {
  const ArbeitCatVO& row = ArbeitCatList[static_cast<size_t>(arbeitDescPoint)];
  const std::string& language = Language();
  // The hidden name is written first and replaced at the end for a hired worker, so a name from an
  // earlier opening cannot remain.
  arbeitCatNameDescTxt.SetText("- ????? -");
  if (const std::string* desc = row.Desc(language)) arbeitCatDescTxt.SetText(*desc);
  if (const std::string* grade = row.GradeTitle(language, Grade(arbeitDescPoint))) arbeitCatAbility_0Txt.SetText(*grade);
  if (const std::string* ability = row.AbilityText(language)) arbeitCatAbility_1Txt.SetText(*ability);
  if (Hired(arbeitDescPoint))
    if (const std::string* name = row.Name(language)) arbeitCatNameDescTxt.SetText(*name);
}

void ArbeitManager::SkillUITxt(int arbeitCatId) {
  // Indexed by the number of the highest tier owned plus one, so a skill without tiers reads Lv_0.
  static const char* const kLevel[4] = {"Lv_0", "Lv_1", "Lv_2", "Lv_MAX"};
  const std::string& language = Language();
  for (int k = 0; k < arbeit_tables::kSkills; ++k) {
    const arbeit_tables::SkillRow& row = arbeit_tables::kSkillRows[k];
    if (row.worker != arbeitCatId) continue;
    Skill skill = SkillOf(k);
    // With tiers {true, true, false} the highest tier is 1 and the state 2: the label is Lv_2, the
    // current text takes values[2], the next text values[3], and the price is the second one.
    // State 3 has no next value and shows the max label instead, which keeps the index within the
    // row.
    const int state = HighestTier(*skill.tiers) + 1;  // 0 none, 1 C, 2 B, 3 A
    const std::string* current = InLanguage(arbeit_tables::SkillCurrentLabel(row.labels), language);
    const std::string* next = InLanguage(arbeit_tables::SkillNextLabel(row.labels), language);
    const std::string* max = InLanguage(arbeit_tables::SkillMaxLabel(), language);
    const std::string empty;
    skill.level->SetText(kLevel[state]);
    (*skill.desc)[0].SetText((current ? *current : empty) + row.values[state]);
    (*skill.desc)[1].SetText((next ? *next : empty) + (state == 3 ? (max ? *max : empty) : row.values[state + 1]));
    // Two prices cover the steps C to B and B to A. States 0 and 3 show 0.
    const int price = state == 1 ? (*skill.prices)[0] : state == 2 ? (*skill.prices)[1] : 0;
    skill.price->SetText(platform::FormatN0(price));
  }
}

platform::Routine ArbeitManager::ArbeitDescUIInit() {
  while (true) {
    // Read anew each frame, so the loop follows the selection and shows experience earned while
    // the window is open.
    const int w = selectArbeitCatItemPosition;
    if (platform::Slider* bar = arbeitCatExpSlider.GetSlider()) {
      bar->SetMaxValue(static_cast<float>(LevelExp(w)));
      bar->SetValue(static_cast<float>(Exp(w)));
    }
    arbeitCatExpSliderTxt.SetText(Plain(Exp(w)) + " / " + Plain(LevelExp(w)));
    const int grade = Grade(w);
    const int64_t money = scene().gameManager->Money();
    for (int k = 0; k < arbeit_tables::kSkills; ++k) {
      if (arbeit_tables::kSkillRows[k].worker != w) continue;
      Skill skill = SkillOf(k);
      bool usable = false;
      // The grade is also the index of the tier it opens: grade 1 offers tiers[1] for prices[0],
      // grade 2 offers tiers[2] for prices[1]. Grade 0 offers nothing, since tier C comes with the
      // hire.
      if (grade == 1 || grade == 2)
        usable = !(*skill.tiers)[static_cast<size_t>(grade)] && money >= (*skill.prices)[static_cast<size_t>(grade - 1)];
      SetButtonUsable(*skill.button, usable);
    }
    co_await platform::NextFrame();
  }
}

// ---- Hiring -----------------------------------------------------------------------------------------

void ArbeitManager::ArbeitCatEmploymentLevelUp() { StartCoroutine("ArbeitCatEmploymentLevelUpCorutine"); }

// One routine serves two taps. At talk index 4 it only dresses the window for the lesson; at other
// times it tries to hire the selected worker. The last block then clears the lesson's aids when
// the index is 6, the step from which QuestProgress starts the real hire.
platform::Routine ArbeitManager::ArbeitCatEmploymentLevelUpCorutine() {
  services().sound->PostEvent("Reward");
  if (ArrbeitCatTalkIndex() == 4) {
    // The tutorial's employ tap hires nothing yet: the window takes on its hired look.
    arbeitCatExpSlider.SetActive(true);
    arbeitCatExpSliderTxt.SetActive(true);
    arbeitCatPayUpButton.SetActive(true);
    SetButtonUsable(arbeitCatPayUpButton, false);
    arbeitCatEmployBtn.SetActive(false);
    // The serving cat's fields are read directly, because the lesson is about that worker.
    if (platform::Slider* bar = arbeitCatExpSlider.GetSlider()) {
      bar->SetMaxValue(static_cast<float>(bookCafeArbeitCatLevelExp));
      bar->SetValue(static_cast<float>(bookCafeArbeitCatExp));
    }
    arbeitCatExpSliderTxt.SetText(Plain(bookCafeArbeitCatExp) + " / " + Plain(bookCafeArbeitCatLevelExp));
    QuestManager& quest = *scene().questManager;
    quest.pointer.Hide(arbeitDescPopUpPoint);
    // The frame shows what hiring gives: the experience bar and the pay-rise button.
    quest.pointer.Frame(arbeitTutorialWhite, {arbeitCatExpSlider, arbeitCatPayUpButton});
    SetArrbeitCatTalkIndex(5);
    ArbeitCatTalkStart();
  } else {
    // Copied before the wait below, so that the worker being hired stays the same even if another
    // description is opened meanwhile.
    const int w = selectArbeitCatItemPosition;
    const bool known = w >= 0 && w < 4 && static_cast<size_t>(w) < ArbeitCatList.size();
    // The serving cat's price is 0, in keeping with CanEmploy, which asks no money for it.
    const int price = known && w != kServing ? ArbeitCatList[static_cast<size_t>(w)].arbeitCatEmployPay : 0;
    // A worker is hired once and only for the price shown: a second tap, or money spent meanwhile,
    // hires nothing.
    if (known && !Hired(w) && scene().gameManager->Money() >= price) {
      ArbeitShopDescPopUpExit();
      scene().itemManager->FadeBlickExit();
      GameManager& gm = *scene().gameManager;
      gm.SpendMoney(price);  // the balance was checked above
      // This flag is what the save keeps. OnRestored makes the figure active again from it.
      arbeitCatEmployBool[static_cast<size_t>(w)] = true;
      (w <= kAccounting ? scene().bookCafeManager->firstCatFadeBlack : kitchenBlack).SetActive(true);
      // From here on Hired() is true. That happens before the wait below, so another tap during
      // those seconds fails the check above.
      bookCafeArbeitCat[static_cast<size_t>(w)].SetActive(true);
      SendTo(w, bookCafeArebeitMovePoint[w == kDishes ? 9 : 7]);
      SetFigureBool(w, "isMove", true);

      // Each case grants tier C of the worker's skills and sets the live values that go with it.
      // The accounting cat, for example, starts with 14 work turns, a speed of 11 and a bar of
      // 336.
      switch (w) {
        case kServing:
          bookCafeArbeitCatExp = 0;
          bookCafeArbeitCatLevelExp = 360;
          bookCafeArbeitCatGrade = 0;
          arbeitCatComicBookSkill[0] = arbeitCatCookSkill[0] = arbeitCatWorkCntSkill[0] = true;
          arbeitCatHoduWakeSleepMoney = kWakeStartCost;
          bookCafeArbeitCatWorkCnt = 15;
          bookCafeArbeitCatBookSpeed = 11.0f;
          bookCafeArbeitCatCookSpeed = 10.0f;
          // The check interval must equal the speed just set, as SetSkillValue also keeps them.
          // Without this line the patrol would run on the old interval until the next start.
          bookCafeArbeitCatBookSpeedWait = 11.0f;
          break;
        case kAccounting:
          bookCafeArbeitCatStrwLevelExp = 336;
          bookCafeArbeitCatStrawGrade = 0;
          arbeitCatMoneySkill[0] = arbeitCatStrawWorkCntSkill[0] = true;
          arbeitCatStrawWakeSleepMoney = kWakeStartCost;
          bookCafeArbeitCatStrawWorkCnt = 14;
          bookCafeArbeitCatMoneySpeed = 11.0f;
          bookCafeArbeitCatMoneySpeedWait = 11.0f;
          scene().uIManager->MovePlace("BookCafe");
          break;
        case kCook:
          kitchenArbeitCatToriLevelExp = 24;
          kitchenArbeitCatToriGrade = 0;
          kitchenArbeitCatToriDecreaseSkill[0] = kitchenArbeitCatToriWorkTimeSkill[0] = true;
          arbeitCatToriWakeSleepMoney = kWakeStartCost;
          kitchenArbeitCatToriWorkTime = 150.0f;
          kitchenArbeitCatToriDecrease = 11.0f;
          scene().uIManager->MovePlace("Kitchen");
          break;
        default:
          kitchenArbeitCatRatteLevelExp = 480;
          kitchenArbeitCatRatteGrade = 0;
          kitchenArbeitCatRatteWashSkill[0] = kitchenArbeitCatRatteWorkCntSkill[0] = true;
          arbeitCatRatteWakeSleepMoney = kWakeStartCost;
          kitchenArbeitCatRatteWorkCnt = 15;
          kitchenArbeitCatRatteWorkSpeed = 7.0f;
          ratteCatMoveWait = 7.0f;
          scene().uIManager->MovePlace("Kitchen");
          break;
      }

      // The first talk follows 4 seconds after the hire in the cafe and 2 seconds in the kitchen.
      co_await platform::Wait(w <= kAccounting ? 4.0f : 2.0f);
      // The first line always shows (in English for a language the game has no texts for): its end
      // is what sets the new worker to work.
      const ArbeitCatVO& row = ArbeitCatList[static_cast<size_t>(selectArbeitCatItemPosition)];
      const Texts5 names = {row.arbeitCatName, row.arbeitEnCatName, row.arbeitJaCatName, row.arbeitCh0CatName,
                            row.arbeitCh1CatName};
      const Texts5 lines = {row.arbeitCatFirstVisitTalk, row.arbeitEnCatFirstVisitTalk, row.arbeitJaCatFirstVisitTalk,
                            row.arbeitCh0CatFirstVisitTalk, row.arbeitCh1CatFirstVisitTalk};
      scene().talkManager->CatTalkStart(w, InLanguageOrEnglish(names, Language()),
                                        InLanguageOrEnglish(lines, Language()), kFirstTalkType[w]);
      // Hiring the serving cat starts the check for the "!" marks of all four workers.
      if (w == kServing) StartNoticeCheck();
    }
  }
  // In the lesson this is reached only after the wait and the start of the new worker's talk, not
  // at the tap itself. Hiding an aid that is already hidden changes nothing.
  if (ArrbeitCatTalkIndex() == 6) {
    QuestManager& quest = *scene().questManager;
    quest.tutorialBlack.SetActive(false);
    quest.tutorialWhite.SetActive(false);
    arbeitTutorialBlack.SetActive(false);
    arbeitTutorialWhite.SetActive(false);
    arbeitPopUpPoint.SetActive(false);
    arbeitDescPopUpPoint.SetActive(false);
  }
}

// ---- "!" marks --------------------------------------------------------------------------------------

void ArbeitManager::StartNoticeCheck() {
  // A second loop beside the first would set the same marks twice in every interval.
  StopCoroutine("ArbeitCatExclamationCheckCorutine");
  arbeitCatExImgCoroutine = StartCoroutine("ArbeitCatExclamationCheckCorutine");
}

void ArbeitManager::SetMarks(int worker, bool shown) {
  // The four places are switched together, so they cannot disagree about a worker.
  const size_t w = static_cast<size_t>(worker);
  arbeitCatExclamationImg[w].SetActive(shown);
  kitchenArbeitCatExclamationImg[w].SetActive(shown);
  arbeitCatPopUpExclamationImg[w].SetActive(shown);
  GroupArbeitCatExclamationImg[w].SetActive(shown);
}

platform::Routine ArbeitManager::ArbeitCatExclamationCheckCorutine() {
  while (true) {
    for (int w = 0; w < 4; ++w) {
      // The test for non-zero experience matters at grade A, where the bar is 0 of 0 and would
      // otherwise count as full. For a worker not hired the mark tells that popularity suffices;
      // the unhired serving cat's marks are left untouched.
      if (Hired(w)) SetMarks(w, Exp(w) != 0 && Exp(w) >= LevelExp(w));
      else if (w != kServing) SetMarks(w, scene().gameManager->Popularity() >= arbeit_tables::kHirePopularity[w]);
    }
    co_await platform::Wait(wait);
  }
}

// ---- Grades and skills ------------------------------------------------------------------------------

void ArbeitManager::ArbeitCatLevelUp() {
  const int w = selectArbeitCatItemPosition;
  if (w < 0 || w >= 4) return;
  // A reference to the worker's own field is needed, because Grade() returns a copy and the
  // promotion has to be stored.
  int& grade = w == kServing ? bookCafeArbeitCatGrade
               : w == kAccounting ? bookCafeArbeitCatStrawGrade
               : w == kCook ? kitchenArbeitCatToriGrade
                            : kitchenArbeitCatRatteGrade;
  // One promotion per full bar: a second tap finds the bar empty again.
  if (grade >= 2 || Exp(w) < LevelExp(w)) return;
  services().sound->PostEvent("Reward");
  // old keeps the grade from before the step, which decides between the rise to B and the rise to
  // A.
  const int old = grade++;
  const arbeit_tables::GradeStep& step = arbeit_tables::kGradeSteps[w];
  Exp(w) = 0;
  // From C to B the bar gets a new threshold, and the wake-up price is replaced by the one for
  // grade B, whatever it had grown to.
  if (old == 0) {
    LevelExp(w) = step.bToAThreshold;
    WakeCost(w) = step.bWakeCost;
  } else {
    // A threshold of 0 marks the end of promotion. The bar and both buttons give way to the
    // max-level sign.
    LevelExp(w) = 0;
    WakeCost(w) = step.aWakeCost;
    arbeitCatExpSlider.SetActive(false);
    arbeitCatExpSliderTxt.SetActive(false);
    arbeitCatPayUpButton.SetActive(false);
    arbeitCatEmployBtn.SetActive(false);
    maxLevelObj.SetActive(true);
  }
  // After a rise to B the bar is empty below a new threshold, so the button goes dead until it
  // fills again.
  SetButtonUsable(arbeitCatPayUpButton, Exp(w) >= LevelExp(w));
  // Marks both skills that the new grade opens. The serving cat uses entries 0 and 1, the other
  // workers share 2 and 3, and buying the skill hides its mark.
  skillUpEximg[w == kServing ? 0 : 2].SetActive(true);
  skillUpEximg[w == kServing ? 1 : 3].SetActive(true);
  ArbeitCatDescCommonUI(w);
}

void ArbeitManager::ArbeitCatSkllLevelUp(int skillIndex) {
  if (skillIndex < 0 || skillIndex >= arbeit_tables::kSkills) return;
  const arbeit_tables::SkillRow& row = arbeit_tables::kSkillRows[skillIndex];
  const int w = row.worker;
  const int grade = Grade(w);
  // Tier C comes with hiring, so only grades B and A have something to sell.
  if (grade != 1 && grade != 2) return;
  Skill skill = SkillOf(skillIndex);
  // Grade 2, for example, buys tiers[2] at prices[1], whether or not tiers[1] is owned.
  const size_t tier = static_cast<size_t>(grade);
  // The tier the grade opens, for the price the window shows, once.
  const int price = (*skill.prices)[tier - 1];
  GameManager& gm = *scene().gameManager;
  // Covers both a repeated tap and a balance that has fallen since the button was enabled. Nothing
  // is changed in either case.
  if ((*skill.tiers)[tier] || gm.Money() < price) return;
  services().sound->PostEvent("Reward");
  gm.SpendMoney(price);  // the balance was checked above
  (*skill.tiers)[tier] = true;
  // The tier list alone would take effect only where it is read, so the live speed or count is set
  // as well.
  SetSkillValue(skillIndex, row.tier[tier]);
  // Marks: 0 the book-speed skill, 1 the serving count, 2 and 3 the other workers' first and second skills.
  if (skillIndex == 0) skillUpEximg[0].SetActive(false);
  else if (skillIndex == 2) skillUpEximg[1].SetActive(false);
  else if (skillIndex >= 3) skillUpEximg[skillIndex % 2 == 1 ? 2 : 3].SetActive(false);
  // These are the count skills, one for each worker. The count has just been set to the new tier's
  // value, so a sleeping worker can get up at once.
  if (skillIndex == 2 || skillIndex == 4 || skillIndex == 6 || skillIndex == 8) ArbeitCatSleepWakeUpSkillUp(w);
  SkillUITxt(w);
}

void ArbeitManager::StopSleep(int worker) {
  // A worker may be asleep through either routine, the walk to the sleep point or the sleep at
  // start, so both are stopped.
  StopCoroutine(arbeit_tables::kSleepMove[worker]);
  StopCoroutine(arbeit_tables::kFirstSleep[worker]);
}

void ArbeitManager::RestartWorker(int worker) {
  switch (worker) {
    case kServing: InvokeBookCafeArbeitCatMove(); break;
    case kAccounting: InvokeBookCafeArbeitStrawCatMove(); break;
    case kCook: InvokeKitchenCafeArbeitToriCatMove(); break;
    default: InvokeKitchenCafeArbeitRatteCatMove(); break;
  }
}

// Wakes a worker whose count was just refilled by a purchase. It does not touch the count and,
// unlike WakeUp, reports nothing to the missions.
void ArbeitManager::ArbeitCatSleepWakeUpSkillUp(int arbeitId) {
  // Goes first, because a worker still walking to its sleep point would otherwise fall asleep
  // after its work had been restarted.
  StopSleep(arbeitId);
  // Set before the restart, so the patrol begins from this way point.
  if (arbeitId == kDishes) ratteMovePosition = 1;
  RestartWorker(arbeitId);
  ShowSleepBubble(arbeitId, false);
  SetFigureBool(arbeitId, "isSleep", false);
}

// ---- Sleep and wake-up ------------------------------------------------------------------------------

void ArbeitManager::ArbeitCatSleepWakePopUp(int arbeitCatId) {
  if (arbeitCatId < 0 || arbeitCatId >= 4) return;
  const int w = arbeitCatId;
  // The three ways of waking take no argument and find their worker here.
  arbeitCatIdPosition = w;
  SetButtonUsable(vitaNangUseBtn, scene().bagManager->vitaNang > 0);
  wakeUpPriceTxt.SetText(platform::FormatN0(WakeCost(w)));
  const Texts5 titles = arbeit_tables::WakeTitle(w);
  const Texts5 descs = arbeit_tables::WakeDesc(w);
  if (const std::string* title = InLanguage(titles, Language())) wakeUpTitleTxt.SetText(*title);
  if (const std::string* desc = InLanguage(descs, Language())) wakeUpDescTxt.SetText(*desc);
  // Sprites lie in pairs by worker: the cook, worker 2, uses entries 4 and 5.
  wakeUpImg[0].SetSprite(wakeUpSprite[static_cast<size_t>(2 * w)]);
  wakeUpImg[1].SetSprite(wakeUpSprite[static_cast<size_t>(2 * w + 1)]);
  // Decided at opening. ArbeitCatSleepWakeUp compares the balance again when the button is tapped.
  SetButtonUsable(wakeUpMoneyBtn, scene().gameManager->Money() >= WakeCost(w));
  arbeitCatSleepFadeBlack.SetActive(true);
  arbeitCatWakeUpPopUp.SetActive(true);
}

void ArbeitManager::ArbeitCatSleepWakePopUpExit() {
  // May be called when the pop-up is not open: a tap on the shared dim does so through
  // OnDimTapped.
  arbeitCatWakeUpPopUp.SetActive(false);
  arbeitCatSleepFadeBlack.SetActive(false);
}

// The order matters: the caller's own step, the end of the sleep routines, the refilled allowance,
// and then the restart, so that the restarted work finds a full count. Bubble and animation
// follow, and the report comes once the worker is up.
void ArbeitManager::WakeUp(int worker, const std::function<void()>& before) {
  if (before) before();
  StopSleep(worker);
  // The allowance is set to the full value of the highest tier owned; what was left is not added
  // to it.
  const float full = FullAllowance(worker);
  switch (worker) {
    case kServing: bookCafeArbeitCatWorkCnt = static_cast<int>(full); break;
    case kAccounting: bookCafeArbeitCatStrawWorkCnt = static_cast<int>(full); break;
    case kCook: kitchenArbeitCatToriWorkTime = full; break;
    default:
      kitchenArbeitCatRatteWorkCnt = static_cast<int>(full);
      // The dish-washing cat's patrol cursor is set along with its count, before the restart that
      // makes use of it.
      ratteMovePosition = 1;
      break;
  }
  RestartWorker(worker);
  ShowSleepBubble(worker, false);
  SetFigureBool(worker, "isSleep", false);
  scene().Report({Happened::WorkerWokenUp, worker});
}

void ArbeitManager::ArbeitCatSleepWakeUp() {
  const int w = arbeitCatIdPosition;
  GameManager& gm = *scene().gameManager;
  // A reference, so that the raise below changes the stored price for the next time.
  int& cost = WakeCost(w);
  // The money button pays only what the pop-up shows, and only when it is there.
  if (gm.Money() < cost) return;
  services().sound->PostEvent(services().random->Range(0, 2) == 0 ? "CatOne" : "CatTwo");
  // Paid at the price shown, before it is raised.
  gm.SpendMoney(cost);  // the balance was checked above
  const int grade = Grade(w);
  const arbeit_tables::GradeStep& step = arbeit_tables::kGradeSteps[w];
  const int raise = grade == 0 ? kWakeStartCost : grade == 1 ? step.bWakeCost : step.aWakeCost;
  // The old price is compared with the limit, so the last raise may carry the price past it. At
  // grade 0 a wake-up paid with 500 makes the next one 1000, provided 500 is within the limit. A
  // price above the limit stays as it is.
  if (grade >= 0 && grade <= 2 && cost <= arbeit_tables::kWakeCostLimit[w][grade]) cost += raise;
  WakeUp(w);
  ArbeitCatSleepWakePopUpExit();
}

void ArbeitManager::ArbeitCatSleepWakeUpAd() {
  // Takes no money and leaves the wake-up price alone, so this way does not make the paid one
  // dearer.
  services().sound->PostEvent(services().random->Range(0, 2) == 0 ? "CatOne" : "CatTwo");
  WakeUp(arbeitCatIdPosition);
  ArbeitCatSleepWakePopUpExit();
}

void ArbeitManager::ArbeitCatSleepWakeUpVitaNang() {
  const int w = arbeitCatIdPosition;
  BagManager& bag = *scene().bagManager;
  // Checked again at the tap, before anything is changed.
  if (bag.vitaNang < 1) return;
  // Both lists start empty, and the step below writes by worker index, so they need four entries
  // first.
  if (vitaNangTime.size() < 4) vitaNangTime.resize(4, 0.0f);
  if (vitaNangUseBool.size() < 4) vitaNangUseBool.resize(4, false);
  // Handed over as the step that runs first, so the vitamin already counts when the worker's
  // routines restart and its work turns cost no allowance from the beginning.
  WakeUp(w, [this, w, &bag] {
    // Sets the time without adding: a second vitamin taken with 120 seconds left gives 300, not
    // 420.
    vitaNangTime[static_cast<size_t>(w)] = kVitaminSeconds;
    vitaNangUseBool[static_cast<size_t>(w)] = true;
    vitaNangUseImg[static_cast<size_t>(w)].SetActive(true);
    bag.vitaNang -= 1;
  });
  // Must follow the setting of the seconds, since a countdown that finds 0 ends at once and clears
  // the flag.
  StartVitaminTimer(w);
  ArbeitCatSleepWakePopUpExit();
}

void ArbeitManager::StartVitaminTimer(int worker) {
  // Two countdowns for one worker would each take off the frame time, and the vitamin would run
  // out twice as fast.
  StopCoroutine(kVitaminTimer[worker]);
  platform::RoutineHandle handle = StartCoroutine(kVitaminTimer[worker]);
  switch (worker) {
    case 0: vitaNangTimeCheckCorutine_0 = handle; break;
    case 1: vitaNangTimeCheckCorutine_1 = handle; break;
    case 2: vitaNangTimeCheckCorutine_2 = handle; break;
    default: vitaNangTimeCheckCorutine_3 = handle; break;
  }
}

platform::Routine ArbeitManager::VitaNangTimeCheckCorutine(int arbeitCatId) {
  const size_t i = static_cast<size_t>(arbeitCatId);
  while (true) {
    // Ends the routine when either list is too short for this worker, before any element is read.
    if (i >= vitaNangTime.size() || i >= vitaNangUseBool.size()) co_return;
    // The time may dip below zero for one frame: 0.01 less a frame of 0.016 leaves -0.006. The
    // next pass then takes the other branch, clears flag and icon and puts the time back to
    // exactly 0.
    if (vitaNangTime[i] > 0) {
      vitaNangTime[i] -= GetScheduler()->DeltaTime();
    } else {
      vitaNangUseBool[i] = false;
      vitaNangUseImg[i].SetActive(false);
      vitaNangTime[i] = 0;
      co_return;
    }
    co_await platform::NextFrame();
  }
}

void ArbeitManager::ArbietCatVitaNangUseCheckStart() {
  // Bounded by the list as well, which may be shorter than four.
  for (int i = 0; i < 4 && static_cast<size_t>(i) < vitaNangUseBool.size(); ++i) {
    if (!vitaNangUseBool[static_cast<size_t>(i)]) continue;
    vitaNangUseImg[static_cast<size_t>(i)].SetActive(true);
    // Resumes from the seconds in vitaNangTime and not from a full vitamin.
    StartVitaminTimer(i);
  }
}

// ---- Worker tutorial --------------------------------------------------------------------------------

void ArbeitManager::ArbeitCatQuestGenerate() {
  ArbeictCatQuest.clear();
  const auto& lines = arbeit_tables::TutorialLines();
  // The position in the table becomes the key, so it must match the talk index of the step.
  for (size_t i = 0; i < lines.size(); ++i) ArbeictCatQuest[static_cast<int>(i)] = lines[i];
}

void ArbeitManager::ArbeitCatTalkStart() {
  QuestManager& quest = *scene().questManager;
  // While this is set, HoldsOffPopUps and HoldsOffCheckIn keep other events off the screen.
  servArbeitCatFirstVisitBool = true;
  // The player must stay in this place during the lesson, so the two move buttons are locked until
  // step 6 releases them.
  SetButtonUsable(quest.placeMoveBtn[0], false);
  SetButtonUsable(quest.placeMoveBtn[1], false);
  quest.tutorialBlack.SetActive(true);
  // Filled on first need, in case a line is asked for before the tutorial texts were generated.
  if (ArbeictCatQuest.empty()) ArbeitCatQuestGenerate();
  auto line = ArbeictCatQuest.find(ArrbeitCatTalkIndex());
  if (line == ArbeictCatQuest.end()) return;
  // Always spoken (English for a language the game has no texts for), so the hold-off flag it sets
  // is always cleared by the player's tap.
  scene().talkManager->CatTalkStart(0, InLanguageOrEnglish(arbeit_tables::TutorialSpeaker(), Language()),
                                    InLanguageOrEnglish(line->second, Language()), "arbeitCatHodu");
}

void ArbeitManager::LockForTheLesson(bool entries) {
  QuestManager& quest = *scene().questManager;
  // Menu button 1 opens the recruit window and is the one left usable.
  for (size_t b = 0; b < quest.bottomBtns.size(); ++b) SetButtonUsable(quest.bottomBtns[b], b == 1);
  // The quest window would open its dim over the recruit button the hand shows.
  SetButtonUsable(quest.questBtn, false);
  if (!entries) return;
  // All entries are locked first and the serving cat's is then opened, so the lesson can lead to
  // no other worker.
  for (platform::GameObject entry : arbeitCatImg) SetButtonUsable(entry, false);
  SetButtonUsable(arbeitCatImg[0], true);
}

void ArbeitManager::PointTheWayOn() {
  const int step = ArrbeitCatTalkIndex();
  // Only steps 2 to 4 wait for a tap on a button. The other steps move on with the talk itself.
  if (!arbeitCatTutoBool || step < 2 || step > 4) return;
  // The branches below go from the innermost window outwards. If both windows are closed at step
  // 4, the hand shows the recruit button; with the recruit window open it shows the serving cat,
  // and with the description open the employ button. The player can so find the way back without
  // the step being reset.
  QuestManager& quest = *scene().questManager;
  // Under a line no hand shows; the line's end points again.
  if (scene().talkManager->talkSet.activeSelf()) {
    quest.pointer.Hide(arbeitPopUpPoint);
    quest.pointer.Hide(arbeitDescPopUpPoint);
    return;
  }
  // The description's dim goes at once when it closes; the window itself shrinks away.
  if (step == 4 && arbeitCatFadeBlack.activeSelf()) {
    quest.pointer.Point(arbeitDescPopUpPoint, arbeitCatEmployBtn);
    quest.pointer.Frame(arbeitTutorialWhite, {arbeitCatEmployBtn});
  } else if (step >= 3 && arbeitPopUp.activeSelf()) {
    // The frame belongs to the employ button, so it goes when the hand returns to the list.
    quest.pointer.Hide(arbeitTutorialWhite);
    quest.pointer.Point(arbeitPopUpPoint, arbeitCatImg[0], quest.questPointSprite[2]);
  } else {
    quest.pointer.Hide(arbeitTutorialWhite);
    // Needed when the way leads back to the menu, since the recruit button is framed against this
    // dark layer.
    quest.tutorialBlack.SetActive(true);
    quest.pointer.Point(quest.questPoint, quest.bottomBtns[1], quest.questPointSprite[2]);
    quest.pointer.Frame(quest.tutorialWhite, {quest.bottomBtns[1]});
  }
}

void ArbeitManager::QuestProgress() {
  QuestManager& quest = *scene().questManager;
  // Steps 0, 1 and 5 lead from one line straight to the next. Steps 2, 3 and 4 only place the
  // hand; there the index is moved by ArbeitRecruitPopUpCall, ArbeitShopDescPopUp and the employ
  // routine when the player taps what is shown.
  switch (ArrbeitCatTalkIndex()) {
    case 0:
      LockForTheLesson(false);
      // The index is raised first, because the talk start reads it to choose the line.
      SetArrbeitCatTalkIndex(1);
      ArbeitCatTalkStart();
      break;
    case 1:
      LockForTheLesson(true);
      SetArrbeitCatTalkIndex(2);
      ArbeitCatTalkStart();
      break;
    case 2:
      // Locked again although step 1 did so: the save keeps the talk index but no button states.
      LockForTheLesson(true);
      quest.pointer.Point(quest.questPoint, quest.bottomBtns[1], quest.questPointSprite[2]);
      quest.pointer.Frame(quest.tutorialWhite, {quest.bottomBtns[1]});
      break;
    case 3:
      PointTheWayOn();  // on the serving cat, or back on the recruit button when its window was closed
      break;
    case 4:
      // ArbeitShopDescPopUp locked this button while the line was up.
      SetButtonUsable(arbeitCatEmployBtn, true);
      PointTheWayOn();  // on the employ button, or back on the serving cat when the window was closed
      break;
    case 5:
      SetArrbeitCatTalkIndex(6);
      ArbeitCatTalkStart();
      break;
    case 6:
      // Set before the hire starts, because the routine takes its worker from here.
      selectArbeitCatItemPosition = kServing;  // the tutorial hires the serving cat
      // The index is still 6, not 4, so this takes the hiring branch and clears the lesson's aids
      // at its end.
      ArbeitCatEmploymentLevelUp();
      for (platform::GameObject entry : arbeitCatImg) SetButtonUsable(entry, true);
      // Brings back one of the two quest buttons, depending on whether the current quest is
      // already complete.
      if (quest.questCompleteBool) quest.questCompleteSpeachBtn.SetActive(true);
      else quest.questBtn.SetActive(true);
      // Ends the lesson's hold on pop-ups and the check-in board. The flag for a talk on screen
      // can still hold them back.
      arbeitCatTutoBool = false;
      SetButtonUsable(quest.placeMoveBtn[0], true);
      SetButtonUsable(quest.placeMoveBtn[1], true);
      // From here the locks set along the lesson are undone one by one: menu, quest button and
      // both dims. A lock added to an earlier step needs its release here too.
      for (platform::GameObject b : quest.bottomBtns) SetButtonUsable(b, true);
      SetButtonUsable(quest.questBtn, true);
      SetButtonUsable(arbeitCatFadeBlack, true);
      SetButtonUsable(scene().fadeBlack, true);
      break;
    default: break;
  }
}

void ArbeitManager::DayMissionOpenPopUpUIInit() {
  // The lesson's reward borrows the daily mission's reward pop-up, so its kind, icons, texts and
  // picture are all set anew.
  MissionManager& missions = *scene().missionManager;
  missions.dayMissionOpenRewardKind = 0;  // three cat vitamins
  static const platform::Vec3 kIconAt[3] = {{170, 60, 0}, {235, 60, 0}, {300, 60, 0}};
  for (size_t i = 0; i < missions.dayMissionOpenRewardImg.size(); ++i) {
    platform::GameObject icon = missions.dayMissionOpenRewardImg[i];
    icon.SetActive(true);
    icon.SetSprite(missions.dayMissionOpenRewardSprite[3]);
    // Three icons stand in a row 65 apart, at 170, 235 and 300. An icon beyond the third would
    // keep its own position.
    if (i < 3) icon.SetLocalPosition(kIconAt[i]);
  }
  missions.dayMissionOpenPopup.SetActive(true);
  if (const std::string* title = InLanguage(arbeit_tables::TutorialRewardTitle(), Language()))
    missions.dayMissionOpenPopUpTitleTxt.SetText(*title);
  if (const std::string* body = InLanguage(arbeit_tables::TutorialRewardBody(), Language()))
    missions.dayMissionOpenPopUpDescTxt.SetText(*body);
  missions.dayMissionOpenPopUpImg.SetSprite(missions.dayMissionOpenPopUpSprite[1]);
  ItemManager& items = *scene().itemManager;
  items.scene().fadeBlack.SetActive(true);
  // The dim shows but takes no taps, so the reward cannot be dismissed by tapping beside it.
  SetButtonUsable(items.scene().fadeBlack, false);
}

}  // namespace game
