#pragma once
// The fishing game: its hearts, coins and rod upgrades.
#include "platform/scheduler.h"
#include "scene/Manager.h"

namespace game {

class FishGameManager : public Manager {
 public:
  explicit FishGameManager(platform::Scheduler* scheduler = nullptr);

  // Saved state.
  int fishGameHeart = 0;  // two a day
  int fishGameCoin = 0;
  int fishingRodLevel = 0;
  int fishingCorkLevel = 0;
  int fishingTimePlusLevel = 0;
  int fishingAttck = 0;

  bool fishingGameBool = false;  // the fishing window is open; other events hold off
};

}  // namespace game
