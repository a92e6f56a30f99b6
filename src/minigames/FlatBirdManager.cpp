/*
 * Runs the submarine game: its hearts, its window, each run and the weekly presents that the
 * summed score unlocks. FlatBirdGameStart takes the hearts; StartGame then counts down and starts
 * two coroutines, one scrolling the pattern and one counting the time. When the time is used up or
 * the player stops, the score panel opens, and ScoreConfirm adds PlayerMove's score to totalScore.
 * That total picks the pattern band and the bonuses, moves the gauge and decides which presents
 * can be claimed. runInProgress_ lasts from the paid start to the confirmation, while isGameOver
 * ends the scrolling.
 */
#include "minigames/FlatBirdManager.h"

#include <algorithm>
#include <cmath>

#include "cafe/BookCafeManager.h"
#include "frame/GameManager.h"
#include "frame/TimeServer.h"
#include "frame/UIManager.h"
#include "garret/SilverVineManager.h"
#include "items/BagManager.h"
#include "minigames/PlayerMove.h"
#include "minigames/submarine_tables.h"
#include "missions/MissionManager.h"
#include "platform/list_at.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "platform/ui_kit.h"

namespace game {

namespace t = submarine_tables;

namespace {

constexpr int kHeartCashPrice = 3;
constexpr int kHeartsPerPurchase = 5;
constexpr int kHeartsForSale = 20;  // more hearts than this: nothing is sold
// Seconds each countdown picture stays up, read with the same index as startCntSprite, 4 seconds
// in all. The sprite list must not grow past five entries unless this array grows with it.
constexpr float kCountWaits[5] = {0.5f, 1, 1, 1, 0.5f};
constexpr float kPresentListRest = -1640;

// "11 : 5" for 665 s: whole minutes, then the seconds without a leading zero.
std::string Clock(float seconds) {
  const int r = static_cast<int>(platform::RoundHalfEven(seconds));
  return std::to_string(r / 60) + " : " + std::to_string(r % 60);
}

}  // namespace

// StartCoroutine and StopCoroutine find routines by these strings, so a name changed here must
// change at every call. The scroll routine reads patenPreFabClone at the moment it is started, so
// the pattern has to be stored before that. ScoreFillAmount receives its score as an int.
FlatBirdManager::FlatBirdManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  RegisterRoutine("HeartPlusTimeCheckCorutine", [this](const platform::RoutineArg&) { return HeartPlusTimeCheckCorutine(); });
  RegisterRoutine("StartGameCntCorutine", [this](const platform::RoutineArg&) { return StartGameCntCorutine(); });
  RegisterRoutine("MakePatenPreFabCorutine",
                  [this](const platform::RoutineArg&) { return MakePatenPreFabCorutine(patenPreFabClone); });
  RegisterRoutine("FlatBirdGameTimeCheck", [this](const platform::RoutineArg&) { return FlatBirdGameTimeCheck(); });
  RegisterRoutine("ScoreFillAmount", [this](const platform::RoutineArg& arg) {
    return ScoreFillAmountCorutine(static_cast<float>(arg.AsInt()));
  });
  RegisterRoutine("PresentExImgCorutine", [this](const platform::RoutineArg&) { return PresentExImgCorutine(); });
}

int FlatBirdManager::TimeAway() const { return scene().gameManager->timeAfterLastPlay(); }

// The width is handed to SegmentWindows, which works out from it where the pattern's segments
// switch on and off.
void FlatBirdManager::Awake() { width = 1080; }

// If the garden is still closed when the scene starts, nothing is set up here, and
// FlatBirdGameStartInIt has to be called once it opens.
void FlatBirdManager::Start() {
  if (scene().silverVineManager->silverVineOpenBool) FlatBirdGameStartInIt();
}

// ---- Hearts ----

void FlatBirdManager::FlatBirdGameStartInIt() {
  if (setUp_) return;  // one set-up a scene: at start with the garden open, or when it opens
  setUp_ = true;
  // A first visit fills the hearts, and so does a negative stored count. Zero is a valid count and
  // is kept. The weekly reset runs before the refill clock because it may fill the hearts, and
  // then no time away needs to be credited.
  if (!flatBirdFirstVisit) {
    presentGameHeart = kMaxHearts;
    flatBirdFirstVisit = true;
  } else if (presentGameHeart < 0) {
    presentGameHeart = kMaxHearts;
  }
  MonDayInIt();
  HeartPlusTimeCheck();
}

void FlatBirdManager::HeartPlusTimeCheck() {
  HeartPlusTimeCheckInit();
  StartCoroutine("HeartPlusTimeCheckCorutine");
}

// Credits the hearts earned while the player was away. Earned time is the part of the current wait
// already served plus the time away, and it is rounded to the nearest whole heart. Say a wait is
// 100 s with 40 s left and 100 s away: earned is 160, which rounds to 2 hearts, and the next wait
// becomes 200 - 160 + 100 = 140 s. A heart given 40 s early is thus paid back by a longer wait.
// With full hearts the clock is left as it is.
void FlatBirdManager::HeartPlusTimeCheckInit() {
  if (presentHeartTime < 0) presentHeartTime = kHeartSeconds;
  if (presentGameHeart >= kMaxHearts) return;
  float earned = kHeartSeconds - presentHeartTime + static_cast<float>(TimeAway());
  int hearts = static_cast<int>(std::nearbyint(earned / kHeartSeconds));
  presentGameHeart = std::min(presentGameHeart + hearts, kMaxHearts);
  presentHeartTime = kHeartSeconds * static_cast<float>(hearts) - earned + kHeartSeconds;
}

platform::Routine FlatBirdManager::HeartPlusTimeCheckCorutine() {
  while (true) {
    // The clock runs only below the cap. At or above it the remaining time stands still and the
    // labels are not rewritten here, so code that changes the hearts must call WriteHeartLabels
    // itself.
    if (presentGameHeart < kMaxHearts) {
      if (presentHeartTime > 0) {
        presentHeartTime -= GetScheduler()->Clock().deltaTime;
      } else {
        presentGameHeart += 1;
        presentHeartTime = kHeartSeconds;
      }
      heartTimeTxt.SetText(Clock(presentHeartTime));
      WriteHeartLabels();
    }
    co_await platform::NextFrame();
  }
}

// Starts a new week: score, gauge level, claimed presents, heart adverts and hearts are all reset.
// The flag of the current week of the month makes this happen once, however often the scene loads.
// A week number below 1 changes nothing.
void FlatBirdManager::MonDayInIt() {
  if (weekInitialization.empty()) weekInitialization.assign(kWeeksOfMonth, false);
  int week = scene().timeServer->usWeekNumber();
  if (week < 1) return;
  // A month can touch a sixth week; it gets a flag of its own rather than a read past the list.
  if (weekInitialization.size() < static_cast<std::size_t>(week)) weekInitialization.resize(week, false);
  std::string weekday = scene().timeServer->serverWeek();
  // On a Sunday the method leaves without setting the flag, so the reset waits for the first visit
  // on another day of that week number.
  if (weekInitialization[week - 1] || weekday == "Sunday") return;
  weekInitialization[week - 1] = true;
  totalScore = 0;
  presentGetScoreLevel = 0;
  presentGameHeart = kMaxHearts;
  if (presentGetBool.empty()) presentGetBool.assign(kPresents, false);
  presentGetBool.assign(presentGetBool.size(), false);
  for (std::size_t i = 0; i < weekInitialization.size(); ++i) {
    // The other weeks' flags are cleared so that their numbers can trigger a reset again in a
    // later month.
    if (i != static_cast<std::size_t>(week - 1)) weekInitialization[i] = false;
  }
  presentHeartTime = kHeartSeconds;
  plusAdViewCnt = 0;
}

void FlatBirdManager::WriteHeartLabels() {
  for (const platform::GameObject& label : presentGameHeartTxt) label.SetText(std::to_string(presentGameHeart) + " / 25");
}

// Hearts are on offer up to and including 20, so a purchase of 5 ends at 25 at most. The advert
// button also needs a view left, and the cash button needs the full price. Call this again
// whenever hearts, views or cash change.
void FlatBirdManager::WriteHeartButtons() {
  const bool forSale = presentGameHeart <= kHeartsForSale;
  plusHeartAdViewBtn.SetInteractable(plusAdViewCnt <= kHeartAdverts - 1 && forSale);
  platform::ui::ShowLive(plusHeartCashBtn, scene().gameManager->CashMoney() >= kHeartCashPrice && forSale,
                         platform::ui::kBlueButton);
  plusAdViewCntTxt.SetText(std::to_string(plusAdViewCnt) + " / 3");
}

void FlatBirdManager::HeartPlusUICall() {
  services().sound->PostEvent("Click");
  heartPlusSet.SetActive(true);
  heartPlusFadeBlackSet.SetActive(true);
  WriteHeartButtons();
}

void FlatBirdManager::HeartPlusUIExit() {
  heartPlusSet.SetActive(false);
  heartPlusFadeBlackSet.SetActive(false);
  heartShortTxt.SetActive(false);
}

void FlatBirdManager::HeartPlusConFirmUICall() {
  heartPlusConFirm.SetActive(true);
  heartPlusConFirmFadeBlack.SetActive(true);
}

void FlatBirdManager::HeartPlusConFirmExit() {
  heartPlusConFirm.SetActive(false);
  heartPlusConFirmFadeBlack.SetActive(false);
}

void FlatBirdManager::HeartPlusAd() {
  services().sound->PostEvent("Reward");
  // The hearts are added without a clamp to kMaxHearts. WriteHeartButtons decides beforehand
  // whether the button can be pressed, and it runs again below with the new counts.
  presentGameHeart += kHeartsPerPurchase;
  ++plusAdViewCnt;
  WriteHeartLabels();
  WriteHeartButtons();
  if (const std::string* text = services().localization->Pick(t::kHeartBoughtText)) heartPlusConFirmTxt.SetText(*text);
  HeartPlusConFirmUICall();
}

void FlatBirdManager::HeartPlusCash() {
  services().sound->PostEvent("Reward");
  const platform::Localization& language = *services().localization;
  // SpendCashMoney reports whether the price was paid, and hearts are added only when it was. The
  // buttons are refreshed on both paths, since the cash or the heart count may now rule out
  // another purchase.
  if (scene().gameManager->SpendCashMoney(kHeartCashPrice)) {
    presentGameHeart += kHeartsPerPurchase;
    WriteHeartLabels();
    if (const std::string* text = language.Pick(t::kHeartBoughtText)) heartPlusConFirmTxt.SetText(*text);
  } else if (const std::string* text = language.Pick(t::kNoCashText)) {
    heartPlusConFirmTxt.SetText(*text);  // the cans ran short: nothing was charged, and the pop-up says so
  }
  WriteHeartButtons();
  HeartPlusConFirmUICall();
}

// ---- The window ----

void FlatBirdManager::CafeColliders(bool on) {
  auto set = [on](const platform::GameObject& o) {
    if (platform::Collider2D* collider = o.Get<platform::Collider2D>()) collider->enabled = on;
  };
  for (const platform::GameObject& o : scene().uIManager->boxColliders) set(o);
  for (const platform::GameObject& o : scene().bookCafeManager->guestCatClone) {
    if (o) set(o);
  }
  for (const platform::GameObject& o : scene().bookCafeManager->guestCat) set(o);
}

void FlatBirdManager::ShowWaiting() {
  mainResourceSet.SetActive(false);
  waterResouceSet.SetActive(true);
  waterResouceBack.SetActive(true);
  gameDescSet.SetActive(true);
  scorePanel.SetActive(false);
  miniGameWaitBg.SetActive(true);
  miniGameStartBg.SetActive(false);
  flatBirdBack.SetActive(true);
}

// Opens the window in its waiting state. The mission and garden water routines stopped here are
// started again by FlatBirdGameUIExit, so the two methods must stay in step. isGameOver is set
// because no run is under way yet.
void FlatBirdManager::FlatBirdGameUICall() {
  services().sound->PostEvent("Click");
  SilverVineManager& garden = *scene().silverVineManager;
  if (garden.silverVineTutorialTalkIndex == 13 && !garden.silverVineTutorialCompleteBool) garden.QuestProgress();
  garden.FlatBirdGameArbeitWakeUpUIExit();
  scene().missionManager->MissionCorutineStop();
  continueAdCnt = 0;
  WriteHeartLabels();
  ShowWaiting();
  CafeColliders(false);
  if (presentGetBool.empty()) presentGetBool.assign(kPresents, false);
  isGameOver = true;
  WriteTotalLabel();
  if (platform::Image* gauge = waterResourceImg.GetImage()) {
    // The gauge shows the total against the threshold of the current level. With 150 points and a
    // threshold of 200 it stands at 0.75. The level is clamped so that a stored value outside the
    // table cannot index past it.
    const float fill = totalScore / static_cast<float>(t::kPresentScoreSection[static_cast<size_t>(
                                         std::clamp(presentGetScoreLevel, 0, kPresents - 1))]);
    gauge->fillAmount = std::clamp(fill, 0.0f, 1.0f);
  }
  waterItemTxt.SetText(platform::FormatN0(garden.waterItem));
  garden.SilverVineWaterCorutineStop();
  StartCoroutine("PresentExImgCorutine");
}

void FlatBirdManager::FlatBirdGameUIExit() {
  if (runInProgress_) return;  // the window closes only between runs
  services().sound->PostEvent("Click");
  SilverVineManager& garden = *scene().silverVineManager;
  if (garden.silverVineTutorialTalkIndex == 15 && !garden.silverVineTutorialCompleteBool) garden.QuestProgress();
  scene().missionManager->MissionCorutineStart();
  mainResourceSet.SetActive(true);
  waterResouceSet.SetActive(false);
  CafeColliders(true);
  flatBirdBack.SetActive(false);
  ResetSubmarine();
  MakePatenStopCorutine();
  garden.SilverVineWaterCorutineStart();
  StopCoroutine("PresentExImgCorutine");
}

// Puts the submarine back at its start, level and without gravity or speed. Clearing the velocity
// matters because a body would otherwise keep drifting after it has been moved.
void FlatBirdManager::ResetSubmarine() {
  PlayerMove& player = *scene().playerMove;
  player.submarine.SetLocalPosition({t::kSubmarineX, 0, 0});
  player.submarine.SetLocalEulerAngles({0, 0, 0});
  if (platform::Rigidbody2D* body = player.submarine.Get<platform::Rigidbody2D>()) {
    body->gravityScale = 0;
    body->velocity = {0, 0};
  }
  player.Disarm();
}

// ---- A run ----

void FlatBirdManager::FlatBirdGameStart() {
  services().sound->PostEvent("Click");
  // A second tap during a run ends here, before hearts are taken, so one run is paid for once. The
  // flag stays set until ScoreConfirm.
  if (runInProgress_) return;
  if (presentGameHeart < t::kRunHearts) {
    HeartPlusUICall();
    if (const std::string* why = services().localization->Pick(t::kHeartsShort)) heartShortTxt.SetText(*why);
    heartShortTxt.SetActive(true);
    return;
  }
  runInProgress_ = true;
  services().sound->ChangePlaylist("miniGameBgm");
  for (const platform::GameObject& button : plusBtns) button.SetInteractable(false);
  miniGameWaitBg.SetActive(false);
  miniGameStartBg.SetActive(true);
  waterResouceBack.SetActive(false);
  isGameOver = false;
  // The hearts are charged at this point, before any countdown. The method does not start the
  // countdown itself; that takes a separate call to StartGame.
  presentGameHeart -= t::kRunHearts;
  WriteHeartLabels();
  if (platform::Slider* slider = flatBirdTimeSlider.GetSlider()) {
    slider->SetMaxValue(t::kRunSeconds);
    slider->SetValue(0);
  }
  flatBirdGameTime = 0;
}

// Pass true to carry on a run after a continue and false for a new one. A countdown still running
// is stopped first, so two of them never start the game twice.
void FlatBirdManager::StartGame(bool reStartBool) {
  isGameOver = false;
  gameRestart = reStartBool;
  StopCoroutine("StartGameCntCorutine");
  StartCoroutine("StartGameCntCorutine");
}

platform::Routine FlatBirdManager::StartGameCntCorutine() {
  gameDescSet.SetActive(false);
  PlayerMove& player = *scene().playerMove;
  // Only a new run resets the clock and the submarine. After a continue both keep their values, so
  // the player gets the remaining time and not a full run.
  if (!gameRestart) {
    if (platform::Slider* slider = flatBirdTimeSlider.GetSlider()) {
      slider->SetMaxValue(t::kRunSeconds);
      slider->SetValue(0);
    }
    flatBirdGameTime = 0;
    player.submarine.SetLocalPosition({t::kSubmarineX, 0, 0});
    player.submarine.SetLocalEulerAngles({0, 0, 0});
  }
  startCntImg.SetActive(true);
  for (size_t i = 0; i < startCntSprite.size(); ++i) {
    startCntImg.SetSprite(startCntSprite[i]);
    co_await platform::Wait(kCountWaits[i]);
  }
  startCntImg.SetActive(false);
  // Physics is switched on only after the countdown, and then the pattern and the clock start
  // together.
  if (platform::Rigidbody2D* body = player.submarine.Get<platform::Rigidbody2D>()) body->simulated = true;
  player.PlayerWait();
  MakePatenPreFab();
  FlatBirdGameTimeStart();
}

void FlatBirdManager::MakePatenPreFab() {
  // A new run picks a random pattern from the band of the weekly total. A continue keeps the
  // pattern already on screen and scrolls it on from where it stands. If the band has no patterns,
  // patenPreFabClone keeps what it held before.
  if (!gameRestart && totalScore >= 0) {
    const std::vector<t::Pattern>& set = t::PatternSet(t::BandOf(totalScore));
    if (!set.empty()) {
      const t::Pattern& pattern = set[static_cast<size_t>(services().random->Range(0, static_cast<int>(set.size())))];
      patenPreFabClone = scene().playerMove->BuildPattern(pattern, patenCreateRectTransForm);
      patenPreFabClone.SetLocalPosition({t::kPatternStartX, 0, 0});
    }
  }
  StartCoroutine("MakePatenPreFabCorutine");
}

void FlatBirdManager::MakePatenStopCorutine() { StopCoroutine("MakePatenPreFabCorutine"); }

// Switches one segment on or off according to how far the pattern has scrolled. A window leaves
// out its low edge and includes its high edge, so from 100 to 200 the position 200 matches and 100
// does not. The first match ends the search, and SetActive is called only when the state really
// changes.
void FlatBirdManager::ApplySegments(platform::GameObject pattern) {
  const float x = pattern.localPosition().x;
  for (const t::SegmentWindow& window : t::SegmentWindows(width)) {
    if (x > window.low && x <= window.high) {
      platform::GameObject segment = pattern.GetChild(window.segment);
      if (segment.activeSelf() != window.on) segment.SetActive(window.on);
      return;
    }
  }
}

platform::Routine FlatBirdManager::MakePatenPreFabCorutine(platform::GameObject pattern) {
  while (!isGameOver) {
    if (pattern) {
      platform::Vec3 at = pattern.localPosition();
      // The step is speed times frame time, so the pattern covers the same distance per second at
      // any frame rate.
      at.x -= t::kScrollSpeed * GetScheduler()->Clock().deltaTime;
      pattern.SetLocalPosition(at);
      ApplySegments(pattern);
    }
    co_await platform::NextFrame();
  }
}

void FlatBirdManager::FlatBirdGameTimeStart() { StartCoroutine("FlatBirdGameTimeCheck"); }
void FlatBirdManager::FlatBirdGameTimeStop() { StopCoroutine("FlatBirdGameTimeCheck"); }

platform::Routine FlatBirdManager::FlatBirdGameTimeCheck() {
  while (true) {
    // The run is finished on the first frame that finds the clock beyond kRunSeconds, which is one
    // frame after the step that passed it. flatBirdGameTime is a member, so a continue goes on
    // counting from the stored value.
    if (flatBirdGameTime <= t::kRunSeconds) {
      flatBirdGameTime += GetScheduler()->Clock().deltaTime;
      if (platform::Slider* slider = flatBirdTimeSlider.GetSlider()) slider->SetValue(flatBirdGameTime);
    } else {
      FinishSuccess();
      co_return;
    }
    co_await platform::NextFrame();
  }
}

// Ends a run whose time was used up. finishBool is what later makes ScoreConfirm add the
// completion bonus, and ScorePlusInit has to come before the texts that print its results. Nothing
// is added to the total yet.
void FlatBirdManager::FinishSuccess() {
  continueAdCnt = 0;
  finishImg.SetActive(true);
  finishScorePlusTxt.SetActive(true);
  finishBool = true;
  ScorePlusInit();
  scorePlusTxt.SetText("+" + std::to_string(scorePlus));
  const platform::Localization& language = *services().localization;
  if (const std::string* title = language.Pick(t::kCompleteTitle)) scorePanelTitleTxt.SetText(*title);
  if (const std::string* bonus = language.Pick(t::kCompleteBonus)) {
    finishScorePlusTxt.SetText(*bonus + std::to_string(finishScorePlus));
  }
  scene().playerMove->FlatBirdComplete();
  MakePatenStopCorutine();
  scorePanel.SetActive(true);
  scoreTxt.SetText("+" + std::to_string(scene().playerMove->inGameScore));
}

void FlatBirdManager::EndPanelUIInit() {
  continueAdCntTxt.SetText(std::to_string(continueAdCnt) + " / 2");
  continueAdBtn.SetInteractable(continueAdCnt < t::kContinueAdverts);
  // A continue costs one unit of cash, so any amount above zero enables the button.
  continueCashBtn.SetInteractable(scene().gameManager->CashMoney() > 0);
}

// Shared by both ways of continuing. The submarine is disarmed, levelled and freed of gravity
// before PlayerRePower, so it does not fall during the new countdown. StartGame clears isGameOver
// again.
void FlatBirdManager::Continue() {
  PlayerMove& player = *scene().playerMove;
  isGameOver = true;
  player.Disarm();
  if (platform::Rigidbody2D* body = player.submarine.Get<platform::Rigidbody2D>()) body->gravityScale = 0;
  endPanel.SetActive(false);
  player.submarine.SetLocalEulerAngles({0, 0, 0});
  player.PlayerRePower();
  StartGame(true);
}

void FlatBirdManager::FlatBirdGameAdReStart() {
  services().sound->PostEvent("Click");
  // Continue hides the end panel, so a second advert result for the same end finds it closed and
  // neither counts nor restarts. The count goes back to zero when a run is given up, completed or
  // confirmed.
  if (continueAdCnt >= t::kContinueAdverts || !endPanel.activeSelf()) return;
  ++continueAdCnt;
  Continue();
}

void FlatBirdManager::FlatBirdGameCashReStart() {
  services().sound->PostEvent("Click");
  // The panel is checked before the cash is spent, so a repeated tap cannot be charged after the
  // run has resumed.
  if (!endPanel.activeSelf()) return;
  if (!scene().gameManager->SpendCashMoney(1)) {
    continueCashBtn.SetInteractable(false);
    return;
  }
  Continue();
}

// Gives the run up and shows its score. With finishBool cleared, ScoreConfirm pays no completion
// bonus. The run still counts as in progress until that confirmation, so the window cannot be
// closed with a score left unconfirmed.
void FlatBirdManager::GameStopUIExit() {
  services().sound->PostEvent("Click");
  continueAdCnt = 0;
  finishBool = false;
  finishScorePlusTxt.SetActive(false);
  finishImg.SetActive(false);
  scorePanelTitleTxt.SetText("");
  ScorePlusInit();
  scorePlusTxt.SetText("+ " + std::to_string(scorePlus));
  ResetSubmarine();
  endPanel.SetActive(false);
  scorePanel.SetActive(true);
  scoreTxt.SetText("+" + std::to_string(scene().playerMove->inGameScore));
}

// Looks up the advert and completion bonuses for the band of the weekly total. The total does not
// yet include the current run, so the bonus shown is the one that will be paid. A negative total
// or band leaves the previous values in place.
void FlatBirdManager::ScorePlusInit() {
  const int band = t::BandOf(totalScore);
  if (totalScore < 0 || band < 0) return;
  scorePlus = t::kScorePlusSection[static_cast<size_t>(band)];
  finishScorePlus = t::kFinishScorePlusSection[static_cast<size_t>(band)];
}

void FlatBirdManager::ScoreConfirm() {
  services().sound->PostEvent("Reward");
  services().sound->ChangePlaylist("Bgm");
  PlayerMove& player = *scene().playerMove;
  continueAdCnt = 0;
  isGameOver = true;
  player.Disarm();
  if (platform::Rigidbody2D* body = player.submarine.Get<platform::Rigidbody2D>()) body->gravityScale = 0;
  player.DestroyRigidBody2DForBlock();
  for (const platform::GameObject& button : plusBtns) button.SetInteractable(true);
  ShowWaiting();
  // The sum is made in 64 bits and capped at the last present's threshold before it goes back into
  // an int. If 100 points are missing to that threshold, a gain of 300 adds only 100.
  int64_t gain = player.inGameScore;
  if (finishBool) gain += finishScorePlus;
  totalScore = static_cast<int>(std::min<int64_t>(totalScore + gain, t::kPresentScoreSection[kPresents - 1]));
  StopCoroutine("ScoreFillAmount");
  StartCoroutine("ScoreFillAmount", totalScore);
  MakePatenStopCorutine();
  // The score is cleared once it has been added, so a second confirmation would add nothing.
  player.inGameScore = 0;
  finishBool = false;
  runInProgress_ = false;
  ResetSubmarine();
  WriteTotalLabel();
}

void FlatBirdManager::ScorePlusConfirm() {
  if (!scorePanel.activeSelf()) return;  // the advert's bonus belongs to the score panel it was asked from
  ScorePlusInit();
  // The advert bonus rides on the run's score; the rest is the plain confirmation.
  scene().playerMove->inGameScore += scorePlus;
  ScoreConfirm();
}

// ---- The weekly present ladder ----

void FlatBirdManager::WriteTotalLabel() {
  const int level = std::clamp(presentGetScoreLevel, 0, kPresents - 1);
  scoreTotalTxt.SetText(platform::FormatN0(totalScore) + " / " +
                        platform::FormatN0(t::kPresentScoreSection[static_cast<size_t>(level)]));
}

void FlatBirdManager::ScoreFillAmount(float score) { StartCoroutine("ScoreFillAmount", static_cast<int>(score)); }

// Fills the gauge by 0.01 a frame and raises presentGetScoreLevel each time it is full. With a
// score of 250 and thresholds of 100, 200 and 300, the first two levels fill completely, and the
// third stops at 0.84, the first step not below 250 / 300. The level is raised only here, so
// stopping the routine early leaves it at the last level reached.
platform::Routine FlatBirdManager::ScoreFillAmountCorutine(float score) {
  platform::Image* gauge = waterResourceImg.GetImage();
  if (!gauge) co_return;
  if (presentGetScoreLevel <= 18) gauge->fillAmount = 0;
  while (true) {
    const int level = std::clamp(presentGetScoreLevel, 0, kPresents - 1);
    const float target = score / static_cast<float>(t::kPresentScoreSection[static_cast<size_t>(level)]);
    if (level <= 18 && gauge->fillAmount < target) {
      gauge->fillAmount = std::clamp(gauge->fillAmount + 0.01f, 0.0f, 1.0f);
      if (gauge->fillAmount >= 1) {
        gauge->fillAmount = 0;
        presentGetScoreLevel = level + 1;
        WriteTotalLabel();
      }
    } else if (level == 19) {
      gauge->fillAmount = std::clamp(gauge->fillAmount + 0.01f, 0.0f, 1.0f);
      if (gauge->fillAmount >= 1) co_return;
    } else {
      co_return;
    }
    co_await platform::NextFrame();
  }
}

platform::Routine FlatBirdManager::PresentExImgCorutine() {
  while (true) {
    bool any = false;
    for (int i = 0; i < kPresents; ++i) {
      // A claim list that is shorter than the ladder counts as not claimed for the missing
      // entries, which avoids reading past its end.
      const bool claimed = static_cast<size_t>(i) < presentGetBool.size() && presentGetBool[static_cast<size_t>(i)];
      const bool claimable = totalScore >= t::kPresentScoreSection[static_cast<size_t>(i)] && !claimed;
      if (platform::GameObject* button = platform::ItemAt(presentGetBtn, i)) button->SetInteractable(claimable);
      any = any || claimable;
    }
    // The mark is worked out again every frame while the window is open, so after a claim it
    // returns by itself if another present is waiting.
    presentExImg.SetActive(any);
    co_await platform::NextFrame();
  }
}

void FlatBirdManager::PresentListUICall() {
  services().sound->PostEvent("Click");
  presentListSet.SetActive(true);
  presentListFadeBlack.SetActive(true);
  // The list is lengthened before it is indexed below; claims already stored keep their values and
  // new entries start as not claimed.
  if (presentGetBool.size() < static_cast<size_t>(kPresents)) presentGetBool.resize(kPresents, false);
  for (int i = 0; i < kPresents; ++i) {
    if (platform::GameObject* label = platform::ItemAt(presentListScoreTxt, i)) {
      label->SetText(platform::FormatN0(t::kPresentScoreSection[static_cast<size_t>(i)]));
    }
    const bool claimed = presentGetBool[static_cast<size_t>(i)];
    if (platform::GameObject* button = platform::ItemAt(presentGetBtn, i)) button->SetActive(!claimed);
    if (platform::GameObject* mark = platform::ItemAt(presentGetComplteBtn, i)) mark->SetActive(claimed);
  }
}

void FlatBirdManager::PresentListUIExit() {
  platform::Vec3 at = presentListContent.localPosition();
  // Scrolls the list back to its resting height, so it opens at the same place next time. x and z
  // are kept.
  presentListContent.SetLocalPosition({at.x, kPresentListRest, at.z});
  presentListSet.SetActive(false);
  presentListFadeBlack.SetActive(false);
}

void FlatBirdManager::PresentGetUICall(int index) {
  if (index < 0 || index >= kPresents) return;
  services().sound->PostEvent("Click");
  // The index is remembered because PresnetGetSucess receives only the kind of claim and reads the
  // present from here.
  selectPresentIndex = index;
  presentGetSet.SetActive(true);
  presentGetFadeBlackSet.SetActive(true);
  PresentGetImgSet(index);
}

void FlatBirdManager::PresentGetImgSet(int index) {
  if (index < 0 || index >= kPresents) return;
  const t::Present& present = t::kPresentList[static_cast<size_t>(index)];
  for (size_t s = 0; s < 3; ++s) {
    // The goods value is used directly as an index into kGoodsSprite, so the order of the enum and
    // of the sprite table must match.
    presentGetImg[s].SetSprite(t::kGoodsSprite[static_cast<size_t>(present.slots[s].goods)]);
    presentGetCntTxt[s].SetText(t::CountLabel(present.slots[s].amount));
  }
  if (present.bag) scene().bagManager->bagPlusExImg.SetActive(true);
}

// Pays out the slots of one present, each amount multiplied by times: a slot of 5 claimed through
// an advert gives 10. It does not look at the claim flags, which PresnetGetSucess checks first. A
// new kind of goods needs a case here or it pays nothing. Hearts may go above the cap.
void FlatBirdManager::Grant(int index, int times) {
  if (index < 0 || index >= kPresents) return;
  SceneContext& s = scene();
  BagManager& bag = *s.bagManager;
  for (const t::Slot& slot : t::kPresentList[static_cast<size_t>(index)].slots) {
    const int n = slot.amount * times;
    switch (slot.goods) {
      case t::Goods::Water: s.silverVineManager->waterItem += n; break;
      case t::Goods::Money: s.gameManager->EarnMoney(n); break;
      case t::Goods::Cash: s.gameManager->EarnCashMoney(n); break;
      case t::Goods::Heart: presentGameHeart += n; break;
      case t::Goods::VitaNang: bag.vitaNang += n; break;
      case t::Goods::SandWatch10: bag.sandWatch10Min += n; break;
      case t::Goods::SandWatch30: bag.sandWatch30Min += n; break;
      case t::Goods::Booster10: bag.cookBooster10Cnt += n; break;
      case t::Goods::Booster20: bag.cookBooster20Cnt += n; break;
      case t::Goods::CatNip: bag.catNip += n; break;
      case t::Goods::Resale: bag.groupRoomTicketResale += n; break;
      case t::Goods::Nutrient: bag.silverVineWaterPlus += n; break;
    }
  }
  WriteHeartLabels();
  waterItemTxt.SetText(platform::FormatN0(s.silverVineManager->waterItem));
}

void FlatBirdManager::PresentGet(int index) { Grant(index, 1); }
void FlatBirdManager::PresentGetAd(int index) { Grant(index, 2); }

void FlatBirdManager::PresentGetSucessImgSet(int index) {
  if (index < 0 || index >= kPresents) return;
  const t::Present& present = t::kPresentList[static_cast<size_t>(index)];
  for (size_t s = 0; s < 3; ++s) {
    presentGetSucessImg[s].SetSprite(t::kGoodsSprite[static_cast<size_t>(present.slots[s].goods)]);
    presentGetSucessCntTxt[s].SetText(t::CountLabel(present.slots[s].amount));
  }
}

// Claims the selected present. Only the type "ad" pays double; any other text pays once. The flag
// and the threshold are checked before anything is shown or granted, and the flag is set in the
// same call, so a repeated tap finds the present already taken.
void FlatBirdManager::PresnetGetSucess(const std::string& type) {
  const int index = selectPresentIndex;
  if (index < 0 || index >= kPresents) return;
  if (presentGetBool.size() < static_cast<size_t>(kPresents)) presentGetBool.resize(kPresents, false);
  // A present is claimed once a week, whichever button asks.
  if (presentGetBool[static_cast<size_t>(index)] ||
      totalScore < t::kPresentScoreSection[static_cast<size_t>(index)]) {
    return;
  }
  services().sound->PostEvent("Reward");
  presentGetSuccessSet.SetActive(true);
  presentGetSuccessFadeBlackSet.SetActive(true);
  if (type == "ad") {
    presentGetSuccessDoubleImg.SetActive(true);
    PresentGetAd(index);
  } else {
    presentGetSuccessDoubleImg.SetActive(false);
    PresentGet(index);
  }
  PresentGetSucessImgSet(index);
  presentGetBool[static_cast<size_t>(index)] = true;
  presentExImg.SetActive(false);
  if (platform::GameObject* button = platform::ItemAt(presentGetBtn, index)) button->SetActive(false);
  if (platform::GameObject* mark = platform::ItemAt(presentGetComplteBtn, index)) mark->SetActive(true);
}

void FlatBirdManager::PresentGetSucessExit() {
  services().sound->PostEvent("Click");
  presentGetSuccessSet.SetActive(false);
  presentGetSuccessFadeBlackSet.SetActive(false);
  PresentGetUIExit();
}

void FlatBirdManager::PresentGetUIExit() {
  presentGetSet.SetActive(false);
  presentGetFadeBlackSet.SetActive(false);
}

}  // namespace game
