#include "minigames/DdongVoidManager.h"

namespace game {

DdongVoidManager::DdongVoidManager(platform::Scheduler* scheduler) : platform::Behaviour(scheduler) {}

}  // namespace game
