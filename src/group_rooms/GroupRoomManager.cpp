#include "group_rooms/GroupRoomManager.h"

#include <algorithm>
#include <cmath>

#include "cafe/BookCafeManager.h"
#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "frame/TimeServer.h"
#include "frame/UIManager.h"
#include "items/shop_tables.h"
#include "garret/GarretManager.h"
#include "group_rooms/group_room_slots.h"
#include "group_rooms/group_tables.h"
#include "items/BagManager.h"
#include "items/ItemCatalogue.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "missions/TutorialPointer.h"
#include "platform/format.h"
#include "platform/kv_store.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "shop/AdManager.h"
#include "stories/CatStoryManager.h"

namespace game {

using platform::At;

namespace {

constexpr const char* kTalkIndexKey = "ReservationTalkIndex";
constexpr const char* kExitDateKey = "ExitDate";
constexpr const char* kGroupTalkType = "GroupReservation";

const std::array<std::string, 5> kNarratorName = {"- 타로 -", "- Ruzu -", "- 太郎 -", "- 塔罗 -", "- 塔羅 -"};
const std::string kStoryArrived = "\n이야기가 도착했어요.";

// The table button's rest look, and where the money box's seven coins rest.
constexpr platform::Vec2 kTableButtonSize{164, 194};
constexpr platform::Vec3 kTableButtonAt{-15, -727, 0};
constexpr std::array<platform::Vec3, 7> kCoinRest = {{
    {45, -13, 0}, {-3, -62, 0}, {45, -13, 0}, {3, 47, 0}, {-43, -13, 0}, {-57, -84, 0}, {-43, 40, 0}}};
constexpr platform::Vec3 kMoneyPlusRest{188, 282, 0};
constexpr platform::Vec3 kMoneyPlusUp{188, 320, 0};
// The list content's heights: the five offered rows, or the whole pool of a level while a ticket is armed.
constexpr float kContentWidth = 1093;
constexpr float kOfferHeight = 1290;
constexpr std::array<float, 4> kPoolHeight = {1765, 3010, 4275, 5030};

constexpr int kTutorialReserveStep = 7;

template <class T>
void PadTo(std::vector<T>& list, size_t size, T value) {
  if (list.size() < size) list.resize(size, value);
}

int32_t* CounterOf(CatStoryManager& stories, group_tables::Counter c, int quest) {
  std::vector<std::int32_t>* list = nullptr;
  switch (c) {
    case group_tables::Counter::One: list = &stories.catQuestProgressOneCnt; break;
    case group_tables::Counter::Two: list = &stories.catQuestProgressTwoCnt; break;
    case group_tables::Counter::Three: list = &stories.catQuestProgressThreeCnt; break;
  }
  if (!list || quest < 0 || static_cast<size_t>(quest) >= list->size()) return nullptr;
  return &(*list)[static_cast<size_t>(quest)];
}

bool Accepted(const CatStoryManager& stories, int quest) {
  return quest >= 0 && static_cast<size_t>(quest) < stories.catQuestAcceptBool.size() &&
         stories.catQuestAcceptBool[static_cast<size_t>(quest)];
}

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

  const bool opened = groupRoomBuyLevel >= 1 && ReservationTalkIndex() != 0;
  groupRoomBuyBack.SetActive(groupRoomBuyLevel == 0);
  if (groupRoomBuyLevel >= 1) reservationTutorialBool = false;
  if (opened) {
    workImg.SetActive(false);
    const float t = reservationTime[static_cast<size_t>(reservationIdSave)];
    const int away = TimeAway();
    if (t > 0 && t - static_cast<float>(away) > 0) {
      ReservationRestStart(reservationIdSave);
    } else if (t != 0) {
      visitOpen_ = true;  // it ran out while the game was closed: it pays now
      GroupRoomGuestOut(reservationIdSave);
    } else {
      StartCoroutine("ReservationWatchMove", 1001);
    }
    StartCoroutine(reservationList24CheckCoroutine_);
    CatStoryClearInit();
  } else if (groupRoomBuyLevel == 0 && ReservationTalkIndex() != 0) {
    ResumeTutorialBeforeLevelOne();
  } else {
    workImg.SetActive(true);
  }
  if (!scene().itemManager->groupComicBookLeftTabSet.empty())
    scene().itemManager->groupComicBookLeftTabSet[0].SetActive(groupRoomBuyLevel >= 1);
  if (ticketResaleUseBool) {
    ticketUseImg.SetActive(true);
    return;
  }
  ShowOfferOnly();
}

void GroupRoomManager::ResumeTutorialBeforeLevelOne() {
  // Opened and paid for, level 1 not bought yet: the room stays uncovered, its lesson speaks its step
  // again, and the hold-off flag goes so the other rooms, stories and greetings carry on.
  workImg.SetActive(false);
  reservationTutorialBool = false;
  int index = ReservationTalkIndex();
  if (index == 2 || index == 4) SetReservationTalkIndex(--index);  // the line before the pointer
  if (index >= 1 && index <= 4) QuestProgress();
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
  const int64_t stored = platform::ParseInt64(ExitDate()).value_or(0);
  if (stored <= scene().timeServer->serverDateInt()) SetExitDate(today);
  scene().missionManager->DayMissionExitDate = today;
}

// ---- The table and the daily list ----

void GroupRoomManager::Generated() {
  PadTo(groupCatFirstTalkBool, 200, false);
  PadTo(reservationOrgSetBool, 500, false);
  reservationList = group_tables::ReservationRows();
  if (ReservationTalkIndex() != 0 && groupRoomBuyLevel >= 1 && groupRoomBuyLevel <= 4)
    ReservationListRandom(groupRoomBuyLevel);
  ReservationTutorialGenerate();
}

std::vector<int> GroupRoomManager::getRandomInt(int length, int min, int max) {
  std::vector<int> drawn;
  length = std::max(0, std::min(length, max - min));
  while (static_cast<int>(drawn.size()) < length) {
    const int v = services().random->Range(min, max);
    if (std::find(drawn.begin(), drawn.end(), v) == drawn.end()) drawn.push_back(v);
  }
  return drawn;
}

void GroupRoomManager::ReservationListRandom(int level) {
  const int pool = group_tables::PoolSize(level);
  if (pool == 0) return;
  if (reservationListLevel1Bool) return;
  int running = -1;
  for (int i = 0; i < kReservationRows; ++i) {
    At(reservationSet, i).SetActive(false);
    reservationSetBool[static_cast<size_t>(i)] = false;
    reservationOrgSetBool[static_cast<size_t>(i)] = false;
    if (reservationTime[static_cast<size_t>(i)] > 0) running = i;
  }
  std::vector<int> offer = getRandomInt(5, 0, pool);
  // A running visit always stays listed.
  if (running >= 0 && std::find(offer.begin(), offer.end(), running) == offer.end()) {
    offer.pop_back();
    offer.insert(offer.begin(), running);
  }
  for (int row : offer) {
    At(reservationSet, row).SetActive(true);
    reservationSetBool[static_cast<size_t>(row)] = true;
    reservationOrgSetBool[static_cast<size_t>(row)] = true;
  }
  reservationListLevel1Bool = true;
}

void GroupRoomManager::ReservationListRefresh() {
  reservationListLevel1Bool = false;
  if (groupRoomBuyLevel >= 1 && groupRoomBuyLevel <= 4) ReservationListRandom(groupRoomBuyLevel);
  ReservationAdRefeashPopUpExit();
}

void GroupRoomManager::ReservationAdRefeashPopUpCall() {
  services().sound->PostEvent("Click");
  reservationRefeashSet.SetActive(true);
  reservationRefeashFadeBlack.SetActive(true);
}

void GroupRoomManager::ReservationAdRefeashPopUpExit() {
  reservationRefeashSet.SetActive(false);
  reservationRefeashFadeBlack.SetActive(false);
}

platform::Routine GroupRoomManager::ReservationList24Check() {
  while (true) {
    const int today = scene().timeServer->serverDateInt();
    // A date the store cannot read counts as today: the list stays as it is until tomorrow.
    const int64_t stored = platform::ParseInt64(ExitDate()).value_or(today);
    if (stored < today) {
      ReservationListRefresh();
      SetExitDate(platform::ToText(today));
    }
    co_await platform::Wait(30.0f);
  }
}

// ---- Visits ----

bool GroupRoomManager::AnyVisitRunning() const {
  return std::any_of(reservationTime.begin(), reservationTime.end(), [](float t) { return t > 0; });
}

float GroupRoomManager::VisitSeconds(int reservationId) const {
  if (reservationTutorialBool) return static_cast<float>(group_tables::kTutorialVisitSeconds);
  if (!RowInTable(reservationId) || static_cast<size_t>(reservationId) >= reservationList.size()) return 0;
  const float table = reservationList[static_cast<size_t>(reservationId)].reservationTime;
  const GarretManager& garret = *scene().garretManager;
  float cut = 0;
  for (float c : {garret.groupRoomTimeDecrease, garret.allTimeDecrease}) {
    if (c > 0) cut += c;
  }
  return std::max(0.0f, table * (100.0f - cut) / 100.0f);
}

void GroupRoomManager::SetReserveButtons(bool usable) {
  const int language = services().localization->CurrentIndex();
  const group_tables::Texts& label = usable ? group_tables::ReserveLabel() : group_tables::InUseLabel();
  for (int i = 0; i < kReservationRows; ++i) {
    At(reservationBtn, i).SetInteractable(usable);
    if (language >= 0) At(reservationTxt, i).SetText(label[static_cast<size_t>(language)]);
  }
}

void GroupRoomManager::ShowOfferOnly() {
  for (int i = 0; i < kReservationRows; ++i) {
    At(reservationSet, i).SetActive(false);
    reservationSetBool[static_cast<size_t>(i)] = false;
  }
  for (int i = 0; i < kReservationRows; ++i) {
    if (!reservationOrgSetBool[static_cast<size_t>(i)]) continue;
    At(reservationSet, i).SetActive(true);
    reservationSetBool[static_cast<size_t>(i)] = true;
  }
}

void GroupRoomManager::PutRowsInTableOrder() {
  for (int i = 0; i < kReservationRows; ++i) At(reservationSet, i).SetSiblingIndex(i);
}

void GroupRoomManager::FadeIn(platform::GameObject o, float seconds) {
  if (platform::Image* image = o.GetImage()) {
    services().tweens->Kill(o);
    image->color.a = 0;
    services().tweens->DOFade(o, 1.0f, seconds);
  }
}

void GroupRoomManager::FadeInChildren(platform::GameObject o, float seconds) {
  for (int c = 0; c < o.childCount(); ++c) FadeIn(o.GetChild(c), seconds);
}

void GroupRoomManager::ReservationStart(int reservationId) {
  if (!RowInTable(reservationId) || static_cast<size_t>(reservationId) >= reservationList.size()) return;
  const int row = reservationId;
  services().sound->PostEvent(services().random->Range(0, 2) == 0 ? "CatOne" : "CatTwo");
  ItemManager& items = *scene().itemManager;
  if (!items.scene().fadeBlack.interactable() && !reservationTutorialBool) items.scene().fadeBlack.SetInteractable(true);
  if (ticketResaleUseingBool) {
    ticketResaleUseBool = true;
    BagManager& bag = *scene().bagManager;
    if (bag.groupRoomTicketResale >= 1) {
      bag.groupRoomTicketResale -= 1;
      ticketCancelBtn.SetActive(false);
      ticketUseImg.SetActive(true);
    }
  }
  for (int i = 0; i < kReservationRows; ++i) {
    if (groupRoomBoxMoney[static_cast<size_t>(i)] > 0) {
      StartCoroutine("GroupRoomMoneyBoxGetEvent", i);
      break;
    }
  }
  talkBool = true;
  reservationIdSave = row;
  SetReserveButtons(false);

  const ReservationVO& r = reservationList[static_cast<size_t>(row)];
  if (groupCatFirstTalkBool[static_cast<size_t>(row)]) {
    talkBool = false;
  } else {
    const std::string& language = services().localization->CurrentLanguage();
    const std::string* name = platform::Pick(language, r.reservationCatName, r.reservationEnCatName,
                                             r.reservationJaCatName, r.reservationCatCh0Name, r.reservationCatCh1Name);
    const std::string* talk = platform::Pick(language, r.reservationTalk, r.reservationEnTalk, r.reservationJaTalk,
                                             r.reservationCh0Talk, r.reservationCh1Talk);
    if (name && talk) scene().talkManager->CatTalkStart(group_tables::Portrait(row), *name, *talk, kGroupTalkType);
  }
  // The story scene of the row arrives at the start of the visit that completes its count.
  if (const group_tables::StoryTrigger* trigger = group_tables::StoryTriggerOf(row)) {
    CatStoryManager& stories = *scene().catStoryManager;
    PadTo(catQuestShotCutBool, 100, false);
    const int32_t* counter = CounterOf(stories, trigger->count.counter, trigger->count.quest);
    if (Accepted(stories, trigger->count.quest) && counter && *counter == trigger->trigger &&
        !catQuestShotCutBool[static_cast<size_t>(row)])
      CatQuestShotCutAlramUICall();
  }
  StartCoroutine("ReservationWatchMove", 0);
  groupCatFirstTalkBool[static_cast<size_t>(row)] = true;
  GroupRoomGuestCatLevelSet(row);
  reservationTime[static_cast<size_t>(row)] = VisitSeconds(row);
  sandglassLength_ = reservationTime[static_cast<size_t>(row)];
  visitOpen_ = true;
  reservationRewardTime = 0;
  const int level = groupRoomBuyLevel;
  if (level >= 1 && level <= 4) {
    FadeInChildren(At(groupRoomGuestCat[static_cast<size_t>(level - 1)], row), 1.5f);
    FadeInChildren(At(groupRoomCookSet[static_cast<size_t>(level - 1)], row), 1.5f);
  }
  if (ReservationTalkIndex() != kTutorialReserveStep) StartCoroutine("ReservationTimeCheck", row);
  ReservationPopUpExit();
}

void GroupRoomManager::ReservationRestStart(int reservationId) {
  if (!RowInTable(reservationId)) return;
  const int row = reservationId;
  services().sound->PostEvent("Click");
  MoneySetInitPosition();
  sandglassSet.SetActive(true);
  reservationTableBtn.SetActive(false);
  reservationIdSave = row;
  SetReserveButtons(false);
  GroupRoomGuestCatLevelSet(row);
  float& left = reservationTime[static_cast<size_t>(row)];
  left -= static_cast<float>(TimeAway());
  // A restored visit never has more left than the longest visit there is.
  const float whole = std::trunc(left);
  if (whole < 0 || whole > group_tables::kLongestVisitSeconds) left = 0;
  sandglassLength_ = std::max(VisitSeconds(row), left);
  visitOpen_ = true;
  reservationRewardTime = 0;
  const int level = groupRoomBuyLevel;
  if (level >= 1 && level <= 4) {
    FadeInChildren(At(groupRoomGuestCat[static_cast<size_t>(level - 1)], row), 1.5f);
    FadeInChildren(At(groupRoomCookSet[static_cast<size_t>(level - 1)], row), 1.5f);
  }
  StartCoroutine("ReservationTimeCheck", row);
}

void GroupRoomManager::SandglassFill() {
  platform::Image* glass = sandglassImg.GetImage();
  if (!glass || !RowInTable(reservationIdSave)) return;
  const float left = reservationTime[static_cast<size_t>(reservationIdSave)];
  // The glass fills to the visit's real length, cuts included: full exactly when the group leaves.
  if (sandglassLength_ <= 0) {
    glass->fillAmount = 1;
    return;
  }
  glass->fillAmount = std::clamp(1.0f - left / sandglassLength_, 0.0f, 1.0f);
}

platform::Routine GroupRoomManager::ReservationTimeCheck(int reservationId) {
  reservationIdSave = reservationId;
  while (true) {
    float& left = reservationTime[static_cast<size_t>(reservationIdSave)];
    if (left > 0) {
      left -= GetScheduler()->DeltaTime();
      SandglassFill();
      reservationListRefreshBtn.SetInteractable(false);
    } else {
      reservationListRefreshBtn.SetInteractable(true);
      GroupRoomGuestOut(reservationIdSave);
      co_return;
    }
    co_await platform::Wait(0.0f);
  }
}

void GroupRoomManager::RaiseStoryCounters(int row) {
  // The stories' one counting operation: accepted quests only, never past the target.
  for (const group_tables::StoryCount& count : group_tables::StoryCountsOf(row))
    scene().catStoryManager->RaiseQuestCounter(count.quest, static_cast<int>(count.counter) + 1);
}

void GroupRoomManager::GroupRoomGuestOut(int reservationId) {
  if (!RowInTable(reservationId)) return;
  const int row = reservationId;
  // Only a visit that was under way pays and counts; a second end of the same visit does nothing more.
  const bool finished = visitOpen_;
  visitOpen_ = false;
  if (finished) RaiseStoryCounters(row);
  GroupRoomTicketResaleUseInit();
  if (ticketResaleUseBool) {
    ShowOfferOnly();
    GroupRoomTicketResaleUseExit();
  }
  StartCoroutine("AlarmAlertCorutine");
  At(reservationSet, row).SetActive(false);
  reservationSetBool[static_cast<size_t>(row)] = false;
  reservationOrgSetBool[static_cast<size_t>(row)] = false;
  if (platform::Image* glass = sandglassImg.GetImage()) glass->fillAmount = 0;
  sandglassSet.SetActive(false);
  reservationTime[static_cast<size_t>(row)] = 0;
  if (finished && static_cast<size_t>(row) < reservationList.size()) {
    int32_t& box = groupRoomBoxMoney[static_cast<size_t>(row)];
    box = platform::SaturateToInt32(int64_t{box} + reservationList[static_cast<size_t>(row)].reservationReward);
    // The daily group-room row counts every visit once it is unlocked, also after its claim.
    if (scene().missionManager->dayMissionGroupRoomOpenBool) scene().missionManager->DayGroupRoomUseCnt += 1;
  }
  StopCoroutine("ReservationTimeCheck");
  const int level = groupRoomBuyLevel;
  if (level >= 1 && level <= 4) {
    At(groupRoomGuestCat[static_cast<size_t>(level - 1)], row).SetActive(false);
    At(groupRoomCookSet[static_cast<size_t>(level - 1)], row).SetActive(false);
    At(catQuestClearPero, level - 1).SetActive(false);
  }
  SetReserveButtons(true);
  // The group's own arrival line goes with the group; a line of another kind stays.
  TalkManager& talk = *scene().talkManager;
  if (talkBool && talk.talkSet.activeSelf() && talk.talkType == kGroupTalkType) talk.CatTalkEnd();
  PutRowsInTableOrder();
  ticketResaleUseingBool = false;
  ticketResaleUseBool = false;
  StartCoroutine("GroupRoomMoneyBoxShow", 0);
  StartCoroutine("ReservationWatchMove", 1000);
}

void GroupRoomManager::GroupRoomGuestCatLevelSet(int reservationId) {
  PadTo(catQuestShotCutBool, 100, false);
  const int level = groupRoomBuyLevel;
  if (level < 1 || level > 4) return;
  At(groupRoomGuestCat[static_cast<size_t>(level - 1)], reservationId).SetActive(true);
  At(groupRoomCookSet[static_cast<size_t>(level - 1)], reservationId).SetActive(true);
  if (reservationId == 1 && catQuestShotCutBool[1]) At(catQuestClearPero, level - 1).SetActive(true);
}

platform::Routine GroupRoomManager::ReservationWatchMove(int mode) {
  platform::Tweens& tweens = *services().tweens;
  if (mode == 0) {
    tweens.DOSizeDelta(reservationTableBtn, {0, 0}, 1.0f);
    tweens.DOLocalMove(reservationTableBtn, sandglassSet.localPosition(), 1.5f);
    co_await platform::Wait(1.0f);
    sandglassSet.SetActive(true);
    reservationTableBtn.SetActive(false);
  } else if (mode == 1000) {
    reservationTableBtn.SetActive(true);
    scene().questManager->pointer.Hide(scene().questManager->questPoint);
    tweens.Kill(reservationTableBtn);
    tweens.DOSizeDelta(reservationTableBtn, kTableButtonSize, 1.0f);
    tweens.DOLocalMove(reservationTableBtn, kTableButtonAt, 1.0f);
  } else if (mode == 1001) {
    reservationTableBtn.SetActive(true);
    reservationTableBtn.SetSizeDelta(kTableButtonSize);
    reservationTableBtn.SetLocalPosition(kTableButtonAt);
  }
  StopCoroutine("ReservationWatchMove");
}

platform::Routine GroupRoomManager::AlarmAlertCorutine() {
  platform::Tweens& tweens = *services().tweens;
  AlarmSet.SetActive(true);
  tweens.Kill(AlarmSet);
  tweens.DOLocalMoveX(AlarmSet, 0, 2.0f);
  co_await platform::Wait(5.0f);
  tweens.DOLocalMoveX(AlarmSet, 1180, 2.0f);
  co_await platform::Wait(2.0f);
  AlarmSet.SetActive(false);
}

// ---- The list window and the money box ----

void GroupRoomManager::ReservationPopUpCall() {
  GroupRoomTicketResaleUseInit();
  const int pool = group_tables::PoolSize(groupRoomBuyLevel);
  for (int i = 0; i < pool; ++i) At(reservationBwList, i).SetActive(false);
  services().sound->PostEvent("Click");
  QuestManager& quest = *scene().questManager;
  if (ReservationTalkIndex() == 5) {
    for (int i = 0; i < 5; ++i) At(reservationSet, i).SetActive(true);
    quest.pointer.Hide(quest.questPoint);
    quest.pointer.Hide(groupRoomFadeWhite);
    ReservationTutorialTalkStart();
    SetReservationTalkIndex(ReservationTalkIndex() + 1);
  }
  if (ReservationTalkIndex() == 8) {
    At(reservationBtn, 0).SetInteractable(false);
    ReservationTutorialTalkStart();
    SetReservationTalkIndex(ReservationTalkIndex() + 1);
  }
  if (ReservationTalkIndex() == 9) {
    for (platform::GameObject o : {reservationQuestPoint, reservationWhite, quest.questPoint}) quest.pointer.Hide(o);
    StartCoroutine("ReservationTimeCheck", reservationIdSave);
    ReservationTutorialTalkStart();
    SetReservationTalkIndex(ReservationTalkIndex() + 1);
  }
  At(reservationSet, reservationIdSave).SetAsFirstSibling();
  scene().adManager->ToggleAd(true);
  reservationPopUp.SetActive(true);
  scene().fadeBlack.SetActive(true);
  ReservationUIRefresh();  // the rows were left alone while the window was closed
}

void GroupRoomManager::ReservationPopUpExit() {
  scene().fadeBlack.SetActive(false);
  scene().adManager->ToggleAd(false);
  reservationPopUp.SetActive(false);
  platform::Vec3 p = reservationContent.localPosition();
  reservationContent.SetLocalPosition({p.x, 0.0f, p.z});
}

void GroupRoomManager::TopTabChange(int Position) {
  services().sound->PostEvent("Click");
  if (Position == 0 || Position == 1) {
    const bool list = Position == 0;
    At(reservationTabSet, 0).SetActive(list);
    At(reservationTabSet, 1).SetActive(!list);
    At(reservationListTabSet, 0).SetActive(!list);
    At(reservationListTabSet, 1).SetActive(list);
    At(reservationViewSet, 0).SetActive(list);
    At(reservationViewSet, 1).SetActive(!list);
    sendTimeBtn.SetActive(list);
    At(reservationItemUseBtn, 0).SetActive(list);
  }
  PadTo(catQuestShotCutBool, 100, false);
  for (size_t i = 0; i < catQuestViewBtn.size() && i < catQuestShotCutBool.size(); ++i) {
    if (!catQuestShotCutBool[i]) continue;
    catQuestViewBtn[i].SetInteractable(true);
    At(catQuestViewImg, static_cast<int>(i)).SetActive(true);
  }
}

void GroupRoomManager::LayoutRows() {
  // The shown rows stack from the list's top in their sibling order, as a vertical layout would.
  constexpr float kRowHeight = 230;
  int shown = 0;
  for (int c = 0; c < reservationContent.childCount(); ++c) {
    platform::GameObject row = reservationContent.GetChild(c);
    if (!row.activeSelf()) continue;
    row.SetLocalPosition({0, -(kRowHeight * static_cast<float>(shown) + kRowHeight / 2), 0});
    ++shown;
  }
}

void GroupRoomManager::ReservationUIRefresh() { ReservationUIPass(/*rows=*/true); }

void GroupRoomManager::ReservationUIPass(bool rows) {
  const int rowCount = static_cast<int>(std::min<size_t>(kReservationRows, reservationList.size()));
  if (rows) {
    LayoutRows();
    for (int row = 0; row < rowCount; ++row)
      ReservationRowRefresh(row, services().localization->CurrentLanguage(), services().localization->CurrentIndex());
  }
  // Runs every frame: the visits are counted in a loop of their own, which calls nothing (writing the
  // rows reads no flag, so counting after them counts the same).
  int visits = 0, firstVisit = -1;
  for (int row = 0; row < rowCount; ++row) {
    if (!reservationSetBool[static_cast<size_t>(row)]) continue;
    ++visits;
    if (firstVisit < 0) firstVisit = row;
  }
  reservationBoolCnt = visits;
  // The marks as a row-by-row pass leaves them: off while no row so far has a visit, then on while the
  // table button shows.
  if (rowCount == 0) return;
  bool on = false;
  const bool tableShown = firstVisit >= 0 && reservationTableBtn.activeSelf();
  if (firstVisit < 0 || (firstVisit > 0 && !tableShown)) {
    on = false;
  } else if (tableShown) {
    on = true;
  } else {
    return;  // the first row has a visit and the button is hidden: the marks stay as they are
  }
  groupRoomMoveExImg.SetActive(on);
  reservationBtnExImg.SetActive(on);
}

void GroupRoomManager::ReservationRowRefresh(int row, const std::string& language, int index) {
  const ReservationVO& r = reservationList[static_cast<size_t>(row)];
  if (const std::string* desc = platform::Pick(language, r.reservationDesc, r.reservationEnDesc, r.reservationJaDesc,
                                               r.reservationCh0Desc, r.reservationCh1Desc))
    At(reservationDescTxt, row).SetText(*desc);
  const float rounded = platform::RoundHalfEven(reservationTime[static_cast<size_t>(row)]);
  if (platform::Slider* bar = At(reservationSlider, row).GetSlider()) {
    bar->SetMaxValue(r.reservationTime);
    bar->SetValue(rounded);
  }
  if (rounded != 0) {
    const int left = static_cast<int>(rounded);
    At(reservationSliderTxt, row).SetText(platform::ToText(left / 60) + " : " + platform::ToText(left % 3600 % 60));
  } else if (index >= 0) {
    At(reservationSliderTxt, row)
        .SetText(platform::ToText(r.reservationTime / 60.0f) + group_tables::MinuteSuffix()[static_cast<size_t>(index)]);
  }
  At(reservationRewardTxt, row).SetText(platform::FormatN0(r.reservationReward));
}

platform::Routine GroupRoomManager::ReservationUIInit() {
  while (true) {
    // Closed, the window's rows are left alone (opening it refreshes them); the marks outside it follow.
    ReservationUIPass(/*rows=*/reservationPopUp.activeSelf());
    co_await platform::Wait(0.0f);
  }
}

platform::Routine GroupRoomManager::GroupRoomMoneyBoxShow(int /*reservationId*/) {
  platform::GameObject box = At(groupRoomMoneyBox, 0);
  box.SetInteractable(false);
  if (ReservationTalkIndex() == 10 && reservationTutorialBool) TutorialEnd();
  for (int c = 0; c < box.childCount(); ++c) {
    platform::GameObject coin = box.GetChild(c);
    coin.SetActive(true);
    services().tweens->DOLocalJump(coin, coin.localPosition(), 150, 1, 0.8f);
    co_await platform::Wait(0.3f);
  }
  co_await platform::Wait(0.5f);
  box.SetInteractable(true);
  co_await platform::Wait(0.1f);
  StopCoroutine("GroupRoomMoneyBoxShow");
}

void GroupRoomManager::GroupRoomMoneyBoxGet() {
  if (!RowInTable(reservationIdSave)) return;
  if (groupRoomBoxMoney[static_cast<size_t>(reservationIdSave)] > 0)
    StartCoroutine("GroupRoomMoneyBoxGetEvent", reservationIdSave);
}

platform::Routine GroupRoomManager::GroupRoomMoneyBoxGetEvent(int boxPosition) {
  if (!RowInTable(boxPosition)) co_return;
  platform::Tweens& tweens = *services().tweens;
  groupRoomMoveExImg.SetActive(false);
  reservationBtnExImg.SetActive(false);
  moneyPlusTxt.SetActive(true);
  moneyPlusTxt.SetText("+ " + platform::ToText(groupRoomBoxMoney[static_cast<size_t>(boxPosition)]));
  tweens.DOLocalMove(moneyPlusTxt, kMoneyPlusUp, 1.0f);
  platform::GameObject box = At(groupRoomMoneyBox, 0);
  const platform::Vec3 counter = scene().bookCafeManager->moneyResourcePosition.position();
  for (int c = 0; c < box.childCount(); ++c) tweens.DOMove(box.GetChild(c), counter, 1.0f);
  co_await platform::Wait(1.0f);
  scene().gameManager->EarnMoney(groupRoomBoxMoney[static_cast<size_t>(boxPosition)]);
  MoneySetInitPosition();
  services().sound->PostEvent("MoneyGet");
  groupRoomBoxMoney[static_cast<size_t>(boxPosition)] = 0;
  StopCoroutine("GroupRoomMoneyBoxGetEvent");
}

void GroupRoomManager::MoneySetInitPosition() {
  platform::Tweens& tweens = *services().tweens;
  platform::GameObject box = At(groupRoomMoneyBox, 0);
  for (int c = 0; c < box.childCount(); ++c) {
    platform::GameObject coin = box.GetChild(c);
    coin.SetActive(false);
    tweens.Kill(coin);
    tweens.DOLocalMove(coin, kCoinRest[static_cast<size_t>(std::min(c, 6))], 0.1f);
  }
  tweens.Kill(moneyPlusTxt);
  tweens.DOLocalMove(moneyPlusTxt, kMoneyPlusRest, 0.1f);
  moneyPlusTxt.SetActive(false);
}

void GroupRoomManager::ReservationRewardGet(int reservationId) {
  if (!RowInTable(reservationId) || static_cast<size_t>(reservationId) >= reservationList.size()) return;
  scene().gameManager->EarnMoney(reservationList[static_cast<size_t>(reservationId)].reservationReward);
  At(reservationBtn, reservationId).SetActive(true);
  At(reservationRewardBtn, reservationId).SetActive(false);
  ReservationPopUpExit();
}

// ---- Hourglasses and resale tickets ----

namespace {

int* HourglassCount(BagManager& bag, int index) {
  switch (index) {
    case 0: return &bag.sandWatch5Min;
    case 1: return &bag.sandWatch10Min;
    case 2: return &bag.sandWatch30Min;
    case 3: return &bag.sandWatch1Hour;
    default: return nullptr;
  }
}

}  // namespace

void GroupRoomManager::SandTimeBagUICall() {
  sandItemUseBool = true;
  BagManager& bag = *scene().bagManager;
  for (platform::GameObject slot : sandItem) slot.SetActive(false);
  // The bag lists the 10-, 30- and 60-minute glasses; the 5-minute one is not used here.
  for (int i = 1; i < 4; ++i) At(sandItem, i).SetActive(*HourglassCount(bag, i) > 0);
  sendTimeBagSet.SetActive(true);
  sendTimeBagFadeBlack.SetActive(true);
}

void GroupRoomManager::SandTimeBagUIExit() {
  sandItemUseBool = false;
  sendTimeBagSet.SetActive(false);
  sendTimeBagFadeBlack.SetActive(false);
}

void GroupRoomManager::SandTimeBagDescPopupUICall(int index) {
  sendTimeDescWarningTxt.SetActive(false);
  sendTimeDescUseBtn.SetInteractable(false);
  sendTimeItemSelect = index;
  if (!AnyVisitRunning()) {
    sendTimeBagFadeBlack.SetInteractable(false);
    warningSet.SetActive(true);
    return;
  }
  const int language = services().localization->CurrentIndex();
  if (const group_tables::Hourglass* glass = group_tables::HourglassOf(index)) {
    const int count = *HourglassCount(*scene().bagManager, index);
    if (language >= 0) {
      sendTimeDescTitleTxt.SetText(glass->title[static_cast<size_t>(language)]);
      sendTimeDescCntTxt.SetText(group_tables::HourglassCountLabel()[static_cast<size_t>(language)] +
                                 platform::ToText(count));
    }
    if (count >= 1) {
      sendTimeDescUseBtn.SetInteractable(true);
      if (static_cast<float>(glass->seconds) > reservationTime[static_cast<size_t>(reservationIdSave)])
        sendTimeDescWarningTxt.SetActive(true);
    }
  }
  sendTimeBagDescSet.SetActive(true);
  sendTimeBagDescFadeBlack.SetActive(true);
}

void GroupRoomManager::SandTimeBagDescPopupExit() {
  sendTimeBagDescSet.SetActive(false);
  sendTimeBagDescFadeBlack.SetActive(false);
}

void GroupRoomManager::WarningSetUIExit() {
  sendTimeBagFadeBlack.SetInteractable(true);
  warningSet.SetActive(false);
}

void GroupRoomManager::SandTimeItemUse() {
  services().sound->PostEvent("MoneyGet");
  int* count = HourglassCount(*scene().bagManager, sendTimeItemSelect);
  const group_tables::Hourglass* glass = group_tables::HourglassOf(sendTimeItemSelect);
  // The glass is only spent on a visit under way and only when one is owned.
  if (count && glass && *count >= 1 && reservationTime[static_cast<size_t>(reservationIdSave)] > 0) {
    *count -= 1;
    reservationTime[static_cast<size_t>(reservationIdSave)] -= static_cast<float>(glass->seconds);
  }
  SandTimeBagDescPopupExit();
  SandTimeBagUIExit();
}

void GroupRoomManager::GroupRoomTicketResaleUseInit() {
  const int tickets = scene().bagManager->groupRoomTicketResale;
  At(reservationItemUseBtn, 0).SetInteractable(tickets >= 1 && !AnyVisitRunning());
  const int language = services().localization->CurrentIndex();
  if (language >= 0)
    ticketResaleCntTxt.SetText(group_tables::TicketCountLabel()[static_cast<size_t>(language)] + platform::ToText(tickets));
  if (ticketResaleUseBool) {
    GroupRoomTicketResaleUseUIInit();
    if (language >= 0) ticketResaleDescTxt.SetText(group_tables::TicketSpentText()[static_cast<size_t>(language)]);
  } else {
    GroupRoomTicketResaleUseExit();
    if (language >= 0) ticketResaleDescTxt.SetText(group_tables::TicketArmedText()[static_cast<size_t>(language)]);
  }
}

void GroupRoomManager::GroupRoomTicketResaleUseUIInit() {
  At(reservationDescTxtSet, 0).SetActive(false);
  At(reservationDescTxtSet, 1).SetActive(true);
  constexpr float kGrey = 110.0f / 255.0f;
  ReservationImg.SetColor({kGrey, kGrey, kGrey, 1});
  if (platform::ScrollRect* scroll = reservationScrollView.GetScrollRect()) scroll->vertical = true;
  const int level = groupRoomBuyLevel;
  if (level >= 1 && level <= 4) reservationContent.SetSizeDelta({kContentWidth, kPoolHeight[static_cast<size_t>(level - 1)]});
}

void GroupRoomManager::GroupRoomTicketResaleUseExit() {
  At(reservationDescTxtSet, 0).SetActive(true);
  At(reservationDescTxtSet, 1).SetActive(false);
  ReservationImg.SetColor({1, 1, 1, 1});
  if (platform::ScrollRect* scroll = reservationScrollView.GetScrollRect()) scroll->vertical = false;
  reservationContent.SetSizeDelta({kContentWidth, kOfferHeight});
  ticketUseImg.SetActive(false);
}

void GroupRoomManager::GroupRoomTicketResaleUse() {
  // No ticket, or a group inside: the button is disabled; a stray call arms nothing.
  if (scene().bagManager->groupRoomTicketResale < 1 || AnyVisitRunning()) return;
  scene().fadeBlack.SetInteractable(false);
  ticketCancelBtn.SetActive(true);
  ticketResaleUseingBool = true;
  GroupRoomTicketResaleUseUIInit();
  const int language = services().localization->CurrentIndex();
  if (language >= 0) ticketResaleDescTxt.SetText(group_tables::TicketArmedText()[static_cast<size_t>(language)]);
  for (int i = 0; i < kReservationRows; ++i) {
    At(reservationSet, i).SetActive(false);
    reservationSetBool[static_cast<size_t>(i)] = false;
  }
  const int pool = group_tables::PoolSize(groupRoomBuyLevel);
  for (int i = 0; i < pool; ++i) {
    At(reservationSet, i).SetActive(true);
    reservationSetBool[static_cast<size_t>(i)] = true;
  }
  PutRowsInTableOrder();
  const int level = groupRoomBuyLevel;
  if (level >= 1 && level <= 4) reservationContent.SetSizeDelta({kContentWidth, kPoolHeight[static_cast<size_t>(level - 1)]});
}

void GroupRoomManager::GroupRoomTicketUseCancel() {
  ShowOfferOnly();
  GroupRoomTicketResaleUseExit();
  scene().fadeBlack.SetInteractable(true);
  ticketCancelBtn.SetActive(false);
  ticketResaleUseingBool = false;
  platform::Vec3 p = reservationContent.localPosition();
  reservationContent.SetLocalPosition({p.x, 0.0f, p.z});
}

// ---- Opening and levels ----

bool GroupRoomManager::OpeningAllowed() const {
  const GameManager& game = *scene().gameManager;
  return game.Popularity() >= group_tables::kOpenPopularity && game.Money() >= group_tables::kOpenPrice &&
         !reservationTutorialBool && ReservationTalkIndex() == 0 && !scene().comicBookManager->comicbookQuestTutoBool &&
         !scene().bookCafeManager->firstCatVisitBool && !scene().catStoryManager->catQuestBool;
}

void GroupRoomManager::SayWhyNotOpen() {
  static const group_tables::Texts kOpensAt = {"단체방은 인기도 {n}부터 열 수 있어요.", "The group room opens at {n} popularity.",
                                               "団体部屋は人気度{n}から開けます。", "团体房间在人气度达到{n}后开放。",
                                               "團體房間在人氣度達到{n}後開放。"};
  UIManager& ui = *scene().uIManager;
  const GameManager& game = *scene().gameManager;
  if (game.Popularity() < group_tables::kOpenPopularity) return ui.SayWhy(kOpensAt, group_tables::kOpenPopularity);
  if (game.Money() < group_tables::kOpenPrice) return ui.SayWhy(shop_tables::NotEnoughFishLine());
  ui.SayWhyNotNow();
}

platform::Routine GroupRoomManager::ReservationTutorialCheck() {
  while (true) {
    groupRoomOpenBtn.SetInteractable(OpeningAllowed());
    co_await platform::Wait(0.5f);
  }
}

void GroupRoomManager::GroupRoomOpenUICall() {
  services().sound->PostEvent("Click");
  groupRoomOpenSet.SetActive(true);
  groupRoomOpenSetFadeBlack.SetActive(true);
}

void GroupRoomManager::GroupRoomOpenUIExit() {
  groupRoomOpenSet.SetActive(false);
  groupRoomOpenSetFadeBlack.SetActive(false);
}

void GroupRoomManager::GroupRoomOpenStart() {
  GameManager& game = *scene().gameManager;
  if (game.Popularity() < group_tables::kOpenPopularity || ReservationTalkIndex() != 0) return;
  if (!game.SpendMoney(group_tables::kOpenPrice)) return;
  if (!scene().itemManager->groupComicBookLeftTabSet.empty()) scene().itemManager->groupComicBookLeftTabSet[0].SetActive(true);
  GroupRoomOpenUIExit();
  reservationTutorialBool = true;
  QuestProgress();
}

void GroupRoomManager::GroupRoomBuyItemPopUp() {
  services().sound->PostEvent("Click");
  scene().fadeBlack.SetActive(true);
  scene().itemManager->CommonUpgradePopUpCall("GroupRoom");
}

void GroupRoomManager::GroupRoomBuyUpgradePopUp(int level) {
  platform::Tweens& tweens = *services().tweens;
  groupRoomBuyPopUp.SetActive(true);
  groupRoomBuyPopUp.SetLocalScale(0.0f);
  tweens.DOScale(groupRoomBuyPopUp, 1.0f, 0.3f);
  scene().itemManager->buyPopupFadeBlack.SetActive(true);
  warningTxt.SetActive(false);
  buyPopUpLevel = level;
  if (ReservationTalkIndex() == 4) PointAt(groupRoomPopUpPoint, itemPopUpBuyBtn, -1);
  const group_tables::Level* l = group_tables::LevelOf(level);
  if (!l) return;
  const int language = services().localization->CurrentIndex();
  itemImg.SetSprite(itemSprite[static_cast<size_t>(level - 1)]);
  if (language >= 0) {
    const size_t li = static_cast<size_t>(language);
    ItemNameTxt.SetText(l->name[li]);
    ItemNameDesc.SetText(l->desc[li]);
    itemLiftConditionTxt.SetText(l->condition[li]);
  }
  ItemAbility0Txt.SetText(platform::ToText(l->gain));
  ItemAbility1Txt.SetText(platform::ToText(l->gain));
  itemPriceTxt.SetText(platform::FormatN0(l->price));
  const GameManager& game = *scene().gameManager;
  itemPopUpBuyBtn.SetInteractable(game.Money() >= l->price && game.Popularity() >= l->popularity);
  if (level >= 2 && reservationTime[static_cast<size_t>(reservationIdSave)] > 0) {
    warningTxt.SetActive(true);
    itemPopUpBuyBtn.SetInteractable(false);
  }
}

void GroupRoomManager::GroupRoomBuyUpgrade() {
  const group_tables::Level* l = group_tables::LevelOf(buyPopUpLevel);
  // The level's conditions are checked here as well as on the button: a refused buy changes nothing.
  if (!l || buyPopUpLevel != groupRoomBuyLevel + 1) return;
  GameManager& game = *scene().gameManager;
  if (game.Popularity() < l->popularity) return;
  if (buyPopUpLevel >= 2 && AnyVisitRunning()) return;
  if (l->price > 0 && !game.SpendMoney(l->price)) return;
  scene().uIManager->MovePlace("GroupRoom");
  game.SetPopularity(game.Popularity() + l->gain);
  ShowLevelLook(buyPopUpLevel, true);
  groupRoomBuyLevel = buyPopUpLevel;
  if (buyPopUpLevel == 1) {
    groupRoomBuyBack.SetActive(false);
    reservationTableBtn.SetActive(true);
    ReservationTutorialTalkStart();
    SetReservationTalkIndex(ReservationTalkIndex() + 1);
  }
  ItemManager& items = *scene().itemManager;
  items.ItemPopUpExit();
  items.CommonUpgradePopUpExit();
  items.FadeBlickExit();
  ReservationListRefresh();
}

void GroupRoomManager::ShowLevelLook(int level, bool fade) {
  if (level < 1 || level > 4) return;
  struct Kind {
    std::vector<platform::GameObject>* tiers;
    std::array<int, 4> shown;  // the tier shown at each level, -1 none
    bool fades;
  };
  const Kind kinds[] = {
      {&groupRoomExTend, {0, 1, 2, 3}, true},          {&groupRoomTable, {0, 1, -1, 3}, true},
      {&groupRoomSittingCushion, {0, 1, 2, 3}, false}, {&groupRoomFlowerPot, {0, 1, 2, -1}, false},
      {&groupRoomMassageChair, {0, 1, 2, 3}, false},   {&groupRoomFootHold, {0, 1, 2, 3}, true},
      {&groupRoomWatch, {0, 1, 2, 3}, true},
  };
  for (const Kind& kind : kinds) {
    const int shown = kind.shown[static_cast<size_t>(level - 1)];
    for (int t = 0; t < level; ++t) At(*kind.tiers, t).SetActive(false);
    if (shown < 0) continue;
    platform::GameObject piece = At(*kind.tiers, shown);
    piece.SetActive(true);
    if (fade && kind.fades) FadeIn(piece, 1.5f);
  }
}

void GroupRoomManager::ShowTier(std::vector<platform::GameObject> GroupRoomManager::*pieces, int itemId, bool fade) {
  const RoomSlot<GroupRoomManager>* slot = SlotOf(GroupRoomSlots(), itemId);
  if (!slot || slot->tiers != pieces) return;  // another slot's item
  std::vector<platform::GameObject>& tiers = this->*pieces;
  const int tier = slot->TierOf(itemId);
  for (int k = 0; k < tier && static_cast<std::size_t>(k) < tiers.size(); ++k) tiers[static_cast<size_t>(k)].SetActive(false);
  if (static_cast<std::size_t>(tier) >= tiers.size()) return;
  platform::GameObject shown = tiers[static_cast<size_t>(tier)];
  shown.SetActive(true);
  if (fade && slot->fadeIn) FadeIn(shown, 1.5f);
}

void GroupRoomManager::ShowBoughtPieces() {
  // The single pieces bought in the shop, over the level's look, without fades.
  const std::vector<bool>& bought = scene().itemManager->groupRoomItemBuyBool;
  for (const RoomSlot<GroupRoomManager>& slot : GroupRoomSlots()) {
    for (int t = 0; t < int{kSlotTiers}; ++t) {
      const int id = slot.shop.firstId + t;
      if (IsOwned(bought, static_cast<size_t>(FamilyIndex(id)))) ShowTier(slot.tiers, id, false);
    }
  }
}

void GroupRoomManager::GroupRoomExTendBuyUpgrade(int itemId) { ShowTier(&GroupRoomManager::groupRoomExTend, itemId); }
void GroupRoomManager::GroupRoomTableBuyUpgrade(int itemId) { ShowTier(&GroupRoomManager::groupRoomTable, itemId); }
void GroupRoomManager::GroupRoomSittingCushionBuyUpgrade(int itemId) {
  ShowTier(&GroupRoomManager::groupRoomSittingCushion, itemId);
}
void GroupRoomManager::GroupRoomFlowerPotBuyUpgrade(int itemId) { ShowTier(&GroupRoomManager::groupRoomFlowerPot, itemId); }
void GroupRoomManager::MassageChairBuyUpgrade(int itemId) { ShowTier(&GroupRoomManager::groupRoomMassageChair, itemId); }
void GroupRoomManager::GroupRoomFootHoldBuyUpgrade(int itemId) { ShowTier(&GroupRoomManager::groupRoomFootHold, itemId); }

// ---- Tutorial ----

void GroupRoomManager::ReservationTutorialGenerate() {
  reservationTutorial = group_tables::TutorialLines();
  if (!reservationTutorialBool && ReservationTalkIndex() == 0) StartCoroutine(reservationTutorialCheck_);
}

void GroupRoomManager::ReservationTutorialTalkStart() {
  auto line = reservationTutorial.find(ReservationTalkIndex());
  if (line == reservationTutorial.end()) return;
  const std::string* name = services().localization->Pick(kNarratorName);
  const std::string* text = services().localization->Pick(line->second);
  if (!name || !text) return;
  scene().talkManager->CatTalkStart(0, *name, *text, "reservationTutorial");
}

void GroupRoomManager::PointAt(platform::GameObject hand, platform::GameObject target, int sprite) {
  QuestManager& quest = *scene().questManager;
  const std::string picture = sprite >= 0 ? quest.questPointSprite[static_cast<size_t>(sprite)] : std::string();
  quest.pointer.Point(hand, target, picture);
  if (platform::Animator* a = hand.GetAnimator()) a->SetBool("isMove", true);
}

void GroupRoomManager::FrameRound(platform::GameObject frame, platform::GameObject target) {
  scene().questManager->pointer.Frame(frame, {target});
}

void GroupRoomManager::HideTutorialAids() {
  TutorialPointer& pointer = scene().questManager->pointer;
  for (platform::GameObject o : {scene().questManager->questPoint, scene().questManager->shopPopUpPoint,
                                 reservationQuestPoint, groupRoomPopUpPoint, groupRoomFadeWhite, reservationWhite})
    pointer.Hide(o);
}

void GroupRoomManager::SetTutorialLocks(bool usable) {
  QuestManager& quest = *scene().questManager;
  for (auto* list : {&quest.bottomBtns, &quest.kitchenBottomBtns, &groupRoomBottomBtn})
    for (platform::GameObject b : *list) b.SetInteractable(usable);
  for (platform::GameObject b : quest.placeMoveBtn) b.SetInteractable(usable);
  quest.kitchenPlaceMoveBtn.SetInteractable(usable);
  groupRoomPlaceMoveBtn.SetInteractable(usable);
  silverVinePlaceMoveBtn.SetInteractable(usable);
  At(reservationItemUseBtn, 0).SetInteractable(usable && scene().bagManager->groupRoomTicketResale >= 1);
}

void GroupRoomManager::QuestProgress() {
  const int index = ReservationTalkIndex();
  switch (index) {
    case 0: {
      StartCoroutine("WorkImgFadeCorutine");
      reservationListRefreshBtn.SetInteractable(false);
      scene().fadeBlack.SetInteractable(false);
      groupRoomFadeBlack.SetActive(true);
      BookCafeManager& cafe = *scene().bookCafeManager;
      const std::vector<bool>& bought = scene().itemManager->bookCafeItemBuyBool;
      for (size_t t = 0; t < 3 && t < bought.size() && t < cafe.groupRoomCounter.size(); ++t) {
        if (bought[t]) cafe.groupRoomCounter[t].SetActive(true);
      }
      scene().uIManager->MovePlace("GroupRoom");
      SetTutorialLocks(false);
      [[fallthrough]];
    }
    case 1:
    case 6:
      ReservationTutorialTalkStart();
      SetReservationTalkIndex(ReservationTalkIndex() + 1);
      break;
    case 2:
      At(groupRoomBottomBtn, 0).SetInteractable(true);
      PointAt(scene().questManager->questPoint, At(groupRoomBottomBtn, 0), 2);
      FrameRound(groupRoomFadeWhite, At(groupRoomBottomBtn, 0));
      break;
    case 3:
      At(groupRoomBottomBtn, 0).SetInteractable(false);
      ReservationTutorialTalkStart();
      SetReservationTalkIndex(ReservationTalkIndex() + 1);
      break;
    case 4:
      for (platform::GameObject b : reservationBtn) b.SetInteractable(false);
      PointAt(scene().questManager->shopPopUpPoint, At(groupRoomInteriorItemSet, groupRoomBuyLevel), -1);
      break;
    case 5:
      PointAt(scene().questManager->questPoint, reservationTableBtn, 2);
      FrameRound(groupRoomFadeWhite, reservationTableBtn);
      break;
    case 7:
      At(reservationBtn, 0).SetInteractable(true);
      PointAt(reservationQuestPoint, At(reservationBtn, 0), 2);
      FrameRound(reservationWhite, At(reservationBtn, 0));
      break;
    case 8:
      At(groupRoomBottomBtn, 0).SetInteractable(false);
      PointAt(scene().questManager->questPoint, sandglassSet, 1);
      FrameRound(groupRoomFadeWhite, sandglassSet);
      SetReservationTalkIndex(ReservationTalkIndex() + 1);
      break;
    case 10:
      HideTutorialAids();
      SetTutorialLocks(true);
      break;
    default:
      break;
  }
}

void GroupRoomManager::TutorialEnd() {
  StopCoroutine(reservationTutorialCheck_);
  ReservationTutorialTalkStart();
  reservationTutorialBool = false;
  ReservationPopUpExit();
  ReservationListRefresh();
  SetReservationTalkIndex(kTutorialFinished);
  scene().fadeBlack.SetInteractable(true);
  reservationListRefreshBtn.SetInteractable(true);
  HideTutorialAids();
  groupRoomFadeBlack.SetActive(false);
  SetTutorialLocks(true);
  StopCoroutine(reservationList24CheckCoroutine_);
  reservationList24CheckCoroutine_ = CreateRoutine(ReservationList24Check());
  StartCoroutine(reservationList24CheckCoroutine_);
}

platform::Routine GroupRoomManager::WorkImgFadeCorutine() {
  services().tweens->DOFade(workImg, 0.0f, 1.5f);
  co_await platform::Wait(1.5f);
  workImg.SetActive(false);
}

void GroupRoomManager::DayMissionOpenPopUpUIInit() {
  MissionManager& m = *scene().missionManager;
  m.missionExclamationMark.SetActive(true);
  At(m.dayMissionOpenPopUpLockHand, 0).SetActive(true);
  At(m.dayMissionOpenPopUpEx, 0).SetActive(true);
  At(m.missionCheckMark, 1).SetActive(true);
  At(m.dayMissionLockBack, 0).SetInteractable(true);
  m.dayMissionOpenRewardKind = 1;
  constexpr std::array<platform::Vec3, 3> kIcons = {{{170, 60, 0}, {235, 60, 0}, {300, 60, 0}}};
  for (size_t i = 0; i < m.dayMissionOpenRewardImg.size() && i < kIcons.size(); ++i) {
    m.dayMissionOpenRewardImg[i].SetActive(true);
    if (i < m.dayMissionOpenRewardSprite.size()) m.dayMissionOpenRewardImg[i].SetSprite(m.dayMissionOpenRewardSprite[i]);
    m.dayMissionOpenRewardImg[i].SetLocalPosition(kIcons[i]);
  }
  m.dayMissionOpenPopup.SetActive(true);
  static const std::array<std::string, 5> kTitle = {
      "- 일일 미션 단체방 이용하기 오픈 -", "- New daily mission: the group room -",
      "- デイリーミッション「団体部屋を利用する」オープン -", "- 使用一日任务群，开放 -", "- 使用一日任務羣，開放 -"};
  static const std::array<std::string, 5> kDesc = {
      "일일미션 단체방 이용하기가 오픈 되었습니다. 추가된 일일 미션을 완료하고 강화된 보상을 수령하세요.",
      "A new daily mission, using the group room, is open. Complete it too for bigger rewards.",
      "デイリーミッション「団体部屋を利用する」がオープンしました。追加されたデイリーミッションを達成して、強化された報酬を受け取りましょう。",
      "一日任务组屋开放了。 完成追加每日作业后可获得强效补偿.", "日任務組屋開放了。 完成追加每日作業後可獲得強效補償."};
  const std::string& language = services().localization->CurrentLanguage();
  // Taiwan keeps its own given wording of the description.
  if (language == "Chinese(Taiwan)") {
    m.dayMissionOpenPopUpTitleTxt.SetText(kTitle[3]);
    m.dayMissionOpenPopUpDescTxt.SetText("日任务组屋开放了。 完成追加每日作业后可获得强效补偿.");
  } else if (const std::string* title = platform::Pick(kTitle, language)) {
    m.dayMissionOpenPopUpTitleTxt.SetText(*title);
    m.dayMissionOpenPopUpDescTxt.SetText(*platform::Pick(kDesc, language));
  }
  if (!m.dayMissionOpenPopUpSprite.empty()) m.dayMissionOpenPopUpImg.SetSprite(m.dayMissionOpenPopUpSprite[0]);
  scene().fadeBlack.SetActive(true);
  scene().fadeBlack.SetInteractable(false);
}

// ---- Group story scenes ----

void GroupRoomManager::CatStoryClearInit() {
  if (groupRoomBuyLevel < 1 || ReservationTalkIndex() == 0) return;
  PadTo(catQuestShotCutBool, 100, false);
  const std::vector<bool>& completed = scene().catStoryManager->catQuestCompltedBool;
  for (int row = 0; row < kReservationRows; ++row) {
    const group_tables::StoryTrigger* trigger = group_tables::StoryTriggerOf(row);
    if (!trigger) continue;
    const size_t q = static_cast<size_t>(trigger->count.quest);
    if (q >= completed.size() || !completed[q] || catQuestShotCutBool[static_cast<size_t>(row)]) continue;
    catQuestShotCutBool[static_cast<size_t>(row)] = true;
    catTabExImg.SetActive(true);
    At(catExImg, row).SetActive(true);
  }
}

void GroupRoomManager::CatQuestShotCutAlramUICall() {
  catQuestShotCutAlram.SetActive(true);
  catQuestShotCutFadeBlack.SetActive(true);
  const std::string name = static_cast<size_t>(reservationIdSave) < reservationList.size()
                               ? reservationList[static_cast<size_t>(reservationIdSave)].reservationCatName
                               : std::string();
  catQuestShotCutAlramTxt.SetText(name + kStoryArrived);
}

void GroupRoomManager::ShotCutShowLine() {
  if (shotCutIndex < 0 || static_cast<size_t>(shotCutIndex) >= catQuestShotCutTalkTxt.size()) return;
  if (const std::string* line = services().localization->Pick(catQuestShotCutTalkTxt[static_cast<size_t>(shotCutIndex)]))
    catQuestShotCutDescTxt.SetText(*line);
}

namespace {

void BuildShotCutLines(GroupRoomManager& m, int scene) {
  m.catQuestShotCutTalkTxt = group_tables::CutsceneLines(scene);
  m.shotCutIndex = 0;
  m.shotCutMaxIndex = static_cast<int>(m.catQuestShotCutTalkTxt.size()) - 1;
}

void SeenOnly(platform::GameObject picture, int line, int lines) {
  platform::Animator* a = picture.GetAnimator();
  if (!a) return;
  for (int i = 0; i < lines; ++i) a->SetBool("Seen_" + std::to_string(i), i == line);
}

}  // namespace

void GroupRoomManager::CatQuestShotCutUICall() {
  shotCutReViewBool = false;
  catQuestShotCut.SetActive(true);
  catQuestShotCutAlram.SetActive(false);
  FadeIn(catQuestShotCut, 1.5f);
  FadeIn(catQuestShotCutIn, 1.5f);
  catQuestShotCutIn.SetSprite("GroupStory/" + std::to_string(reservationIdSave));
  if (platform::Animator* a = catQuestShotCutIn.GetAnimator()) a->SetInteger("Scene", reservationIdSave);
  catQuestShotCutExitBtn.SetActive(false);
  BuildShotCutLines(*this, reservationIdSave);
  SeenOnly(catQuestShotCutIn, 0, shotCutMaxIndex + 1);
  ShotCutShowLine();
}

void GroupRoomManager::CatQuestShotCutUIBtnCall(int catIndex) {
  if (group_tables::CutsceneLineCount(catIndex) == 0) return;
  shotCutReViewBool = true;
  catQuestShotCut.SetActive(true);
  catQuestShotCutFadeBlack.SetActive(true);
  FadeIn(catQuestShotCut, 1.5f);
  FadeIn(catQuestShotCutIn, 1.5f);
  catQuestShotCutIn.SetSprite("GroupStory/" + std::to_string(catIndex));
  if (platform::Animator* a = catQuestShotCutIn.GetAnimator()) a->SetInteger("Scene", catIndex);
  catQuestShotCutExitBtn.SetActive(true);
  At(catExImg, catIndex).SetActive(false);
  const bool anyMark = std::any_of(catExImg.begin(), catExImg.end(), [](const platform::GameObject& o) { return o.activeSelf(); });
  if (!anyMark) {
    sandExImg.SetActive(false);
    catTabExImg.SetActive(false);
  }
  BuildShotCutLines(*this, catIndex);
  SeenOnly(catQuestShotCutIn, 0, shotCutMaxIndex + 1);
  ShotCutShowLine();
}

void GroupRoomManager::CatQuestShotCutNext() { StartCoroutine("CatQuestShotCutNextCorutine"); }

platform::Routine GroupRoomManager::CatQuestShotCutNextCorutine() {
  if (shotCutIndex < shotCutMaxIndex) {
    shotCutIndex += 1;
    SeenOnly(catQuestShotCutIn, shotCutIndex, shotCutMaxIndex + 1);
    co_await platform::Wait(0.3f);
    ShotCutShowLine();
    co_await platform::Wait(1.0f);
    co_return;
  }
  StartCoroutine("CatQuestShotCutExitCorutine");
  StopCoroutine("CatQuestShotCutNextCorutine");
}

void GroupRoomManager::ShotCutUnlock() {
  PadTo(catQuestShotCutBool, 100, false);
  if (!RowInTable(reservationIdSave) || shotCutReViewBool) return;
  if (catQuestShotCutBool[static_cast<size_t>(reservationIdSave)]) return;
  sandExImg.SetActive(true);
  catTabExImg.SetActive(true);
  At(catExImg, reservationIdSave).SetActive(true);
  catQuestShotCutBool[static_cast<size_t>(reservationIdSave)] = true;
}

platform::Routine GroupRoomManager::CatQuestShotCutExitCorutine() {
  services().tweens->DOFade(catQuestShotCut, 0.0f, 1.0f);
  services().tweens->DOFade(catQuestShotCutIn, 0.0f, 1.0f);
  co_await platform::Wait(1.0f);
  catQuestShotCut.SetActive(false);
  catQuestShotCutFadeBlack.SetActive(false);
  catQuestShotCut.SetColor({1, 1, 1, 1});
  catQuestShotCutIn.SetColor({1, 1, 1, 1});
  ShotCutUnlock();
  co_await platform::Wait(0.5f);
  StopCoroutine("CatQuestShotCutExitCorutine");
}

void GroupRoomManager::CatQuestShotCutExit() {
  catQuestShotCut.SetActive(false);
  catQuestShotCutFadeBlack.SetActive(false);
  catQuestShotCut.SetColor({1, 1, 1, 1});
  catQuestShotCutIn.SetColor({1, 1, 1, 1});
}

}  // namespace game
