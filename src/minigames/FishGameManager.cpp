#include "minigames/FishGameManager.h"

namespace game {

FishGameManager::FishGameManager(platform::Scheduler* scheduler) : platform::Behaviour(scheduler) {}

}  // namespace game
