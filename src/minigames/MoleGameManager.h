#pragma once
#include <span>
// The whack-a-mouse game: a 60-second game on nine holes where mice rise and are tapped with a hammer, with
// balloons for time and hammer power and a boss that crosses the top; its hearts, refill clock, best score
// and reward boxes.
#include <array>

#include "minigames/ArcadeGameManager.h"
#include "minigames/mole_tables.h"

namespace game {

class MoleGameManager : public ArcadeGameManager {
 public:
  explicit MoleGameManager(platform::Scheduler* scheduler = nullptr);

  void Awake() override;
  std::span<const WindowRow> Windows() const override;

  void MoleHeartPlusTimeCheck() { HeartPlusTimeCheck(); }
  void MoleHeartPlusTimeCheckStart(int32_t secondsAway) { HeartPlusTimeCheckStart(secondsAway); }

  // The window.
  void ModeGameUICall();
  void ModeGameUIExit();
  void ModeGameStart();
  // The taps.
  void MoleClick(int modeIndex);
  void TimeUpBalloonClick();
  void PowerUpBalloonClick();
  void BossMouseClick();
  // Invoked by name.
  void MoleRandomUp();
  void TimeUpBalloonMove();
  void TimeUpBalloonPowerMove();
  void TimeUpBalloonInit();
  void TimeUpBalloonPowerInit();
  void MoleGameOver();
  void GameUiInIt() override;

  bool Playing() const { return playing_; }

  // Saved state.
  int moleGameHeart = 2;
  int bestScore = 0;
  float moleHeartPlusTime = 0;  // seconds left on the refill clock

  bool moleGameBool = false;  // the whack-a-mouse window is open; other events hold off

  // A game (not saved).
  int score = 0;
  float moleGameTime = 0;  // seconds left
  float balloonTime = 0;
  float balloonPowerTime = 0;
  float bossTime = 0;  // kept from game to game until a boss leaves or is beaten
  int hammerPower = 0;
  std::array<bool, mole_tables::kHoles> moleUpBool{};
  std::array<int, mole_tables::kHoles> mouseKind{};
  std::array<bool, mole_tables::kStages> levelBool{};
  bool timeUpBalloonBool = false;
  bool powerUpBalloonBool = false;
  bool bossMouseBool = false;
  float risePeriod = mole_tables::kRiseEvery;  // the period of the rises now

  // Screen objects, set by the scene.
  std::array<platform::GameObject, mole_tables::kHoles> mole;
  std::array<platform::GameObject, mole_tables::kHoles> hole;
  std::array<platform::GameObject, mole_tables::kHoles> scorePlusTxt;
  platform::GameObject timeUpBalloon;
  platform::GameObject timeUpBalloonTxt;
  platform::GameObject powerUpBalloon;
  platform::GameObject powerUpBalloonTxt;
  platform::GameObject bossMouse;
  platform::GameObject bossSlider;
  platform::GameObject bossScoreTxt;
  platform::GameObject hammer;
  platform::GameObject moleGameBack;  // the window over the whole canvas
  platform::GameObject moleHoleSet;
  platform::GameObject moleScoreBack;
  platform::GameObject sandglassSet;
  platform::GameObject scoreTxt;
  platform::GameObject moleTimeTxt;
  platform::GameObject bestScoreTxt;
  platform::GameObject resultScoreTxt;
  std::array<platform::GameObject, 2> gameRoundSet;    // 0 the start screen, 1 the result screen
  std::array<platform::GameObject, 2> startResultBtn;  // 0 the start buttons, 1 the result caption
  platform::GameObject gamestartBtn;
  platform::GameObject reasonTxt;  // why a button did not answer
  platform::GameObject mainResourceSet;
  platform::GameObject inGameResourceSet;

  // Why the start or the refill button is off.
  void SayWhyNoStart();
  void SayWhyNoRefill();

 protected:
  int& Hearts() override { return moleGameHeart; }
  float* HeartClock() override { return &moleHeartPlusTime; }
  arcade_tables::Game Kind() const override { return arcade_tables::Game::Mole; }
  int HubSlot() const override { return arcade_tables::kMole; }

 private:
  void MouseFlags(int hole, bool stay, bool dori, bool attack);
  void HammerFlag(bool on);
  void HammerTo(platform::Vec3 worldAt);
  void WriteScore();
  void CheckStages();
  void CheckBalloons();
  void CheckBoss();
  void ParkBalloon(platform::GameObject balloon);
  void RestartRises(float first, float period);
  void ResetBoard();
  platform::Routine TimerCheckCorutine();
  platform::Routine MoleUp(int hole);
  platform::Routine MoleDown(int hole);
  platform::Routine ScorePlusCorutine(int hole);
  platform::Routine HammerAnimationCorutine();
  platform::Routine TimeUpBalloonCheck();
  platform::Routine TimeUpBalloonPowerCheck();
  platform::Routine BalloonBoomTxt(platform::GameObject label, platform::Vec3 at);
  platform::Routine BossMoveCorutine();
  platform::Routine BossScoreTxtCorutine();
  bool playing_ = false;  // from the paid start to the game over
};

}  // namespace game
