#include "minigames/FishGameManager.h"

namespace game {

FishGameManager::FishGameManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

}  // namespace game
