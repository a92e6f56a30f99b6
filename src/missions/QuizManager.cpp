#include "missions/QuizManager.h"

namespace game {

QuizManager::QuizManager(platform::Scheduler* scheduler) : platform::Behaviour(scheduler) {}

}  // namespace game
