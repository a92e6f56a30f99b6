#include "frame/SceneMoveManager.h"

namespace game {

SceneMoveManager::SceneMoveManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void SceneMoveManager::SceneMove() {}

}  // namespace game
