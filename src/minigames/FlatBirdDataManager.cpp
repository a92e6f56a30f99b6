/*
 * Passes the scheduler on to Manager; the values have defaults.
 */
#include "minigames/FlatBirdDataManager.h"

namespace game {

FlatBirdDataManager::FlatBirdDataManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

}  // namespace game
