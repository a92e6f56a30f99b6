#pragma once
// The mini-game hub with its unlocks, and the laundry game with its hearts, rounds and skills.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "minigames/arcade_tables.h"
#include "minigames/laundry_tables.h"
#include "platform/object.h"
#include "platform/scheduler.h"
#include "platform/tween.h"
#include "scene/Manager.h"

namespace game {

class MiniGameManager : public Manager {
 public:
  explicit MiniGameManager(platform::Scheduler* scheduler = nullptr);

  void Awake() override;
  std::span<const WindowRow> Windows() const override;
  // The unlock flags are made, the open games shown and the lock poll started.
  void Start() override;
  void OnResumeCatchUp(int32_t secondsAway) override;
  void OnNewDay() override;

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

  // The laundry game (LaundryGame.cpp): the map, a round's set-up, play and result.
  void RoundSetUICall(int roundIndex);
  void RoundSetUIExit();
  void RoundStart();
  void LaundryTab(const std::string& position);  // a pile tapped: "4" is pile 4
  void LaundryLineClick(int position);           // the line tapped: where the cat stands
  void LaunderetteGrowth();                      // one growth step of every shown pile
  void LaunderetteGameRoundEnd(const std::string& division);  // "success", or any other word for a loss
  void LaunderetteGameReward();                  // the won result's button: books it
  void MiniGameResultUiExit();
  void LaunderetteGameBoxReward();
  void MiniGameRewardBoxUiExit();
  // Skills, the bird and the reward box (LaundrySkills.cpp).
  void SkillShopUICall(int index);
  void SkillShopUIExit();
  void SkillLevelUp();
  void BirdMoveStart();  // the bird's visit check
  void StartBirdFlight();
  void BirdGunShot();
  void RewardBoxSelect(int BoxIndex);
  // Why a laundry tap did nothing, on the window's reason line.
  void SayLaundryWhy(const laundry_tables::Five& reason);
  void SayWhyNoLevelUp();
  int SelectedRound() const { return selectRound; }
  bool MagicShowRunning() const { return boxTier_ >= 0; }

  // Saved state.
  int launderHeart = 2;  // 0-2, one spent per round
  int launderStar = 0;
  int launderetteGameMoney = 0;
  int launderHeart24 = 0;
  std::vector<std::int32_t> rewardLaunderStars;  // best stars by round 0-10
  int launderetteGameRound = 1;  // round buttons 0 to count - 1 are open
  int launderetteTabSpeedLevel = 0;
  int basketCapacityLevel = 0;
  int laundryLineCapacityLevel = 0;
  int churu = 0;
  std::vector<bool> rewardBoxBool;         // by round 0-10
  std::vector<bool> miniGameLockOpenBool;  // by hub slot 0-3

  bool laundryGameBool = false;  // the laundry window is open; other events hold off

  // A laundry round (not saved).
  std::array<int, laundry_tables::kPiles> growthCnt{};
  int launderetteClickCount = 0;   // pieces hung since the last finished line
  int launderetteLineCapacity = 0;  // lines finished this round
  float clickSpeed = 0.5f;
  bool launderetteGameStartBool = false;
  float launderetteGameTime = 0;
  int launderetteDieCnt = 0;
  int launderetteDieMaxCnt = 0;
  float launderetteGrowthSpeed = 2;
  std::array<bool, laundry_tables::kRackStages> washingRackBool{};
  std::array<int, arcade_tables::kBoxes> rewardKind{};
  std::array<int, arcade_tables::kBoxes> rewardCnt{};
  bool ddongDieBool = false;  // the bird is dropping on a pile: the slingshot is too late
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

  // The laundry window's objects, set by its screen builder.
  std::array<platform::GameObject, laundry_tables::kPiles> launderetteBtn;
  platform::GameObject basketSlider;
  platform::GameObject launderetteLineSlider;
  platform::GameObject player;  // the cat that beats the piles
  platform::GameObject launderetteLine;
  platform::GameObject backetSliderTxt;
  platform::GameObject launderetteLineSliderTxt;
  std::array<platform::GameObject, 3> laundryLine;  // 0 carries the drying rack
  platform::GameObject laundryLineCat;              // the cat that hangs laundry
  platform::GameObject ceoCatSlider;                // the round's clock gauge
  platform::GameObject launderetteGameTimeTxt;
  std::array<platform::GameObject, 4> launderetteGameSet;  // 0 set-up, 1 play, 2 result, 3 map
  platform::GameObject launderResultFadeBlack;
  platform::GameObject magicFadeBlack;
  platform::GameObject mainResourceSet;
  platform::GameObject inGameResourceSet;
  platform::GameObject launderetteResultTitleTxt;
  platform::GameObject launderetteResultStageTxt;
  platform::GameObject launderetteResultCleanTxt;
  platform::GameObject launderResultLinesCaption;  // over the count: what it counts
  platform::GameObject launderDescCntTxt;
  platform::GameObject totalDescTxt;
  std::array<platform::GameObject, 3> launderResultStar;
  std::array<platform::GameObject, 2> resultBtn;  // 0 won, 1 lost
  std::array<platform::GameObject, 3> resultGameStar;
  platform::GameObject launderMoneyTxt;
  platform::GameObject launderTotalStarTxt;
  platform::GameObject launderHeartPlusBtn;
  std::array<platform::GameObject, laundry_tables::kRounds> roundBtnImg;
  std::array<platform::GameObject, laundry_tables::kDots> ingImg;
  std::array<std::array<platform::GameObject, 3>, laundry_tables::kRounds> mapStars;
  std::array<platform::GameObject, laundry_tables::kSkills> mapSkillBtn;
  platform::GameObject roundStartBtn;
  platform::GameObject roundSetTitleTxt;
  std::array<platform::GameObject, 3> inGameStar;
  platform::GameObject lifeTxt;
  platform::GameObject inGameChuruCountTxt;
  platform::GameObject birdGunBtn;
  platform::GameObject skillShipSet;
  platform::GameObject skillShipFadeBlack;
  platform::GameObject skillShopImage;
  platform::GameObject skillShopLevelUpBtn;
  platform::GameObject skillShopLevelUpTxt;
  platform::GameObject skillShopNowLevelTxt;
  platform::GameObject skillShopSkillName;
  platform::GameObject skillShopSkillDesc;
  platform::GameObject skillShopLevelUPNeedMoneyTxt;
  platform::GameObject launderetteTabSkillSpeedTxt;
  platform::GameObject basketCapacitySkillLevelTxt;
  platform::GameObject laundryLineCapacitySkillLevelTxt;
  platform::GameObject churuCountTxt;
  platform::GameObject magicRewardImg;
  std::array<platform::GameObject, arcade_tables::kTiers> magicRewardBox;
  std::array<platform::GameObject, arcade_tables::kBoxes> rewardImg;
  std::array<platform::GameObject, arcade_tables::kBoxes> rewardTxt;
  std::array<platform::GameObject, arcade_tables::kRewardKinds> resourcePosition;  // where prizes fly
  // The window's money, bag and fish-can counters, shown over its bar while a box's prize flies to them.
  platform::GameObject prizeCounterSet;
  platform::GameObject prizeMoneyTxt;
  platform::GameObject prizeCashTxt;
  platform::GameObject prizeFlights;
  static constexpr float kPrizeCountersSeconds = 1.5f;
  platform::GameObject bird;
  std::array<platform::GameObject, laundry_tables::kWayPoints> birdWayPoint;
  std::array<platform::GameObject, laundry_tables::kPiles> birdDdong;
  platform::GameObject launderBoxRewardSet;
  platform::GameObject launderBoxRewardFadeBlack;
  platform::GameObject laundryReasonTxt;  // why a laundry tap did nothing

 private:
  const std::string& Language() const;
  void ShowOpenSlots();
  void WriteLaunderHearts();
  void StartLandTimer();
  platform::Routine MIniGameLockCheckCorutine();
  platform::Routine LandHeartPlusTimeCheckCorutine();
  // The laundry game.
  void OpenLaundryWindow();
  void RegisterLaundryRoutines();
  void LaunderUiRefresh();
  void WriteSkillShop();
  void LaunderetteGameRoundSet();
  void WriteLife();
  void WriteBasket();
  void WriteLine();
  void SetPile(int pile, int size);
  bool PileShown(int pile) const;
  void LosePile(int pile, bool breakAtOnce, const std::string& animation);
  void EndBirdFlight();
  void OfferLostBox();
  void GrantBox(int kind, int amount);
  platform::Routine LaunderUiInit();
  platform::Routine LaunderetteClock();
  platform::Routine LaundryTabCorutine(int pile);
  platform::Routine LaundryLineImgCorutine(int lineValue);
  platform::Routine InGameStarBokenCorutine();
  platform::Routine DieCorutine(int pile, int first);
  platform::Routine LaundryReasonHide();
  platform::Routine BirdMoveCorutine();
  platform::Routine BirdDieCorutine();
  platform::Routine MagicShowCorutine(int tier);
  platform::Routine RewardImgOpenMove(int tier);
  platform::Routine RewardMove(int tier);
  void WritePrizeCounters();
  platform::Routine PrizeCountersHide();
  int selectRound = 0;
  int selectSkill = 0;
  int boxTier_ = -1;       // the tier of the box on show, -1 for none
  int boxRound_ = -1;      // the round whose box is on show
  bool boxOpening_ = false;
  platform::TweenHandle birdPath_;
  bool resultWon_ = false;  // a won result waits to be booked
  std::array<bool, laundry_tables::kPiles> pileLost_{};  // lost this round, its loss playing
  int selectMIniGameLock = 0;
  platform::RoutineHandle lockCheckCorutine;
  platform::RoutineHandle landHeartPlusTimeCheckCorutine;
};

}  // namespace game
