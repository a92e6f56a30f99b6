#include "group_rooms/GroupRoomManager.h"

#include <algorithm>

#include "frame/GameManager.h"
#include "frame/TimeServer.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "platform/format.h"
#include "platform/kv_store.h"
#include "platform/list_at.h"

namespace game {

using platform::At;
using platform::PadTo;

namespace {

constexpr const char* kTalkIndexKey = "ReservationTalkIndex";
constexpr const char* kExitDateKey = "ExitDate";

}  // namespace

GroupRoomManager::GroupRoomManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  RegisterRoutine("ReservationTimeCheck",
                  [this](const platform::RoutineArg& a) { return ReservationTimeCheck(a.AsInt()); });
  RegisterRoutine("ReservationWatchMove",
                  [this](const platform::RoutineArg& a) { return ReservationWatchMove(a.AsInt()); });
  RegisterRoutine("GroupRoomMoneyBoxShow",
                  [this](const platform::RoutineArg& a) { return GroupRoomMoneyBoxShow(a.AsInt()); });
  RegisterRoutine("GroupRoomMoneyBoxGetEvent",
                  [this](const platform::RoutineArg& a) { return GroupRoomMoneyBoxGetEvent(a.AsInt()); });
  RegisterRoutine("AlarmAlertCorutine", [this](const platform::RoutineArg&) { return AlarmAlertCorutine(); });
  RegisterRoutine("WorkImgFadeCorutine", [this](const platform::RoutineArg&) { return WorkImgFadeCorutine(); });
  RegisterRoutine("CatQuestShotCutNextCorutine",
                  [this](const platform::RoutineArg&) { return CatQuestShotCutNextCorutine(); });
  RegisterRoutine("CatQuestShotCutExitCorutine",
                  [this](const platform::RoutineArg&) { return CatQuestShotCutExitCorutine(); });
}

// ---- Stored values ----

int GroupRoomManager::ReservationTalkIndex() const { return services().store->GetInt(kTalkIndexKey, 0); }

void GroupRoomManager::SetReservationTalkIndex(int value) { services().store->SetInt(kTalkIndexKey, value); }

std::string GroupRoomManager::ExitDate() const {
  if (services().store->HasKey(kExitDateKey)) return services().store->GetString(kExitDateKey);
  return platform::ToText(scene().timeServer->serverDateInt());
}

void GroupRoomManager::SetExitDate(const std::string& value) { services().store->SetString(kExitDateKey, value); }

std::optional<int64_t> GroupRoomManager::KeptExitDate() const {
  const std::optional<int64_t> stored = platform::ParseInt64(ExitDate());
  const int today = scene().timeServer->serverDateInt();
  if (!stored || *stored <= today) return stored;
  // A date ahead of today stands, unless a far clock answer put it there: then the list goes by today.
  const auto date = platform::DateTime::FromCivil(static_cast<int>(*stored / 10000), static_cast<int>(*stored / 100 % 100),
                                                  static_cast<int>(*stored % 100));
  if (!date || scene().gameManager->AheadFromAWrongClock(*date)) return today;
  return stored;
}

int GroupRoomManager::TimeAway() const { return scene().gameManager->timeAfterLastPlay(); }

// ---- Scene start, resume, quit ----

void GroupRoomManager::PadState() {
  // A record from an older or damaged file may carry shorter arrays: every row keeps a slot.
  PadTo(reservationTime, kReservationRows, 0.0f);
  PadTo(groupRoomBoxMoney, kReservationRows, std::int32_t{0});
  PadTo(reservationSetBool, kReservationRows, false);
  if (!RowInTable(reservationIdSave)) reservationIdSave = 0;
}

void GroupRoomManager::Start() {
  PadState();
  reservationUICoroutine_ = CreateRoutine(ReservationUIInit());
  reservationList24CheckCoroutine_ = CreateRoutine(ReservationList24Check());
  reservationTutorialCheck_ = CreateRoutine(ReservationTutorialCheck());
  Generated();
  StartCoroutine(reservationUICoroutine_);
  silverNotice.SetActive(true);

  const int step = ReservationTalkIndex();
  const bool opened = groupRoomBuyLevel >= 1 && step != 0;
  groupRoomBuyBack.SetActive(groupRoomBuyLevel == 0);
  // A tour cut short by a restart goes on from its step: its running flag comes back with it.
  reservationTutorialBool = TourRunsAt(step);
  if (opened) {
    workImg.SetActive(false);
    const float t = reservationTime[static_cast<size_t>(reservationIdSave)];
    const int away = TimeAway();
    if (reservationTutorialBool && !TourCountsDown(step) && t > 0) {
      RestoreVisitLook(reservationIdSave);  // the tour's group waits for the hourglass step
    } else if (t > 0 && t - static_cast<float>(away) > 0) {
      ReservationRestStart(reservationIdSave);
    } else if (t != 0) {
      visitOpen_ = true;  // it ran out while the game was closed: it pays now
      GroupRoomGuestOut(reservationIdSave);
    } else {
      StartCoroutine("ReservationWatchMove", 1001);
    }
    StartCoroutine(reservationList24CheckCoroutine_);
    CatStoryClearInit();
  } else if (groupRoomBuyLevel == 0 && step != 0) {
    workImg.SetActive(false);  // opened and paid for, level 1 not bought yet
  } else {
    workImg.SetActive(true);
  }
  if (!scene().itemManager->groupComicBookLeftTabSet.empty())
    scene().itemManager->groupComicBookLeftTabSet[0].SetActive(groupRoomBuyLevel >= 1);
  if (ticketResaleUseBool) {
    ticketUseImg.SetActive(true);
  } else {
    ShowOfferOnly();
  }
  if (reservationTutorialBool) ResumeTour();
}

void GroupRoomManager::GroupRoomPauseTrue() {
  if (groupRoomBuyLevel <= 0 || reservationTutorialBool || ReservationTalkIndex() == 0) return;
  if (!RowInTable(reservationIdSave) || static_cast<size_t>(reservationIdSave) >= reservationTime.size()) return;
  float& left = reservationTime[static_cast<size_t>(reservationIdSave)];
  // The time away never runs the clock backwards: the visit ends at 0 on its next frame.
  if (left > 0) left = std::max(0.0f, left - static_cast<float>(TimeAway()));
}

void GroupRoomManager::OnApplicationQuit() {
  std::string today = platform::ToText(scene().timeServer->serverDateInt());
  // Never back: a clock answering in the past would make tomorrow's list come twice.
  const int64_t stored = KeptExitDate().value_or(0);
  if (stored <= scene().timeServer->serverDateInt()) SetExitDate(today);
  scene().missionManager->DayMissionExitDate = today;
}


// The room's tutorial position and the day of its list.
std::span<const char* const> GroupRoomManager::NewGameKeys() const {
  static constexpr const char* kKeys[] = {kTalkIndexKey, kExitDateKey};
  return kKeys;
}

}  // namespace game
