#include "minigames/FlatBirdDataManager.h"

namespace game {

FlatBirdDataManager::FlatBirdDataManager(platform::Scheduler* scheduler) : platform::Behaviour(scheduler) {}

}  // namespace game
