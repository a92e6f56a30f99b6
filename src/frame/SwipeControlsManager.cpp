#include "frame/SwipeControlsManager.h"

namespace game {

SwipeControlsManager::SwipeControlsManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

}  // namespace game
