#pragma once
// The fishing game: a pull button fills a gauge to each round's target before the round's clock runs out
// while the fish drains it; rounds cleared pay fishing coins and grade the reward boxes. Coins buy the
// rod, the bobber, the hourglass and the invisible hand.
#include <array>
#include <span>
#include <string>

#include "minigames/ArcadeGameManager.h"
#include "minigames/fishing_tables.h"

namespace game {

class FishGameManager : public ArcadeGameManager {
 public:
  explicit FishGameManager(platform::Scheduler* scheduler = nullptr);

  void Awake() override;
  std::span<const WindowRow> Windows() const override;
  void OnNewDay() override;

  // The window.
  void FishGameUICall();
  void FishGameUIExit();
  // The start button; it also starts every next round.
  void FishGameStart();
  void FishingClick();
  void FishingAttck();
  void FishingMinusInvoke();
  void FishGameOver();
  void GameUiInIt() override;
  // The skill shop: 0 rod, 1 bobber, 2 hourglass, 3 invisible hand.
  void SkillShopUICall(int index);
  void SkillShopUIExit();
  void SkillLevelUp();

  // What one pull adds, and a round's clock.
  double PullGain() const { return fishingPower + 1; }
  float RoundSeconds() const;
  bool Playing() const { return playing_; }

  // Saved state.
  int fishGameHeart = 2;  // two a day
  int fishGameCoin = 0;
  int fishingRodLevel = 0;
  int fishingCorkLevel = 0;
  int fishingTimePlusLevel = 0;
  int fishingAttck = 0;

  bool fishingGameBool = false;  // the fishing window is open; other events hold off

  // A game (not saved).
  int gameRound = 0;  // rounds cleared, and the current round's row
  float fishTime = 0;
  float fishStartTime = 0;
  double fishingPower = 0;
  int selectSkillIndex = 0;
  int lastCoins = 0;  // what the last game paid, for the result screen

  // Screen objects, set by the scene.
  platform::GameObject fishGameBackGround;  // the window over the whole canvas
  platform::GameObject mainResourceSet;
  platform::GameObject fishSlider;
  platform::GameObject fishingBtn;
  platform::GameObject fishingAttckBtn;
  platform::GameObject fishingAttckCntTxt;
  platform::GameObject fishTimer;
  platform::GameObject fishTimeImg;
  platform::GameObject sandglassSet;
  platform::GameObject roundTxt;
  platform::GameObject fishReadyStartTxt;
  platform::GameObject gameRoundBack;
  platform::GameObject coinSet;
  platform::GameObject coinTxt;
  platform::GameObject resultCoinTxt;
  platform::GameObject fishCat;
  platform::GameObject fish;
  platform::GameObject fishNet;
  std::array<platform::GameObject, 2> gameRoundSet;    // 0 the start screen, 1 the result screen
  std::array<platform::GameObject, 2> startResultBtn;  // 0 the start buttons, 1 the result buttons
  platform::GameObject fishGameStartBtn;
  platform::GameObject noHeartTxt;  // why the start button is off
  platform::GameObject shopSkillSet;
  platform::GameObject skillShop;
  platform::GameObject skillShopFadeBlack;
  platform::GameObject skillImg;
  platform::GameObject skillNameTxt;
  platform::GameObject skillDescTxt;
  platform::GameObject nowLevelTxt;
  platform::GameObject skillMoneyTxt;
  platform::GameObject skillLevelUpBtn;
  platform::GameObject skillLevelUpTxt;
  platform::GameObject skillReasonTxt;  // why the buy button is off

 protected:
  int& Hearts() override { return fishGameHeart; }
  float* HeartClock() override { return nullptr; }  // fishing's hearts come back with the new day only
  arcade_tables::Game Kind() const override { return arcade_tables::Game::Fishing; }
  int HubSlot() const override { return arcade_tables::kFishing; }

 private:
  void CatFlag(const std::string& off, const std::string& on);
  void WriteCoins();
  void WriteFishHearts();
  int* SkillLevel(int index);
  const std::array<int, fishing_tables::kMaxLevel + 1>* SkillPrice(int index);
  void WriteSkillButton();
  void StartRound();
  void StopTimer();
  platform::Routine FishGameRoundSetCorutine();
  platform::Routine FishGameStartCorutine();
  platform::Routine TimerCheckCorutine();
  platform::Routine FishGameRoundSucess();
  platform::Routine FishMoveCorutine();
  platform::RoutineHandle timer_;
  bool playing_ = false;  // from the paid start to the game over
};

}  // namespace game
