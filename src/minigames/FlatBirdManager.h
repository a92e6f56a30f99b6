#pragma once
// The submarine game: hearts that refill over time, 60-second runs and a weekly ladder of presents.
#include <array>
#include <vector>

#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

class FlatBirdManager : public Manager {
 public:
  static constexpr int kMaxHearts = 25;
  static constexpr float kHeartSeconds = 720.0f;
  static constexpr int kPresents = 20;
  static constexpr int kWeeksOfMonth = 5;

  explicit FlatBirdManager(platform::Scheduler* scheduler = nullptr);

  // Hearts earned while away: a heart more than half earned is given at once.
  void HeartPlusTimeCheckInit();
  void OnResumeCatchUp(int32_t secondsAway) override;
  // The weekly renewal of the present ladder, once per week of the month (not on a Sunday).
  void MonDayInIt();
  // Opening and closing the game's window; the mission routines pause while it is open.
  void FlatBirdGameUICall();
  void FlatBirdGameUIExit();

  // Rewards of the game's rewarded adverts.
  void HeartPlusAd();
  void PresnetGetSucess(const std::string& type);
  void FlatBirdGameAdReStart();
  void ScorePlusConfirm();

  // Set by the scene.

  // Saved state.
  int presentGameHeart = 0;
  float presentHeartTime = 0;  // seconds until the next heart
  int plusAdViewCnt = 0;       // hearts bought with adverts today, 0-3
  int continueAdCnt = 0;       // written by the save, never read back
  int totalScore = 0;          // the weekly total
  int presentGetScoreLevel = 0;
  std::vector<bool> presentGetBool;      // by present 0-19
  std::vector<bool> weekInitialization;  // by week of the month
  bool flatBirdFirstVisit = false;

  // Screen objects, set by the scene.
  platform::GameObject flatBirdBack;  // shown = the game's window is open; other events hold off
  std::array<platform::GameObject, 2> heartPlusAdBtn;
  std::array<platform::GameObject, 3> gameRestartBtn;
  std::array<platform::GameObject, 2> gameScoreBtn;
  std::array<platform::GameObject, 2> presentGetAdBtn;

 private:
  int TimeAway() const;
};

}  // namespace game
