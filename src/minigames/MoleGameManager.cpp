#include "minigames/MoleGameManager.h"

namespace game {

MoleGameManager::MoleGameManager(platform::Scheduler* scheduler) : ArcadeGameManager(scheduler) {}

}  // namespace game
