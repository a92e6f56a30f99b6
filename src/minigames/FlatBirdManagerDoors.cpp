// The submarine game's door: its hearts catch up on the time away, whether or not the game is unlocked.
#include "minigames/FlatBirdManager.h"

namespace game {

void FlatBirdManager::OnResumeCatchUp(int32_t /*secondsAway*/) { HeartPlusTimeCheckInit(); }

}  // namespace game
