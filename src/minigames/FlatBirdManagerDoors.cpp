// The submarine game's doors: its hearts catch up on the time away, whether or not the game is unlocked;
// a game in play holds the screen.
#include "minigames/FlatBirdManager.h"

namespace game {

void FlatBirdManager::OnResumeCatchUp(int32_t /*secondsAway*/) { HeartPlusTimeCheckInit(); }

// A submarine game in play holds the screen.
bool FlatBirdManager::HoldsOffPopUps() const { return flatBirdBack.activeSelf(); }


// A new day: no advert hearts taken yet; a new week starts the scores afresh.
void FlatBirdManager::OnNewDay() {
  plusAdViewCnt = 0;
  MonDayInIt();
}

// The bird game's screen holds every swipe.
bool FlatBirdManager::HoldsOffSwipes(bool /*sideways*/) const { return flatBirdBack.activeSelf(); }

}  // namespace game
