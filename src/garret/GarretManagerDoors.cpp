// The garret's doors: its tutorial step and new-mark on arrival, the cats' cool-down catch-up on resume, its
// lesson holding the screen.
#include "frame/place_tables.h"
#include "garret/GarretManager.h"

namespace game {

void GarretManager::OnPlaceEnter(const std::string& place) {
  using P = place_tables::Place;
  const auto at = place_tables::PlaceOf(place);
  if (at == P::Garret && garretTutoTalkIndex == 5) QuestProgress();
  if (at == P::BookCafe || at == P::Garret) garretMoveExImg.SetActive(false);
}

void GarretManager::OnResumeCatchUp(int32_t /*secondsAway*/) { GarretRoomCatReturnVisitTimeStartCheck(); }

// The garret's lesson holds the screen, and keeps the player where its hand is: the garret has no way back
// up while the lesson runs.
bool GarretManager::HoldsOffPopUps() const { return garretTutorialBool; }
bool GarretManager::HoldsOffSwipes(bool /*sideways*/) const { return garretTutorialBool; }

// A tap on the shared dim closes this room's windows.
void GarretManager::OnDimTapped() {
  GarretWarningUIExit();
  garretOpenSet.SetActive(false);
  GarretCatDictionaryUIExit();
}

}  // namespace game
