#pragma once
// The fishing game: its hearts, coins, rod upgrades and reward boxes.
#include "minigames/ArcadeGameManager.h"

namespace game {

class FishGameManager : public ArcadeGameManager {
 public:
  explicit FishGameManager(platform::Scheduler* scheduler = nullptr);

  // Saved state.
  int fishGameHeart = 2;  // two a day
  int fishGameCoin = 0;
  int fishingRodLevel = 0;
  int fishingCorkLevel = 0;
  int fishingTimePlusLevel = 0;
  int fishingAttck = 0;

  bool fishingGameBool = false;  // the fishing window is open; other events hold off

 protected:
  int& Hearts() override { return fishGameHeart; }
  float* HeartClock() override { return nullptr; }  // fishing's hearts come back with the new day only
  arcade_tables::Game Kind() const override { return arcade_tables::Game::Fishing; }
  int HubSlot() const override { return arcade_tables::kFishing; }
};

}  // namespace game
