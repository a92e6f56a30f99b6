/*
 * Runs the ten-day check-in card: one stamp a day, each with a reward in money or fish cans.
 * DayCheck changes the saved state and pays at once, then starts two routines that only show the
 * stamp falling and the reward flying to its counter. Three values move together: dayCheckCount is
 * the next cell to stamp, dayCheckBool the cells stamped, and toDayCheckBool whether today's is
 * taken. A new day first clears that last flag, and DayCheckUIInit then redraws the card or
 * restarts a full one.
 */
#include "shop/DayCheckManager.h"

#include <string>

#include <algorithm>

#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "missions/MissionManager.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/list_at.h"
#include "platform/tween.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/sound.h"

namespace game {

namespace {

const std::array<std::string, 5> kCheckText = {"출석 체크", "Check in", "出席チェック", "点名",
                                               "點名"};
const std::array<std::string, 5> kDoneText = {"출석 완료", "Checked in", "出席完了", "出席完毕",
                                              "出席完畢"};

// The board: ten check-in days, each paying money (picture 0) or fish cans (picture 1).
struct Cell {
  int price;
  int sprite;
};
// Indexed from 0, so the fifth day is {5, 1}: five cans. A full card pays 69,500 money and 20
// cans. Should kDays grow without new entries here, the added days would be zeros and pay nothing.
constexpr std::array<Cell, DayCheckManager::kDays> kBoard = {
    {{1000, 0}, {1500, 0}, {2000, 0}, {5000, 0}, {5, 1}, {10000, 0}, {20000, 0}, {5, 1}, {30000, 0}, {10, 1}}};

// These must equal the cell heights used when the board is built, or the falling stamp would stop
// beside the resting one that replaces it.
constexpr float kStampLandRow0 = 45;    // the board's first row
constexpr float kStampLandRow1 = -168;  // its second row

}  // namespace

DayCheckManager::DayCheckManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  // StartCoroutine finds routines by these names, so the texts here and at the calls must match
  // exactly. Both take the zero-based day as their argument.
  RegisterRoutine("StampCheck", [this](const platform::RoutineArg& arg) { return StampCheck(arg.AsInt()); });
  RegisterRoutine("DayCheckRewardGetCorutine",
                  [this](const platform::RoutineArg& arg) { return DayCheckRewardGetCorutine(arg.AsInt()); });
}

void DayCheckManager::Awake() { DayCheckGenerate(); }

// Clears the list first, so a second call rebuilds the ten cells instead of adding ten more.
// Payment and flight go by dayCheckSpriteIndex, so the kind and that index must keep agreeing.
void DayCheckManager::DayCheckGenerate() {
  dayCheckList.clear();
  for (int i = 0; i < kDays; ++i) {
    const Cell& c = kBoard[static_cast<size_t>(i)];
    DayCheckVO cell;
    cell.dayCheckId = i;
    cell.dayCheckRewardPrice = c.price;
    cell.dayCheckRewardKind = c.sprite == 0 ? DayCheckVO::DayCheckRewardKind::Money : DayCheckVO::DayCheckRewardKind::Cash;
    cell.dayCheckDesc = c.sprite == 0 ? "물고기" : "캐쉬";
    cell.dayCheckSpriteIndex = c.sprite;
    dayCheckList.push_back(cell);
  }
}

void DayCheckManager::Start() {
  // A saved board of another size is read as far as it goes; the rest starts unstamped.
  if (dayCheckBool.size() != static_cast<size_t>(kDays)) dayCheckBool.resize(kDays, false);
  // Keeps a saved count usable as an index. A value of 12 becomes 10, a full card, which
  // DayCheckUIInit then restarts if today's stamp is still open.
  dayCheckCount = std::clamp(dayCheckCount, 0, kDays);
  DayCheckUIInit();
  if (scene().questManager->tutorialClearBool && !toDayCheckBool) {
    dayCheckExImg.SetActive(true);
    // One window at a time: a start's notice comes first, the board when it closes.
    if (scene().uIManager->NoticeHoldsScreen()) {
      scene().missionManager->dayCheckPopUpWaitBool = true;
    } else {
      DayCheckUICall();
    }
  }
}

void DayCheckManager::DayCheck() {
  services().sound->PostEvent("Click");
  // A count of 10 means a full card with no cell left, and the flag stops a second tap on the same
  // day from paying twice.
  if (dayCheckCount > kDays - 1 || toDayCheckBool || dayCheckCount < 0) return;
  toDayCheckBool = true;
  dayCheckBool[static_cast<size_t>(dayCheckCount)] = true;
  // Both calls use the count before it goes up. With a count of 3, cell 3 is stamped and pays
  // 5000, and the count becomes 4 for the next day.
  StartCoroutine("StampCheck", dayCheckCount);
  DayCheckReward(dayCheckCount);
  dayCheckCount += 1;
  todayCheckBtn.SetInteractable(false);
  if (const std::string* done = services().localization->Pick(kDoneText)) todayCheckBtnTxt.SetText(*done);
}

void DayCheckManager::DayCheckReward(int day) {
  // Paid with the stamp, in the same frame, so the two are kept together whatever stops the game; the
  // flight that follows only shows it.
  const size_t i = static_cast<size_t>(day);
  // A negative day turns into a huge unsigned number, so this one test covers both ends of the
  // range.
  if (i >= dayCheckList.size()) return;
  const DayCheckVO& cell = dayCheckList[i];
  GameManager& gm = *scene().gameManager;
  if (cell.dayCheckSpriteIndex == 0) {
    gm.EarnMoney(cell.dayCheckRewardPrice);
  } else {
    gm.EarnCashMoney(cell.dayCheckRewardPrice);
  }
  StartCoroutine("DayCheckRewardGetCorutine", day);
}

// The stamp falls for 0.5 s, the wind shows for 0.65 s, then the resting stamp takes over, 1.15 s
// in all. The stamp is already recorded by then, so if this is cut short DayCheckUIInit still
// draws it from dayCheckBool.
platform::Routine DayCheckManager::StampCheck(int position) {
  const size_t i = static_cast<size_t>(position);
  if (i >= stamp.size() || i >= stampWind.size() || i >= stampIn.size()) co_return;
  stamp[i].SetActive(true);
  services().tweens->DOLocalMoveY(stamp[i], position < 5 ? kStampLandRow0 : kStampLandRow1, 0.5f);
  co_await platform::Wait(0.5f);
  stampWind[i].SetActive(true);
  co_await platform::Wait(0.65f);
  stampWind[i].SetActive(false);
  stamp[i].SetActive(false);
  stampIn[i].SetActive(true);
  dayCheckExImg.SetActive(false);
}

platform::Routine DayCheckManager::DayCheckRewardGetCorutine(int day) {
  const size_t i = static_cast<size_t>(day);
  if (i >= dayCheckList.size()) co_return;
  // Copied, because a reference into the list could dangle if the list were rebuilt during the
  // waits below.
  const DayCheckVO cell = dayCheckList[i];
  const platform::Vec3 moneyAt = moneyResourcePosition.position();
  const platform::Vec3 cashAt = cashResourcePosition.position();
  co_await platform::Wait(1.0f);
  platform::GameObject flyer = i < dayCheckRewardMoveImg.size() ? dayCheckRewardMoveImg[i] : platform::GameObject();
  flyer.SetActive(true);
  // Uses world positions, since the flyer belongs to the board and its target to the top bar;
  // their local coordinates don't compare.
  services().tweens->DOMove(flyer, cell.dayCheckSpriteIndex == 0 ? moneyAt : cashAt, 1.0f);
  co_await platform::Wait(1.0f);
  services().sound->PostEvent("MoneyGet");
  flyer.SetActive(false);
  const size_t label = cell.dayCheckSpriteIndex == 0 ? 0 : 1;
  std::array<platform::GameObject, 3>& pluses = scene().gameManager->resourcePlusTxt;
  pluses[label].SetActive(true);
  pluses[label].SetText("+" + platform::FormatN0(cell.dayCheckRewardPrice));
  co_await platform::Wait(1.0f);
  for (const platform::GameObject& plus : pluses) plus.SetActive(false);
}

// Only reopens the day; the count and the stamps are left to DayCheckUIInit.
void DayCheckManager::DayCheck24Init() { toDayCheckBool = false; }

void DayCheckManager::SetButtonFromToday() {
  todayCheckBtn.SetInteractable(!toDayCheckBool);
  const std::string* label = nullptr;
  label = services().localization->Pick(toDayCheckBool ? kDoneText : kCheckText);
  todayCheckBtnTxt.SetText(label ? *label : std::string());
}

void DayCheckManager::DayCheckUIInit() {
  // A full card stays on show for the rest of the day it was filled and is wiped once the flag is
  // clear. That is why OnNewDay clears the flag before it calls this.
  if (dayCheckCount == kDays && !toDayCheckBool) {
    dayCheckBool.assign(dayCheckBool.size(), false);
    for (auto& mark : stampIn) mark.SetActive(false);
    dayCheckCount = 0;
  }
  SetButtonFromToday();
  for (std::size_t i = 0; i < dayCheckList.size(); ++i) {
    const DayCheckVO& cell = dayCheckList[i];
    if (auto* sprite = platform::ItemAt(dayCheckRewardSprite, static_cast<std::size_t>(cell.dayCheckSpriteIndex))) {
      if (auto* img = platform::ItemAt(dayCheckRewardImg, i)) img->SetSprite(*sprite);
      if (auto* img = platform::ItemAt(dayCheckRewardMoveImg, i)) img->SetSprite(*sprite);
    }
    if (auto* txt = platform::ItemAt(daycheckRewardTxt, i)) txt->SetText(platform::FormatN0(cell.dayCheckRewardPrice));
    if (auto* mark = platform::ItemAt(stampIn, i)) mark->SetActive(i < dayCheckBool.size() && dayCheckBool[i]);
  }
}

void DayCheckManager::DayCheckUICall() {
  SetButtonFromToday();
  services().sound->PostEvent("Click");
  scene().fadeBlack.SetActive(true);
  dayCheckSet.SetActive(true);
}

// Leaves the shared dim alone, although DayCheckUICall lights it; the board's close button puts it
// out itself.
void DayCheckManager::DayCheckUIExit() { dayCheckSet.SetActive(false); }

// A tap on the shared dim closes this room's windows.
void DayCheckManager::OnDimTapped() {
  DayCheckUIExit();
}

// A new day's stamp may be taken; a full card starts again.
void DayCheckManager::OnNewDay() {
  DayCheck24Init();
  DayCheckUIInit();
}

}  // namespace game
