// The group room's doors: the new-marks on arrival, the reservation catch-up on resume, what a restored
// save shows in the room, its rule-written texts in a new language.
#include "frame/place_tables.h"
#include "group_rooms/GroupRoomManager.h"
#include "platform/list_at.h"

namespace game {

using platform::FlagAt;
using platform::SetActiveAt;

void GroupRoomManager::OnPlaceEnter(const std::string& place) {
  using P = place_tables::Place;
  const auto at = place_tables::PlaceOf(place);
  if (at == P::BookCafe || at == P::GroupRoom) {
    groupRoomMoveExImg.SetActive(false);
    reservationBtnExImg.SetActive(false);
  }
}

void GroupRoomManager::OnResumeCatchUp(int32_t /*secondsAway*/) { GroupRoomPauseTrue(); }

void GroupRoomManager::OnRestored() {
  if (groupRoomBuyLevel >= 1 && groupRoomBuyLevel <= 4) {
    // The room's pieces by level: the element each level shows (-1: none), lower ones hidden.
    struct Row {
      const std::vector<platform::GameObject>& objects;
      int shownAt[4];
    };
    const Row rows[] = {
        {groupRoomExTend, {0, 1, 2, 3}},         {groupRoomTable, {0, 1, -1, 3}},
        {groupRoomSittingCushion, {0, 1, 2, 3}}, {groupRoomFlowerPot, {0, 1, 2, -1}},
        {groupRoomMassageChair, {0, 1, 2, 3}},   {groupRoomFootHold, {0, 1, 2, 3}},
        {groupRoomWatch, {0, 1, 2, 3}},
    };
    for (const Row& row : rows) {
      const int shown = row.shownAt[groupRoomBuyLevel - 1];
      const int lowest = shown < 0 ? 3 : shown;
      for (int i = 0; i < lowest; ++i) SetActiveAt(row.objects, static_cast<size_t>(i), false);
      if (shown >= 0) SetActiveAt(row.objects, static_cast<size_t>(shown), true);
    }
    if (groupRoomBuyLevel == 1) reservationTableBtn.SetActive(true);
  }
  ShowBoughtPieces();
  for (size_t j = 0; j < reservationSet.size(); ++j) reservationSet[j].SetActive(FlagAt(reservationSetBool, j));
}

// The reservation lesson, a sand item in use and the story quest's shortcut dim hold the screen.
bool GroupRoomManager::HoldsOffPopUps() const {
  return reservationTutorialBool || sandItemUseBool || catQuestShotCutFadeBlack.activeSelf();
}

// The reservation lesson keeps the day's check-in board back.
bool GroupRoomManager::HoldsOffCheckIn() const { return reservationTutorialBool; }

// The room is open once it is bought.
bool GroupRoomManager::IsOpenPlace(std::string_view place) const { return place == "GroupRoom" && groupRoomBuyLevel >= 1; }

// The tour keeps the room in view: the place swipes wait for it as the place buttons do.
bool GroupRoomManager::HoldsOffSwipes(bool /*sideways*/) const { return reservationTutorialBool; }

// The rows, the reserve buttons and the ticket lines are written by the rules: written again in the new words.
void GroupRoomManager::OnLanguageChanged() {
  ReservationUIRefresh();
  WriteReserveLabels(!AnyVisitRunning());
  GroupRoomTicketResaleUseInit();
}

// A tap on the shared dim closes this room's windows.
void GroupRoomManager::OnDimTapped() {
  ReservationPopUpExit();
  GroupRoomOpenUIExit();
}

}  // namespace game
