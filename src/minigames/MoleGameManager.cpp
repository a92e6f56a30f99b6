/*
 * Runs the mouse-hitting game from its start screen through one timed run to the prize screen.
 * ModeGameStart spends a heart, clears the board and starts TimerCheckCorutine, which counts down
 * and on each pass checks the score stages, the two balloons and the boss until the time is up and
 * MoleGameOver grades the score. Mice, balloons and boss run as named routines and repeated calls
 * beside that clock, and Awake has to register those names before a run begins. The playing_ flag
 * decides whether taps count, while flags such as moleUpBool and bossMouseBool keep a hole,
 * balloon or boss from being started twice.
 */
#include "minigames/MoleGameManager.h"

#include "minigames/MiniGameManager.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "scene/GameServices.h"
#include "scene/SceneContext.h"

namespace game {

namespace m = mole_tables;
using platform::GameObject;
using platform::RoutineArg;
using platform::Vec3;

MoleGameManager::MoleGameManager(platform::Scheduler* scheduler) : ArcadeGameManager(scheduler) {}

// The strings are the link between this table and the start, stop, repeat and cancel calls further
// down. The compiler doesn't check them, so a renamed entry has to be changed in all those calls
// as well.
void MoleGameManager::Awake() {
  RegisterMethod("MoleRandomUp", [this] { MoleRandomUp(); });
  RegisterMethod("TimeUpBalloonMove", [this] { TimeUpBalloonMove(); });
  RegisterMethod("TimeUpBalloonPowerMove", [this] { TimeUpBalloonPowerMove(); });
  RegisterRoutine("TimerCheckCorutine", [this](const RoutineArg&) { return TimerCheckCorutine(); });
  RegisterRoutine("MoleUp", [this](const RoutineArg& a) { return MoleUp(a.AsInt()); });
  RegisterRoutine("MoleDown", [this](const RoutineArg& a) { return MoleDown(a.AsInt()); });
  RegisterRoutine("ScorePlusCorutine", [this](const RoutineArg& a) { return ScorePlusCorutine(a.AsInt()); });
  RegisterRoutine("HammerAnimationCorutine", [this](const RoutineArg&) { return HammerAnimationCorutine(); });
  RegisterRoutine("TimeUpBalloonCheck", [this](const RoutineArg&) { return TimeUpBalloonCheck(); });
  RegisterRoutine("TimeUpBalloonPowerCheck", [this](const RoutineArg&) { return TimeUpBalloonPowerCheck(); });
  // Two names share one routine body with different labels. The position arrives as an object and
  // is copied into the routine's own parameter here, so it stays valid across the wait.
  RegisterRoutine("TimeUpBalloonBoomTxt", [this](const RoutineArg& a) {
    return BalloonBoomTxt(timeUpBalloonTxt, *a.AsObject<Vec3>());
  });
  RegisterRoutine("PowerUpBalloonBoomTxt", [this](const RoutineArg& a) {
    return BalloonBoomTxt(powerUpBalloonTxt, *a.AsObject<Vec3>());
  });
  RegisterRoutine("BossMoveCorutine", [this](const RoutineArg&) { return BossMoveCorutine(); });
  RegisterRoutine("BossScoreTxtCorutine", [this](const RoutineArg&) { return BossScoreTxtCorutine(); });
}

// --- The window ---------------------------------------------------------------------------------------------

void MoleGameManager::ModeGameUICall() {
  // Opens the window on the start screen. In gameRoundSet and startResultBtn, element 0 belongs to
  // the start screen and element 1 to the result screen, and one of the two has to be off whenever
  // the other is on.
  moleGameBool = true;
  WriteHearts();
  levelBool = {};
  rewardGetBtn.SetInteractable(false);
  onePlusSelectBtn.SetInteractable(false);
  gameRoundSet[0].SetActive(true);
  startResultBtn[0].SetActive(true);
  gameRoundSet[1].SetActive(false);
  startResultBtn[1].SetActive(false);
  moleScoreBack.SetActive(true);
  moleHoleSet.SetActive(false);
  hammer.SetActive(false);
  reasonTxt.SetActive(false);
  bestScoreTxt.SetText(m::BestScoreLabel(bestScore, Language()));
  moleGameBack.SetActive(true);
}

void MoleGameManager::ModeGameUIExit() {
  if (playing_) return;  // the close button is on the start screen only
  moleGameBool = false;
  moleGameBack.SetActive(false);
  mainResourceSet.SetActive(true);
}

// This text and the one about the refill share a single label, so the later message replaces the
// earlier one. ModeGameUICall and ModeGameStart hide it again.
void MoleGameManager::SayWhyNoStart() {
  reasonTxt.SetText(arcade_tables::Word(m::kNoHearts, Language()));
  reasonTxt.SetActive(true);
}

void MoleGameManager::SayWhyNoRefill() {
  reasonTxt.SetText(arcade_tables::Word(m::kHeartsLeft, Language()));
  reasonTxt.SetActive(true);
}

void MoleGameManager::ModeGameStart() {
  if (playing_) return;
  if (moleGameHeart <= 0) {  // the button is off then; a stray call spends nothing
    SayWhyNoStart();
    return;
  }
  // Every game starts on a fresh board, also when the last one's prizes were never collected.
  ResetBoard();
  // The maximum is set before the value, so the full value fits the range. The gauge is refilled
  // even when a boss from the last game is still walking, so that boss meets the new game at full
  // strength.
  if (platform::Slider* gauge = bossSlider.GetSlider()) {
    gauge->SetMaxValue(m::kBossGauge);
    gauge->SetValue(m::kBossGauge);
  }
  hammerPower = 0;
  // The heart is taken after both early returns, so a second tap during a run or a start without
  // hearts costs nothing.
  moleGameHeart -= 1;
  WriteHearts();
  reasonTxt.SetActive(false);
  // The screen belongs to the run from here: the shared bars and the window's own counters go, and
  // the in-game bar comes. MoleGameOver undoes the same three steps.
  for (const GameObject& bar : scene().miniGameManager->resourceSet) bar.SetActive(false);
  mainResourceSet.SetActive(false);
  inGameResourceSet.SetActive(true);
  balloonPowerTime = 0;
  moleGameTime = m::kGameSeconds;
  balloonTime = 0;
  moleHoleSet.SetActive(true);
  moleScoreBack.SetActive(false);
  sandglassSet.SetActive(true);
  scoreTxt.SetActive(true);
  moleTimeTxt.SetActive(true);
  moleTimeTxt.SetText(m::TimeLabel(moleGameTime, Language()));
  hammer.SetActive(true);
  bossMouse.SetActive(bossMouseBool);  // a boss still walking from the last game comes back in sight
  // From this point taps score and the close button is ignored, until MoleGameOver clears the
  // flag.
  playing_ = true;
  services().sound->PostEvent("Click");
  StartCoroutine("TimerCheckCorutine");
  RestartRises(m::kFirstRise, m::kRiseEvery);
}

// --- The clock ----------------------------------------------------------------------------------------------

platform::Routine MoleGameManager::TimerCheckCorutine() {
  while (true) {
    // The fraction is cut off before the test, so the run ends as soon as less than a full second
    // is left: 1.2 gives 1 and goes on, 0.9 gives 0 and ends. Returning ends the clock itself, so
    // MoleGameOver doesn't have to stop it.
    if (static_cast<int>(moleGameTime) <= 0) {
      MoleGameOver();
      co_return;
    }
    const float dt = GetScheduler()->Clock().deltaTime;
    // One frame's time is taken off the countdown and added to the clocks of the balloons and the
    // boss. The checks below read these clocks, so they come after the update.
    moleGameTime -= dt;
    balloonTime += dt;
    balloonPowerTime += dt;
    bossTime += dt;
    moleTimeTxt.SetText(m::TimeLabel(moleGameTime, Language()));
    CheckStages();
    CheckBalloons();
    CheckBoss();
    co_await platform::Wait(0);
  }
}

void MoleGameManager::RestartRises(float first, float period) {
  // The old repetition has to be cancelled first, or the old and the new rhythm would run side by
  // side and send up more mice than the stage intends.
  CancelInvoke("MoleRandomUp");
  risePeriod = period;
  InvokeRepeating("MoleRandomUp", first, period);
}

void MoleGameManager::CheckStages() {
  for (size_t k = 0; k < m::kStageTable.size(); ++k) {
    // Only the exact score: a jump over it skips the stage.
    if (score != m::kStageTable[k].score || levelBool[k]) continue;
    // The score can stand at a stage's value for many frames, or return to it after a dark mouse.
    // Without this mark the rises would restart on every pass and, with a first delay of 0, each
    // restart would ask for a mouse at once.
    levelBool[k] = true;
    RestartRises(0, m::kStageTable[k].period);
  }
}

void MoleGameManager::CheckBalloons() {
  // Whole seconds are compared, so the condition holds for a full second and not for one exact
  // moment. The test against 0 is needed because 0 % n is 0, which would release a balloon at the
  // start. The flag that stops a second launch is set by the first TimeUpBalloonMove call, not
  // here.
  const int time = static_cast<int>(balloonTime);
  if (time != 0 && time % m::kTimeBalloonEvery == 0 && !timeUpBalloonBool) {
    timeUpBalloon.SetActive(true);
    InvokeRepeating("TimeUpBalloonMove", 0, m::kBalloonMoveEvery);
  }
  // The power balloon follows the same rule on its own clock and flag, so both balloons can be out
  // together.
  const int power = static_cast<int>(balloonPowerTime);
  if (power != 0 && power % m::kPowerBalloonEvery == 0 && !powerUpBalloonBool) {
    powerUpBalloon.SetActive(true);
    InvokeRepeating("TimeUpBalloonPowerMove", 0, m::kBalloonMoveEvery);
  }
}

void MoleGameManager::CheckBoss() {
  // As with the balloons, second 0 is excluded. bossTime goes back to 0 when a boss leaves or is
  // beaten, so the wait for the next one is counted from that moment.
  const int time = static_cast<int>(bossTime);
  if (time == 0 || time % m::kBossEvery != 0 || bossMouseBool) return;
  bossMouse.SetActive(true);
  StartCoroutine("BossMoveCorutine");
}

// --- Mice ---------------------------------------------------------------------------------------------------

void MoleGameManager::MoleRandomUp() {
  // The upper end of Range is exclusive, so h runs from 0 to kRiseHoles - 1 and can be used as an
  // index directly.
  const int h = services().random->Range(0, m::kRiseHoles);
  if (moleUpBool[static_cast<size_t>(h)]) return;  // busy: no second draw this time
  if (platform::Animator* animator = mole[static_cast<size_t>(h)].GetAnimator()) animator->controller.clear();
  StartCoroutine("MoleUp", h);
}

// Sets the three animator flags together and picks the matching picture. Callers pass exactly one
// true, which keeps two poses from being active at once. The picture depends on mouseKind, so the
// kind has to be stored before the call.
void MoleGameManager::MouseFlags(int h, bool stay, bool dori, bool attack) {
  const size_t i = static_cast<size_t>(h);
  if (platform::Animator* animator = mole[i].GetAnimator()) {
    animator->SetBool("Stay Bool", stay);
    animator->SetBool("Dori Bool", dori);
    animator->SetBool("Attack Bool", attack);
  }
  const size_t kind = static_cast<size_t>(mouseKind[i]);
  mole[i].SetSprite(attack ? m::kMouseHitSprite[kind] : m::kMouseSprite[kind]);
}

platform::Routine MoleGameManager::MoleUp(int h) {
  const size_t i = static_cast<size_t>(h);
  const int kind = services().random->Range(0, m::kKinds);
  mouseKind[i] = kind;
  if (platform::Animator* animator = mole[i].GetAnimator()) animator->controller = m::kMouseSprite[static_cast<size_t>(kind)];
  MouseFlags(h, true, false, false);
  // The hole counts as busy from the start of the rise, so the mouse can be hit while it is still
  // moving and the hole isn't drawn again.
  moleUpBool[i] = true;
  services().tweens->DOLocalMoveY(mole[i], m::RowOf(h).risen, m::kRiseSeconds);
  co_await platform::Wait(m::kRiseSeconds);
  MouseFlags(h, false, true, false);
  // The second half of the visit is a routine of its own and gets the hole's number. The flag
  // stays set across the handover.
  StartCoroutine("MoleDown", h);
}

platform::Routine MoleGameManager::MoleDown(int h) {
  const size_t i = static_cast<size_t>(h);
  co_await platform::Wait(m::kTopSeconds);
  // A hit doesn't send the mouse down early. It stays its time, and this call swaps a hit picture
  // back to the normal one before it sinks.
  MouseFlags(h, true, false, false);
  services().tweens->DOLocalMoveY(mole[i], m::RowOf(h).rest, m::kSinkSeconds);
  co_await platform::Wait(m::kSinkSeconds);
  // Cleared after the sinking, so taps still score on the way down, and a new rise can't start
  // until the mouse is at rest.
  moleUpBool[i] = false;
}

// Scores one tap on a hole. With hammerPower 2 an ordinary mouse gives 3 points, while the dark
// one takes 1 even at a score of 0, which leaves -1, since the score has no lower limit. A tap on
// an empty hole does nothing and doesn't move the hammer.
void MoleGameManager::MoleClick(int modeIndex) {
  // After the end the result is graded: a mouse left up scores no more.
  if (!playing_ || modeIndex < 0 || modeIndex >= m::kHoles || !moleUpBool[static_cast<size_t>(modeIndex)]) return;
  const size_t i = static_cast<size_t>(modeIndex);
  MouseFlags(modeIndex, false, false, true);
  services().tweens->DOLocalMove(hammer, {m::HammerX(modeIndex), m::RowOf(modeIndex).hammer, 0}, m::kStrikeSeconds);
  // Every tap while the mouse is up counts; the dark mouse costs a point whatever the hammer.
  score += mouseKind[i] == m::kMinusKind ? -1 : hammerPower + 1;
  WriteScore();
  services().sound->PostEvent("Click");
  StartCoroutine("ScorePlusCorutine", modeIndex);
  StartCoroutine("HammerAnimationCorutine");
}

void MoleGameManager::WriteScore() { scoreTxt.SetText(m::ScoreLabel(score, Language())); }

void MoleGameManager::HammerFlag(bool on) {
  if (platform::Animator* animator = hammer.GetAnimator()) animator->SetBool("Cash Bool", on);
  hammer.SetSprite(on ? "Mole/HammerHit" : "Mole/Hammer");
}

// Takes a world position, because the balloons and the boss are located that way. MoleClick moves
// the hammer in local coordinates instead, so the two kinds of position must not be mixed.
void MoleGameManager::HammerTo(Vec3 worldAt) { services().tweens->DOMove(hammer, worldAt, m::kStrikeSeconds); }

platform::Routine MoleGameManager::ScorePlusCorutine(int h) {
  const size_t i = static_cast<size_t>(h);
  HammerFlag(true);
  // A copy of the hole's pop-up rises from it and goes.
  GameObject tmpl = scorePlusTxt[i];
  // Each hit gets its own copy, so quick taps on one hole show several numbers at once, and the
  // original stays at its place as the pattern for the next.
  GameObject copy = services().engine->objects.Clone(tmpl, tmpl.parent());
  copy.SetLocalPosition(tmpl.localPosition());
  copy.SetLocalScale({1, 1, 1});
  // The shown number is worked out again with the formula of MoleClick. A change to the scoring
  // has to be made in both places, or the pop-up will differ from the points given.
  copy.SetText(m::HitLabel(mouseKind[i] == m::kMinusKind ? -1 : hammerPower + 1));
  copy.SetActive(true);
  services().tweens->DOLocalMove(copy, tmpl.localPosition() + Vec3{0, 12, 0}, m::kStrikeSeconds);
  co_await platform::Wait(m::kStrikeSeconds);
  HammerFlag(false);
  // The movement is ended before the object is destroyed, so no tween is left working on a copy
  // that is gone.
  services().tweens->Kill(copy);
  services().engine->objects.Destroy(copy);
}

platform::Routine MoleGameManager::HammerAnimationCorutine() {
  HammerFlag(true);
  co_await platform::Wait(m::kStrikeSeconds);
  HammerFlag(false);
}

// --- Balloons -----------------------------------------------------------------------------------------------

void MoleGameManager::TimeUpBalloonMove() {
  // Called again and again while the balloon is out. Each call picks a new random point within the
  // half width and half height around the centre, and the flight lasts as long as the interval
  // between calls, so the balloon drifts on without stopping.
  timeUpBalloonBool = true;
  StartCoroutine("TimeUpBalloonCheck");
  platform::Random& random = *services().random;
  const Vec3 to{random.Range(-m::kBalloonHalfWidth, m::kBalloonHalfWidth),
                random.Range(-m::kBalloonHalfHeight, m::kBalloonHalfHeight), 0};
  services().tweens->DOLocalMove(timeUpBalloon, to, m::kBalloonMoveEvery);
}

void MoleGameManager::TimeUpBalloonPowerMove() {
  powerUpBalloonBool = true;
  StartCoroutine("TimeUpBalloonPowerCheck");
  platform::Random& random = *services().random;
  const Vec3 to{random.Range(-m::kBalloonHalfWidth, m::kBalloonHalfWidth),
                random.Range(-m::kBalloonHalfHeight, m::kBalloonHalfHeight), 0};
  services().tweens->DOLocalMove(powerUpBalloon, to, m::kBalloonMoveEvery);
}

// The balloon's time limit: after kBalloonStay seconds it is put away and its repeated move is
// cancelled under the name it was started with.
platform::Routine MoleGameManager::TimeUpBalloonCheck() {
  co_await platform::Wait(m::kBalloonStay);
  TimeUpBalloonInit();
  CancelInvoke("TimeUpBalloonMove");
}

platform::Routine MoleGameManager::TimeUpBalloonPowerCheck() {
  co_await platform::Wait(m::kBalloonStay);
  TimeUpBalloonPowerInit();
  CancelInvoke("TimeUpBalloonPowerMove");
}

void MoleGameManager::ParkBalloon(GameObject balloon) {
  // The exclusive upper end makes the array's size the right limit here. The balloon is hidden as
  // soon as its move begins, so the way to the parking spot isn't seen, and the next flight sets
  // out from that spot.
  const size_t spot = static_cast<size_t>(services().random->Range(0, static_cast<int>(m::kParkSpots.size())));
  services().tweens->DOLocalMove(balloon, m::kParkSpots[spot], m::kParkSeconds);
  balloon.SetActive(false);
}

void MoleGameManager::TimeUpBalloonInit() {
  ParkBalloon(timeUpBalloon);
  // With the clock at 0 the interval to the next time balloon is counted from the moment this one
  // leaves, and the cleared flag allows CheckBalloons to release it.
  balloonTime = 0;
  timeUpBalloonBool = false;
  timeUpBalloonTxt.SetActive(false);
}

void MoleGameManager::TimeUpBalloonPowerInit() {
  ParkBalloon(powerUpBalloon);
  balloonPowerTime = 0;
  powerUpBalloonBool = false;
  powerUpBalloonTxt.SetActive(false);
}

void MoleGameManager::TimeUpBalloonClick() {
  if (!playing_ || !timeUpBalloonBool) return;
  // The position is read before TimeUpBalloonInit sends the balloon away, so the hammer and the
  // word go to where it burst. The reset also hides the balloon's label and therefore has to come
  // before the routine that shows it.
  const Vec3 at = timeUpBalloon.position();
  HammerTo(at + m::kHammerOnBalloon);
  TimeUpBalloonInit();
  services().sound->PostEvent("Click");
  // A fair coin: hammer power or five more seconds.
  if (services().random->Range(0, 2) == 0) {
    hammerPower += 1;
    StartCoroutine("PowerUpBalloonBoomTxt", RoutineArg::Object(at));
  } else {
    // The bonus goes straight onto the running countdown, which the clock shows on its next pass.
    moleGameTime += m::kTimeBonus;
    StartCoroutine("TimeUpBalloonBoomTxt", RoutineArg::Object(at));
  }
  StartCoroutine("HammerAnimationCorutine");
}

void MoleGameManager::PowerUpBalloonClick() {
  if (!playing_ || !powerUpBalloonBool) return;
  const Vec3 at = powerUpBalloon.position();
  HammerTo(at + m::kHammerOnBalloon);
  TimeUpBalloonPowerInit();
  services().sound->PostEvent("Click");
  // This balloon gives power without a draw. One more point of power adds 1 to every later hit on
  // an ordinary mouse and takes 1 more from the boss's gauge per hit.
  hammerPower += 1;
  StartCoroutine("PowerUpBalloonBoomTxt", RoutineArg::Object(at));
  StartCoroutine("HammerAnimationCorutine");
}

// The pop of a balloon: its word beside where it burst, for a moment.
platform::Routine MoleGameManager::BalloonBoomTxt(GameObject label, Vec3 at) {
  label.SetActive(true);
  // The label moves in world space because at is the balloon's world position, and the two needn't
  // share a parent.
  services().tweens->DOMove(label, at + m::kPopOnBalloon, m::kParkSeconds);
  co_await platform::Wait(m::kPopSeconds);
  label.SetActive(false);
}

// --- The boss -----------------------------------------------------------------------------------------------

platform::Routine MoleGameManager::BossMoveCorutine() {
  // The flag stands for the whole walk. BossMouseClick stops this routine when the boss is beaten,
  // but the end of a game doesn't, so the walk can go on out of sight and still do its own
  // clean-up below.
  bossMouseBool = true;
  services().tweens->DOLocalMove(bossMouse, m::kBossGoal, m::kBossWalkSeconds).SetEase(platform::Ease::Linear);
  co_await platform::Wait(m::kBossWalkSeconds);
  // Not beaten: it slips away and the next one comes later.
  services().tweens->DOLocalMove(bossMouse, m::kBossHome, m::kParkSeconds);
  bossMouse.SetActive(false);
  bossMouseBool = false;
  bossTime = 0;
  // The gauge is refilled for the next boss, so hits on one that got away don't carry over.
  if (platform::Slider* gauge = bossSlider.GetSlider()) gauge->SetValue(m::kBossGauge);
}

void MoleGameManager::BossMouseClick() {
  if (!bossMouseBool || !playing_) return;
  platform::Slider* gauge = bossSlider.GetSlider();
  if (!gauge) return;
  services().sound->PostEvent("Click");
  // A boss takes one hit more than its gauge suggests. With 3 left and hammerPower 0, three taps
  // bring it to 0, and the fourth finds it empty and wins. With hammerPower 2 a single tap empties
  // it and the second wins.
  if (gauge->value() > 0) {
    HammerTo(bossMouse.position() + m::kHammerOnBoss);
    gauge->SetValue(gauge->value() - static_cast<float>(hammerPower + 1));
    StartCoroutine("HammerAnimationCorutine");
    return;
  }
  // The gauge is empty: this hit beats it.
  StopCoroutine("BossMoveCorutine");
  bossMouseBool = false;
  bossTime = 0;
  gauge->SetValue(m::kBossGauge);
  // The label is placed first, while the boss still stands where it was hit. Then the walk is
  // ended before the boss is set back home, since a tween still running would carry it off again.
  bossScoreTxt.SetPosition(bossMouse.position());
  services().tweens->Kill(bossMouse, true);
  bossMouse.SetLocalPosition(m::kBossHome);
  // This adds many points at once if kBossScore is large, so the score can pass a stage's value
  // without ever equalling it, and CheckStages then leaves that stage out.
  score += m::kBossScore;
  WriteScore();
  bossMouse.SetActive(false);
  StartCoroutine("BossScoreTxtCorutine");
}

platform::Routine MoleGameManager::BossScoreTxtCorutine() {
  bossScoreTxt.SetText(m::HitLabel(m::kBossScore));
  bossScoreTxt.SetActive(true);
  co_await platform::Wait(m::kPopSeconds);
  bossScoreTxt.SetActive(false);
}

// --- The end and the reset ----------------------------------------------------------------------------------

void MoleGameManager::MoleGameOver() {
  // Cleared first, so no tap can change the score while it is being turned into prizes and shown
  // as the result.
  playing_ = false;
  RandomRewardMake(score);
  WriteHearts();
  for (const GameObject& bar : scene().miniGameManager->resourceSet) bar.SetActive(true);
  mainResourceSet.SetActive(true);
  inGameResourceSet.SetActive(false);
  // A tie stores the same number again and changes nothing. The best score is updated before its
  // label is written, so a new record shows at once.
  if (score >= bestScore) bestScore = score;
  bestScoreTxt.SetText(m::BestScoreLabel(bestScore, Language()));
  resultScoreTxt.SetText(m::ResultLabel(score, Language()));
  gameRoundSet[0].SetActive(false);
  startResultBtn[0].SetActive(false);
  gameRoundSet[1].SetActive(true);
  startResultBtn[1].SetActive(true);
  rewardSet.SetActive(true);
  moleHoleSet.SetActive(false);
  moleScoreBack.SetActive(true);
  sandglassSet.SetActive(false);
  moleTimeTxt.SetActive(false);
  scoreTxt.SetActive(false);
  hammer.SetActive(false);
  bossMouse.SetActive(false);
  MoleHeartPlusTimeCheck();
  CancelInvoke("MoleRandomUp");
  // The mice may be stopped halfway, with moleUpBool still true and the mouse out of its hole.
  // Nothing here repairs that; ResetBoard does it before the next run.
  StopCoroutine("MoleUp");
  StopCoroutine("MoleDown");
}

void MoleGameManager::ResetBoard() {
  for (int h = 0; h < m::kHoles; ++h) {
    const size_t i = static_cast<size_t>(h);
    // The old movement is ended first, so it can't compete with the one that brings the mouse back
    // to rest.
    services().tweens->Kill(mole[i]);
    services().tweens->DOLocalMoveY(mole[i], m::RowOf(h).rest, m::kResetSeconds);
    // Needed for holes whose routine was stopped before it could clear the flag; otherwise
    // MoleRandomUp would take them for busy and skip them for the rest of the game.
    moleUpBool[i] = false;
  }
  levelBool = {};
  score = 0;
  WriteScore();
  hammerPower = 0;
}

// Returns to the start screen: the board is cleared, the sets switch back to element 0, and the
// base class then resets the part that all arcade games share.
void MoleGameManager::GameUiInIt() {
  ResetBoard();
  gameRoundSet[0].SetActive(true);
  startResultBtn[0].SetActive(true);
  gameRoundSet[1].SetActive(false);
  startResultBtn[1].SetActive(false);
  ArcadeGameManager::GameUiInIt();
}

}  // namespace game
