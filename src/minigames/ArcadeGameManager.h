#pragma once
// What the three arcade games share: two hearts with a free refill panel, the hourly refill clock
// (whack-a-mouse and poop-dodge), and the three reward boxes after a game.
#include <array>
#include <string>
#include <vector>

#include "minigames/arcade_tables.h"
#include "platform/object.h"
#include "platform/scheduler.h"
#include "scene/Manager.h"

namespace game {

class ArcadeGameManager : public Manager {
 public:
  using Manager::Manager;

  // At start: the clock catches up for the time away, once the save is back and for an unlocked game.
  void Start() override;
  void OnResumeCatchUp(int32_t secondsAway) override;

  // The free refill panel.
  void MIniGameHeartPlusUICall();
  void MIniGameHeartPlusUIExit();
  void MiniGameHeartPlus();
  // The refill clock: started at game over when stopped; caught up for time away.
  void HeartPlusTimeCheck();
  void HeartPlusTimeCheckStart(int32_t secondsAway);
  bool HeartClockRunning() const { return clockRoutine_.Running(); }

  // The reward boxes.
  void RandomRewardMake(int result);
  void RewardBoxSelect(int BoxIndex);
  void RewardBoxOnePlusSelect();
  void RewardGet();
  // Adds a prize of kind 0-7: money and fish cans through their earn, items to the bag.
  static void GrantReward(SceneContext& scene, int kind, int amount);
  // The start screen's reset; each game adds its own.
  virtual void GameUiInIt();
  // The heart label and the start and heart buttons, as everywhere they are shown, with the counters.
  void WriteHearts();
  void WriteCounters();

  // Box contents (not saved).
  std::array<int, arcade_tables::kBoxes> rewardKind{};
  std::array<int, arcade_tables::kBoxes> rewardCnt{};
  std::array<bool, arcade_tables::kBoxes> boxOpenBool{};
  int openBoxCntAll = 0;
  int rewardTier = 0;  // the tier of the game just played

  // Screen objects, set by the scene.
  std::array<platform::GameObject, arcade_tables::kBoxes> rewardBox;
  std::array<platform::GameObject, arcade_tables::kBoxes> rewardImg;
  std::array<platform::GameObject, arcade_tables::kBoxes> rewardTxt;
  platform::GameObject rewardSet;  // the box panel
  platform::GameObject onePlusSelectBtn;
  platform::GameObject rewardGetBtn;
  platform::GameObject heartPlusBtn;
  platform::GameObject heartPlusSet;
  platform::GameObject heartPlusFadeBlack;
  platform::GameObject heartTimeCheckTxt;
  platform::GameObject startBtn;
  std::vector<platform::GameObject> heartTxt;  // every label of this game's hearts
  std::array<platform::GameObject, arcade_tables::kRewardKinds> resourcePosition;  // flight targets by kind
  // The window's own counters at its top, where the prizes land, and the layer the prizes fly in over them.
  platform::GameObject moneyCounterTxt;
  platform::GameObject cashCounterTxt;
  platform::GameObject prizeFlights;

 protected:
  virtual int& Hearts() = 0;
  virtual float* HeartClock() = 0;  // null: the game has no refill clock
  virtual arcade_tables::Game Kind() const = 0;
  virtual int HubSlot() const = 0;
  bool Unlocked() const;
  const std::string& Language() const;

 private:
  void Grant(int kind, int amount);
  platform::Routine HeartPlusTimeCheckCorutine();
  platform::Routine RewardImgOpenMove(int rewardIndex);
  platform::Routine RewardMove(int rewardIndex);
  platform::Routine CounterCorutine();
  void StartClock();
  void StopClock();
  platform::RoutineHandle clockRoutine_;
};

}  // namespace game
