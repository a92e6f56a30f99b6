#include "minigames/MiniGameManager.h"

namespace game {

MiniGameManager::MiniGameManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void MiniGameManager::HeartPlus24UiInit() {
  launderHeart = 2;
  launderHeart24 = 0;
}

}  // namespace game
