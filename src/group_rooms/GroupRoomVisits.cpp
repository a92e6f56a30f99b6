// A group's timed visit: reserving a row, the running hourglass, the guests leaving and what they raise.
#include "group_rooms/GroupRoomManager.h"

#include <algorithm>
#include <cmath>

#include "frame/TalkManager.h"
#include "garret/GarretManager.h"
#include "group_rooms/group_tables.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/format.h"
#include "platform/list_at.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "stories/CatStoryManager.h"
#include "scene/progress.h"

namespace game {

using platform::At;
using platform::PadTo;

namespace {

// Passed along with a group's arrival line and compared again in GroupRoomGuestOut, so that a
// leaving group closes only its own kind of line.
constexpr const char* kGroupTalkType = "GroupReservation";

// The table button's rest look.
constexpr platform::Vec2 kTableButtonSize{164, 194};
constexpr platform::Vec3 kTableButtonAt{-15, -727, 0};

// Has to stay equal to the tour's first-row step, GroupTourSteps::kFirstRowStep: ReservationStart
// holds the countdown back at this step.
constexpr int kTutorialReserveStep = 7;

// Returns a pointer into the manager's own list, or null for an unknown counter or a quest outside
// it. It holds only as long as that list is not resized, so use it at once.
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

// A quest outside the list counts as not accepted.
bool Accepted(const CatStoryManager& stories, int quest) {
  return quest >= 0 && static_cast<size_t>(quest) < stories.catQuestAcceptBool.size() &&
         stories.catQuestAcceptBool[static_cast<size_t>(quest)];
}

}  // namespace

// ---- Visits ----

bool GroupRoomManager::AnyVisitRunning() const {
  // A row's remaining seconds double as its running flag: above 0 means a visit is under way.
  return std::any_of(reservationTime.begin(), reservationTime.end(), [](float t) { return t > 0; });
}

// During the tutorial the length is fixed and cuts are ignored. Otherwise the positive cuts are
// added up, not compounded: 3600 seconds with cuts of 10 and 15 percent give 3600 * 75 / 100 =
// 2700. Cuts of 100 percent or more in total give 0, and so does an unknown row.
float GroupRoomManager::VisitSeconds(int reservationId) const {
  if (reservationTutorialBool) return static_cast<float>(group_tables::kTutorialVisitSeconds);
  if (!RowInTable(reservationId) || static_cast<size_t>(reservationId) >= reservationList.size()) return 0;
  const float table = reservationList[static_cast<size_t>(reservationId)].reservationTime;
  float cut = 0;
  for (float c : scene().garretManager->VisitCuts()) {
    if (c > 0) cut += c;
  }
  return std::max(0.0f, table * (100.0f - cut) / 100.0f);
}

bool GroupRoomManager::CutRunningVisits(float percent) {
  bool cut = false;
  const size_t rows = std::min(reservationList.size(), reservationTime.size());
  for (size_t i = 0; i < rows; ++i) {
    if (reservationTime[i] <= 0) continue;
    // The cut is a share of the row's full table length, not of what is left, in whole seconds: 10
    // percent of 3600 takes 360, so 600 becomes 240. The result may fall below 0;
    // ReservationTimeCheck then ends the visit on its next pass.
    reservationTime[i] -= std::trunc(static_cast<double>(percent) * reservationList[i].reservationTime / 100.0);
    cut = true;
  }
  return cut;
}

// All rows are locked or freed together, because one running visit occupies the whole room.
void GroupRoomManager::SetReserveButtons(bool usable) {
  for (int i = 0; i < kReservationRows; ++i) At(reservationBtn, i).SetInteractable(usable);
  WriteReserveLabels(usable);
}

void GroupRoomManager::WriteReserveLabels(bool usable) {
  const int language = services().localization->CurrentIndex();
  const group_tables::Texts& label = usable ? group_tables::ReserveLabel() : group_tables::InUseLabel();
  // A negative language index leaves the labels as they are.
  for (int i = 0; i < kReservationRows; ++i)
    if (language >= 0) At(reservationTxt, i).SetText(label[static_cast<size_t>(language)]);
}

// Makes the shown rows match the offer kept in reservationOrgSetBool. GroupRoomGuestOut uses it
// after a ticket visit, to take away rows that were shown beyond that offer.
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
  // Going upward matters: each row is put behind those already placed, so the earlier ones keep
  // their positions.
  for (int i = 0; i < kReservationRows; ++i) At(reservationSet, i).SetSiblingIndex(i);
}

void GroupRoomManager::FadeIn(platform::GameObject o, float seconds) {
  if (platform::Image* image = o.GetImage()) {
    // An older fade on the same object is stopped first, or it would go on changing the alpha that
    // is reset here.
    services().tweens->Kill(o);
    image->color.a = 0;
    services().tweens->DOFade(o, 1.0f, seconds);
  }
}

// Fades the direct children only; the parent's own picture is left alone.
void GroupRoomManager::FadeInChildren(platform::GameObject o, float seconds) {
  for (int c = 0; c < o.childCount(); ++c) FadeIn(o.GetChild(c), seconds);
}

// Starts a visit in a fixed order: ticket and money box first, then the arrival line and story
// alert, then the guests, the remaining time and the countdown. An id outside the table or the
// loaded list does nothing.
void GroupRoomManager::ReservationStart(int reservationId) {
  if (!RowInTable(reservationId) || static_cast<size_t>(reservationId) >= reservationList.size()) return;
  const int row = reservationId;
  services().sound->PostEvent(services().random->Range(0, 2) == 0 ? "CatOne" : "CatTwo");
  ItemManager& items = *scene().itemManager;
  if (!items.scene().fadeBlack.interactable() && !reservationTutorialBool) items.scene().fadeBlack.SetInteractable(true);
  if (ticketResaleUseingBool) {
    // Remembered until the group leaves, when GroupRoomGuestOut reads it to put the list back to
    // the ordinary offer.
    ticketResaleUseBool = true;
    BagManager& bag = *scene().bagManager;
    if (bag.groupRoomTicketResale >= 1) {
      bag.groupRoomTicketResale -= 1;
      ticketCancelBtn.SetActive(false);
      ticketUseImg.SetActive(true);
    }
  }
  // Starts the collecting event for the first row that still has money in its box, and for that
  // one only.
  for (int i = 0; i < kReservationRows; ++i) {
    if (groupRoomBoxMoney[static_cast<size_t>(i)] > 0) {
      StartCoroutine("GroupRoomMoneyBoxGetEvent", i);
      break;
    }
  }
  talkBool = true;
  // Set before the story alert below, which takes the cat's name from this id.
  reservationIdSave = row;
  SetReserveButtons(false);

  const ReservationVO& r = reservationList[static_cast<size_t>(row)];
  // The arrival line is spoken on a row's first visit only. The flag is set further down, after
  // this test; setting it earlier would silence the first line too.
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
    // The count has to equal the trigger, not merely reach it, on an accepted quest whose scene is
    // not yet unlocked. A missing counter raises no alert.
    if (Accepted(stories, trigger->count.quest) && counter && *counter == trigger->trigger &&
        !catQuestShotCutBool[static_cast<size_t>(row)])
      CatQuestShotCutAlramUICall();
  }
  StartCoroutine("ReservationWatchMove", 0);
  groupCatFirstTalkBool[static_cast<size_t>(row)] = true;
  GroupRoomGuestCatLevelSet(row);
  // The time must be in place before the countdown starts, since ReservationTimeCheck takes 0 as
  // the end of the visit. The full length is kept beside it for SandglassFill.
  reservationTime[static_cast<size_t>(row)] = VisitSeconds(row);
  sandglassLength_ = reservationTime[static_cast<size_t>(row)];
  ShowVisitGuests(row);
  // At the tour's reserving step the time stays full and does not run. AnyVisitRunning already
  // reports the visit, which lets the tour go on.
  if (ReservationTalkIndex() != kTutorialReserveStep) StartCoroutine("ReservationTimeCheck", row);
  ReservationPopUpExit();
}

// A visit under way: its guests and cook come in at the room's level, and it pays once when it ends.
void GroupRoomManager::ShowVisitGuests(int row) {
  visitOpen_ = true;
  reservationRewardTime = 0;
  const int level = groupRoomBuyLevel;
  // Levels 1 to 4 use list entries 0 to 3; at another level no guests are faded in.
  if (level >= 1 && level <= 4) {
    FadeInChildren(At(groupRoomGuestCat[static_cast<size_t>(level - 1)], row), 1.5f);
    FadeInChildren(At(groupRoomCookSet[static_cast<size_t>(level - 1)], row), 1.5f);
  }
}

void GroupRoomManager::ReservationRestStart(int reservationId) {
  if (!RowInTable(reservationId)) return;
  const int row = reservationId;
  services().sound->PostEvent("Click");
  float& left = reservationTime[static_cast<size_t>(row)];
  // Time spent away counts as visit time. With 500 seconds left and 620 away the result is -120,
  // which becomes 0 below; the countdown then ends the visit on its first pass, and it still pays
  // because RestoreVisitLook has opened it.
  left -= static_cast<float>(TimeAway());
  // A restored visit never has more left than the longest visit there is.
  const float whole = std::trunc(left);
  if (whole < 0 || whole > group_tables::kLongestVisitSeconds) left = 0;
  RestoreVisitLook(row);
  StartCoroutine("ReservationTimeCheck", row);
}

// Puts the room straight into its mid-visit state, without the table button's move. The row's
// remaining time must be settled before the call, as the glass length is worked out from it.
void GroupRoomManager::RestoreVisitLook(int row) {
  if (!RowInTable(row)) return;
  MoneySetInitPosition();
  sandglassSet.SetActive(true);
  reservationTableBtn.SetActive(false);
  reservationIdSave = row;
  SetReserveButtons(false);
  GroupRoomGuestCatLevelSet(row);
  // Cuts may have changed since the visit began, so the length computed now can be shorter than
  // the time left. With 2700 computed and 3000 left, 3000 is used and the glass starts empty and
  // fills evenly.
  sandglassLength_ = std::max(VisitSeconds(row), reservationTime[static_cast<size_t>(row)]);
  ShowVisitGuests(row);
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
  // With a length of 2700 and 675 seconds left the glass is at 0.75. The clamp covers a last frame
  // that takes the time below 0.
  glass->fillAmount = std::clamp(1.0f - left / sandglassLength_, 0.0f, 1.0f);
}

platform::Routine GroupRoomManager::ReservationTimeCheck(int reservationId) {
  reservationIdSave = reservationId;
  while (true) {
    // The row is looked up again each frame through reservationIdSave, so the countdown follows
    // that field and not its own argument.
    float& left = reservationTime[static_cast<size_t>(reservationIdSave)];
    if (left > 0) {
      left -= GetScheduler()->DeltaTime();
      SandglassFill();
      reservationListRefreshBtn.SetInteractable(false);
    } else {
      // The frame that uses up the time only fills the glass; the pass after it comes here, frees
      // the refresh button and sends the group out.
      reservationListRefreshBtn.SetInteractable(true);
      GroupRoomGuestOut(reservationIdSave);
      co_return;
    }
    co_await platform::Wait(0.0f);
  }
}

// Ends a visit. Everything that depends on the visit, such as the ticket flags and visitOpen_, is
// read before it is reset, and the money is added before the box is shown.
void GroupRoomManager::GroupRoomGuestOut(int reservationId) {
  if (!RowInTable(reservationId)) return;
  const int row = reservationId;
  // Only a visit that was under way pays and counts; a second end of the same visit does nothing more.
  const bool finished = visitOpen_;
  visitOpen_ = false;
  if (finished) scene().Report({Happened::GroupLeft, row});
  GroupRoomTicketResaleUseInit();
  if (ticketResaleUseBool) {
    ShowOfferOnly();
    GroupRoomTicketResaleUseExit();
  }
  StartCoroutine("AlarmAlertCorutine");
  At(reservationSet, row).SetActive(false);
  reservationSetBool[static_cast<size_t>(row)] = false;
  // The row leaves the offer as well as the screen, so a later ShowOfferOnly does not bring it
  // back.
  reservationOrgSetBool[static_cast<size_t>(row)] = false;
  if (platform::Image* glass = sandglassImg.GetImage()) glass->fillAmount = 0;
  sandglassSet.SetActive(false);
  reservationTime[static_cast<size_t>(row)] = 0;
  if (finished && static_cast<size_t>(row) < reservationList.size()) {
    int32_t& box = groupRoomBoxMoney[static_cast<size_t>(row)];
    // The reward is added to what the box still holds. The sum is made in 64 bits so that it
    // cannot wrap: 2147483000 + 1000 passes the 32-bit maximum and is held at 2147483647.
    box = platform::SaturateToInt32(int64_t{box} + reservationList[static_cast<size_t>(row)].reservationReward);
    // The daily group-room row counts every visit once it is unlocked, also after its claim.
    scene().Report({Happened::GroupRoomUsed});
  }
  // If the end did not come from the countdown itself, a countdown still running would find 0 and
  // call this method again.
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
  // Row 1 has an extra figure, shown only once its story scene is unlocked. The padding above
  // makes sure entry 1 exists; GroupRoomGuestOut hides the figure again whichever row leaves.
  if (reservationId == 1 && catQuestShotCutBool[1]) At(catQuestClearPero, level - 1).SetActive(true);
}

platform::Routine GroupRoomManager::ReservationWatchMove(int mode) {
  platform::Tweens& tweens = *services().tweens;
  // Mode 0 shrinks the table button into the hourglass, 1000 brings it back with a movement and
  // 1001 puts it back at once. Other values move nothing.
  if (mode == 0) {
    tweens.DOSizeDelta(reservationTableBtn, {0, 0}, 1.0f);
    tweens.DOLocalMove(reservationTableBtn, sandglassSet.localPosition(), 1.5f);
    // The wait matches the shrinking, not the longer 1.5 second move: by then the button has no
    // size and can be swapped for the hourglass unnoticed.
    co_await platform::Wait(1.0f);
    sandglassSet.SetActive(true);
    reservationTableBtn.SetActive(false);
  } else if (mode == 1000) {
    reservationTableBtn.SetActive(true);
    scene().questManager->pointer.Hide(scene().questManager->questPoint);
    // A tween left over from mode 0 would keep pulling the button towards the hourglass, so it is
    // stopped before the way back begins.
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
  // The wait includes the 2 second slide in, so the alarm rests for about 3 seconds. With the
  // slide out it is hidden after 7 seconds in all.
  co_await platform::Wait(5.0f);
  tweens.DOLocalMoveX(AlarmSet, 1180, 2.0f);
  co_await platform::Wait(2.0f);
  AlarmSet.SetActive(false);
}

}  // namespace game
