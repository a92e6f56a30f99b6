#include "frame/SceneMoveManager.h"

namespace game {

SceneMoveManager::SceneMoveManager(platform::Scheduler* scheduler) : platform::Behaviour(scheduler) {}

void SceneMoveManager::SceneMove() {}

}  // namespace game
