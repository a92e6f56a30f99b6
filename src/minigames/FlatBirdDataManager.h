#pragma once
// Score values of the submarine game kept across scene loads.
#include "platform/scheduler.h"

namespace game {

class FlatBirdDataManager : public platform::Behaviour {
 public:
  explicit FlatBirdDataManager(platform::Scheduler* scheduler = nullptr);

  int score = 0;
  int bestScore = 0;
  float moveSpeed = 20.0f;
  bool isRestart = false;
};

}  // namespace game
