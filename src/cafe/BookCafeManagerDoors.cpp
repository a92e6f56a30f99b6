// The cafe floor's doors: what a restored save shows on the floor; the first guest's visit holds the screen.
#include <algorithm>
#include <string_view>

#include "cafe/BookCafeManager.h"
#include "cafe/cafe_slots.h"
#include "items/ItemManager.h"
#include "platform/list_at.h"

namespace game {

using platform::FlagAt;
using platform::SetActiveAt;

namespace {
constexpr size_t kFirstRoomCat = 16;  // guest cat index of garret cat 0
constexpr size_t kRoomCats = 7;       // garret cats 0-6 are guest cats too
}  // namespace

void BookCafeManager::OnRestored() {
  for (size_t t = 0; t < kSlotTiers; ++t) {
    ShowSavedTier(*this, CafeSlots(), t, false);
    // The counter stands in the group room too, with the electronics of its upper tiers.
    const bool counterShown = FlagAt(countBool, t);
    SetActiveAt(groupRoomCounter, t, counterShown);
    if (counterShown && t == 2) {
      electronic.SetActive(true);
      groupRoomElectronic.SetActive(true);
    }
    if (counterShown && t == 3) {
      hanokElectronic.SetActive(true);
      groupRoomHanokElectronic.SetActive(true);
    }
    if (!counterShown) {
      hanokElectronic.SetActive(false);
      groupRoomHanokElectronic.SetActive(false);
    }
  }

  ShowSnackBarMoneyBox();

  for (size_t i = 0; i < sittingCushionBool.size() && i < sittingCushion.size(); ++i)
    sittingCushion[i].SetActive(sittingCushionBool[i]);

  if (FirstAtticBuyBpool) firstCurtain.SetActive(false);
  if (SecondAtticBuyBpool) secondCurtain.SetActive(false);

  // The garret cats met in the cafe (guest indices 16-22), in the hanok look once that background is bought.
  const bool hanok = FlagAt(scene().itemManager->specialBuyBool, 0);
  for (size_t j = 0; j < kRoomCats; ++j) {
    if (FlagAt(guestCatFirstVisitBool, kFirstRoomCat + j)) SetActiveAt(hanok ? roomCatHanok : roomCat, j, true);
  }
}

void BookCafeManager::MeetRoomCat(int k) {
  if (k < 0 || static_cast<size_t>(k) >= kRoomCats) return;
  const size_t j = static_cast<size_t>(k);
  if (guestCatFirstVisitBool.size() <= kFirstRoomCat + j) guestCatFirstVisitBool.resize(kFirstRoomCat + kRoomCats, false);
  guestCatFirstVisitBool[kFirstRoomCat + j] = true;
  const bool hanok = FlagAt(scene().itemManager->specialBuyBool, 0);
  SetActiveAt(roomCatHanok, j, hanok);
  SetActiveAt(roomCat, j, !hanok);
}

// The garret cats met in the cafe take the look of its background once that is bought.
void BookCafeManager::OnBackgroundLook(std::string_view place, bool special) {
  if (place != "BookCafe") return;
  for (size_t j = 0; j < kRoomCats; ++j) {
    if (!FlagAt(guestCatFirstVisitBool, kFirstRoomCat + j)) continue;
    roomCatHanok[j].SetActive(special);
    roomCat[j].SetActive(!special);
  }
}

// The books and recipes are served on the cafe floor: their counts and levels are the cafe's.
ServingLists BookCafeManager::Serving() {
  return {{&comicBookServingCnt, &comicBookServingLevel, &comicBookServingScope, &comicBookServingPrice},
          {&recipeServingCnt, &recipeServingLevel, &recipeServingScope, &recipeServingPrice}};
}

// The first guest's visit holds the screen.
bool BookCafeManager::HoldsOffPopUps() const { return firstCatVisitBool; }

// The first guest's visit keeps the day's check-in board back.
bool BookCafeManager::HoldsOffCheckIn() const { return firstCatVisitBool; }

// The tip jar stands on any tier of the counter; the garret cats' tip ability raises its cap.
bool BookCafeManager::HoldsTipJar() const { return std::find(countBool.begin(), countBool.end(), true) != countBool.end(); }
bool BookCafeManager::RaisesTipJarCap() const { return roomCatTipMaxAbility; }

// The main lesson's first guest sits at the first seat; the guests come on their own once it is over.
void BookCafeManager::OnMainLesson(LessonCue cue) {
  switch (cue) {
    case LessonCue::FirstGuestComes: FirstCatVisitTuto(0); break;
    case LessonCue::FirstDishOrdered: GuestCatAskCookItemClick(0); break;
    case LessonCue::Completed: GuestCatExitTuto(); break;
    case LessonCue::Skipped: GuestCatMoveInvoke(); break;
    default: break;
  }
}

platform::GameObject BookCafeManager::MainLessonSpot(LessonSpot spot) const {
  switch (spot) {
    case LessonSpot::GuestBook: return guestCatAskBookItem[0];
    case LessonSpot::GuestDish: return guestCatAskCookItem[0];
    case LessonSpot::GuestMoneyBox: return guestCatTableMoneyBox[0];
    default: return {};
  }
}

const std::vector<bool>* BookCafeManager::GuestCatsCome() const { return &guestCatFirstVisitBool; }

}  // namespace game
