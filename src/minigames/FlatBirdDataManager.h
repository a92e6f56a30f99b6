#pragma once
// Score values of the submarine game kept across scene loads.
#include "platform/scheduler.h"
#include "scene/Manager.h"

namespace game {

class FlatBirdDataManager : public Manager {
 public:
  explicit FlatBirdDataManager(platform::Scheduler* scheduler = nullptr);

  int score = 0;
  int bestScore = 0;
  float moveSpeed = 20.0f;
  bool isRestart = false;
};

}  // namespace game
