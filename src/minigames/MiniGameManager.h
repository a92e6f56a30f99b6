#pragma once
// The mini-game hub with its unlocks, and the laundry game with its hearts, rounds and skills.
#include <cstdint>
#include <vector>

#include "scene/Manager.h"
#include "platform/scheduler.h"

namespace game {

class MiniGameManager : public Manager {
 public:
  explicit MiniGameManager(platform::Scheduler* scheduler = nullptr);

  // The new day's laundry hearts: two hearts, and today's free refill unused.
  void HeartPlus24UiInit();


  // Saved state.
  int launderHeart = 0;  // 0-2, one spent per round
  int launderStar = 0;
  int launderetteGameMoney = 0;
  int launderHeart24 = 0;
  std::vector<std::int32_t> rewardLaunderStars;  // best stars by round 0-10
  int launderetteGameRound = 0;
  int launderetteTabSpeedLevel = 0;
  int basketCapacityLevel = 0;
  int laundryLineCapacityLevel = 0;
  int churu = 0;
  std::vector<bool> rewardBoxBool;         // by round 0-10
  std::vector<bool> miniGameLockOpenBool;  // by hub slot 0-3

  bool laundryGameBool = false;  // the laundry window is open; other events hold off
};

}  // namespace game
