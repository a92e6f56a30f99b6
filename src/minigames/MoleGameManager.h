#pragma once
// The whack-a-mouse game: its hearts and best score.
#include "platform/scheduler.h"
#include "scene/Manager.h"

namespace game {

class MoleGameManager : public Manager {
 public:
  explicit MoleGameManager(platform::Scheduler* scheduler = nullptr);

  // Saved state.
  int moleGameHeart = 0;
  int bestScore = 0;
  float moleHeartPlusTime = 0;  // seconds left on the refill clock

  bool moleGameBool = false;  // the whack-a-mouse window is open; other events hold off
};

}  // namespace game
