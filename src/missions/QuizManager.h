#pragma once
// The quiz.
#include "scene/Manager.h"
#include "platform/scheduler.h"

namespace game {

class QuizManager : public Manager {
 public:
  explicit QuizManager(platform::Scheduler* scheduler = nullptr);

  // Saved.
  float quizTime = 0.0f;
  bool quizJoinBool = false;
};

}  // namespace game
