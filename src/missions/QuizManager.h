#pragma once
// The quiz.
#include "frame/Managers.h"
#include "platform/scheduler.h"

namespace game {

class QuizManager : public platform::Behaviour {
 public:
  explicit QuizManager(platform::Scheduler* scheduler = nullptr);

  // Saved.
  float quizTime = 0.0f;
  bool quizJoinBool = false;
};

}  // namespace game
