#pragma once
#include <span>
// The submarine game: hearts that refill over time, 60-second runs and a weekly ladder of presents.
#include <array>
#include <string>
#include <vector>

#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

class FlatBirdManager : public Manager {
 public:
  bool HoldsOffSwipes(bool sideways) const override;
  static constexpr int kMaxHearts = 25;
  static constexpr float kHeartSeconds = 720.0f;
  static constexpr int kPresents = 20;
  static constexpr int kWeeksOfMonth = 5;
  static constexpr int kHeartAdverts = 3;  // advert heart buys before the count starts over

  explicit FlatBirdManager(platform::Scheduler* scheduler = nullptr);

  void Awake() override;
  std::span<const WindowRow> Windows() const override;
  void Start() override;
  void OnResumeCatchUp(int32_t secondsAway) override;
  bool HoldsOffPopUps() const override;
  void OnNewDay() override;

  // The first set-up when the garden is open (at start or when it opens), then the heart timer.
  void FlatBirdGameStartInIt();
  // Hearts earned while away: a heart more than half earned is given at once.
  void HeartPlusTimeCheckInit();
  void HeartPlusTimeCheck();
  // The weekly renewal of the present ladder, once per week of the month (not on a Sunday).
  void MonDayInIt();

  // Buying hearts.
  void HeartPlusUICall();
  void HeartPlusUIExit();
  void HeartPlusConFirmUICall();
  void HeartPlusConFirmExit();
  void HeartPlusAd();
  void HeartPlusCash();

  // Opening and closing the game's window; the mission routines pause while it is open.
  void FlatBirdGameUICall();
  void FlatBirdGameUIExit();

  // A run.
  void FlatBirdGameStart();
  void StartGame(bool reStartBool);
  void MakePatenPreFab();
  void MakePatenStopCorutine();
  void FlatBirdGameTimeStart();
  void FlatBirdGameTimeStop();
  void FinishSuccess();
  void EndPanelUIInit();
  void FlatBirdGameAdReStart();
  void FlatBirdGameCashReStart();
  void GameStopUIExit();
  void ScorePlusInit();
  void ScoreConfirm();
  void ScorePlusConfirm();
  // Whether a run is under way (from the paid start to its confirmation): start and close wait for it.
  bool RunInProgress() const { return runInProgress_; }

  // The weekly present ladder.
  void ScoreFillAmount(float score);
  void PresentListUICall();
  void PresentListUIExit();
  void PresentGetUICall(int index);
  void PresentGetImgSet(int index);
  void PresnetGetSucess(const std::string& type);
  void PresentGet(int index);
  void PresentGetAd(int index);
  void PresentGetSucessImgSet(int index);
  void PresentGetSucessExit();
  void PresentGetUIExit();
  void WriteTotalLabel();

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

  // A run (not saved).
  bool isGameOver = true;
  bool gameRestart = false;
  bool finishBool = false;
  float flatBirdGameTime = 0;
  int scorePlus = 0;
  int finishScorePlus = 0;
  platform::GameObject patenPreFabClone;
  int selectPresentIndex = 0;
  int width = 1080;  // the canvas width: the picture keeps its 1080 units whatever the window's pixels

  // Screen objects, set by the scene.
  platform::GameObject flatBirdBack;  // shown = the game's window is open; other events hold off
  platform::GameObject miniGameWaitBg;
  platform::GameObject miniGameStartBg;
  platform::GameObject gameDescSet;
  platform::GameObject startBtn;  // the waiting screen's start and close: the garden's lesson points at them
  platform::GameObject exitBtn;
  platform::GameObject mainResourceSet;
  platform::GameObject waterResouceSet;
  platform::GameObject waterResouceBack;
  platform::GameObject waterItemTxt;
  std::vector<platform::GameObject> presentGameHeartTxt;  // every heart label
  platform::GameObject heartTimeTxt;
  platform::GameObject heartPlusSet;
  platform::GameObject heartPlusFadeBlackSet;
  platform::GameObject heartPlusConFirm;
  platform::GameObject heartPlusConFirmFadeBlack;
  platform::GameObject heartPlusConFirmTxt;
  platform::GameObject plusHeartAdViewBtn;
  platform::GameObject plusHeartCashBtn;
  platform::GameObject plusAdViewCntTxt;
  platform::GameObject heartShortTxt;
  std::array<platform::GameObject, 2> heartPlusAdBtn;
  std::vector<platform::GameObject> plusBtns;  // off while a run goes on; a crash frees the second
  platform::GameObject startCntImg;
  std::array<std::string, 5> startCntSprite = {"Effect/Count3", "Effect/Count2", "Effect/Count1", "Effect/CountGo",
                                               "Effect/CountGo"};
  platform::GameObject flatBirdTimeSlider;
  platform::GameObject patenCreateRectTransForm;
  platform::GameObject endPanel;
  platform::GameObject continueAdCntTxt;
  platform::GameObject continueAdBtn;
  platform::GameObject continueCashBtn;
  platform::GameObject scorePanel;
  platform::GameObject scorePanelTitleTxt;
  platform::GameObject scoreTxt;
  platform::GameObject scorePlusTxt;
  platform::GameObject finishImg;
  platform::GameObject finishScorePlusTxt;
  std::array<platform::GameObject, 3> gameRestartBtn;
  std::array<platform::GameObject, 2> gameScoreBtn;
  platform::GameObject waterResourceImg;  // the weekly gauge
  platform::GameObject scoreTotalTxt;
  platform::GameObject presentExImg;
  platform::GameObject presentListSet;
  platform::GameObject presentListFadeBlack;
  platform::GameObject presentListContent;
  std::vector<platform::GameObject> presentListScoreTxt;
  std::vector<platform::GameObject> presentGetBtn;
  std::vector<platform::GameObject> presentGetComplteBtn;
  platform::GameObject presentGetSet;
  platform::GameObject presentGetFadeBlackSet;
  std::array<platform::GameObject, 3> presentGetImg;
  std::array<platform::GameObject, 3> presentGetCntTxt;
  platform::GameObject presentGetSuccessSet;
  platform::GameObject presentGetSuccessFadeBlackSet;
  std::array<platform::GameObject, 3> presentGetSucessImg;
  std::array<platform::GameObject, 3> presentGetSucessCntTxt;
  platform::GameObject presentGetSuccessDoubleImg;
  std::array<platform::GameObject, 2> presentGetAdBtn;

 private:
  int TimeAway() const;
  void WriteHeartLabels();
  void WriteHeartButtons();
  void CafeColliders(bool on);
  void ShowWaiting();
  void ResetSubmarine();
  void Continue();
  void Grant(int index, int times);
  void ApplySegments(platform::GameObject pattern);
  platform::Routine HeartPlusTimeCheckCorutine();
  platform::Routine StartGameCntCorutine();
  platform::Routine MakePatenPreFabCorutine(platform::GameObject pattern);
  platform::Routine FlatBirdGameTimeCheck();
  platform::Routine ScoreFillAmountCorutine(float score);
  platform::Routine PresentExImgCorutine();
  bool setUp_ = false;
  bool runInProgress_ = false;
};

}  // namespace game
