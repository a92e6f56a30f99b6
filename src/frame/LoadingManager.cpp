#include "frame/LoadingManager.h"

namespace game {

LoadingManager::LoadingManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

}  // namespace game
