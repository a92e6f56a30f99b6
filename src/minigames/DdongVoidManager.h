#pragma once
// The poop-dodge game: its hearts and best score.
#include "platform/scheduler.h"
#include "scene/Manager.h"

namespace game {

class DdongVoidManager : public Manager {
 public:
  explicit DdongVoidManager(platform::Scheduler* scheduler = nullptr);

  // Saved state.
  int ddongGameHeart = 0;  // two a day
  int bestScoreInt = 0;
  float ddongHeartPlusTime = 0;  // seconds left on the refill clock

  bool ddongGameBool = false;  // the poop-dodge window is open; other events hold off
};

}  // namespace game
