#include "minigames/DdongVoidManager.h"

namespace game {

DdongVoidManager::DdongVoidManager(platform::Scheduler* scheduler) : ArcadeGameManager(scheduler) {}

}  // namespace game
