// The quest line's door: the tutorial's hand follows the player into the kitchen.
#include "frame/place_tables.h"
#include "missions/QuestManager.h"
#include "missions/quest_steps.h"
#include "missions/quest_tables.h"

namespace game {

// The garret's rooms fill its floor, where the quest's scroll stands in the other places: there the
// scroll stands in the free corner right of the top room.
constexpr platform::Vec3 kGarretQuestButtonShift{80, 1100, 0};

void QuestManager::OnPlaceEnter(const std::string& place) {
  const bool garret = place_tables::PlaceOf(place) == place_tables::Place::Garret;
  questBtn.parent().SetLocalPosition(garret ? kGarretQuestButtonShift : platform::Vec3{0, 0, 0});
  if (place_tables::PlaceOf(place) == place_tables::Place::Kitchen && nextQuest.questID == quest_steps::kBuyCoffeeMachine) QuestMenuPointMove();
}

// A tap on the shared dim closes this room's windows.
void QuestManager::OnDimTapped() {
  // Before the mixed coffee the tutorial keeps its quest panel on screen.
  if (nextQuest.questID < quest_steps::kBuyMixedCoffee || !questSet.activeSelf()) return;
  questSet.SetActive(false);
  PointBackAtTheScroll();
}


// Until the first tutorial is cleared the places do not swipe.
bool QuestManager::HoldsOffSwipes(bool /*sideways*/) const { return !tutorialClearBool; }

// The quest line's position and the missions' counters.
std::span<const char* const> QuestManager::NewGameKeys() const { return quest_tables::GameStoreKeys(); }

}  // namespace game
