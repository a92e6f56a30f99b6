/*
 * Runs the mini-game hub, opens and closes the game windows and refills the laundry hearts over
 * time. The saved unlock flags decide which button a slot shows, and a poll tints the remaining
 * locks once a second. A tap on a lock gives a reason or opens a dialog; its confirmation charges
 * the price and raises the flag, after which the slot's open button leads to the game. The heart
 * timer shares its seconds and the heart count between a coroutine, which counts down during play,
 * and a catch-up, which subtracts time spent away.
 */
#include "minigames/MiniGameManager.h"

#include "frame/GameManager.h"
#include "minigames/DdongVoidManager.h"
#include "minigames/FishGameManager.h"
#include "minigames/MoleGameManager.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "scene/GameServices.h"
#include "scene/SceneContext.h"

namespace game {

namespace t = arcade_tables;

namespace {
constexpr platform::Color kLockReady{0.20f, 0.50f, 0.20f, 0.55f};
constexpr platform::Color kLockWaiting{0.15f, 0.15f, 0.15f, 0.60f};
}  // namespace

MiniGameManager::MiniGameManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

const std::string& MiniGameManager::Language() const { return services().localization->CurrentLanguage(); }

void MiniGameManager::Start() {
  if (miniGameLockOpenBool.empty()) miniGameLockOpenBool.assign(t::kSlots, false);
  // An older list shorter than the hub is filled up locked, never cut.
  while (miniGameLockOpenBool.size() < static_cast<size_t>(t::kSlots)) miniGameLockOpenBool.push_back(false);
  // Needs the full list built above; the lock poll and the heart catch-up follow once the slots
  // are right.
  ShowOpenSlots();
  lockCheckCorutine = StartCoroutine(MIniGameLockCheckCorutine());
  LandHeartPlusTimeCheckStart(scene().gameManager->timeAfterLastPlay());
}

// The same catch-up as in Start, so time away counts alike after a pause and after a restart.
void MiniGameManager::OnResumeCatchUp(int32_t secondsAway) { LandHeartPlusTimeCheckStart(secondsAway); }

// A new day gives the laundry its two hearts back.
void MiniGameManager::OnNewDay() { HeartPlus24UiInit(); }

void MiniGameManager::HeartPlus24UiInit() {
  // The two values mirror HeartPlus, which also fills the hearts but sets launderHeart24 to 1.
  launderHeart = 2;
  launderHeart24 = 0;
}

void MiniGameManager::ShowOpenSlots() {
  for (size_t i = 0; i < t::kSlots; ++i) {
    // A slot without a flag counts as locked, and exactly one of its two buttons is shown.
    const bool open = i < miniGameLockOpenBool.size() && miniGameLockOpenBool[i];
    miniGameOpenBtn[i].SetActive(open);
    miniGameLockBtn[i].SetActive(!open);
  }
}

// Whether a locked slot's price and popularity are met; a slot whose game is not built never is.
static bool LockReady(size_t slot, int32_t popularity, int64_t money) {
  const t::Slot& s = t::kSlotTable[slot];
  // Both limits are inclusive: a purse of exactly the price is ready. MiniGameLockTap refuses on
  // the strict opposite, so the tint and the tap agree.
  return s.built && popularity >= s.popularity && money >= s.price;
}

void MiniGameManager::LockCheck() {
  // The purse and the popularity are read once a check: tinting the locks changes neither.
  const GameManager& gm = *scene().gameManager;
  const int32_t popularity = gm.Popularity();
  const int64_t money = gm.Money();
  for (size_t i = 0; i < t::kSlots; ++i) {
    if (i < miniGameLockOpenBool.size() && miniGameLockOpenBool[i]) continue;
    // The lock stays tappable so that a tap can say what is missing; its look shows whether it is ready.
    miniGameLockBtn[i].SetColor(LockReady(i, popularity, money) ? kLockReady : kLockWaiting);
  }
}

platform::Routine MiniGameManager::MIniGameLockCheckCorutine() {
  while (true) {
    // Checked before the first wait, so the locks have their tint at once and later follow money
    // or popularity within about a second.
    LockCheck();
    co_await platform::Wait(1);
  }
}

void MiniGameManager::MiniGameLockTap(int index) {
  if (index < 0 || index >= t::kSlots) return;
  services().sound->PostEvent("Click");
  const t::Slot& slot = t::kSlotTable[static_cast<size_t>(index)];
  const GameManager& gm = *scene().gameManager;
  const std::string& language = Language();
  // Hidden first, so an earlier reason doesn't linger when this tap opens the dialog. The tests
  // below run from unbuilt to popularity to money, and only the first that fails is named.
  hubReasonTxt.SetActive(false);
  if (!slot.built) {
    hubReasonTxt.SetText(t::Word(t::kComingSoon, language));
  } else if (gm.Popularity() < slot.popularity) {
    // Shows what the player has against what is needed: 40 with 100 required reads as (40 / 100).
    hubReasonTxt.SetText(t::Word(t::kNeedPopularity, language) + " (" + platform::FormatN0(gm.Popularity()) + " / " +
                         platform::FormatN0(slot.popularity) + ")");
  } else if (gm.Money() < slot.price) {
    hubReasonTxt.SetText(t::Word(t::kNeedMoney, language) + " (" + platform::FormatN0(slot.price) + ")");
  } else {
    MiniGameOpenUICall(index);
    return;
  }
  hubReasonTxt.SetActive(true);
}

void MiniGameManager::MiniGameOpenUICall(int index) {
  miniGameOpenUISet.SetActive(true);
  miniGameOpenUIFadeBlack.SetActive(true);
  // A refusal from the last time the dialog was open must not greet the player now.
  miniGameOpenUIReasonTxt.SetActive(false);
  // Kept for MiniGameLockOpen, which takes no index of its own and checks the range again.
  selectMIniGameLock = index;
  if (index < 0 || index >= t::kSlots) return;
  const t::Slot& slot = t::kSlotTable[static_cast<size_t>(index)];
  // The question, then what the unlock costs.
  miniGameOpenUITitleTxt.SetText(t::Word(slot.title, Language()) + "\n" + t::Word(t::kPriceWord, Language()) +
                                 platform::FormatN0(slot.price) + t::Word(t::kFishWord, Language()));
  miniGameOpenBtnTxt.SetText(t::Word(slot.button, Language()));
}

void MiniGameManager::MiniGameOpenUIExit() {
  miniGameOpenUISet.SetActive(false);
  miniGameOpenUIFadeBlack.SetActive(false);
}

void MiniGameManager::MiniGameLockOpen() {
  const int index = selectMIniGameLock;
  if (index < 0 || index >= t::kSlots) return;
  const size_t i = static_cast<size_t>(index);
  if (miniGameLockOpenBool.size() <= i) miniGameLockOpenBool.resize(t::kSlots, false);
  // A slot that is already open skips the payment, so confirming twice charges once.
  if (!miniGameLockOpenBool[i]) {
    // The balance may have fallen since the lock lit up: the price is charged only when it is there.
    if (!scene().gameManager->SpendMoney(t::kSlotTable[i].price)) {
      // The dialog stays open on a refusal, with the flag and the buttons unchanged.
      miniGameOpenUIReasonTxt.SetText(t::Word(t::kNeedMoney, Language()));
      miniGameOpenUIReasonTxt.SetActive(true);
      return;
    }
    // Raised only after the payment went through.
    miniGameLockOpenBool[i] = true;
  }
  // The buttons are swapped here because the poll only tints locks and never hides them.
  miniGameOpenBtn[i].SetActive(true);
  miniGameLockBtn[i].SetActive(false);
  services().sound->PostEvent("Click");
  MiniGameOpenUIExit();
  // The newly opened game shows its hearts at once.
  if (index == t::kMole) scene().moleGameManager->WriteHearts();
  if (index == t::kFishing) scene().fishGameManager->WriteHearts();
  if (index == t::kDdong) scene().ddongVoidManager->WriteHearts();
}

void MiniGameManager::MiniGameOpenTap(int index) {
  hubReasonTxt.SetActive(false);
  switch (index) {
    case t::kLaundry: GameUiCall("launderetteGame"); break;
    case t::kMole: scene().moleGameManager->ModeGameUICall(); break;
    case t::kDdong: DdongGameUiCall(); break;
    case t::kFishing: scene().fishGameManager->FishGameUICall(); break;
    default: break;
  }
}

void MiniGameManager::GameUiCall(const std::string& gameNm) {
  miniGameBlack.SetActive(true);
  miniGameBlack.SetInteractable(true);
  // Shades left over from an earlier visit would cover the map.
  roundSetFadeBlack.SetActive(false);
  resultFadeBlack.SetActive(false);
  // The backdrop comes up for any name, but only the laundry has a window to open here.
  if (gameNm != "launderetteGame") return;
  laundryGameBool = true;
  launderetteGame.SetActive(true);
  WriteLaunderHearts();
  OpenLaundryWindow();
}

void MiniGameManager::GameUiExit() {
  for (const platform::GameObject& o : resourceSet) o.SetActive(true);
  laundryGameBool = false;
  launderetteGame.SetActive(false);
  // Stopped by name, so it doesn't carry on for a window that is closed.
  StopCoroutine("LaunderUiInit");
}

void MiniGameManager::DdongGameUiCall() {
  DdongVoidManager& ddong = *scene().ddongVoidManager;
  // Must be paired with DdongGameUiExit, which turns them on again; otherwise they stay off after
  // the game.
  for (const platform::GameObject& o : ddong.bookCafeBoxCollider) o.SetActive(false);
  ddong.ddongGameBool = true;
  ddongGameHeartTxt.SetText(t::HeartLabel(ddong.ddongGameHeart));
  ddong.GameUiInIt();
  ddongGameSet.SetActive(true);
  miniGameBlack.SetActive(true);
}

void MiniGameManager::DdongGameUiExit() {
  DdongVoidManager& ddong = *scene().ddongVoidManager;
  for (const platform::GameObject& o : ddong.bookCafeBoxCollider) o.SetActive(true);
  ddong.ddongGameBool = false;
  ddong.mainResourceSet.SetActive(true);
  ddong.gameResourceSet.SetActive(false);
  ddongGameSet.SetActive(false);
  miniGameBlack.SetActive(false);
}

void MiniGameManager::MiniGameUiExit() {
  // Both windows are closed without asking which is open: each exit only sets the closed state, so
  // repeating it on a closed window does no harm.
  GameUiExit();
  DdongGameUiExit();
  miniGameBlack.SetActive(false);
}

void MiniGameManager::LaunderetteGameHeartPlusUiCall() {
  launderHeartPlusSet.SetActive(true);
  launderHeartPlusFadeBlack.SetActive(true);
}

void MiniGameManager::LaunderetteGameHeartPlusUiExit() {
  launderHeartPlusSet.SetActive(false);
  launderHeartPlusFadeBlack.SetActive(false);
}

void MiniGameManager::HeartPlus(const std::string& gameNm) {
  if (gameNm != "launderette") return;
  // Fills up to two rather than adding, so the count can't pass its top.
  launderHeart = 2;
  // The round buttons are made tappable here, so the player can go on without reopening the
  // window.
  for (const platform::GameObject& b : launderRountBtn) b.SetInteractable(true);
  launderHeart24 = 1;
  LaunderetteGameHeartPlusUiExit();
  WriteLaunderHearts();
}

void MiniGameManager::WriteLaunderHearts() { launderHeartTxt.SetText(t::HeartLabel(launderHeart)); }

void MiniGameManager::StartLandTimer() {
  // A second countdown would subtract the frame time twice and run the timer at double speed.
  if (landHeartPlusTimeCheckCorutine.Running()) return;
  landHeartPlusTimeCheckCorutine = StartCoroutine(LandHeartPlusTimeCheckCorutine());
}

platform::Routine MiniGameManager::LandHeartPlusTimeCheckCorutine() {
  while (true) {
    if (landHeartPlusTime > 0) {
      landHeartPlusTime -= GetScheduler()->Clock().deltaTime;
      heartTimeCheckTxt.SetText(t::CountdownLabel(landHeartPlusTime, Language()));
    } else if (launderHeart <= 0) {
      launderHeart = 1;
      // The second heart costs another full period, so from zero hearts the loop runs through two
      // countdowns before it ends.
      landHeartPlusTime = t::kHeartSeconds;
      WriteLaunderHearts();
      heartTimeCheckTxt.SetActive(true);
    } else if (launderHeart == 1) {
      landHeartPlusTime = 0;
      // With both hearts back there is nothing left to wait for, so the label goes and the
      // coroutine ends.
      launderHeart = 2;
      WriteLaunderHearts();
      heartTimeCheckTxt.SetActive(false);
      co_return;
    }
    co_await platform::Wait(0);
  }
}

void MiniGameManager::LandHeartPlusTimeCheck() {
  // A countdown under way is kept, so spending another heart doesn't throw away the time already
  // waited.
  if (landHeartPlusTime > 0) return;
  landHeartPlusTime = t::kHeartSeconds;
  heartTimeCheckTxt.SetActive(true);
  StartLandTimer();
}

void MiniGameManager::LandHeartPlusTimeCheckStart(int32_t secondsAway) {
  // No countdown was pending, so the time away earns nothing.
  if (landHeartPlusTime <= 0) return;
  // A negative time away, as after the clock was set back, counts as zero and can't lengthen the
  // wait.
  const float left = landHeartPlusTime - static_cast<float>(secondsAway < 0 ? 0 : secondsAway);
  if (left > 0) {
    if (launderHeart >= 2) return;
    landHeartPlusTime = left;
    heartTimeCheckTxt.SetActive(true);
    StartLandTimer();
  } else if (left > -t::kHeartSeconds && launderHeart <= 0) {
    // The time away finished the first period but not a second, and the surplus goes towards the
    // next heart. With 100 seconds left and 130 away, left is -30, so one heart is given and
    // kHeartSeconds - 30 remain.
    launderHeart = 1;
    landHeartPlusTime = left + t::kHeartSeconds;
    heartTimeCheckTxt.SetActive(true);
    StartLandTimer();
  } else if (launderHeart <= 1) {
    // Reached with one heart once its period is over, or with none once two periods have passed;
    // either way both hearts are back and no timer is needed.
    launderHeart = 2;
    landHeartPlusTime = 0;
  }
  WriteLaunderHearts();
}

}  // namespace game
