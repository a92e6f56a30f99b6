#include "minigames/FishGameManager.h"

namespace game {

FishGameManager::FishGameManager(platform::Scheduler* scheduler) : ArcadeGameManager(scheduler) {}

}  // namespace game
