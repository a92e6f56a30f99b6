#pragma once
// The poop-dodge game: its hearts, refill clock, best score and reward boxes.
#include <vector>

#include "minigames/ArcadeGameManager.h"

namespace game {

class DdongVoidManager : public ArcadeGameManager {
 public:
  explicit DdongVoidManager(platform::Scheduler* scheduler = nullptr);

  // Saved state.
  int ddongGameHeart = 2;  // two a day
  int bestScoreInt = 0;
  float ddongHeartPlusTime = 0;  // seconds left on the refill clock

  bool ddongGameBool = false;  // the poop-dodge window is open; other events hold off

  // Screen objects, set by the scene.
  std::vector<platform::GameObject> bookCafeBoxCollider;  // the cafe's tap targets, off while the game is open
  platform::GameObject mainResourceSet;
  platform::GameObject gameResourceSet;

 protected:
  int& Hearts() override { return ddongGameHeart; }
  float* HeartClock() override { return &ddongHeartPlusTime; }
  arcade_tables::Game Kind() const override { return arcade_tables::Game::Ddong; }
  int HubSlot() const override { return arcade_tables::kDdong; }
};

}  // namespace game
