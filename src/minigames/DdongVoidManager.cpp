#include "minigames/DdongVoidManager.h"

namespace game {

DdongVoidManager::DdongVoidManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

}  // namespace game
