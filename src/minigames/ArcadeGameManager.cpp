/*
 * Runs the hearts, the refill clock and the reward boxes for games that derive from it and supply
 * their heart count, clock and kind through virtual methods. A finished game calls
 * RandomRewardMake to fill the boxes and, where it has a clock, HeartPlusTimeCheck to start it.
 * The player then opens one or two boxes, and RewardGet flies the prizes to their counters, pays
 * them and resets the screen through GameUiInIt. Code that changes the hearts calls WriteHearts
 * afterwards, since the labels and buttons don't follow the number by themselves.
 */
#include "minigames/ArcadeGameManager.h"

#include "frame/GameManager.h"
#include "items/BagManager.h"
#include "minigames/MiniGameManager.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "scene/GameServices.h"
#include "scene/SceneContext.h"

namespace game {

namespace t = arcade_tables;

// A slot beyond the end of the flags counts as locked, so a short or still empty list does no
// harm.
bool ArcadeGameManager::Unlocked() const {
  const std::vector<bool>& locks = scene().miniGameManager->miniGameLockOpenBool;
  const size_t slot = static_cast<size_t>(HubSlot());
  return slot < locks.size() && locks[slot];
}

const std::string& ArcadeGameManager::Language() const { return services().localization->CurrentLanguage(); }

void ArcadeGameManager::Start() {
  // The hub's start step fills the unlock flags first; the time away is the tip jar's.
  if (Unlocked()) HeartPlusTimeCheckStart(scene().gameManager->timeAfterLastPlay());
  // Written here as well because the catch-up is skipped for a locked game and returns early when
  // no clock was running.
  WriteHearts();
  StartCoroutine(CounterCorutine());
}

void ArcadeGameManager::OnResumeCatchUp(int32_t secondsAway) {
  if (Unlocked()) HeartPlusTimeCheckStart(secondsAway);
}

// The start and refill buttons are opposites: with 1 heart only start can be pressed, with 0 only
// the refill.
void ArcadeGameManager::WriteHearts() {
  const int hearts = Hearts();
  for (const platform::GameObject& label : heartTxt) label.SetText(t::HeartLabel(hearts));
  startBtn.SetInteractable(hearts > 0);
  heartPlusBtn.SetInteractable(hearts <= 0);
  WriteCounters();
}

void ArcadeGameManager::WriteCounters() {
  const GameManager& gm = *scene().gameManager;
  moneyCounterTxt.SetText(platform::FormatN0(gm.Money()));
  cashCounterTxt.SetText(platform::FormatN0(gm.CashMoney()));
}

// The counters follow the purse while the window shows them (workers collect meanwhile), as the top bar does.
platform::Routine ArcadeGameManager::CounterCorutine() {
  // The loop has no end of its own; while the counter is hidden it only wakes five times a second
  // to look.
  while (true) {
    if (moneyCounterTxt.activeInHierarchy()) WriteCounters();
    co_await platform::Wait(0.2f);
  }
}

void ArcadeGameManager::MIniGameHeartPlusUICall() {
  heartPlusSet.SetActive(true);
  heartPlusFadeBlack.SetActive(true);
}

void ArcadeGameManager::MIniGameHeartPlusUIExit() {
  heartPlusSet.SetActive(false);
  heartPlusFadeBlack.SetActive(false);
}

// Fills the hearts whatever they were, so a clock still counting has nothing left to give and is
// set to 0 and stopped. A game without a clock skips that part.
void ArcadeGameManager::MiniGameHeartPlus() {
  Hearts() = t::kMaxHearts;
  WriteHearts();
  if (float* clock = HeartClock()) {
    *clock = 0;
    StopClock();
    heartTimeCheckTxt.SetActive(false);
  }
  MIniGameHeartPlusUIExit();
}

// Without this check a second routine would take the frame time off the same clock again, and it
// would run at double speed.
void ArcadeGameManager::StartClock() {
  if (clockRoutine_.Running()) return;  // one clock at the normal pace
  clockRoutine_ = StartCoroutine(HeartPlusTimeCheckCorutine());
}

void ArcadeGameManager::StopClock() {
  if (clockRoutine_.Valid()) StopCoroutine(clockRoutine_);
  clockRoutine_ = {};
}

// Starts a full period only when the clock stands at 0. A game over during a running period
// therefore leaves the remaining time as it is.
void ArcadeGameManager::HeartPlusTimeCheck() {
  float* clock = HeartClock();
  if (!clock || *clock > 0) return;  // a running clock gets no more time
  *clock = t::kHeartSeconds;
  heartTimeCheckTxt.SetActive(true);
  heartTimeCheckTxt.SetText(t::CountdownLabel(*clock, Language()));
  StartClock();
}

// Settles the time away in one go instead of frame by frame. With 600 seconds left, 200 away
// leaves 400 and the clock goes on. With 700 away the period ended 100 seconds ago: from 0 hearts
// that gives one heart and a new period already 100 seconds old, from 1 heart it gives the full
// count and stops the clock.
void ArcadeGameManager::HeartPlusTimeCheckStart(int32_t secondsAway) {
  float* clock = HeartClock();
  if (!clock || *clock <= 0) return;
  // Time never runs backwards: a negative time away counts as none.
  const float left = *clock - static_cast<float>(secondsAway < 0 ? 0 : secondsAway);
  int& hearts = Hearts();
  if (left > 0) {
    if (hearts >= t::kMaxHearts) return;
    *clock = left;
    heartTimeCheckTxt.SetActive(true);
    StartClock();
  } else if (left > -t::kHeartSeconds && hearts <= 0) {
    hearts = 1;
    *clock = left + t::kHeartSeconds;
    heartTimeCheckTxt.SetActive(true);
    StartClock();
  } else if (hearts <= 1) {
    hearts = t::kMaxHearts;
    *clock = 0;
    StopClock();
    heartTimeCheckTxt.SetActive(false);
  }
  WriteHearts();
}

// Refills in two stages: the first period lifts 0 hearts to 1 and starts another, the second fills
// them up and ends the routine. The clock pointer is used without a null check, so StartClock may
// be called only after HeartClock has been found non-null, as both callers do.
platform::Routine ArcadeGameManager::HeartPlusTimeCheckCorutine() {
  while (true) {
    // Both are fetched again on every pass because the refill panel or a new game may have changed
    // them during the wait.
    float& clock = *HeartClock();
    int& hearts = Hearts();
    if (clock > 0) {
      clock -= GetScheduler()->Clock().deltaTime;
      heartTimeCheckTxt.SetText(t::CountdownLabel(clock, Language()));
    } else if (hearts <= 0) {
      hearts = 1;
      clock = t::kHeartSeconds;
      WriteHearts();
      heartTimeCheckTxt.SetActive(true);
    } else if (hearts == 1) {
      clock = 0;
      hearts = t::kMaxHearts;
      WriteHearts();
      heartTimeCheckTxt.SetActive(false);
      co_return;
    }
    co_await platform::Wait(0);
  }
}

// All three prizes are drawn before any box is touched, so choosing a box only reveals what it
// already holds. The tier is kept because the opened box needs the matching picture later.
void ArcadeGameManager::RandomRewardMake(int result) {
  const int tier = t::TierOf(Kind(), result);
  if (tier < 0) return;  // past the last graded result the boxes keep what they held
  rewardTier = tier;
  platform::Random& random = *services().random;
  for (size_t i = 0; i < t::kBoxes; ++i) {
    const t::Reward prize = t::DrawReward(Kind(), tier, random);
    rewardKind[i] = prize.kind;
    rewardCnt[i] = prize.count;
    rewardBox[i].SetSprite(t::ClosedBoxSprite(tier));
  }
}

void ArcadeGameManager::RewardBoxSelect(int BoxIndex) {
  // At most two of the three boxes after one game.
  if (BoxIndex < 0 || BoxIndex >= t::kBoxes || boxOpenBool[static_cast<size_t>(BoxIndex)] || openBoxCntAll >= 2) return;
  boxOpenBool[static_cast<size_t>(BoxIndex)] = true;
  // All boxes are locked while this one opens, so a quick second tap can't start another opening;
  // RewardBoxOnePlusSelect unlocks the closed ones again.
  for (const platform::GameObject& box : rewardBox) box.SetInteractable(false);
  openBoxCntAll = 0;
  for (bool open : boxOpenBool) openBoxCntAll += open ? 1 : 0;
  StartCoroutine(RewardImgOpenMove(BoxIndex));
}

// The opening takes about 3 seconds: 2 for the shake and a pause, 0.2 with the open box, 0.8 for
// the prize to rise. The buttons come on only then, so a prize can't be collected before it is
// seen.
platform::Routine ArcadeGameManager::RewardImgOpenMove(int rewardIndex) {
  const size_t i = static_cast<size_t>(rewardIndex);
  services().tweens->DOShakePosition(rewardBox[i], 1, 25, 10, 90, true);
  co_await platform::Wait(1);
  co_await platform::Wait(1);
  rewardBox[i].SetSprite(t::OpenBoxSprite(rewardTier));
  co_await platform::Wait(0.2f);
  rewardImg[i].SetActive(true);
  rewardTxt[i].SetText("+ " + std::to_string(rewardCnt[i]));
  rewardImg[i].SetSprite(t::kRewardSprite[static_cast<size_t>(rewardKind[i])]);
  services().tweens->DOLocalMove(rewardImg[i], {0, 110, 0}, 0.8f);
  co_await platform::Wait(0.8f);
  rewardGetBtn.SetInteractable(true);
  onePlusSelectBtn.SetInteractable(openBoxCntAll < 2);
}

// Collecting is switched off again until the second box has finished opening, which turns the
// button back on.
void ArcadeGameManager::RewardBoxOnePlusSelect() {
  if (openBoxCntAll >= 2) return;
  for (size_t i = 0; i < t::kBoxes; ++i) rewardBox[i].SetInteractable(!boxOpenBool[i]);
  onePlusSelectBtn.SetInteractable(false);
  rewardGetBtn.SetInteractable(false);
}

void ArcadeGameManager::RewardGet() {
  // Both buttons go off before the flights start, so a second tap can't pay the same boxes twice.
  rewardGetBtn.SetInteractable(false);
  onePlusSelectBtn.SetInteractable(false);
  for (size_t i = 0; i < t::kBoxes; ++i) {
    if (boxOpenBool[i]) StartCoroutine(RewardMove(static_cast<int>(i)));
  }
}

platform::Routine ArcadeGameManager::RewardMove(int rewardIndex) {
  const size_t i = static_cast<size_t>(rewardIndex);
  // Kind and amount are copied before the wait, so this flight pays what it started with even if
  // the boxes are filled again meanwhile. The parent is noted too, since the prize must return to
  // its own box afterwards.
  const int kind = rewardKind[i];
  const int amount = rewardCnt[i];
  const platform::GameObject box = rewardImg[i].parent();
  // Out of the window for the flight, so that it is seen over everything up to its counter.
  if (prizeFlights.IsValid()) {
    prizeFlights.SetAsLastSibling();
    rewardImg[i].SetParent(prizeFlights, true);
  }
  services().tweens->DOMove(rewardImg[i], resourcePosition[static_cast<size_t>(kind)].position(), 1);
  co_await platform::Wait(1);
  rewardImg[i].SetActive(false);
  rewardImg[i].SetParent(box, true);
  services().sound->PostEvent("MoneyGet");
  // The prize is paid on landing, not on the tap, and the counters are rewritten at once to match
  // what the player sees arrive.
  Grant(kind, amount);
  WriteCounters();
  services().tweens->DOLocalMove(rewardImg[i], {0, 38, 0}, 0.3f);
  // The call is virtual, so landing also runs the derived game's reset. With two boxes open it
  // runs once per flight, which is harmless because it only sets fixed states.
  GameUiInIt();
}

void ArcadeGameManager::Grant(int kind, int amount) { GrantReward(scene(), kind, amount); }

// Money and cash take the amount, while the kinds from 2 to 7 add one item per call. An unknown
// kind grants nothing.
void ArcadeGameManager::GrantReward(SceneContext& scene, int kind, int amount) {
  GameManager& gm = *scene.gameManager;
  BagManager& bag = *scene.bagManager;
  switch (kind) {
    case 0: gm.EarnMoney(amount); break;
    case 1: gm.EarnCashMoney(amount); break;
    case 2: bag.catNip += 1; break;
    case 3: bag.sandWatch5Min += 1; break;
    case 4: bag.sandWatch10Min += 1; break;
    case 5: bag.sandWatch30Min += 1; break;
    case 6: bag.sandWatch1Hour += 1; break;
    case 7: bag.vitaNang += 1; break;
    default: break;
  }
}

// Closes the boxes and hides the prizes but leaves their contents and tier alone; the next graded
// result overwrites those.
void ArcadeGameManager::GameUiInIt() {
  for (size_t i = 0; i < t::kBoxes; ++i) {
    rewardBox[i].SetInteractable(true);
    rewardImg[i].SetActive(false);
    boxOpenBool[i] = false;
  }
  openBoxCntAll = 0;
  onePlusSelectBtn.SetInteractable(false);
  rewardGetBtn.SetInteractable(false);
  WriteHearts();
}

}  // namespace game
