// The window cat: once the fourth window tier shows, a stray cat runs past the window every 1,200 s
// of play. An alarm announces it, it can be tapped for 1.5 s, and a caught cat drops one of seven rewards.
#include "cafe/BookCafeManager.h"
#include "cafe/furniture_tables.h"
#include "frame/GameManager.h"
#include "items/BagManager.h"
#include "missions/MissionManager.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "shop/DayCheckManager.h"

namespace game {

namespace {

// Sets one bool of the object's animator and does nothing when it has none, so callers need no
// check of their own.
void SetFlag(platform::GameObject o, const char* name, bool on) {
  if (platform::Animator* animator = o.GetAnimator()) animator->SetBool(name, on);
}

}  // namespace

// Routines are started and stopped by name, so each string here must match the one used there,
// spelling included.
void BookCafeManager::RegisterWindowCatRoutines() {
  RegisterRoutine("AlarmAlertCorutine", [this](const platform::RoutineArg&) { return AlarmAlertCorutine(); });
  RegisterRoutine("HanOkWindowCatMoveCorutine", [this](const platform::RoutineArg&) { return HanOkWindowCatMoveCorutine(); });
  RegisterRoutine("CatchCatCorutine", [this](const platform::RoutineArg&) { return CatchCatCorutine(); });
  RegisterRoutine("CatChCatRewardGetCorutine", [this](const platform::RoutineArg&) { return CatChCatRewardGetCorutine(); });
}

// Makes one pass per Wait(0). Time counts only while the fourth window tier is active, and a
// hidden window keeps the count reached so far. The count stays above the interval until the cat
// is missed or caught, so the flags in the second branch are what stop a new alarm on each pass.
platform::Routine BookCafeManager::HanOkWindowCatCheckCorutine() {
  const platform::Scheduler& clock = services().engine->scheduler;
  while (true) {
    const bool windowShown = windows[3].activeSelf();
    if (catchCatTime <= catchCatInterval && windowShown) {
      catchCatTime += clock.DeltaTime();
    } else if (windowShown && !catchCatAlarmBool && !firstCatVisitBool && !catchCatAnimationBool && !GreetingHeldOff()) {
      // Only one alarm at a time; it waits while a greeting, a tutorial or a scene is on.
      catchCatAlarmBool = true;
      StartCoroutine("AlarmAlertCorutine");
    }
    co_await platform::Wait(0);
  }
}

// Shows the banner for seven seconds and sends the cat off after the first two. Counted from the
// start, the banner is in place at 2 s, leaves at 5 s and is gone at 7 s, when the flag drops. A
// missed cat is busy until 9.8 s, so catchCatAnimationBool holds the next alarm back in between.
platform::Routine BookCafeManager::AlarmAlertCorutine() {
  platform::Tweens& tweens = *services().tweens;
  PlaySound("Warning");
  SetFlag(sairenAnimator, "isSiren", true);
  catchCatAlarmSet.SetActive(true);
  const platform::GameObject banner = catchCatAlarmSet;
  tweens.DOLocalMoveX(banner, 0, 2.0f).OnComplete([&tweens, banner] { tweens.DOLocalMoveX(banner, 1180, 2.0f).SetDelay(3.0f); });
  co_await platform::Wait(2.0f);
  if (!catchCatAnimationBool) StartCoroutine("HanOkWindowCatMoveCorutine");
  // Covers the 3 s delay and the 2 s slide out, so the banner is hidden only once it has left.
  co_await platform::Wait(5.0f);
  catchCatAlarmSet.SetActive(false);
  SetFlag(sairenAnimator, "isSiren", false);
  catchCatAlarmBool = false;
}

// Plays one run to its missed ending. CatchCatClick can stop it partway, so the count and flag its
// tail resets must be reset by CatchCatCorutine as well.
platform::Routine BookCafeManager::HanOkWindowCatMoveCorutine() {
  platform::Tweens& tweens = *services().tweens;
  catchCatAnimationBool = true;
  catchCatAnimator.SetInteractable(false);
  SetFlag(catchCatAnimator, "isRun", true);
  catchCatPoint.SetActive(true);
  co_await platform::Wait(4.0f);
  // The catch window.
  catchCatAnimator.SetInteractable(true);
  catchCatTxt.SetActive(true);
  co_await platform::Wait(1.5f);
  catchCatAnimator.SetInteractable(false);
  catchCatPoint.SetActive(false);
  catchCatTxt.SetActive(false);
  tweens.Kill(catchCatAnimator, false);
  tweens.DOFade(catchCatAnimator, 0, 2.0f);
  // Outlasts the 2 s fade, so the colour is restored only after the cat has vanished.
  co_await platform::Wait(2.3f);
  // Missed: the count starts again.
  SetFlag(catchCatAnimator, "isRun", false);
  catchCatTime = 0;
  catchCatAnimationBool = false;
  catchCatAnimator.SetColor({1, 1, 1, 1});
  co_await platform::Wait(0.1f);
}

// The run is stopped first, or its missed ending would play on over the catch.
void BookCafeManager::CatchCatClick() {
  StopCoroutine("HanOkWindowCatMoveCorutine");
  StartCoroutine("CatchCatCorutine");
}

platform::Routine BookCafeManager::CatchCatCorutine() {
  StartCoroutine("BuyEffectCorutine", furniture_tables::kWindowCatEffect);
  SetFlag(catchCatAnimator, "isRun", false);
  catchCatImg.SetActive(true);
  services().tweens->DOShakePosition(catchCatImg, 1.0f, catchCatPosition.x, 10, 90, true);
  // The stopped run never reaches its own reset. Left set, catchCatAnimationBool would block every
  // later alarm.
  catchCatTime = 0;
  catchCatAnimationBool = false;
  catchCatAnimator.SetInteractable(false);
  catchCatPoint.SetActive(false);
  catchCatTxt.SetActive(false);
  co_await platform::Wait(1.0f);
  catchCatImg.SetActive(false);
  CatChCatRewardInit();
}

// Draws and shows the reward but grants nothing yet: kind and figure wait in members for
// CatChCatRewardGet. The sprite list must follow the order of the switch that pays the kinds.
void BookCafeManager::CatChCatRewardInit() {
  catchCatRewardKind = RandomRange(0, 7);
  const std::string& sprite = catchCatRewardSprite[static_cast<size_t>(catchCatRewardKind)];
  platform::World& world = services().engine->objects;
  catchCatRewardFigure = world.Clone(catchCatReward, catchCatRewardParent);
  catchCatRewardFigure.SetLocalScale(1.0f);
  catchCatRewardFigure.SetLocalPosition({-67, 1310, 0});
  catchCatRewardFigure.SetActive(true);
  catchCatRewardFigure.SetSprite(sprite);
  catchCatDescRewardImg.SetSprite(sprite);
  catchCatDescRewardTxt.SetText(catchCatRewardKind == 0 ? "x10,000" : "x1");
  services().tweens->DOLocalJump(catchCatRewardFigure, {80, 1250, 0}, 150, 1, 0.8f);
  catchCatRewardUISet.SetActive(true);
  catchCatRewardUISetFadeBlack.SetActive(true);
}

void BookCafeManager::CatChCatRewardGet() {
  catchCatRewardUISet.SetActive(false);
  catchCatRewardUISetFadeBlack.SetActive(false);
  StartCoroutine("CatChCatRewardGetCorutine");
}

// Pays first and then flies the figure to its counter, so the gain doesn't wait for the animation.
platform::Routine BookCafeManager::CatChCatRewardGetCorutine() {
  GameManager& game = *scene().gameManager;
  BagManager& bag = *scene().bagManager;
  platform::GameObject target = scene().dayCheckManager->itemResourcePosition;
  switch (catchCatRewardKind) {
    case 0:
      target = game.moneyTxt;
      game.EarnMoney(10000);
      break;
    case 1:
      target = scene().missionManager->cashResourcePosition;
      game.EarnCashMoney(1);
      break;
    case 2: ++bag.sandWatch10Min; break;
    case 3: ++bag.vitaNang; break;
    case 4: ++bag.groupRoomTicketResale; break;
    case 5: ++bag.cookBooster10Cnt; break;
    default: ++bag.catNip; break;
  }
  if (catchCatRewardKind >= 2) scene().bagManager->bagPlusExImg.SetActive(true);
  catchCatRewardPosition = target.position();
  // A local handle, so a new reward replacing the member during the wait isn't the one destroyed.
  const platform::GameObject figure = catchCatRewardFigure;
  services().tweens->DOMove(figure, catchCatRewardPosition, 1.0f);
  co_await platform::Wait(1.0f);
  PlaySound("MoneyGet");
  services().engine->objects.Destroy(figure);
}

}  // namespace game
