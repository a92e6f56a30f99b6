/*
 * Keeps the counters and levels of the cumulative missions, repeats the mission lists' passes and
 * starts each new day. Start fills the mission lists and then launches four looping routines:
 * three refresh the lists and one watches the server's date. Most counters and levels live in the
 * key-value store, while those of the cat kinds and the garden's count are plain members; the row
 * functions hide that difference behind a row number. Store writes made here raise storedWrites_,
 * which tells PassInputs to drop its cached rows. A claim checks the count against the target,
 * pays the reward of the current level and then raises the level.
 */
#include "missions/MissionManager.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "frame/GameManager.h"
#include "frame/TimeServer.h"
#include "frame/UIManager.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "missions/QuizManager.h"
#include "missions/mission_day.h"
#include "missions/mission_formulas.h"
#include "missions/mission_tables.h"
#include "missions/mission_texts.h"
#include "platform/format.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/sound.h"

namespace game {

namespace {

constexpr float kListWait = 0.1f;
constexpr float kNewCatWait = 0.3f;
// Seconds between date checks, so a new day, or a check-in pop-up that had to wait, can be noticed
// up to half a minute late by the loop.
constexpr float kDay24Wait = 30.0f;
constexpr std::size_t kNewCatRewardFlags = 500;

}  // namespace

// Ties each routine's name to its method. StartCoroutine and StopCoroutine find routines by these
// strings, so a name must be changed in both places. The lambdas hold this, so the manager must
// stay at its address while they can run.
MissionManager::MissionManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  RegisterRoutine("MissionUIInit", [this](const platform::RoutineArg&) { return MissionUIInit(); });
  RegisterRoutine("DayMissionUIInit", [this](const platform::RoutineArg&) { return DayMissionUIInit(); });
  RegisterRoutine("DayMission24CheckCorutine",
                  [this](const platform::RoutineArg&) { return DayMission24CheckCorutine(); });
  RegisterRoutine("NewCatMissionUIInit", [this](const platform::RoutineArg&) { return NewCatMissionUIInit(); });
  RegisterRoutine("CashRewardMove", [this](const platform::RoutineArg&) { return CashRewardMove(); });
  RegisterRoutine("CashRewardMove2", [this](const platform::RoutineArg&) { return CashRewardMove2(); });
  RegisterRoutine("CashMoneyRewardMove", [this](const platform::RoutineArg&) { return CashMoneyRewardMove(); });
  RegisterRoutine("CashMoneyRewardMove2", [this](const platform::RoutineArg&) { return CashMoneyRewardMove2(); });
  RegisterRoutine("DayMissionLockOpenCorutine",
                  [this](const platform::RoutineArg& a) { return DayMissionLockOpenCorutine(a.AsInt()); });
  RegisterRoutine("SandItemRewardMove", [this](const platform::RoutineArg&) { return SandItemRewardMove(); });
}

// A key that was never written reads as 0.
int MissionManager::ReadCount(const char* key) const { return services().store->GetInt(key, 0); }

// The raised write count makes PassInputs read the stored rows again. A write straight to the
// store would leave the lists showing the old value.
void MissionManager::WriteCount(const char* key, int value) {
  ++storedWrites_;
  services().store->SetInt(key, value);
}

// A key that was never written reads as 1, so a new player's missions begin at level 1.
float MissionManager::ReadLevel(const char* key) const { return services().store->GetFloat(key, 1.0f); }

void MissionManager::WriteLevel(const char* key, float value) {
  ++storedWrites_;
  services().store->SetFloat(key, value);
}

// Writes nothing itself. It is for a store whose values changed by some way other than the setters
// here, and makes PassInputs treat its cached rows as out of date.
void MissionManager::StoredCountersForgotten() { ++storedWrites_; }

// The getters and setters below go to the store on each call. The key text is the name in the
// player's save: change it and the saved progress reads as 0.
int MissionManager::MoneyRamassageCnt() const { return ReadCount("MoneyRamassageCnt"); }
void MissionManager::SetMoneyRamassageCnt(int value) { WriteCount("MoneyRamassageCnt", value); }

int MissionManager::NewCatVisitCnt() const { return ReadCount("NewCatVisitCnt"); }
void MissionManager::SetNewCatVisitCnt(int value) { WriteCount("NewCatVisitCnt", value); }

int MissionManager::DishWashingCnt() const { return ReadCount("DishWashingCnt"); }
void MissionManager::SetDishWashingCnt(int value) { WriteCount("DishWashingCnt", value); }

int MissionManager::TotalCatVisitCnt() const { return ReadCount("TotalCatVisitCnt"); }
void MissionManager::SetTotalCatVisitCnt(int value) { WriteCount("TotalCatVisitCnt", value); }

int MissionManager::ComicBookShowCnt() const { return ReadCount("ComicBookShowCnt"); }
void MissionManager::SetComicBookShowCnt(int value) { WriteCount("ComicBookShowCnt", value); }

int MissionManager::CookOrderCnt() const { return ReadCount("CookOrderCnt"); }
void MissionManager::SetCookOrderCnt(int value) { WriteCount("CookOrderCnt", value); }

int MissionManager::NewBookBuyCnt() const { return ReadCount("NewBookBuyCnt"); }
void MissionManager::SetNewBookBuyCnt(int value) { WriteCount("NewBookBuyCnt", value); }

int MissionManager::NewRecipeBuyCnt() const { return ReadCount("NewRecipeBuyCnt"); }
void MissionManager::SetNewRecipeBuyCnt(int value) { WriteCount("NewRecipeBuyCnt", value); }

int MissionManager::WakeUpArbeitCatCnt() const { return ReadCount("WakeUpArbeitCatCnt"); }
void MissionManager::SetWakeUpArbeitCatCnt(int value) { WriteCount("WakeUpArbeitCatCnt", value); }

int MissionManager::AdViewCnt() const { return ReadCount("AdViewCnt"); }
void MissionManager::SetAdViewCnt(int value) { WriteCount("AdViewCnt", value); }

int MissionManager::ComicBookCleanCnt() const { return ReadCount("ComicBookCleanCnt"); }
void MissionManager::SetComicBookCleanCnt(int value) { WriteCount("ComicBookCleanCnt", value); }

int MissionManager::QuizRightAnswerCnt() const { return ReadCount("QuizRightAnswerCnt"); }
void MissionManager::SetQuizRightAnswerCnt(int value) { WriteCount("QuizRightAnswerCnt", value); }

int MissionManager::GroupRoomUseCnt() const { return ReadCount("GroupRoomUseCnt"); }
void MissionManager::SetGroupRoomUseCnt(int value) { WriteCount("GroupRoomUseCnt", value); }

int MissionManager::ComicBookRentalCnt() const { return ReadCount("ComicBookRentalCnt"); }
void MissionManager::SetComicBookRentalCnt(int value) { WriteCount("ComicBookRentalCnt", value); }

// The levels are stored as floats under keys of their own, and a missing one reads as 1.
float MissionManager::MoneyRamassageLevel() const { return ReadLevel("MoneyRamassageLevel"); }
void MissionManager::SetMoneyRamassageLevel(float value) { WriteLevel("MoneyRamassageLevel", value); }

float MissionManager::NewCatVisitLevel() const { return ReadLevel("NewCatVisitLevel"); }
void MissionManager::SetNewCatVisitLevel(float value) { WriteLevel("NewCatVisitLevel", value); }

float MissionManager::DishWashingLevel() const { return ReadLevel("DishWashingLevel"); }
void MissionManager::SetDishWashingLevel(float value) { WriteLevel("DishWashingLevel", value); }

float MissionManager::TotalCatVisitLevel() const { return ReadLevel("TotalCatVisitLevel"); }
void MissionManager::SetTotalCatVisitLevel(float value) { WriteLevel("TotalCatVisitLevel", value); }

float MissionManager::ComicBookShowLevel() const { return ReadLevel("ComicBookShowLevel"); }
void MissionManager::SetComicBookShowLevel(float value) { WriteLevel("ComicBookShowLevel", value); }

float MissionManager::CookOrderLevel() const { return ReadLevel("CookOrderLevel"); }
void MissionManager::SetCookOrderLevel(float value) { WriteLevel("CookOrderLevel", value); }

float MissionManager::NewBookBuyLevel() const { return ReadLevel("NewBookBuyLevel"); }
void MissionManager::SetNewBookBuyLevel(float value) { WriteLevel("NewBookBuyLevel", value); }

float MissionManager::NewRecipeBuyLevel() const { return ReadLevel("NewRecipeBuyLevel"); }
void MissionManager::SetNewRecipeBuyLevel(float value) { WriteLevel("NewRecipeBuyLevel", value); }

float MissionManager::WakeUpArbeitCatLevel() const { return ReadLevel("WakeUpArbeitCatLevel"); }
void MissionManager::SetWakeUpArbeitCatLevel(float value) { WriteLevel("WakeUpArbeitCatLevel", value); }

// This key and the garden's keep "Cnt" before "Level", unlike the other level keys.
float MissionManager::AdViewCntLevel() const { return ReadLevel("AdViewCntLevel"); }
void MissionManager::SetAdViewCntLevel(float value) { WriteLevel("AdViewCntLevel", value); }

float MissionManager::SilverVineWaterCntLevel() const { return ReadLevel("SilverVineWaterCntLevel"); }
void MissionManager::SetSilverVineWaterCntLevel(float value) { WriteLevel("SilverVineWaterCntLevel", value); }

float MissionManager::GroupRoomUseLevel() const { return ReadLevel("GroupRoomUseLevel"); }
void MissionManager::SetGroupRoomUseLevel(float value) { WriteLevel("GroupRoomUseLevel", value); }

float MissionManager::ComicBookRentalLevel() const { return ReadLevel("ComicBookRentalLevel"); }
void MissionManager::SetComicBookRentalLevel(float value) { WriteLevel("ComicBookRentalLevel", value); }

float MissionManager::ComicBookCleanLevel() const { return ReadLevel("ComicBookCleanLevel"); }
void MissionManager::SetComicBookCleanLevel(float value) { WriteLevel("ComicBookCleanLevel", value); }

float MissionManager::QuizRightAnswerLevel() const { return ReadLevel("QuizRightAnswerLevel"); }
void MissionManager::SetQuizRightAnswerLevel(float value) { WriteLevel("QuizRightAnswerLevel", value); }

// ---- Rows ----

int MissionManager::MissionCount(int row) const {
  // A row that stands for a cat kind is answered from the per-kind list, and an index past its end
  // counts as 0. A negative index means the row is of another sort and goes on to the switch.
  if (const int s = mission_tables::CatKindOfRow(row); s >= 0) {
    return static_cast<std::size_t>(s) < CatKindVisitCnt.size() ? CatKindVisitCnt[s] : 0;
  }
  // The rows here must match those in MissionLevel and SetMissionLevel. A row added here alone
  // would count up but stay at level 1, since an unknown row reads as level 1 and ignores writes.
  switch (row) {
    case 0: return MoneyRamassageCnt();
    case 1: return NewCatVisitCnt();
    case 2: return DishWashingCnt();
    case 3: return TotalCatVisitCnt();
    case 4: return ComicBookShowCnt();
    case 5: return CookOrderCnt();
    case 22: return NewBookBuyCnt();
    case 23: return NewRecipeBuyCnt();
    case 24: return WakeUpArbeitCatCnt();
    case 25: return AdViewCnt();
    case 42: return silverVineWaterCnt;
    default: return 0;
  }
}

// Follows the same path as MissionCount, but falls back to 1, the starting level, for a kind past
// the list's end or an unknown row.
float MissionManager::MissionLevel(int row) const {
  if (const int s = mission_tables::CatKindOfRow(row); s >= 0) {
    return static_cast<std::size_t>(s) < CatKindVisitLevel.size() ? CatKindVisitLevel[s] : 1.0f;
  }
  switch (row) {
    case 0: return MoneyRamassageLevel();
    case 1: return NewCatVisitLevel();
    case 2: return DishWashingLevel();
    case 3: return TotalCatVisitLevel();
    case 4: return ComicBookShowLevel();
    case 5: return CookOrderLevel();
    case 22: return NewBookBuyLevel();
    case 23: return NewRecipeBuyLevel();
    case 24: return WakeUpArbeitCatLevel();
    case 25: return AdViewCntLevel();
    case 42: return SilverVineWaterCntLevel();
    default: return 1.0f;
  }
}

void MissionManager::SetMissionLevel(int row, float level) {
  // Levels of cat kinds go into the member list and leave storedWrites_ alone; PassInputs reads
  // them directly, so it needs no signal. A kind past the list's end is ignored.
  if (const int s = mission_tables::CatKindOfRow(row); s >= 0) {
    if (static_cast<std::size_t>(s) < CatKindVisitLevel.size()) CatKindVisitLevel[s] = level;
    return;
  }
  switch (row) {
    case 0: SetMoneyRamassageLevel(level); break;
    case 1: SetNewCatVisitLevel(level); break;
    case 2: SetDishWashingLevel(level); break;
    case 3: SetTotalCatVisitLevel(level); break;
    case 4: SetComicBookShowLevel(level); break;
    case 5: SetCookOrderLevel(level); break;
    case 22: SetNewBookBuyLevel(level); break;
    case 23: SetNewRecipeBuyLevel(level); break;
    case 24: SetWakeUpArbeitCatLevel(level); break;
    case 25: SetAdViewCntLevel(level); break;
    case 42: SetSilverVineWaterCntLevel(level); break;
    default: break;
  }
}

// A row outside the list has target 0, which any count would meet, so a caller that pays out must
// check the row first, as MissionRewardCharge does.
double MissionManager::MissionTarget(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= missionList.size()) return 0;
  return TargetAt(row, MissionLevel(row));
}

// Takes the level from the caller, so a pass that already has it need not read it again. The row
// is not checked here and must lie inside missionList.
double MissionManager::TargetAt(int row, float level) const {
  const int funcCnt = missionList[row]._funcCnt;
  // The memo must grow before the reference below is taken, since a resize can move the entries.
  // Entries already known are kept.
  if (targetMemo_.size() < missionList.size()) targetMemo_.resize(missionList.size());
  TargetMemo& memo = targetMemo_[static_cast<std::size_t>(row)];
  // The same level and count give the same target: bit for bit, so the memo compares bits.
  if (!memo.known || std::memcmp(&memo.level, &level, sizeof level) != 0 || memo.funcCnt != funcCnt) {
    memo = {true, level, funcCnt, mission_formulas::MissionTarget(row, level, funcCnt)};
  }
  return memo.target;
}

// Gives a row's count and level for the repeated list passes without going to the store each time.
// Cat kinds skip the cache because they are plain members. The row must lie inside missionList.
MissionManager::RowInputs MissionManager::PassInputs(int row) {
  if (mission_tables::CatKindOfRow(row) >= 0) return {MissionCount(row), MissionLevel(row)};
  // The stored rows are read again only after a counter or a level was written (the list pass asks
  // for every row ten times a second; the store's values change only through these setters).
  const platform::KeyValueStore* store = services().store;
  // Three things empty the cache: a list of another length, a write since the last fill, or a
  // different store object. A single write drops every row, and each is then read again when it is
  // next asked for.
  if (storedRows_.size() != missionList.size() || storedRowsRead_ != storedWrites_ || storedRowsStore_ != store) {
    storedRows_.assign(missionList.size(), RowInputs{});
    storedRowKnown_.assign(missionList.size(), false);
    storedRowsRead_ = storedWrites_;
    storedRowsStore_ = store;
  }
  const std::size_t k = static_cast<std::size_t>(row);
  if (!storedRowKnown_[k]) {
    storedRows_[k] = {MissionCount(row), MissionLevel(row)};
    storedRowKnown_[k] = true;
  }
  // The garden's count is a plain field, read as it stands.
  if (row == 42) return {silverVineWaterCnt, storedRows_[k].level};
  return storedRows_[k];
}

// Uses the level as it stands now, so during a claim it must be called before the level goes up.
int MissionManager::MissionReward(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= missionList.size()) return 0;
  return mission_formulas::MissionReward(row, MissionLevel(row), missionList[row]._reward);
}

// ---- Start ----

void MissionManager::Start() {
  // Lists are only ever lengthened: a longer one from a save keeps its extra entries, and added
  // flags start as false.
  if (newCatMissionRewardBool.size() < kNewCatRewardFlags) newCatMissionRewardBool.resize(kNewCatRewardFlags, false);
  // A save from another build may bring shorter per-kind lists; every story cat needs its entry.
  if (CatKindVisitCnt.size() < mission_tables::kStoryCatCount) CatKindVisitCnt.resize(mission_tables::kStoryCatCount, 0);
  if (CatKindVisitLevel.size() < mission_tables::kStoryCatCount) {
    CatKindVisitLevel.resize(mission_tables::kStoryCatCount, 1.0f);
  }
  newCatMissionTabExImg.SetActive(true);
  // The lists must be filled before the routines start, because their passes work on them.
  Generated();
  MissionCorutineStart();
}

// The new-cat missions are built from the item manager's comic books, so that list must be ready
// by now. InItMission comes last because it sizes and fills its rows from the lists made here.
void MissionManager::Generated() {
  mission_tables::CumulativeMissionGenerate(missionList);
  mission_tables::DayMissionGenerate(dayMissionList);
  mission_tables::NewCatMissionGenerate(catVisitMissionList, scene().itemManager->comicBookItemList);
  InItMission();
}

void MissionManager::InItMission() {
  for (std::size_t k = 0; k < missionList.size() && k < missionImg.size(); ++k) {
    // Without a picture file the row keeps the sprite path the screen gave it.
    if (!missionList[k]._icon.empty()) missionImg[k].SetSprite(missionList[k]._icon);
  }
  // A negative index means no language is set yet; the condition texts are then left alone.
  const bool known = services().localization->CurrentIndex() >= 0;
  for (std::size_t i = 0; i < catVisitMissionList.size(); ++i) {
    if (i < newCatMissionImg.size() && i < newCatMissionImgSprite.size()) {
      newCatMissionImg[i].SetSprite(newCatMissionImgSprite[i]);
    }
    // The rows share one reward picture, the first in the list.
    if (i < newCatMissionRewardImg.size()) newCatMissionRewardImg[i].SetSprite(newCatMissionRewardSprite[0]);
    if (known && i < newCatMissionConditionTxt.size()) {
      newCatMissionConditionTxt[i].SetText(NewCatConditionText(catVisitMissionList[i], false));
    }
  }
  newCatLabels_.assign(catVisitMissionList.size(), NewCatLabels{});  // the next pass writes every row
  // Makes the next new-cat pass take its inputs as unknown, in step with the emptied labels above.
  newCatInputsKnown_ = false;
}

// ---- Repeating routines ----

void MissionManager::MissionCorutineStart() {
  // One instance of each: a second start without a stop in between must not double the checks.
  MissionCorutineStop();
  StartCoroutine("MissionUIInit");
  StartCoroutine("DayMissionUIInit");
  StartCoroutine("DayMission24CheckCorutine");
  StartCoroutine("NewCatMissionUIInit");
}

// Stops the four repeating routines and leaves the reward animations alone, so a claim's animation
// is not cut off here.
void MissionManager::MissionCorutineStop() {
  StopCoroutine("MissionUIInit");
  StopCoroutine("DayMissionUIInit");
  StopCoroutine("DayMission24CheckCorutine");
  StopCoroutine("NewCatMissionUIInit");
}

// The pass comes before the wait, so the list is refreshed at once on starting and then about ten
// times a second.
platform::Routine MissionManager::MissionUIInit() {
  while (true) {
    MissionListPass();
    co_await platform::Wait(kListWait);
  }
}

// Both passes run in the same turn, with no wait between them, so the rows and the all-complete
// reward are brought up to date together.
platform::Routine MissionManager::DayMissionUIInit() {
  while (true) {
    DayMissionListPass();
    AllCompleteRewardPass();
    co_await platform::Wait(kListWait);
  }
}

platform::Routine MissionManager::NewCatMissionUIInit() {
  while (true) {
    NewCatMissionPass();
    co_await platform::Wait(kNewCatWait);
  }
}

// ---- New day ----

platform::Routine MissionManager::DayMission24CheckCorutine() {
  while (true) {
    const std::int32_t today = scene().timeServer->serverDateInt();
    // The reset comes first, so a pop-up that falls due in this turn is tried in the same turn. If
    // it cannot open, the flag stays set and the loop tries again after 30 seconds.
    if (mission_day::DayTest(DayMissionExitDate, today)) NewDayReset(today);
    if (dayCheckPopUpWaitBool) CheckInPopUpOpen();
    co_await platform::Wait(kDay24Wait);
  }
}

// The same date test on demand, for a caller that cannot wait for the loop. It does not open the
// check-in pop-up; that is left to the loop's next turn.
void MissionManager::DayMission24Check() {
  const std::int32_t today = scene().timeServer->serverDateInt();
  if (mission_day::DayTest(DayMissionExitDate, today)) NewDayReset(today);
}

// Whichever check sees the new day first resets the day's missions and quiz, then every room its own
// daily allowances; only the check-in pop-up waits for a free screen (CheckInPopUpOpen).
void MissionManager::NewDayReset(std::int32_t today) {
  SceneContext& s = scene();
  DayMission24Init();
  s.quizManager->QuizInit();
  // The date is kept as text and handed to DayTest at the next check, which is how the loop and
  // DayMission24Check share one reset a day.
  DayMissionExitDate = platform::ToText(today);
  dayCheckPopUpWaitBool = true;
  s.NewDay();
}

bool MissionManager::CheckInPopUpMayOpen() const {
  // All four must hold: the tutorial is finished, the catnip tutorial is not running, nothing
  // holds the check-in off and no notice is on the screen.
  const SceneContext& s = scene();
  return s.questManager->tutorialClearBool && !s.bagManager->catNipTutorialBool && !s.CheckInHeldOff() &&
         !s.uIManager->NoticeHoldsScreen();  // one window at a time: the board follows the notice
}

void MissionManager::CheckInPopUpOpen() {
  // Tested before the free-screen check, so a player who has already checked in is not asked
  // again, even if the screen was busy until now.
  if (scene().CheckedInToday()) {  // checked in by hand meanwhile
    dayCheckPopUpWaitBool = false;
    return;
  }
  // Returns with the flag still set, which is what makes the pop-up wait instead of being lost for
  // the day.
  if (!CheckInPopUpMayOpen()) return;
  // Cleared before the call, so one new day asks for the check-in once.
  dayCheckPopUpWaitBool = false;
  scene().CheckInDue();
}

// Clears the day's counts and claimed flags and puts the daily screen back to its unclaimed look.
// The cumulative counters in the store are not touched.
void MissionManager::DayMission24Init() {
  DayMoneyRamassageCnt = DayDishWashingCnt = DayComicBookShowCnt = DayCookOrderCnt = 0;
  DayTotalCatVisitCnt = DayAdViewCnt = DayGroupRoomUseCnt = DayComicBookRentalCnt = 0;
  DayMoneyRamassageBool = DayDishWashingBool = DayComicBookShowBool = DayCookOrderBool = false;
  DayTotalCatVisitBool = DayAdViewBool = DayGroupRoomUseBool = DayComicBookRentalBool = false;
  DayMissionCompleteBool = false;

  // Both all-complete buttons start the day switched off, as no daily mission is done yet.
  dayMissionCompleteRewardBtn.SetInteractable(false);
  dayMissionCompleteRewardMoneyPlusBtn.SetInteractable(false);
  const platform::Localization& language = *services().localization;
  // Pick can give null, and the label then keeps its present text.
  if (const std::string* label = language.Pick(mission_texts::kAllCompleteCashOne)) {
    dayMissionCompleteTxt.SetText(*label);
  }
  if (const std::string* label = language.Pick(mission_texts::kAllCompleteMoneyPlusOne)) {
    dayMissionRewardPlusCompleteTxt[0].SetText(*label);
  }
  dayMissionRewardPlusCompleteTxt[1].SetText(mission_texts::kAllCompleteMoneyLine);
  dayMissionRewardPlusCompleteTxt[0].SetActive(true);
  dayMissionRewardPlusCompleteTxt[1].SetActive(true);
  // The third text is hidden while the first two show the reward, so the three must be switched
  // together.
  dayMissionRewardPlusCompleteTxt[2].SetActive(false);
  dayMissionCashImg.SetActive(true);
  for (const platform::GameObject& img : dayMissionPlusRewadImg) img.SetActive(true);
  for (const platform::GameObject& btn : dayMissionRewardBtn) btn.SetActive(true);
  for (const platform::GameObject& mark : dayMissionCompleteImg) mark.SetActive(false);
  // The remembered button states no longer match the screen after this reset. Marking them unknown
  // makes the next day pass set each row again; the list keeps its length.
  dayRowOn_.assign(dayRowOn_.size(), kButtonUnknown);
}

// ---- Cumulative claims ----

void MissionManager::MissionRewardCharge(int missionKind) {
  // Claims one level of a cumulative mission. The count is not reduced, so a count well past its
  // target can be claimed again at the next level, one level a call.
  if (missionKind < 0 || static_cast<std::size_t>(missionKind) >= missionList.size()) return;
  // A garden level stored as 0 is mended first, so the row pays its level-1 reward.
  if (missionKind == 42 && SilverVineWaterCntLevel() == 0.0f) SetSilverVineWaterCntLevel(1.0f);
  // The claim tests the target itself: a stale button or a second pass of the advert's claim-all
  // pays nothing the counter has not earned.
  if (static_cast<double>(MissionCount(missionKind)) < MissionTarget(missionKind)) return;

  if (static_cast<std::size_t>(missionKind) < missionRewardBtn.size()) {
    missionRewardBtn[missionKind].SetInteractable(false);
  }
  // Keeps the remembered button state equal to the button just switched off; 0 stands for off.
  if (static_cast<std::size_t>(missionKind) < missionButtonOn_.size()) missionButtonOn_[missionKind] = 0;
  // Forces the next list pass to work from fresh inputs, since the level is about to change.
  listPassInputs_.known = false;
  // The mark, the claim-all button and the check mark belong to the whole list, so they go off
  // even if another row can still be claimed.
  missionExclamationMark.SetActive(false);
  missionAllAdCompleteBtn.SetInteractable(false);
  missionCheckMark[0].SetActive(false);
  services().sound->PostEvent("Reward");
  GameManager& gm = *scene().gameManager;
  // Pay first, then raise the level: a claim at level 3 earns the level 3 reward and stores level
  // 4. In the other order the player would get the reward of a level not yet reached.
  gm.EarnMoney(MissionReward(missionKind));
  // For a stored row this write also raises storedWrites_, so PassInputs sees the new level on its
  // next call.
  SetMissionLevel(missionKind, MissionLevel(missionKind) + 1.0f);
}


}  // namespace game
