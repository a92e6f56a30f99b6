#pragma once
// The whack-a-mouse game: its hearts, refill clock, best score and reward boxes.
#include "minigames/ArcadeGameManager.h"

namespace game {

class MoleGameManager : public ArcadeGameManager {
 public:
  explicit MoleGameManager(platform::Scheduler* scheduler = nullptr);

  void MoleHeartPlusTimeCheck() { HeartPlusTimeCheck(); }
  void MoleHeartPlusTimeCheckStart(int32_t secondsAway) { HeartPlusTimeCheckStart(secondsAway); }

  // Saved state.
  int moleGameHeart = 2;
  int bestScore = 0;
  float moleHeartPlusTime = 0;  // seconds left on the refill clock

  bool moleGameBool = false;  // the whack-a-mouse window is open; other events hold off

 protected:
  int& Hearts() override { return moleGameHeart; }
  float* HeartClock() override { return &moleHeartPlusTime; }
  arcade_tables::Game Kind() const override { return arcade_tables::Game::Mole; }
  int HubSlot() const override { return arcade_tables::kMole; }
};

}  // namespace game
