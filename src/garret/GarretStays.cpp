// The garret's stays: placing a cat, its ability and the bonuses, the stay and cool-down countdowns and
// the room coins.
#include <algorithm>
#include <cmath>

#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "garret/GarretManager.h"
#include "garret/garret_tables.h"
#include "group_rooms/GroupRoomManager.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "platform/tween.h"

namespace game {

namespace gt = garret_tables;
using platform::At;

namespace {
constexpr float kCoinSeconds = 10.0f;
}

// Returns a reference so that placing a cat can add to the total and the end of its stay can
// subtract from the same field. Kind 0 also lands in the default branch, so callers must handle
// the coin-making kind before they get here, or its points would go into allTimeDecrease.
float& GarretManager::Bonus(int kind) {
  switch (kind) {
    case 1: return comicBookPriceUp;
    case 2: return cookPriceUp;
    case 3: return cookMakeTimeDecrease;
    case 4: return groupRoomTimeDecrease;
    case 5: return comicBookRentalTimeDecrease;
    default: return allTimeDecrease;
  }
}

// Rounds to whole seconds first, then splits into minutes and seconds. Minutes are not folded into
// hours and nothing is padded: 125.4 gives "2 : 5" and 3725 gives "62 : 5".
std::string GarretManager::TimeText(float seconds) {
  const int64_t r = static_cast<int64_t>(platform::RoundHalfEven(static_cast<double>(seconds)));
  return std::to_string(r / 60) + " : " + std::to_string((r % 3600) % 60);
}

// An id outside the list, such as -1, counts as not visited, so callers may pass a selection
// without checking it first.
bool GarretManager::Visited(int id) const {
  return id >= 0 && static_cast<size_t>(id) < lockGarretRoomCatBool.size() && lockGarretRoomCatBool[static_cast<size_t>(id)];
}

// ---- Placing ----

void GarretManager::GarretCatBatchUICall(int index) {
  services().sound->PostEvent("Click");
  if (index < 0 || index >= kRooms || !lockGarretRoomOpenBool[static_cast<size_t>(index)]) return;
  warningTxt.SetActive(true);
  // The index holds the next step to run, so 17 means the hand of step 16 is on the room. This tap
  // moves it on to the first cat in the album.
  if (garretTutoTalkIndex == 17) QuestProgress();
  selectBatchBool = true;
  selectBatchPosition = index;
  garretCatDictionarySet.SetActive(true);
  scene().fadeBlack.SetActive(true);
  for (int i = 0; i < kGarretCats; ++i) {
    gCatDictionaryCatImgBack[static_cast<size_t>(i)].SetActive(Visited(i));
    batchCheckImg[static_cast<size_t>(i)].SetActive(lockGarretRoomCatBatchBool[static_cast<size_t>(i)]);
  }
}

// Does no range checks, so both indexes must be valid. The parent is set before the position
// because the offset is relative to the room.
void GarretManager::PlaceFigure(int id, int room) {
  platform::GameObject figure = garretRoomCat[static_cast<size_t>(id)];
  figure.SetActive(true);
  figure.SetParent(garretRoom[static_cast<size_t>(room)], false);
  figure.SetLocalPosition({0, gt::FigureOffset(id), 0});
  figure.SetSiblingIndex(0);
}

// Takes the selected cat and room, checks them again, then marks both as taken, starts the
// countdown and applies the ability. GarretRoomCatTimeOut undoes these marks when the stay ends.
void GarretManager::GarretCatBatch() {
  const int id = selectBatchCat;
  const int room = selectBatchPosition;
  if (id < 0 || id >= kGarretCats || room < 0 || room >= kRooms) return;
  const size_t r = static_cast<size_t>(room);
  // The button is enabled for a visited, free, rested cat and a free room; a late second tap places nothing.
  if (!Visited(id) || lockGarretRoomCatBatchBool[static_cast<size_t>(id)] || lockGarretRoomBatchBool[r] ||
      !lockGarretRoomOpenBool[r] || returnVisitTime[static_cast<size_t>(id)] > 0) {
    return;
  }
  if (garretTutoTalkIndex == 19) QuestProgress();
  GarretCatDictionaryDescUIExit();
  GarretCatDictionaryUIExit();
  PlaceFigure(id, room);
  batchCheckImg[static_cast<size_t>(id)].SetActive(true);
  lockGarretRoomCatBatchBool[static_cast<size_t>(id)] = true;
  lockGarretRoomBatchBool[r] = true;
  const GarretCatVO& cat = garretCatList[static_cast<size_t>(id)];
  garretRoomUseTimeTxt[r].SetActive(true);
  garretRoomUseTimeTxt[r].SetText(TimeText(cat.catWorkTime));
  // The time and the cat's index must be stored before the two starts below. The countdown ends
  // the stay as soon as it finds 0 here, and the ability code looks the cat up through
  // garretRoomCatBatchIndex.
  garretRoomUseTime[r] = cat.catWorkTime;
  garretRoomCatBatchIndex[r] = id;
  garretUseExImg[r].SetActive(false);
  StartCoroutine(garretRoomCatTimeCheck[r]);
  GarretRoomCatAblityInit();
  garretRoom[r].SetInteractable(false);
}

// Follows the order of the guards in GarretCatBatch and gives the first reason that applies. A
// visited, free cat that is still resting falls through to the general message.
void GarretManager::SayWhyNoPlace() {
  const int id = selectBatchCat;
  UIManager& ui = *scene().uIManager;
  if (!Visited(id)) return ui.SayWhy(gt::kInviteFirst);
  if (At(lockGarretRoomCatBatchBool, id, false)) return ui.SayWhy(gt::kStayingAlready);
  if (At(lockGarretRoomBatchBool, selectBatchPosition, false)) return ui.SayWhy(gt::kRoomTaken);
  ui.SayWhyNotNow();
}

// Works on the room in selectBatchPosition, so that selection must still be the room just filled.
// Kind 0 starts the coin routine; the other kinds raise a shared bonus, and kinds 4 to 6 also
// shorten visits or rentals already running.
void GarretManager::GarretRoomCatAblityInit() {
  const size_t r = static_cast<size_t>(selectBatchPosition);
  const GarretCatVO& cat = garretCatList[static_cast<size_t>(garretRoomCatBatchIndex[r])];
  const int kind = cat.catAbiltyKind;
  garretRoomCatAblityImg[r].SetActive(true);
  garretRoomCatAblityImg[r].SetSprite(garretRoomCatAblitySprite[static_cast<size_t>(kind)]);
  if (kind == 0) {
    garretRoomMoneyBox[r].SetInteractable(true);
    StartCoroutine(garretRoomCatMoneyMake[r]);
    return;
  }
  // Cats of the same kind stack: points of 10 and 5 raise the total by 15, and 5 remain when the
  // first cat leaves.
  Bonus(kind) += cat.catAblityPoint;
  if (kind == 4) {
    if (scene().groupRoomManager->CutRunningVisits(cat.catAblityPoint)) ReservationPopUpUiCall(0);
  } else if (kind == 5) {
    if (scene().comicBookManager->CutRunningRentals(cat.catAblityPoint)) ReservationPopUpUiCall(1);
  } else if (kind == 6) {
    const bool visits = scene().groupRoomManager->CutRunningVisits(cat.catAblityPoint);
    const bool rentals = scene().comicBookManager->CutRunningRentals(cat.catAblityPoint);
    // Text 2 covers both cuts, 0 visits alone and 1 rentals alone. If nothing running was cut, no
    // pop-up appears.
    if (visits || rentals) ReservationPopUpUiCall(visits && rentals ? 2 : visits ? 0 : 1);
  }
}

void GarretManager::ReservationPopUpUiCall(int index) {
  reservationPopUpSet.SetActive(true);
  reservationPopUpSetFadeBlack.SetActive(true);
  const int language = services().localization->CurrentIndex();
  if (language < 0 || index < 0 || index > 2) return;
  const size_t l = static_cast<size_t>(language);
  const gt::CutTexts& texts = gt::kCutPopUp[static_cast<size_t>(index)];
  const GarretCatVO& cat = garretCatList[static_cast<size_t>(garretRoomCatBatchIndex[static_cast<size_t>(selectBatchPosition)])];
  reservationPopUpTitleTxt.SetText(texts.title[l]);
  // The cast drops any fraction, so 12.7 points are shown as 12.
  reservationPopUpDescTxt.SetText(texts.lead[l] + std::to_string(static_cast<int>(cat.catAblityPoint)) + texts.tail[l]);
}

void GarretManager::ReservationPopUpUiExit() {
  reservationPopUpSet.SetActive(false);
  reservationPopUpSetFadeBlack.SetActive(false);
}

// Takes the room as an argument instead of reading the selection. It restores the picture and the
// bonus or coin routine, but makes no cut to running visits or rentals and opens no pop-up.
void GarretManager::GarretRoomCatAblityStartInit(int index) {
  const size_t r = static_cast<size_t>(index);
  const GarretCatVO& cat = garretCatList[static_cast<size_t>(garretRoomCatBatchIndex[r])];
  garretRoomCatAblityImg[r].SetActive(true);
  garretRoomCatAblityImg[r].SetSprite(garretRoomCatAblitySprite[static_cast<size_t>(cat.catAbiltyKind)]);
  if (cat.catAbiltyKind == 0) {
    garretRoomMoneyBox[r].SetInteractable(true);
    StartCoroutine(garretRoomCatMoneyMake[r]);
  } else {
    Bonus(cat.catAbiltyKind) += cat.catAblityPoint;
  }
}

void GarretManager::GarretRoomCatTimeOut(int index) {
  const size_t r = static_cast<size_t>(index);
  const int id = garretRoomCatBatchIndex[r];
  const GarretCatVO& cat = garretCatList[static_cast<size_t>(id)];
  batchCheckImg[static_cast<size_t>(id)].SetActive(false);
  // Kind 0 never added to a bonus. Without this test its points would come off allTimeDecrease.
  if (cat.catAbiltyKind >= 1) Bonus(cat.catAbiltyKind) -= cat.catAblityPoint;
  garretRoomCat[static_cast<size_t>(id)].SetActive(false);
  garretRoom[r].SetInteractable(true);
  garretRoomCatAblityImg[r].SetActive(false);
  garretRoomUseTimeTxt[r].SetActive(false);
  lockGarretRoomCatBatchBool[static_cast<size_t>(id)] = false;
  lockGarretRoomBatchBool[r] = false;
  garretRoomUseTime[r] = 0;
  returnVisitTime[static_cast<size_t>(id)] = cat.catRestTime;
  // One routine counts down the rest of all cats. It is stopped before the start so that two
  // copies don't each subtract the frame time and halve the cool-downs.
  StopCoroutine(garretRoomCatReturnVisitTimeCheck);
  StartCoroutine(garretRoomCatReturnVisitTimeCheck);
}

platform::Routine GarretManager::GarretRoomCatTimeCheck(int room) {
  const size_t r = static_cast<size_t>(room);
  while (true) {
    if (garretRoomUseTime[r] > 0) {
      garretRoomUseTime[r] -= services().engine->scheduler.DeltaTime();
      const float left = garretRoomUseTime[r];
      const int64_t seconds = static_cast<int64_t>(platform::RoundHalfEven(static_cast<double>(left)));
      // The seconds are rounded just as in TimeText, so this number changes exactly when the text
      // does.
      stayTexts_[r].Write(garretRoomUseTimeTxt[r], seconds, [left] { return TimeText(left); });
    } else {
      GarretRoomCatTimeOut(room);
      StopCoroutine(garretRoomCatMoneyMake[r]);
      // The routine stops itself here. Another pass would find the time still at 0 and end the
      // stay again, taking the bonus off twice and restarting the rest.
      StopCoroutine(garretRoomCatTimeCheck[r]);
    }
    co_await platform::Wait(0);
  }
}

platform::Routine GarretManager::GarretRoomCatReturnVisitTimeCheck() {
  while (true) {
    const float dt = services().engine->scheduler.DeltaTime();
    for (int id = 0; id < kGarretCats; ++id) {
      float& rest = returnVisitTime[static_cast<size_t>(id)];
      // A frame may carry the value slightly below 0; the next pass sets it to 0. Tests for a
      // rested cat therefore use > 0.
      rest = rest > 0 ? rest - dt : 0.0f;
    }
    co_await platform::Wait(0);
  }
}

platform::Routine GarretManager::GarretRoomCatReturnVisitTimeText(int id) {
  while (true) {
    const float rest = returnVisitTime[static_cast<size_t>(std::clamp(id, 0, kGarretCats - 1))];
    if (rest > 0) {
      const std::string* lead = services().localization->Pick(gt::kCoolDownLead);
      returnVisitTimeText.SetText((lead ? *lead : std::string()) + TimeText(rest));
    }
    co_await platform::Wait(0);
  }
}

// A cool-down never runs backwards and never below 0: the time left is the time less the time away.
void GarretManager::GarretRoomCatReturnVisitTimeStartCheck() {
  if (!garretOpenBool) return;
  // A negative time away is treated as 0, so it can't lengthen a rest. With 300 seconds left, 120
  // away leaves 180 and 400 away leaves 0.
  const float away = static_cast<float>(std::max(scene().gameManager->timeAfterLastPlay(), 0));
  for (std::size_t id = 0; id < returnVisitTime.size() && id < static_cast<std::size_t>(kGarretCats); ++id) {
    if (returnVisitTime[id] > 0) returnVisitTime[id] = std::max(returnVisitTime[id] - away, 0.0f);
  }
}

// ---- Room coins ----

platform::Routine GarretManager::GarretRoomCatMoneyMake(int room) {
  const size_t r = static_cast<size_t>(room);
  while (true) {
    // The wait comes before the coin, so a stay of 25 seconds yields two, at 10 and 20, and the
    // unfinished wait pays nothing.
    co_await platform::Wait(kCoinSeconds);
    platform::World& world = services().engine->objects;
    platform::GameObject coin = world.Clone(garretRoomMoneyClone, garretRoomMoneyBox[r]);
    coin.SetLocalScale(1.0f);
    coin.SetPosition(garretRoomMoneyPosition[r].position());
    coin.SetActive(true);
    // Landing slots run from 0 to 5. The counter reaches 6 after the sixth coin and returns to 0
    // here, before it is used as an index.
    if (roomMoneyItemPositionCnt[r] >= 6) roomMoneyItemPositionCnt[r] = 0;
    const size_t slot = static_cast<size_t>(roomMoneyItemPositionCnt[r]);
    services().tweens->DOLocalJump(coin, {gt::kCoinSlotX[slot], gt::kCoinSlotY[slot], 0}, 150, 1, 0.8f);
    if (roomMoneyItemPositionCnt[r] <= 5) ++roomMoneyItemPositionCnt[r];
    const GarretCatVO& cat = garretCatList[static_cast<size_t>(garretRoomCatBatchIndex[r])];
    // The sum is made in 64 bits and then clamped, so a full box stays at the 32-bit maximum
    // instead of wrapping to a negative amount.
    roomBoxMoney[r] = platform::SaturateToInt32(int64_t{roomBoxMoney[r]} + static_cast<int64_t>(cat.catAblityPoint));
  }
}

void GarretManager::GarretRoomMoneyBoxGet(int boxPosition) {
  if (boxPosition < 0 || boxPosition >= kRooms) return;
  // An empty box starts nothing, so no "+ 0" label or sound appears.
  if (roomBoxMoney[static_cast<size_t>(boxPosition)] > 0) StartCoroutine("RoomMoneyBoxGetEvent", boxPosition);
}

platform::Routine GarretManager::RoomMoneyBoxGetEvent(int room) {
  const size_t r = static_cast<size_t>(room);
  platform::GameObject label = roomMoneyPlusTxt[r];
  platform::GameObject box = garretRoomMoneyBox[r];
  label.SetActive(true);
  services().tweens->DOLocalMove(label, {0, 110, 0}, 1.0f);
  label.SetText("+ " + std::to_string(roomBoxMoney[r]));
  const platform::Vec3 target = scene().gameManager->moneyTxt.position();
  // Counting starts at 1 because the box's first child is not a coin to be collected; it stays in
  // place here and in the removal below.
  for (int i = 1; i < box.childCount(); ++i) services().tweens->DOMove(box.GetChild(i), target, 1.0f);
  co_await platform::Wait(1.0f);
  // The amount is read again after the flight, so a coin added during that second is paid as well.
  // The box is set to 0 only after this payment.
  scene().gameManager->EarnMoney(roomBoxMoney[r]);
  // Goes from the last child down so that removing one doesn't shift the indexes still to be
  // visited.
  for (int i = box.childCount() - 1; i >= 1; --i) services().engine->objects.Destroy(box.GetChild(i));
  services().tweens->DOLocalMove(label, {0, 80, 0}, 0.1f);
  services().sound->PostEvent("MoneyGet");
  label.SetActive(false);
  roomBoxMoney[r] = 0;
}

}  // namespace game
