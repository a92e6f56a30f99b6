/*
 * Plays a fishing game of several rounds in which taps fill a bar that drains by itself, against a
 * timer. FishGameStart spends one heart for the whole game, and StartRound launches two routines
 * per round, one for the title and setup, one for the countdown that opens play. A full bar leads
 * through FishGameRoundSucess to the next round, while a time-out or the last catch leads to
 * FishGameOver, which pays coins and fills the reward boxes. playing_ holds from start to game
 * over and blocks a second start or closing the window. Between games the coins buy skill levels
 * and attack items.
 */
#include "minigames/FishGameManager.h"

#include "platform/format.h"
#include "platform/localization.h"
#include "platform/object.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "scene/GameServices.h"
#include "scene/SceneContext.h"

namespace game {

namespace f = fishing_tables;

namespace {
// These must match the names passed to CatFlag. FishGameOver clears them all from this list
// because a time-out can find the cat in different poses.
const char* const kCatFlags[] = {"cat Stay", "cat Ready", "cat Draw", "cat Draw Stay", "cat Catch", "cat Sucess"};
}  // namespace

FishGameManager::FishGameManager(platform::Scheduler* scheduler) : ArcadeGameManager(scheduler) {}

// A new day gives back the day's two hearts.
void FishGameManager::OnNewDay() { fishGameHeart = arcade_tables::kMaxHearts; }

void FishGameManager::Awake() {
  // InvokeRepeating and CancelInvoke find the drain by this name, so all three places must spell
  // it alike.
  RegisterMethod("FishingMinusInvoke", [this] { FishingMinusInvoke(); });
}

// Read at the start of each round, so a time level bought between games lengthens every round of
// the next one.
float FishGameManager::RoundSeconds() const {
  return f::kRoundSeconds + f::kSecondsPerLevel * static_cast<float>(fishingTimePlusLevel);
}

void FishGameManager::CatFlag(const std::string& off, const std::string& on) {
  platform::Animator* animator = fishCat.GetAnimator();
  if (!animator) return;
  // An empty name means there is no earlier pose to clear, as when the window opens or the game
  // over has already cleared everything.
  if (!off.empty()) animator->SetBool(off, false);
  animator->SetBool(on, true);
}

void FishGameManager::WriteCoins() { coinTxt.SetText(platform::FormatN0(fishGameCoin)); }

void FishGameManager::WriteFishHearts() {
  WriteHearts();
  noHeartTxt.SetActive(fishGameHeart <= 0);
}

// Index 0 of the paired sets is the start page and index 1 the result page; one is shown while the
// other is hidden.
void FishGameManager::FishGameUICall() {
  WriteFishHearts();
  fishingGameBool = true;
  gameRoundSet[0].SetActive(true);
  startResultBtn[0].SetActive(true);
  gameRoundSet[1].SetActive(false);
  startResultBtn[1].SetActive(false);
  gameRoundBack.SetActive(true);
  coinSet.SetActive(true);
  WriteCoins();
  fishingBtn.SetActive(false);
  fishGameBackGround.SetActive(true);
  CatFlag("", "cat Stay");
}

void FishGameManager::FishGameUIExit() {
  if (playing_) return;  // the close button is hidden while a game runs
  fishingGameBool = false;
  fishTimeImg.SetActive(false);
  SkillShopUIExit();
  fishGameBackGround.SetActive(false);
  mainResourceSet.SetActive(true);
}

void FishGameManager::FishGameStart() {
  if (playing_) return;  // the next rounds start themselves
  // Without a heart nothing starts, but the display is refreshed so that the label and buttons
  // agree with the count.
  if (fishGameHeart < 1) {
    WriteFishHearts();
    return;
  }
  fishGameHeart -= 1;
  gameRound = 0;
  playing_ = true;
  WriteFishHearts();
  StartRound();
}

// The setup routine has to be started first: it fills fishStartTime, which the countdown routine
// reads as soon as it runs. Later rounds enter here directly and so cost no heart.
void FishGameManager::StartRound() {
  mainResourceSet.SetActive(false);
  fishingAttckBtn.SetActive(fishingAttck >= 1);
  fishingAttckCntTxt.SetText(f::AttackCountLabel(fishingAttck));
  StartCoroutine(FishGameRoundSetCorutine());
  StartCoroutine(FishGameStartCorutine());
}

platform::Routine FishGameManager::FishGameRoundSetCorutine() {
  const std::string& language = Language();
  const f::Round& round = f::kRoundTable[static_cast<size_t>(gameRound)];
  // The rod counts for 70 percent and the cork for 30: rod level 3 and cork level 2 give 2.1 + 0.6
  // = 2.7.
  fishingPower = fishingRodLevel * 0.7 + fishingCorkLevel * 0.3;
  CatFlag("cat Stay", "cat Ready");
  shopSkillSet.SetActive(false);
  if (platform::Slider* slider = fishSlider.GetSlider()) {
    // The bar's maximum is the round's need, so a full bar and a catch mean the same. It is set
    // before the value because the last round may have had another range.
    slider->SetMaxValue(static_cast<float>(round.need));
    slider->SetValue(0);
  }
  fishTime = RoundSeconds();
  fishStartTime = f::kReadySeconds;
  gameRoundBack.SetActive(false);
  coinSet.SetActive(false);
  fishReadyStartTxt.SetActive(false);
  roundTxt.SetActive(true);
  roundTxt.SetText(f::RoundLabel(gameRound + 1, language));
  roundTxt.SetLocalScale({0, 0, 0});
  services().tweens->DOScale(roundTxt, 1.0f, 1);
  co_await platform::Wait(1.3f);
  services().tweens->DOScale(roundTxt, 0.0f, 0.2f);
  co_await platform::Wait(0.2f);
  roundTxt.SetActive(false);
  fishReadyStartTxt.SetActive(true);
  fishReadyStartTxt.SetText(f::Word(f::kReady, language));
  // A catch leaves the last round's drain repeating, so it is cancelled here; otherwise two drains
  // would pull the bar down together.
  CancelInvoke("FishingMinusInvoke");
  InvokeRepeating("FishingMinusInvoke", 0.5f, round.drainEvery);
}

// Counts the ready time down frame by frame, shows the go text for half a second and only then
// starts the clock and shows the pull button. Since FishingClick asks whether that button is
// active, no pull counts before the timer runs.
platform::Routine FishGameManager::FishGameStartCorutine() {
  const std::string& language = Language();
  while (fishStartTime > 0) {
    fishStartTime -= GetScheduler()->Clock().deltaTime;
    fishTimer.SetText(f::SecondsLabel(fishStartTime, language));
    co_await platform::Wait(0);
  }
  CatFlag("cat Ready", "cat Draw");
  fishReadyStartTxt.SetText(f::Word(f::kGo, language));
  co_await platform::Wait(0.5f);
  sandglassSet.SetActive(true);
  fishTimeImg.SetActive(true);
  fishTimer.SetActive(true);
  fishReadyStartTxt.SetActive(false);
  // The handle is kept so that a catch can stop the clock.
  timer_ = StartCoroutine(TimerCheckCorutine());
  fishSlider.SetActive(true);
  fishingBtn.SetActive(true);
  co_await platform::Wait(0.5f);
  CatFlag("cat Draw", "cat Draw Stay");
}

platform::Routine FishGameManager::TimerCheckCorutine() {
  const std::string& language = Language();
  while (true) {
    // The time is tested before it is reduced, so the last label stays for one frame and the game
    // ends on the next pass.
    if (fishTime <= 0) {
      timer_ = {};  // this routine ends here; the game over has nothing to stop
      FishGameOver();
      co_return;
    }
    fishTime -= GetScheduler()->Clock().deltaTime;
    fishTimer.SetText(f::SecondsLabel(fishTime, language));
    co_await platform::Wait(0);
  }
}

void FishGameManager::StopTimer() {
  if (timer_.Valid()) StopCoroutine(timer_);
  timer_ = {};
}

// Each tap adds PullGain to the bar and then checks for the catch. This is the one place where a
// round is won, so a bar filled by other means waits for the next tap.
void FishGameManager::FishingClick() {
  // Taps after the catch or before the clock starts pull nothing.
  if (!playing_ || !fishingBtn.activeSelf()) return;
  platform::Slider* slider = fishSlider.GetSlider();
  if (!slider) return;
  CatFlag("cat Draw Stay", "cat Catch");
  services().sound->PostEvent("Click");
  slider->SetValue(slider->value() + static_cast<float>(PullGain()));
  const int need = f::kRoundTable[static_cast<size_t>(gameRound)].need;
  if (slider->value() >= static_cast<float>(need)) {
    CatFlag("cat Catch", "cat Sucess");
    // The clock stops before the success scene, or it could run out during that scene and end a
    // game whose round was just won.
    StopTimer();
    StartCoroutine(FishGameRoundSucess());
  }
}

void FishGameManager::FishingMinusInvoke() {
  if (platform::Slider* slider = fishSlider.GetSlider()) {
    // After the last catch gameRound equals kRounds while the drain still repeats until the game
    // over. The row is held at the last one so that the table isn't read past its end.
    const size_t row = static_cast<size_t>(gameRound < f::kRounds ? gameRound : f::kRounds - 1);
    slider->SetValue(slider->value() - f::kRoundTable[row].drain);
  }
}

void FishGameManager::FishingAttck() {
  // An attack is spent only while pulling is possible, so one can't be lost during the countdown
  // or the success scene.
  if (!playing_ || fishingAttck < 1 || !fishingBtn.activeSelf()) return;
  fishingAttck -= 1;
  fishingAttckCntTxt.SetText(f::AttackCountLabel(fishingAttck));
  if (platform::Slider* slider = fishSlider.GetSlider()) slider->SetValue(slider->value() + f::kAttackGain);
  // The hand strikes; the catch itself waits for the next pull.
}

platform::Routine FishGameManager::FishGameRoundSucess() {
  // The picture is taken before the count goes up, since the row still belongs to the round just
  // won. From the next line on gameRound is the number of fish caught.
  fish.SetSprite(f::kRoundTable[static_cast<size_t>(gameRound)].fish);
  gameRound += 1;
  fishReadyStartTxt.SetActive(true);
  fishReadyStartTxt.SetText(f::Word(f::kSuccess, Language()));
  fishTimeImg.SetActive(false);
  fishTimer.SetActive(false);
  sandglassSet.SetActive(false);
  if (platform::Slider* slider = fishSlider.GetSlider()) slider->SetValue(0);
  fishSlider.SetActive(false);
  // Hiding the button makes FishingClick refuse further taps, so the same fish can't be caught
  // twice.
  fishingBtn.SetActive(false);
  roundTxt.SetActive(false);
  services().sound->PostEvent("MoneyGet");
  co_await platform::Wait(0.3f);
  fish.SetActive(true);
  co_await platform::Wait(0.6f);
  CatFlag("cat Sucess", "cat Stay");
  StartCoroutine(FishMoveCorutine());
  // The wait is as long as the fish's jump into the net, so the next round or the result page
  // follows the landing.
  co_await platform::Wait(1);
  // The last fish of the table ends the game as a time-out does.
  if (gameRound >= f::kRounds) {
    FishGameOver();
  } else {
    StartRound();
  }
}

// The net pictures are chosen by the count that already includes this fish. A negative picture
// index leaves the net as it looks.
platform::Routine FishGameManager::FishMoveCorutine() {
  const f::NetPictures net = f::NetFor(gameRound);
  services().tweens->DOLocalJump(fish, fishNet.localPosition(), 150, 1, 1);
  if (net.during >= 0) fishNet.SetSprite(f::kNetSprite[static_cast<size_t>(net.during)]);
  co_await platform::Wait(1);
  if (net.after >= 0) fishNet.SetSprite(f::kNetSprite[static_cast<size_t>(net.after)]);
  // Back at its starting point and hidden, the fish is ready for the next round's jump.
  fish.SetLocalPosition({40, 108, 0});
  fish.SetActive(false);
}

// Ends the game for both a time-out and a completed table. The rewards and coins are worked out
// from gameRound, so they must come before it is set back to 0 further down.
void FishGameManager::FishGameOver() {
  RandomRewardMake(gameRound);
  WriteFishHearts();
  coinSet.SetActive(true);
  if (platform::Slider* slider = fishSlider.GetSlider()) slider->SetValue(0);
  // Taking part is worth 1000 and each fish another 1000: no catch pays 1000, three pay 4000.
  lastCoins = 1000 + 1000 * gameRound;
  fishGameCoin += lastCoins;
  WriteCoins();
  resultCoinTxt.SetText(f::Word(f::kCoinsWon, Language()) + "+" + platform::FormatN0(lastCoins));
  if (platform::Animator* animator = fishCat.GetAnimator()) {
    for (const char* flag : kCatFlags) animator->SetBool(flag, false);
  }
  CatFlag("", "cat Stay");
  onePlusSelectBtn.SetInteractable(false);
  rewardGetBtn.SetInteractable(false);
  sandglassSet.SetActive(false);
  shopSkillSet.SetActive(true);
  gameRound = 0;
  fishingBtn.SetActive(false);
  fishingAttckBtn.SetActive(false);
  fishReadyStartTxt.SetActive(false);
  gameRoundBack.SetActive(true);
  fishSlider.SetActive(false);
  fishTimeImg.SetActive(false);
  fishTimer.SetActive(false);
  roundTxt.SetActive(false);
  gameRoundSet[1].SetActive(true);
  startResultBtn[1].SetActive(true);
  gameRoundSet[0].SetActive(false);
  startResultBtn[0].SetActive(false);
  mainResourceSet.SetActive(true);
  // After a catch or a time-out the handle is already empty and this does nothing.
  StopTimer();
  CancelInvoke("FishingMinusInvoke");  // nothing left to drain
  // Cleared after the whole screen is back in order; from here on a new start and the close button
  // work again.
  playing_ = false;
}

// The shared reset writes the hearts without the no-heart notice, so WriteFishHearts follows it.
void FishGameManager::GameUiInIt() {
  ArcadeGameManager::GameUiInIt();
  WriteFishHearts();
  gameRoundSet[0].SetActive(true);
  startResultBtn[0].SetActive(true);
  gameRoundSet[1].SetActive(false);
  startResultBtn[1].SetActive(false);
}

// Null is a meaningful answer: the remaining shop page sells attack items, which are counted and
// have no level. WriteSkillButton and SkillLevelUp branch on it.
int* FishGameManager::SkillLevel(int index) {
  switch (index) {
    case 0: return &fishingRodLevel;
    case 1: return &fishingCorkLevel;
    case 2: return &fishingTimePlusLevel;
    default: return nullptr;
  }
}

// Must know the same indexes as SkillLevel, because callers check only that one for null and then
// use this result directly. The tables have one entry more than the highest level, so the top
// level can be looked up too.
const std::array<int, f::kMaxLevel + 1>* FishGameManager::SkillPrice(int index) {
  switch (index) {
    case 0: return &f::kRodPrice;
    case 1: return &f::kCorkPrice;
    case 2: return &f::kTimePlusPrice;
    default: return nullptr;
  }
}

// The buy button, its label, the level line and the price, for the page shown.
void FishGameManager::WriteSkillButton() {
  const std::string& language = Language();
  bool on = false;
  bool shortOfCoins = false;
  if (int* level = SkillLevel(selectSkillIndex)) {
    // The level is clamped before it serves as a table index, so a stored value outside the range
    // can't read past the prices.
    const int lv = *level < 0 ? 0 : (*level > f::kMaxLevel ? f::kMaxLevel : *level);
    const int price = (*SkillPrice(selectSkillIndex))[static_cast<size_t>(lv)];
    skillMoneyTxt.SetText(platform::FormatN0(price));
    if (lv >= f::kMaxLevel) {
      skillLevelUpTxt.SetText(f::Word(f::kMaxLevelText, language) + (selectSkillIndex == 2 ? " " : ""));
      nowLevelTxt.SetText(f::Word(f::kMaxLevelText, language));
    } else {
      skillLevelUpTxt.SetText(f::Word(f::kLevelUp, language));
      // Levels are stored from 0 but shown from 1: a stored 0 reads as level 1 and its table entry
      // is the cost of the next step.
      nowLevelTxt.SetText(f::LevelLabel(lv + 1, language));
      on = fishGameCoin >= price;
      // The reason line is for missing coins only. At the top level, or with the most attacks
      // held, the button is off too but its own label says why.
      shortOfCoins = !on;
    }
  } else {
    skillMoneyTxt.SetText(platform::FormatN0(f::kAttackPrice));
    nowLevelTxt.SetText(f::HeldLabel(fishingAttck, language));
    if (fishingAttck >= f::kMaxAttack) {
      skillLevelUpTxt.SetText(f::Word(f::kMaxHeld, language));
    } else {
      skillLevelUpTxt.SetText(f::Word(f::kBuy, language));
      on = fishGameCoin >= f::kAttackPrice;
      shortOfCoins = !on;
    }
  }
  skillLevelUpBtn.SetInteractable(on);
  skillReasonTxt.SetActive(shortOfCoins);
  if (shortOfCoins) skillReasonTxt.SetText(f::Word(f::kNeedCoins, language));
}

void FishGameManager::SkillShopUICall(int index) {
  if (index < 0 || index >= f::kSkills) return;
  const std::string& language = Language();
  const size_t i = static_cast<size_t>(index);
  // Set before WriteSkillButton, which reads the shown page from it; SkillLevelUp later buys for
  // the same page.
  selectSkillIndex = index;
  skillImg.SetSprite(f::kSkillSprite[i]);
  skillNameTxt.SetText(f::Word(f::kSkillName[i], language));
  skillDescTxt.SetText(f::Word(f::kSkillDesc[i], language));
  WriteSkillButton();
  skillShop.SetActive(true);
  skillShopFadeBlack.SetActive(true);
}

void FishGameManager::SkillShopUIExit() {
  skillShop.SetActive(false);
  skillShopFadeBlack.SetActive(false);
}

void FishGameManager::SkillLevelUp() {
  if (int* level = SkillLevel(selectSkillIndex)) {
    // At the top level there is no further step to sell, and a negative level has no price entry.
    if (*level < 0 || *level >= f::kMaxLevel) return;
    const int price = (*SkillPrice(selectSkillIndex))[static_cast<size_t>(*level)];
    if (fishGameCoin < price) return;  // the balance is checked, not only the button
    fishGameCoin -= price;
    *level += 1;
  } else {
    if (fishingAttck >= f::kMaxAttack || fishGameCoin < f::kAttackPrice) return;
    fishingAttck += 1;
    fishGameCoin -= f::kAttackPrice;
  }
  services().sound->PostEvent("Click");
  // Both displays are rewritten after a purchase, since the next price and the lower balance may
  // turn the button off.
  WriteSkillButton();
  WriteCoins();
}

}  // namespace game
