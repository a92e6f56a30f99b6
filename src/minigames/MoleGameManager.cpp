#include "minigames/MoleGameManager.h"

namespace game {

MoleGameManager::MoleGameManager(platform::Scheduler* scheduler) : platform::Behaviour(scheduler) {}

}  // namespace game
