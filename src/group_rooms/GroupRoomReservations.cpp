// The daily list of reservations (made at the day's first start, refreshed by an advert), its window
// with the two tabs, and the money box a finished visit fills.
#include "group_rooms/GroupRoomManager.h"

#include <algorithm>

#include "frame/GameManager.h"
#include "frame/TimeServer.h"
#include "group_rooms/group_tables.h"
#include "missions/QuestManager.h"
#include "platform/format.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "shop/AdManager.h"

namespace game {

using platform::At;
using platform::PadTo;

namespace {

// Where the money box's seven coins rest.
constexpr std::array<platform::Vec3, 7> kCoinRest = {{
    {45, -13, 0}, {-3, -62, 0}, {45, -13, 0}, {3, 47, 0}, {-43, -13, 0}, {-57, -84, 0}, {-43, 40, 0}}};
// The "+ amount" text rises 38 units straight up from its rest place (y 282 to 320) while the
// coins fly.
constexpr platform::Vec3 kMoneyPlusRest{188, 282, 0};
constexpr platform::Vec3 kMoneyPlusUp{188, 320, 0};

}  // namespace

// ---- The table and the daily list ----

void GroupRoomManager::Generated() {
  // Both lists start empty and may come back short from a save, so they are padded before use:
  // ReservationListRandom writes reservationOrgSetBool by row index without a bounds check.
  PadTo(groupCatFirstTalkBool, 200, false);
  PadTo(reservationOrgSetBool, 500, false);
  reservationList = group_tables::ReservationRows();
  // At a restart on the same day this draws nothing, because the saved reservationListLevel1Bool
  // makes ReservationListRandom return at once. At tutorial step 0 no list is drawn.
  if (ReservationTalkIndex() != 0 && groupRoomBuyLevel >= 1 && groupRoomBuyLevel <= 4)
    ReservationListRandom(groupRoomBuyLevel);
  ReservationTutorialGenerate();
}

// Draws distinct numbers by drawing again whenever a value is already in the result, so the order
// is the order of drawing.
std::vector<int> GroupRoomManager::getRandomInt(int length, int min, int max) {
  std::vector<int> drawn;
  // Without this cap the loop below could never end once the distinct values ran out: length 5
  // with min 0 and max 3 is cut to 3. A reversed range gives an empty result.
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
  // The flag means the current list is already drawn; it is saved, and ReservationListRefresh
  // clears it to allow a new draw.
  if (reservationListLevel1Bool) return;
  // The old list is wiped while the remaining times are scanned. Should several rows have time
  // left, the highest one is kept as the running visit.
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
    // The running row takes the place of the last draw, so the offer keeps its size: draws 7, 2,
    // 9, 4, 0 with row 3 running become 3, 7, 2, 9, 4.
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
  // Must be cleared before the draw, or ReservationListRandom would keep the old list. With no
  // level bought it stays cleared, so a later call can draw.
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

// Repeats every 30 seconds, so a change of day is noticed while the game stays open as well as at
// its start.
platform::Routine GroupRoomManager::ReservationList24Check() {
  while (true) {
    const int today = scene().timeServer->serverDateInt();
    // A date the store cannot read counts as today: the list stays as it is until tomorrow. One a far
    // clock answer put ahead comes back to today.
    const std::optional<int64_t> kept = KeptExitDate();
    const int64_t stored = kept.value_or(today);
    if (stored < today) {
      // The new date is stored right after the refresh; otherwise the next pass would find the old
      // day again and redraw the list.
      ReservationListRefresh();
      SetExitDate(platform::ToText(today));
    } else if (kept && platform::ParseInt64(ExitDate()) != kept) {
      SetExitDate(platform::ToText(*kept));
    }
    co_await platform::Wait(30.0f);
  }
}

// ---- The list window and the money box ----

void GroupRoomManager::ReservationPopUpCall() {
  GroupRoomTicketResaleUseInit();
  const int pool = group_tables::PoolSize(groupRoomBuyLevel);
  for (int i = 0; i < pool; ++i) At(reservationBwList, i).SetActive(false);
  services().sound->PostEvent("Click");
  QuestManager& quest = *scene().questManager;
  // The tutorial index is read afresh before each of these blocks, so a step that ends on 9 lets
  // the last block run within the same call. Each block speaks its line before moving the index
  // on.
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
    // The tutorial visit's countdown is started here, by opening the window at step 9, for the row
    // held in reservationIdSave.
    StartCoroutine("ReservationTimeCheck", reservationIdSave);
    ReservationTutorialTalkStart();
    SetReservationTalkIndex(ReservationTalkIndex() + 1);
  }
  // LayoutRows stacks by sibling order, so this puts the current visit's row on top. It has to
  // come before the refresh at the end, which does the stacking.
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
  // Only the height is reset, so the list is back at its top the next time the window opens.
  platform::Vec3 p = reservationContent.localPosition();
  reservationContent.SetLocalPosition({p.x, 0.0f, p.z});
}

void GroupRoomManager::TopTabChange(int Position) {
  services().sound->PostEvent("Click");
  // Position 0 shows the list and 1 the other view, and the hourglass and ticket buttons belong to
  // the list. Other positions leave the tabs alone but still run the unlocking below.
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
  // Padding first gives the loop a flag for up to 100 story buttons; its second bound leaves out
  // buttons beyond the flags.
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
  // Counts shown rows only, so a hidden row leaves no gap: the first three shown rows sit at -115,
  // -345 and -575, each half a row below its upper edge.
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
  // Rows are limited by the fixed state vectors and by the loaded table; before Generated has
  // filled the table the count is 0 and no row is touched.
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
  // Stored before the early returns below, so the count is current even when the marks are left
  // untouched.
  reservationBoolCnt = visits;
  // The marks as a row-by-row pass leaves them: off while no row so far has a visit, then on while the
  // table button shows.
  if (rowCount == 0) return;
  // With row 3 as the first flagged row, the marks go on if the table button shows and off if it
  // is hidden. With row 0 first and the button hidden, the last case keeps their earlier state.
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
  // The rounded value decides which text is shown: 0.5 seconds left rounds to 0, so the row
  // already shows its full visit time again.
  const float rounded = platform::RoundHalfEven(reservationTime[static_cast<size_t>(row)]);
  if (platform::Slider* bar = At(reservationSlider, row).GetSlider()) {
    // The maximum goes in before the value, so that the value is set against this row's own length
    // and not the range set earlier.
    bar->SetMaxValue(r.reservationTime);
    bar->SetValue(rounded);
  }
  if (rounded != 0) {
    // Minutes are not split into hours: 125.4 seconds reads "2 : 5", and 3725 seconds reads "62 :
    // 5".
    const int left = static_cast<int>(rounded);
    At(reservationSliderTxt, row).SetText(platform::ToText(left / 60) + " : " + platform::ToText(left % 3600 % 60));
  } else if (index >= 0) {
    // With nothing left to count, the table's length is shown in minutes, so 600 seconds gives 10
    // and the language's suffix. A negative language index leaves the text as it was.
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
  // The box takes no taps until its coins have landed. They start 0.3 seconds apart, so seven
  // coins keep it locked for 7 × 0.3 + 0.5 = 2.6 seconds.
  box.SetInteractable(false);
  // The tutorial finishes with its first payout: step 10 with the flag still set.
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

// Collects for the row in reservationIdSave only, and an empty box starts no animation.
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
  // The coins fly in world space because the money counter is not placed relative to the box; the
  // amount text moves in local space.
  const platform::Vec3 counter = scene().gameManager->moneyTxt.position();
  for (int c = 0; c < box.childCount(); ++c) tweens.DOMove(box.GetChild(c), counter, 1.0f);
  co_await platform::Wait(1.0f);
  // Paid after the one second flight, reading the row's amount at that moment, which is why the
  // amount is zeroed only further down.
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
    // Each coin is hidden before it travels back, and its flight is killed first so that two moves
    // do not pull at it together.
    coin.SetActive(false);
    tweens.Kill(coin);
    // Coins past the seventh share the last rest place: child 8 uses entry 6, at (-43, 40).
    tweens.DOLocalMove(coin, kCoinRest[static_cast<size_t>(std::min(c, 6))], 0.1f);
  }
  tweens.Kill(moneyPlusTxt);
  tweens.DOLocalMove(moneyPlusTxt, kMoneyPlusRest, 0.1f);
  moneyPlusTxt.SetActive(false);
}

// Pays the reward written in the table for this row, not the amount in the money box, then swaps
// the row's reward button for its reserve button and closes the window. An id outside the state
// vectors or the loaded table pays nothing.
void GroupRoomManager::ReservationRewardGet(int reservationId) {
  if (!RowInTable(reservationId) || static_cast<size_t>(reservationId) >= reservationList.size()) return;
  scene().gameManager->EarnMoney(reservationList[static_cast<size_t>(reservationId)].reservationReward);
  At(reservationBtn, reservationId).SetActive(true);
  At(reservationRewardBtn, reservationId).SetActive(false);
  ReservationPopUpExit();
}

}  // namespace game
