// The quest line's door: the tutorial's hand follows the player into the kitchen.
#include "frame/place_tables.h"
#include "missions/QuestManager.h"
#include "missions/quest_steps.h"
#include "missions/quest_tables.h"

namespace game {

void QuestManager::OnPlaceEnter(const std::string& place) {
  if (place_tables::PlaceOf(place) == place_tables::Place::Kitchen && nextQuest.questID == quest_steps::kBuyCoffeeMachine) QuestMenuPointMove();
}

// A tap on the shared dim closes this room's windows.
void QuestManager::OnDimTapped() {
  // Before the mixed coffee the tutorial keeps its quest panel on screen.
  if (nextQuest.questID >= quest_steps::kBuyMixedCoffee) questSet.SetActive(false);
}


// Until the first tutorial is cleared the places do not swipe.
bool QuestManager::HoldsOffSwipes(bool /*sideways*/) const { return !tutorialClearBool; }

// The quest line's position and the missions' counters.
std::span<const char* const> QuestManager::NewGameKeys() const { return quest_tables::GameStoreKeys(); }

}  // namespace game
