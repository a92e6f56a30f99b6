#include "frame/LoadingManager.h"

namespace game {

LoadingManager::LoadingManager(platform::Scheduler* scheduler) : platform::Behaviour(scheduler) {}

}  // namespace game
