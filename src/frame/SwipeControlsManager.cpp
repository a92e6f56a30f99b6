#include "frame/SwipeControlsManager.h"

namespace game {

SwipeControlsManager::SwipeControlsManager(platform::Scheduler* scheduler) : platform::Behaviour(scheduler) {}

}  // namespace game
