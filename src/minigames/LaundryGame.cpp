// The laundry game's rounds: the map, a round's set-up, the piles that grow, the beats into the basket,
// the hangs on the line, the round's clock and its end, the result and its booking.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "minigames/MiniGameManager.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "scene/GameServices.h"
#include "scene/SceneContext.h"

namespace game {

namespace l = laundry_tables;

namespace {
// Plays the laundry game from the choice of a round to its booked result, on counters and sliders
// shared by the methods. RoundStart takes a heart, sets the board and starts the growth ticks and
// the clock. Beats then move pieces from the piles to the basket slider, and hangs move them on
// towards the line slider. LaunderetteGameRoundEnd closes the round when the time runs out or the
// last pile is lost. LaunderetteGameReward reads what the round left in the line slider and the
// loss count, so it has to run before the next RoundStart resets them.
constexpr platform::Vec3 kCatAtPile{0, -190, 0};  // where the beating cat stands below a pile
constexpr float kLineCatY = 150;                  // where the cat stands above the line it hangs on
}  // namespace

// The registration belongs here because the rest of the code starts, stops and repeats these
// routines by name.
void MiniGameManager::Awake() { RegisterLaundryRoutines(); }

// The strings must match the names given to StartCoroutine, StopCoroutine, InvokeRepeating and
// CancelInvoke letter for letter, odd spellings included; the compiler cannot catch a mismatch.
// Routines that need a pile, a line count or a tier take it as the integer argument.
void MiniGameManager::RegisterLaundryRoutines() {
  RegisterRoutine("LaunderUiInit", [this](const platform::RoutineArg&) { return LaunderUiInit(); });
  RegisterRoutine("LaunderetteClock", [this](const platform::RoutineArg&) { return LaunderetteClock(); });
  RegisterRoutine("LaundryTabCorutine", [this](const platform::RoutineArg& a) { return LaundryTabCorutine(a.AsInt()); });
  RegisterRoutine("LaundryLineImgCorutine",
                  [this](const platform::RoutineArg& a) { return LaundryLineImgCorutine(a.AsInt()); });
  RegisterRoutine("InGameStarBokenCorutine", [this](const platform::RoutineArg&) { return InGameStarBokenCorutine(); });
  // Both names run DieCorutine and differ in the first sprite of the pair: 2 for a pile that grew
  // too far, 0 for one beaten at size zero.
  RegisterRoutine("dieCorutine_1", [this](const platform::RoutineArg& a) { return DieCorutine(a.AsInt(), 2); });
  RegisterRoutine("dieCorutine_2", [this](const platform::RoutineArg& a) { return DieCorutine(a.AsInt(), 0); });
  RegisterRoutine("LaundryReasonHide", [this](const platform::RoutineArg&) { return LaundryReasonHide(); });
  RegisterRoutine("BirdMoveCorutine", [this](const platform::RoutineArg&) { return BirdMoveCorutine(); });
  RegisterRoutine("BirdDieCorutine", [this](const platform::RoutineArg&) { return BirdDieCorutine(); });
  RegisterRoutine("MagicShowCorutine", [this](const platform::RoutineArg& a) { return MagicShowCorutine(a.AsInt()); });
  RegisterRoutine("RewardImgOpenMove", [this](const platform::RoutineArg& a) { return RewardImgOpenMove(a.AsInt()); });
  RegisterRoutine("RewardMove", [this](const platform::RoutineArg& a) { return RewardMove(a.AsInt()); });
  RegisterRoutine("PrizeCountersHide", [this](const platform::RoutineArg&) { return PrizeCountersHide(); });
  RegisterMethod("LaunderetteGrowth", [this] { LaunderetteGrowth(); });
  RegisterMethod("BirdMoveStart", [this] { BirdMoveStart(); });
}

// Stopping the old hide timer first gives a new message its full 2.5 seconds; otherwise a message
// shown 2 seconds after another would vanish after half a second.
void MiniGameManager::SayLaundryWhy(const l::Five& reason) {
  laundryReasonTxt.SetText(l::Word(reason, Language()));
  laundryReasonTxt.SetActive(true);
  StopCoroutine("LaundryReasonHide");
  StartCoroutine("LaundryReasonHide");
}

platform::Routine MiniGameManager::LaundryReasonHide() {
  co_await platform::Wait(2.5f);
  laundryReasonTxt.SetActive(false);
}

// The window opens on the map (after the shared steps of GameUiCall).
void MiniGameManager::OpenLaundryWindow() {
  // Both lists are indexed by round below and in LaunderetteGameReward, so short ones are padded
  // to kRounds first, with no stars and no box taken.
  if (rewardLaunderStars.empty()) rewardLaunderStars.assign(l::kRounds, 0);
  while (rewardLaunderStars.size() < static_cast<size_t>(l::kRounds)) rewardLaunderStars.push_back(0);
  while (rewardBoxBool.size() < static_cast<size_t>(l::kRounds)) rewardBoxBool.push_back(false);
  // Round 1 is always open, and no count opens more rounds than there are.
  launderetteGameRound = std::clamp(launderetteGameRound, 1, l::kRounds);
  // Stopping before starting keeps a single refresh loop however often the window is opened.
  StopCoroutine("LaunderUiInit");
  StartCoroutine("LaunderUiInit");
  // The panels go by index: 0 is the round's set-up, 1 the play screen, 2 the result and 3 the
  // map.
  for (size_t p = 0; p < launderetteGameSet.size(); ++p) launderetteGameSet[p].SetActive(p == 3);
  for (size_t r = 0; r < l::kRounds; ++r) {
    // launderetteGameRound is a count while r starts at zero, so a count of 1 opens just r = 0.
    const bool open = static_cast<int>(r) < launderetteGameRound;
    roundBtnImg[r].SetSprite(l::kRoundBtnSprite[open ? 1 : 0]);
    roundBtnImg[r].SetInteractable(open);
    // The clamp guards the drawing of the three map stars; the stored value stays as it is.
    const int stars = std::clamp(rewardLaunderStars[r], 0, 3);
    for (int s = 0; s < 3; ++s) mapStars[r][static_cast<size_t>(s)].SetActive(s < stars);
  }
  for (const platform::GameObject& o : resourceSet) o.SetActive(false);
  // Three dots light up on the way to each open round.
  const int lit = 3 * (launderetteGameRound - 1);
  // With three rounds open, lit is 3 * 2 = 6, so dots 0 to 5 take the lit sprite.
  for (int d = 0; d < l::kDots; ++d) ingImg[static_cast<size_t>(d)].SetSprite(l::kDotSprite[d < lit ? 1 : 0]);
  LaunderUiRefresh();
  OfferLostBox();
}

// The loop has no end of its own and has to be stopped by name. It redraws the labels over and
// over, so code that changes money, hearts or levels need not refresh them itself while it runs.
platform::Routine MiniGameManager::LaunderUiInit() {
  while (true) {
    LaunderUiRefresh();
    co_await platform::Wait(0);
  }
}

void MiniGameManager::LaunderUiRefresh() {
  const std::string& language = Language();
  // Hearts can be topped up from here only once none are left.
  launderHeartPlusBtn.SetInteractable(launderHeart <= 0);
  launderMoneyTxt.SetText(platform::FormatN0(launderetteGameMoney));
  launderHeartTxt.SetText(arcade_tables::HeartLabel(launderHeart));
  // The hour's countdown shows only while it has a heart to bring.
  heartTimeCheckTxt.SetActive(launderHeart < arcade_tables::kMaxHearts && landHeartPlusTime > 0);
  launderTotalStarTxt.SetText(std::to_string(launderStar) + " / " + std::to_string(l::kMaxStars));
  WriteSkillShop();
  const std::string level = l::Word(l::kLevelWord, language);
  // Levels are stored from zero and shown from one, so a stored 0 reads as level 1.
  launderetteTabSkillSpeedTxt.SetText(level + std::to_string(launderetteTabSpeedLevel + 1));
  basketCapacitySkillLevelTxt.SetText(level + std::to_string(basketCapacityLevel + 1));
  laundryLineCapacitySkillLevelTxt.SetText(level + std::to_string(laundryLineCapacityLevel + 1));
  const std::string bullets = l::Word(l::kBulletWord, language) + std::to_string(churu);
  churuCountTxt.SetText(bullets);
  inGameChuruCountTxt.SetText(bullets);
}

// Takes the round counted from zero. An index outside the table is dropped silently, while a
// locked round gets a message; with two rounds open, indexes 0 and 1 pass and 2 is locked.
void MiniGameManager::RoundSetUICall(int roundIndex) {
  if (roundIndex < 0 || roundIndex >= l::kRounds) return;
  if (roundIndex >= launderetteGameRound) {
    SayLaundryWhy(l::kRoundLocked);
    return;
  }
  services().sound->PostEvent("Click");
  selectRound = roundIndex;
  roundSetTitleTxt.SetText(l::Word(l::kRoundSetTitle, Language()) + std::to_string(roundIndex + 1));
  // The button mirrors the heart check that RoundStart makes again for itself.
  roundStartBtn.SetInteractable(launderHeart > 0);
  roundSetFadeBlack.SetActive(true);
  launderetteGameSet[0].SetActive(true);
}

void MiniGameManager::RoundSetUIExit() {
  roundSetFadeBlack.SetActive(false);
  launderetteGameSet[0].SetActive(false);
}

// Nothing is spent or changed until both checks pass, so a second press during a round cannot take
// another heart.
void MiniGameManager::RoundStart() {
  if (launderetteGameStartBool) return;
  if (launderHeart <= 0) {
    SayLaundryWhy(l::kNoHearts);
    return;
  }
  services().sound->PostEvent("Click");
  // selectRound counts from zero, and so must kBirdFromRound; the gun button below uses the same
  // test, so bird and gun come together.
  if (selectRound >= l::kBirdFromRound) InvokeRepeating("BirdMoveStart", 0, l::kBirdEvery);
  mainResourceSet.SetActive(false);
  inGameResourceSet.SetActive(true);
  if (platform::Slider* s = ceoCatSlider.GetSlider()) s->SetValue(0);
  launderetteGameTime = l::kRoundSeconds;
  launderetteGameStartBool = true;
  miniGameBlack.SetInteractable(false);
  // The heart is taken before LandHeartPlusTimeCheck, so that the check sees the lowered count.
  launderHeart -= 1;
  // A spent heart comes back within the hour.
  LandHeartPlusTimeCheck();
  WriteLaunderHearts();
  // Marks the rack's stages as not yet shown, so LaundryLineImgCorutine can play them again in
  // this round.
  washingRackBool.fill(false);
  launderetteGameSet[0].SetActive(false);
  launderetteGameSet[1].SetActive(true);
  launderetteGameSet[2].SetActive(false);
  launderetteGameSet[3].SetActive(false);
  roundSetFadeBlack.SetActive(false);
  launderetteClickCount = 0;
  launderetteLineCapacity = 0;
  laundryLine[0].SetSprite(l::kRackSprite[l::kRackEmpty]);
  // The three levels are clamped before they index their tables, so a level outside 0 to kMaxLevel
  // cannot read past the end.
  clickSpeed = l::kTabSpeed[static_cast<size_t>(std::clamp(launderetteTabSpeedLevel, 0, l::kMaxLevel))];
  const size_t basketLevel = static_cast<size_t>(std::clamp(basketCapacityLevel, 0, l::kMaxLevel));
  const size_t lineLevel = static_cast<size_t>(std::clamp(laundryLineCapacityLevel, 0, l::kMaxLevel));
  basketSlider.GetSlider()->SetMaxValue(static_cast<float>(l::kBasketCapacity[basketLevel]));
  basketSlider.GetSlider()->SetValue(0);
  launderetteLineSlider.GetSlider()->SetMaxValue(static_cast<float>(l::kLineCapacity[lineLevel]));
  launderetteLineSlider.GetSlider()->SetValue(0);
  if (lineLevel >= 1) laundryLine[1].SetActive(true);
  if (lineLevel >= 2) laundryLine[2].SetActive(true);
  WriteBasket();
  WriteLine();
  birdGunBtn.SetActive(selectRound >= l::kBirdFromRound);
  // Has to come before the growth timer is started, because it sets launderetteGrowthSpeed for the
  // chosen round; the other way round, the timer would run at the previous round's pace.
  LaunderetteGameRoundSet();
  InvokeRepeating("LaunderetteGrowth", 0, launderetteGrowthSpeed);
  // A clock left over from an earlier round would find launderetteGameStartBool true again and
  // take the time off twice.
  StopCoroutine("LaunderetteClock");
  StartCoroutine("LaunderetteClock");
}

// Resets the losses and deals out the piles. All the buttons are hidden first and then the first
// round.piles are shown, so a round with fewer piles than the last leaves none of the old ones on
// screen.
void MiniGameManager::LaunderetteGameRoundSet() {
  launderetteDieCnt = 0;
  launderetteDieMaxCnt = 0;
  pileLost_.fill(false);
  for (int i = 0; i < l::kPiles; ++i) {
    SetPile(i, l::kPileStart);
    launderetteBtn[static_cast<size_t>(i)].SetActive(false);
    // A beat or loss animation cut short by the round's end can leave its button disabled, so it
    // is enabled again here.
    launderetteBtn[static_cast<size_t>(i)].SetInteractable(true);
  }
  for (const platform::GameObject& star : inGameStar) star.SetSprite(l::kStarSprite[0]);
  const l::Round& round = l::kRoundTable[static_cast<size_t>(std::clamp(selectRound, 0, l::kRounds - 1))];
  for (int i = 0; i < round.piles; ++i) launderetteBtn[static_cast<size_t>(i)].SetActive(true);
  launderetteDieMaxCnt = round.piles;
  launderetteGrowthSpeed = round.growEvery;
  WriteLife();
}

// The round's clock: 90 s, shown as whole seconds and on the boss cat's gauge; a round played to its end is won.
platform::Routine MiniGameManager::LaunderetteClock() {
  while (launderetteGameStartBool) {
    // The time comes off before the label is written, and a round that ends elsewhere clears
    // launderetteGameStartBool, which ends this loop.
    launderetteGameTime -= GetScheduler()->Clock().deltaTime;
    if (launderetteGameTime <= 0) {
      launderetteGameTime = 0;
      launderetteGameTimeTxt.SetText("0");
      LaunderetteGameRoundEnd("success");
      co_return;
    }
    // Rounding up keeps a 1 on show for the last fraction of a second, so 0 appears just when the
    // round is won: 0.2 s left reads 1.
    launderetteGameTimeTxt.SetText(std::to_string(static_cast<int>(std::ceil(launderetteGameTime))));
    // The gauge fills as the time runs down; with 45 of the 90 seconds left it stands at 0.5.
    if (platform::Slider* s = ceoCatSlider.GetSlider()) s->SetValue(1 - launderetteGameTime / l::kRoundSeconds);
    co_await platform::Wait(0);
  }
}

// Size and sprite change together here, so the picture keeps to the count. LosePile writes the
// count directly instead, because the loss animation then has charge of the sprite.
void MiniGameManager::SetPile(int pile, int size) {
  const size_t i = static_cast<size_t>(pile);
  growthCnt[i] = size;
  launderetteBtn[i].SetSprite(l::PileSprite(size));
}

// A lost pile's button stays active until its animation is over, so activeSelf alone would still
// let it be beaten.
bool MiniGameManager::PileShown(int pile) const {
  return launderetteBtn[static_cast<size_t>(pile)].activeSelf() && !pileLost_[static_cast<size_t>(pile)];
}

// Shows the piles left over the piles dealt: 5 dealt and 2 lost reads 3 / 5.
void MiniGameManager::WriteLife() {
  lifeTxt.SetText(std::to_string(launderetteDieMaxCnt - launderetteDieCnt) + " / " +
                  std::to_string(launderetteDieMaxCnt));
}

// Sliders hold floats, so both numbers are cut to whole ones for the label, as in 3 / 10.
static void WriteGauge(platform::GameObject slider, platform::GameObject label) {
  const platform::Slider* s = slider.GetSlider();
  label.SetText(std::to_string(static_cast<int>(s->value())) + " / " + std::to_string(static_cast<int>(s->maxValue())));
}

void MiniGameManager::WriteBasket() { WriteGauge(basketSlider, backetSliderTxt); }
void MiniGameManager::WriteLine() { WriteGauge(launderetteLineSlider, launderetteLineSliderTxt); }

// One tick adds one size to the piles still in play. A pile that reaches kPileTop survives that
// tick and is lost on the next, which leaves one interval to beat it down.
void MiniGameManager::LaunderetteGrowth() {
  if (!launderetteGameStartBool) return;
  for (int i = 0; i < l::kPiles; ++i) {
    const size_t p = static_cast<size_t>(i);
    if (!launderetteBtn[p].activeSelf() || pileLost_[p]) continue;
    if (growthCnt[p] < l::kPileTop) {
      SetPile(i, growthCnt[p] + 1);
    } else {
      LosePile(i, true, "dieCorutine_1");
      if (!launderetteGameStartBool) return;  // that was the last pile
    }
  }
}

// A pile is lost: it breaks the star of the new lost count and plays its loss; with no pile left the
// round is lost.
void MiniGameManager::LosePile(int pile, bool breakAtOnce, const std::string& animation) {
  // The pile is marked lost before anything else, so growth ticks and new taps pass over it while
  // the loss is played.
  const size_t p = static_cast<size_t>(pile);
  pileLost_[p] = true;
  growthCnt[p] = l::kPileAfterLoss;
  // The count goes up first because the star to break, the life label and the test for the round's
  // end all depend on the new value.
  launderetteDieCnt += 1;
  services().sound->PostEvent("Warning");
  // A pile that outgrew its top breaks the star straight away; a pile beaten at zero takes the
  // routine with the half-second in-between sprite.
  if (breakAtOnce) {
    const int star = l::StarBrokenBy(launderetteDieCnt);
    if (star >= 0) inGameStar[static_cast<size_t>(star)].SetSprite(l::kStarSprite[2]);
  } else {
    StartCoroutine("InGameStarBokenCorutine");
  }
  WriteLife();
  StartCoroutine(animation, pile);
  // This comes last because the round's end stops the loss routines, including the one just
  // started for this pile.
  if (launderetteDieCnt >= launderetteDieMaxCnt) LaunderetteGameRoundEnd("fail");
}

// StarBrokenBy gives a negative number when this loss count breaks no star, and the sprites are
// then left alone.
platform::Routine MiniGameManager::InGameStarBokenCorutine() {
  int star = l::StarBrokenBy(launderetteDieCnt);
  if (star >= 0) inGameStar[static_cast<size_t>(star)].SetSprite(l::kStarSprite[1]);
  co_await platform::Wait(0.5f);
  star = l::StarBrokenBy(launderetteDieCnt);
  if (star >= 0) inGameStar[static_cast<size_t>(star)].SetSprite(l::kStarSprite[2]);
}

// Flickers between two neighbouring sprites for 1.6 seconds in all, then hides the pile. With
// first = 2 the steps show sprites 2, 3, 2, 3 and then 2 again.
platform::Routine MiniGameManager::DieCorutine(int pile, int first) {
  const platform::GameObject b = launderetteBtn[static_cast<size_t>(pile)];
  const size_t a = static_cast<size_t>(first);
  b.SetInteractable(false);
  constexpr std::array<float, 4> kWaits = {0.5f, 0.5f, 0.5f, 0.1f};
  for (size_t step = 0; step < kWaits.size(); ++step) {
    b.SetSprite(l::kDieSprite[a + step % 2]);
    co_await platform::Wait(kWaits[step]);
  }
  b.SetSprite(l::kDieSprite[a]);
  b.SetInteractable(true);
  b.SetActive(false);
}

void MiniGameManager::LaundryTab(const std::string& position) {
  // Only the part before the first comma counts, so "3,120" means pile 3, and a text without a
  // comma is read whole. Anything that is not a valid pile number is ignored.
  const std::string field = position.substr(0, position.find(','));
  const std::optional<int64_t> parsed = platform::ParseInt64(field);
  if (!parsed || *parsed < 0 || *parsed >= l::kPiles) return;
  const int pile = static_cast<int>(*parsed);
  if (!launderetteGameStartBool || !PileShown(pile)) return;
  // A button is disabled while its pile is being beaten, so a second tap gets the busy message
  // instead of a second beat.
  if (!launderetteBtn[static_cast<size_t>(pile)].GetButton()->interactable) {
    SayLaundryWhy(l::kBusyPile);
    return;
  }
  StartCoroutine("LaundryTabCorutine", pile);
}

platform::Routine MiniGameManager::LaundryTabCorutine(int pile) {
  const size_t p = static_cast<size_t>(pile);
  // This is what LaundryTab tests to refuse a second beat; it must happen before the first wait.
  launderetteBtn[p].SetInteractable(false);
  // Ends a move still going on from another pile, so that two tweens do not pull the cat in
  // different directions.
  services().tweens->Kill(player);
  services().tweens->DOLocalMove(player, launderetteBtn[p].localPosition() + kCatAtPile, 0.3f);
  if (platform::Animator* a = player.GetAnimator()) a->SetBool("work", true);
  // Speed and basket size are read again for this beat, so a changed level counts without waiting
  // for the next round. The speed is a wait in seconds, so a smaller value beats faster.
  clickSpeed = l::kTabSpeed[static_cast<size_t>(std::clamp(launderetteTabSpeedLevel, 0, l::kMaxLevel))];
  const size_t basketLevel = static_cast<size_t>(std::clamp(basketCapacityLevel, 0, l::kMaxLevel));
  platform::Slider& basket = *basketSlider.GetSlider();
  basket.SetMaxValue(static_cast<float>(l::kBasketCapacity[basketLevel]));
  co_await platform::Wait(clickSpeed);
  // Piles can grow during the wait, so the size is looked at after it. A beat on a pile already at
  // zero loses the pile, and DieCorutine then looks after its button.
  if (growthCnt[p] <= 0) {
    LosePile(pile, false, "dieCorutine_2");
  } else {
    // With a full basket the beat takes nothing: the pile keeps its size and its button is freed
    // again.
    if (basket.value() < basket.maxValue()) {
      SetPile(pile, growthCnt[p] - 1);
      basket.SetValue(basket.value() + 1);
      WriteBasket();
    }
    launderetteBtn[p].SetInteractable(true);
  }
  if (platform::Animator* a = player.GetAnimator()) a->SetBool("work", false);
}

// Moves up to kPiecesPerHang pieces out of the basket and counts them towards the next line. The
// pieces leave the basket even when the line is full, so hanging still makes room for more beats.
void MiniGameManager::LaundryLineClick(int position) {
  if (!launderetteGameStartBool) return;
  platform::Slider& basket = *basketSlider.GetSlider();
  platform::Slider& line = *launderetteLineSlider.GetSlider();
  const size_t lineLevel = static_cast<size_t>(std::clamp(laundryLineCapacityLevel, 0, l::kMaxLevel));
  line.SetMaxValue(static_cast<float>(l::kLineCapacity[lineLevel]));
  const int pieces = static_cast<int>(basket.value());
  if (pieces <= 0) return SayLaundryWhy(l::kEmptyBasket);
  services().sound->PostEvent("Click");
  const int moved = std::min(pieces, l::kPiecesPerHang);
  launderetteClickCount += moved;
  basket.SetValue(static_cast<float>(pieces - moved));
  // A full line holds its lines; what is hung on it then counts no further.
  if (line.value() < line.maxValue() && launderetteClickCount >= l::kPiecesPerLine) {
    launderetteClickCount = 0;
    launderetteLineCapacity += 1;
    line.SetValue(static_cast<float>(launderetteLineCapacity));
    WriteLine();
  }
  // Passes the line count after a possible rise, so the hang that completes a line can bring on
  // the rack's next stage.
  StartCoroutine("LaundryLineImgCorutine", static_cast<int>(line.value()));
  WriteBasket();
  const size_t at = static_cast<size_t>(std::clamp(position, 0, 2));
  player.SetLocalPosition(laundryLine[at].localPosition() + launderetteLine.localPosition() +
                          platform::Vec3{0, kLineCatY, 0});
}

// RackStage turns the number of lines into a rack picture, or a negative number when that count
// has none. washingRackBool keeps a stage already shown from being played again in the same round.
platform::Routine MiniGameManager::LaundryLineImgCorutine(int lineValue) {
  const int k = l::RackStage(lineValue);
  if (k < 0 || washingRackBool[static_cast<size_t>(k)]) co_return;
  const size_t stage = static_cast<size_t>(k);
  platform::Vec3 at = laundryLineCat.localPosition();
  at.x = l::kRackCatX[stage];
  laundryLineCat.SetLocalPosition(at);
  laundryLineCat.SetActive(true);
  if (platform::Animator* a = laundryLineCat.GetAnimator()) a->SetBool("wash", true);
  co_await platform::Wait(1.5f);
  // The rack changes its picture after the washing animation, not before it.
  laundryLine[0].SetSprite(l::kRackSprite[stage]);
  if (platform::Animator* a = laundryLineCat.GetAnimator()) a->SetBool("wash", false);
  laundryLineCat.SetActive(false);
  washingRackBool[stage] = true;
}

// Reached from the clock with "success" and from LosePile with "fail"; any other word counts as a
// loss. The first call clears launderetteGameStartBool, so a later one for the same round does
// nothing.
void MiniGameManager::LaunderetteGameRoundEnd(const std::string& division) {
  if (!launderetteGameStartBool) return;  // one end per round
  const std::string& language = Language();
  mainResourceSet.SetActive(true);
  inGameResourceSet.SetActive(false);
  for (const platform::GameObject& f : launderResultStar) f.SetActive(false);
  // The stage is the round just played.
  launderetteResultStageTxt.SetText(std::to_string(selectRound + 1) + l::Word(l::kRoundWord, language));
  // Kept for LaunderetteGameReward, which pays out just when this is true.
  resultWon_ = division == "success";
  if (resultWon_) {
    // The lines are those on the slider, and the coins shown are the lines times kCoinsPerLine,
    // the same sum that LaunderetteGameReward adds to the money.
    const int lines = static_cast<int>(launderetteLineSlider.GetSlider()->value());
    launderetteResultTitleTxt.SetText(l::Word(l::kSuccessTitle, language));
    launderResultLinesCaption.SetText(l::Word(l::kLinesLabel, language));
    launderetteResultCleanTxt.SetText(std::to_string(lines) + l::Word(lines == 1 ? l::kPiece : l::kPieces, language));
    launderDescCntTxt.SetText(std::to_string(lines));
    totalDescTxt.SetText(platform::FormatN0(static_cast<int64_t>(lines) * l::kCoinsPerLine));
    resultBtn[0].SetActive(true);
    resultBtn[1].SetActive(false);
    for (const platform::GameObject& f : launderResultStar) f.SetActive(true);
    const int stars = l::StarsFor(launderetteDieCnt);
    for (int s = 0; s < 3; ++s) resultGameStar[static_cast<size_t>(s)].SetActive(s < stars);
  } else {
    launderetteResultTitleTxt.SetText(l::Word(l::kFailTitle, language));
    // The bar may show lines hung; a lost round pays for none, and the caption says so over its 0.
    launderResultLinesCaption.SetText(l::Word(l::kLinesLostLabel, language));
    launderetteResultCleanTxt.SetText("0" + l::Word(l::kPieces, language));
    launderDescCntTxt.SetText("0");
    totalDescTxt.SetText("0");
    resultBtn[0].SetActive(false);
    resultBtn[1].SetActive(true);
    for (const platform::GameObject& s : resultGameStar) s.SetActive(false);
  }
  miniGameBlack.SetInteractable(false);
  // Clearing the flag ends the clock's loop and makes growth, taps and hangs return at once. The
  // routines stopped below do not look at it when they resume, so they have to be stopped by name.
  launderetteGameStartBool = false;
  launderetteGameSet[2].SetActive(true);
  resultFadeBlack.SetActive(true);
  CancelInvoke("LaunderetteGrowth");
  CancelInvoke("BirdMoveStart");
  StopCoroutine("InGameStarBokenCorutine");
  StopCoroutine("dieCorutine_1");
  StopCoroutine("dieCorutine_2");
  StopCoroutine("LaundryTabCorutine");
  // A bird still on its way would ruin a pile of a round already scored.
  EndBirdFlight();
}

// Goes back to the map without booking: with resultWon_ cleared, a later LaunderetteGameReward
// does nothing.
void MiniGameManager::MiniGameResultUiExit() {
  resultWon_ = false;
  miniGameBlack.SetInteractable(true);
  launderResultFadeBlack.SetActive(false);
  resultFadeBlack.SetActive(false);
  for (size_t p = 0; p < launderetteGameSet.size(); ++p) launderetteGameSet[p].SetActive(p == 3);
}

void MiniGameManager::LaunderetteGameReward() {
  if (!resultWon_) return;  // a won result is booked once
  // Cleared before anything is added, so a second press cannot pay the coins twice.
  resultWon_ = false;
  services().sound->PostEvent("Click");
  const int r = std::clamp(selectRound, 0, l::kRounds - 1);
  const size_t ri = static_cast<size_t>(r);
  int& best = rewardLaunderStars[ri];
  const int stars = l::StarsFor(launderetteDieCnt);
  // A replay can raise a round's stars but not lower them.
  if (best < stars) best = stars;
  // Tests the stars of this run, not the best: the box needs all three now and a round whose box
  // is not yet marked as taken.
  const bool box = stars == 3 && !rewardBoxBool[ri];
  // The total is summed afresh from the best results, so replays are not counted twice: going from
  // 2 stars to 3 in a round adds 1.
  launderStar = 0;
  for (int s : rewardLaunderStars) launderStar += s;
  launderetteGameRound = l::OpenRoundsAfterWin(launderetteGameRound, r);
  roundSetFadeBlack.SetActive(false);
  const int lines = static_cast<int>(launderetteLineSlider.GetSlider()->value());
  launderetteGameMoney += lines * l::kCoinsPerLine;
  miniGameBlack.SetInteractable(true);
  // A boxTier_ of zero or more means a box is already being handed out, and its round and tier
  // must not be overwritten.
  if (box && boxTier_ < 0) {
    boxRound_ = r;
    boxTier_ = l::kRoundTable[ri].boxTier;
    StartCoroutine("MagicShowCorutine", boxTier_);
  }
  // Reopens the window last, so the map is drawn with the new stars, rounds and money.
  GameUiCall("launderetteGame");
}

// Only shows the box window and its backdrop; no prize is given here.
void MiniGameManager::LaunderetteGameBoxReward() {
  launderBoxRewardSet.SetActive(true);
  launderBoxRewardFadeBlack.SetActive(true);
}

void MiniGameManager::MiniGameRewardBoxUiExit() {
  launderBoxRewardSet.SetActive(false);
  launderBoxRewardFadeBlack.SetActive(false);
}

}  // namespace game
