#pragma once
// The mini-game hub with its unlocks, and the laundry game with its hearts, rounds and skills.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/arcade_tables.h"
#include "platform/object.h"
#include "platform/scheduler.h"
#include "scene/Manager.h"

namespace game {

class MiniGameManager : public Manager {
 public:
  explicit MiniGameManager(platform::Scheduler* scheduler = nullptr);

  // The unlock flags are made, the open games shown and the lock poll started.
  void Start() override;
  void OnResumeCatchUp(int32_t secondsAway) override;

  // The new day's laundry hearts: two hearts, and today's free refill unused.
  void HeartPlus24UiInit();

  // The hub.
  void MiniGameOpenUICall(int index);
  void MiniGameOpenUIExit();
  void MiniGameLockOpen();
  void MiniGameOpenTap(int index);  // a slot's open button
  void MiniGameLockTap(int index);  // a slot's lock button: the dialog, or why not yet
  void LockCheck();                 // one pass of the lock poll

  // The windows.
  void GameUiCall(const std::string& gameNm);
  void GameUiExit();
  void DdongGameUiCall();
  void DdongGameUiExit();
  void MiniGameUiExit();

  // Laundry hearts.
  void LaunderetteGameHeartPlusUiCall();
  void LaunderetteGameHeartPlusUiExit();
  void HeartPlus(const std::string& gameNm);
  void LandHeartPlusTimeCheck();
  void LandHeartPlusTimeCheckStart(int32_t secondsAway);

  // Saved state.
  int launderHeart = 2;  // 0-2, one spent per round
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
  int miniGameCoin = 0;          // ten a point of a poop-dodge run; nothing spends them
  float landHeartPlusTime = 0;   // seconds left on the laundry heart timer

  // Screen objects, set by the scene.
  platform::GameObject miniGameBlack;  // the mini games' shared backdrop
  platform::GameObject launderetteGame;
  platform::GameObject roundSetFadeBlack;
  platform::GameObject resultFadeBlack;
  platform::GameObject launderHeartPlusSet;
  platform::GameObject launderHeartPlusFadeBlack;
  platform::GameObject launderHeartTxt;
  platform::GameObject heartTimeCheckTxt;
  std::vector<platform::GameObject> launderRountBtn;
  std::vector<platform::GameObject> resourceSet;  // the cafe's top bar
  platform::GameObject ddongGameSet;
  platform::GameObject ddongGameHeartTxt;
  std::array<platform::GameObject, arcade_tables::kSlots> miniGameOpenBtn;
  std::array<platform::GameObject, arcade_tables::kSlots> miniGameLockBtn;
  platform::GameObject miniGameOpenUISet;
  platform::GameObject miniGameOpenUIFadeBlack;
  platform::GameObject miniGameOpenUITitleTxt;
  platform::GameObject miniGameOpenBtnTxt;
  platform::GameObject miniGameOpenUIReasonTxt;  // why the unlock did not go through
  platform::GameObject hubReasonTxt;              // why a lock tap did nothing

 private:
  const std::string& Language() const;
  void ShowOpenSlots();
  void WriteLaunderHearts();
  void StartLandTimer();
  platform::Routine MIniGameLockCheckCorutine();
  platform::Routine LandHeartPlusTimeCheckCorutine();
  int selectMIniGameLock = 0;
  platform::RoutineHandle lockCheckCorutine;
  platform::RoutineHandle landHeartPlusTimeCheckCorutine;
};

}  // namespace game
