#include "missions/QuizManager.h"

namespace game {

QuizManager::QuizManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

}  // namespace game
