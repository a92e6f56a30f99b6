#include "minigames/MoleGameManager.h"

namespace game {

MoleGameManager::MoleGameManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

}  // namespace game
