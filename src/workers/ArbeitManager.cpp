/*
 * Runs the hired worker cats: each paces between points, does its work when there is some, and
 * goes to sleep once its allowance is used up. For the serving, accounting and dish-washing cats
 * the allowance is a count of turns, for the cook it is a time that runs down. Walking, checking
 * and working are separate routines that stop and start one another, mostly by registered name,
 * and the Invoke... methods are the common way back to pacing. Start repairs the loaded lists,
 * then puts every hired cat back to pacing or sleeping according to what is left of its allowance.
 */
#include "workers/ArbeitManager.h"

#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "platform/kv_store.h"
#include "platform/list_at.h"
#include "platform/path_agent.h"
#include "stories/CatStoryManager.h"
#include "workers/arbeit_tables.h"
#include "scene/progress.h"

namespace game {

using platform::At;

namespace {

// These values index the figures, the sleep bubbles, the vitamin flags and the routine name tables
// alike, so their order must not change on its own.
enum Worker { kServing = 0, kAccounting = 1, kCook = 2, kDishes = 3 };

using arbeit_tables::kFirstSleep;
using arbeit_tables::kSleepMove;

// The serving and accounting cats sleep at different entries of one shared point list. The two
// kitchen cats have a list each, so a single index does for both.
constexpr int kServingSleepPoint = 6;
constexpr int kAccountingSleepPoint = 8;
constexpr int kKitchenSleepPoint = 3;
constexpr int kSinkPoint = 2;

// Seconds between the dish washer's steps at the highest washing tier owned.
float RatteWashSpeed(const std::vector<bool>& tiers) {
  // Tested from the highest tier down, so owning several gives the fastest pace. The size checks
  // let a short list count as not owned, and the entry at index 0 alone still gives 7 seconds.
  if (tiers.size() > 2 && tiers[2]) return 5.0f;
  if (tiers.size() > 1 && tiers[1]) return 6.0f;
  return 7.0f;
}

}  // namespace

// Registers the routines that are started, stopped or repeated by name. The strings must match
// those used in the calls below letter for letter, since the compiler can't check them.
ArbeitManager::ArbeitManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  RegisterRoutine("BookCafeArbeitHoduWorkTotalCorutine",
                  [this](const platform::RoutineArg&) { return BookCafeArbeitHoduWorkTotalCorutine(); });
  RegisterRoutine("BookCafeArbeitHoduWorkCorutine",
                  [this](const platform::RoutineArg&) { return BookCafeArbeitHoduWorkCorutine(); });
  RegisterRoutine("BookCafeArbeitStrCatMoveCorutine",
                  [this](const platform::RoutineArg&) { return BookCafeArbeitStrCatMoveCorutine(); });
  RegisterRoutine("BookCafeArbeitStrawWorkTotalCorutine",
                  [this](const platform::RoutineArg&) { return BookCafeArbeitStrawWorkTotalCorutine(); });
  RegisterRoutine("BookCafeArbeitStrawWorkCorutine",
                  [this](const platform::RoutineArg&) { return BookCafeArbeitStrawWorkCorutine(); });
  RegisterRoutine("KitchenArbeitRatteCatMoveCorutine",
                  [this](const platform::RoutineArg&) { return KitchenArbeitRatteCatMoveCorutine(); });
  RegisterRoutine("KitchenArbeitRatteCatMoveWorkCorutine",
                  [this](const platform::RoutineArg&) { return KitchenArbeitRatteCatMoveWorkCorutine(); });
  // One pair of sleep routines per worker; `i` is captured by value because the lambdas are called
  // long after the loop has ended.
  for (int i = 0; i < 4; ++i) {
    RegisterRoutine(kSleepMove[i], [this, i](const platform::RoutineArg&) { return SleepMoveCorutine(i); });
    RegisterRoutine(kFirstSleep[i], [this, i](const platform::RoutineArg&) { return FirstSleepCorutine(i); });
  }
  // The cook's steps are plain methods fired by InvokeRepeating, not coroutines, hence the other
  // kind of registration.
  RegisterMethod("KitchenArbeitToriCatMove", [this] { KitchenArbeitToriCatMove(); });
  RegisterMethod("KitchenArbeitToriCatMoveWork", [this] { KitchenArbeitToriCatMoveWork(); });
  RegisterWindowRoutines();
}

// The tutorial position lives in the key store rather than in a field, so it outlasts a restart; 0
// is the answer when nothing is stored yet.
int ArbeitManager::ArrbeitCatTalkIndex() const { return services().store->GetInt("ArrbeitCatTalkIndex", 0); }

void ArbeitManager::SetArrbeitCatTalkIndex(int value) {
  services().store->SetInt("ArrbeitCatTalkIndex", value);
}

void ArbeitManager::Awake() {
  // Without a screen size service `width` keeps its value, and Start then chooses the walking
  // speed from that.
  if (services().screenSize) width = services().screenSize().first;
}

// The order matters: lists are padded before anything indexes them, the waits and the serving
// cat's walk exist before ArbietCatMoveSleep starts routines that use them, and the tutorial check
// comes last because ArbietCatMoveSleep clears arbeitCatTutoBool for a hired serving cat.
void ArbeitManager::Start() {
  PadLoadedLists();
  bookCafeArbeitCatBookSpeedWait = bookCafeArbeitCatBookSpeed;
  bookCafeArbeitCatMoneySpeedWait = bookCafeArbeitCatMoneySpeed;
  ratteCatMoveWait = kitchenArbeitCatRatteWorkSpeed;
  // Figures walk a little faster on the widest phones.
  for (platform::GameObject figure : bookCafeArbeitCat)
    if (platform::PathAgent* agent = figure.Get<platform::PathAgent>()) agent->speed = width == 1440 ? 240.0f : 190.0f;
  // Only empty lists are filled, so loaded vitamin times and flags survive.
  if (vitaNangTime.empty()) vitaNangTime.assign(4, 0.0f);
  if (vitaNangUseBool.empty()) vitaNangUseBool.assign(4, false);
  // The cook's clock runs for the whole session, not only while the cook paces.
  toriWorkTimeCorutine = StartCoroutine(ToriWorkTimeCorutine());
  // The walk is only created here; InvokeBookCafeArbeitCatMove starts it. The handle is kept
  // because this walk is stopped by handle, not by name.
  bookCafeArbeitHoduCatMoveCorutine = CreateRoutine(BookCafeArbeitHoduCatMoveCorutine());
  ArbeitCatGenerate();
  ArbietCatMoveSleep();
  ArbietCatVitaNangUseCheckStart();
  // A tutorial left half-way speaks its line again, so the greetings and stories it holds back go on.
  if (arbeitCatTutoBool && !Hired(kServing)) {
    ArbeitCatQuestGenerate();
    // The windows of the recruit steps are shut by the restart: the lesson goes back to the recruit
    // button's line, with the menu and the entries locked again as its first lines left them.
    const int at = ArrbeitCatTalkIndex();
    // `at` keeps the old position for the next line: a player who left at 4 is stored at 2 and
    // still gets the lock meant for 2 and later.
    if (at == 3 || at == 4) SetArrbeitCatTalkIndex(2);
    if (at >= 1 && at <= 4) LockForTheLesson(at >= 2);
    ArbeitCatTalkStart();
  }
}

void ArbeitManager::PadLoadedLists() {
  // A save from an older or damaged file may hold shorter lists than the rules index.
  if (arbeitCatEmployBool.size() < 4) arbeitCatEmployBool.resize(4, false);
  // `skill` holds pointers to its lists, so the padding reaches them although `skill` itself is a
  // local copy.
  for (int k = 0; k < arbeit_tables::kSkills; ++k) {
    Skill skill = SkillOf(k);
    if (skill.tiers->size() < 3) skill.tiers->resize(3, false);
    // Starts at the loaded size, so prices already there stay: a list with one price gets only the
    // second default.
    for (size_t t = skill.prices->size(); t < 2; ++t) skill.prices->push_back(arbeit_tables::kSkillPrices[k][t]);
  }
}

void ArbeitManager::ArbeitCatGenerate() {
  ArbeitCatList = arbeit_tables::Roster();
  ArbeitCatUIInit();
}

void ArbeitManager::ArbeitCatUIInit() {
  // Stops at the shorter of the two lists, so a roster longer than the picture slots does no harm.
  for (size_t i = 0; i < ArbeitCatList.size() && i < arbeitCatImg.size(); ++i) {
    arbeitCatImg[i].SetSprite(ArbeitCatList[i].arbeitCatIcon);
    // Black at full opacity leaves only the portrait's outline visible, in keeping with the hidden
    // name.
    arbeitCatImg[i].SetColor({0, 0, 0, 1});
    arbeitCatNameTxt[i].SetText("- ????? -");
  }
}

// There is no separate flag: a worker counts as hired while its figure is active. The figures must
// therefore be switched on before Start asks, and hiding one for another reason would make the cat
// count as not hired.
bool ArbeitManager::Hired(int worker) const { return At(bookCafeArbeitCat, worker).activeSelf(); }

platform::Animator* ArbeitManager::FigureAnimator(int worker) const {
  return At(bookCafeArbeitCat, worker).GetAnimator();
}

void ArbeitManager::SetFigureBool(int worker, const char* name, bool value) {
  if (platform::Animator* animator = FigureAnimator(worker)) animator->SetBool(name, value);
}

// Only gives the order to walk and returns at once. Nothing reports the arrival, so the routines
// allow for the walk with fixed waits.
void ArbeitManager::SendTo(int worker, platform::GameObject point) {
  platform::GameObject figure = At(bookCafeArbeitCat, worker);
  if (platform::PathAgent* agent = figure.Get<platform::PathAgent>()) {
    agent->target = point;
    agent->SetDestination(point.position());
  }
}

platform::GameObject ArbeitManager::SleepPoint(int worker) const {
  switch (worker) {
    case kServing: return At(bookCafeArebeitMovePoint, kServingSleepPoint);
    case kAccounting: return At(bookCafeArebeitMovePoint, kAccountingSleepPoint);
    case kCook: return At(kitchenArebeitToriMovePoint, kKitchenSleepPoint);
    // Covers the dish washer and also any number outside the enum.
    default: return At(kitchenArebeitRatteMovePoint, kKitchenSleepPoint);
  }
}

// The bubble is switched on before its animator is set and switched off only after the flag is
// cleared, so a bubble being shown or hidden is active at the moment its animator gets the new
// value.
void ArbeitManager::ShowSleepBubble(int worker, bool shown) {
  platform::GameObject bubble = At(arbeitCatSleepAnimator, worker);
  if (shown) bubble.SetActive(true);
  if (platform::Animator* animator = bubble.GetAnimator()) animator->SetBool("isSleepSpeach", shown);
  if (!shown) bubble.SetActive(false);
}

// Reports 1 for the serving cat and 2 for the accounting cat, which the story table counts as
// sub-goals 1 and 2 of quest 53. The kitchen cats don't report their turns.
void ArbeitManager::RaiseTurnStoryCounter(bool one) { scene().Report({Happened::WorkerTurnDone, one ? 1 : 2}); }

// Experience stops at levelExp and isn't carried further: with a limit of 10, a 9 becomes 10 and
// then stays. Grade 2 is the top, so it earns nothing more.
void ArbeitManager::EarnExp(int& exp, int levelExp, int grade) {
  if (exp < levelExp && grade <= 1) ++exp;
}

// A turn costs one from the count unless the worker's vitamin is active. A missing flag counts as
// no vitamin, and the count never drops below 0 here.
void ArbeitManager::SpendWorkCount(int worker, int& count) {
  const size_t w = static_cast<size_t>(worker);
  const bool vitamin = w < vitaNangUseBool.size() && vitaNangUseBool[w];
  if (!vitamin && count > 0) --count;
}

// ---- At start -------------------------------------------------------------------------------------

void ArbeitManager::ArbietCatMoveSleep() {
  // A hired serving cat means the recruiting lesson is over, so both of its flags are cleared
  // before Start tests them.
  if (Hired(kServing)) {
    arbeitCatTutoBool = false;
    servArbeitCatFirstVisitBool = false;
    if (bookCafeArbeitCatWorkCnt >= 1) InvokeBookCafeArbeitCatMove();
    else if (bookCafeArbeitCatWorkCnt == 0) StartCoroutine(kFirstSleep[kServing]);
  }
  if (Hired(kAccounting)) {
    if (bookCafeArbeitCatStrawWorkCnt >= 1) InvokeBookCafeArbeitStrawCatMove();
    else if (bookCafeArbeitCatStrawWorkCnt == 0) StartCoroutine(kFirstSleep[kAccounting]);
  }
  if (Hired(kCook)) {
    // The cook's allowance is a time, which can end slightly below zero, so everything that isn't
    // positive means sleep.
    if (kitchenArbeitCatToriWorkTime > 0) InvokeKitchenCafeArbeitToriCatMove();
    else StartCoroutine(kFirstSleep[kCook]);
  }
  if (Hired(kDishes)) {
    // The pace is the one of the washing tier the player bought, not of the grade alone: a grade-A cat
    // that never bought the A tier keeps the B pace. This run's wait was made before this.
    kitchenArbeitCatRatteWorkSpeed = RatteWashSpeed(kitchenArbeitCatRatteWashSkill);
    if (kitchenArbeitCatRatteWorkCnt >= 1) InvokeKitchenCafeArbeitRatteCatMove();
    else if (kitchenArbeitCatRatteWorkCnt == 0) StartCoroutine(kFirstSleep[kDishes]);
  }
  if (Hired(kServing)) StartNoticeCheck();
}

// ---- Restarters -----------------------------------------------------------------------------------

void ArbeitManager::InvokeBookCafeArbeitCatMove() {
  // Makes the walk if it doesn't exist yet, so the method also works when called before Start has
  // created it.
  if (!bookCafeArbeitHoduCatMoveCorutine.Valid())
    bookCafeArbeitHoduCatMoveCorutine = CreateRoutine(BookCafeArbeitHoduCatMoveCorutine());
  // Stopping first keeps a second walk from moving the same figure when one is already running.
  StopCoroutine(bookCafeArbeitHoduCatMoveCorutine);
  StartCoroutine(bookCafeArbeitHoduCatMoveCorutine);
  // Every check still running ends first, so exactly one runs afterwards.
  StopCoroutine("BookCafeArbeitHoduWorkTotalCorutine");
  bookCafeArbeitHoduWorkTotalCorutine = StartCoroutine("BookCafeArbeitHoduWorkTotalCorutine");
}

void ArbeitManager::InvokeBookCafeArbeitStrawCatMove() {
  StopCoroutine("BookCafeArbeitStrCatMoveCorutine");
  StartCoroutine("BookCafeArbeitStrCatMoveCorutine");
  StopCoroutine("BookCafeArbeitStrawWorkTotalCorutine");
  StartCoroutine("BookCafeArbeitStrawWorkTotalCorutine");
}

// Both calls are cancelled first, as repeated starts would otherwise stack up and make the cat
// step several times per interval. The step and the check share one interval and both begin
// without delay.
void ArbeitManager::InvokeKitchenCafeArbeitToriCatMove() {
  CancelInvoke("KitchenArbeitToriCatMove");
  CancelInvoke("KitchenArbeitToriCatMoveWork");
  InvokeRepeating("KitchenArbeitToriCatMove", 0, toriCatMoveInterval);
  InvokeRepeating("KitchenArbeitToriCatMoveWork", 0, toriCatMoveInterval);
}

void ArbeitManager::InvokeKitchenCafeArbeitRatteCatMove() {
  StopCoroutine("KitchenArbeitRatteCatMoveCorutine");
  StartCoroutine("KitchenArbeitRatteCatMoveCorutine");
}

// ---- Serving cat ----------------------------------------------------------------------------------

platform::Routine ArbeitManager::BookCafeArbeitHoduCatMoveCorutine() {
  while (true) {
    // The position counts 0, 1, 2 and wraps, so the cat goes back and forth between points 0 and
    // 1. It is a member, so a walk begun again after a turn goes on with the next point.
    if (hoduMovePosition == 2) hoduMovePosition = 0;
    SetFigureBool(kServing, "isWork", false);
    SetFigureBool(kServing, "isMove", true);
    SendTo(kServing, At(bookCafeArebeitMovePoint, hoduMovePosition));
    ++hoduMovePosition;
    co_await platform::Wait(bookCafeArbeitHoduCatMoveWait);
  }
}

// Looks for waiting wishes at intervals and decides between a work turn, more pacing and sleep.
// The wait comes first, so a freshly started check lets the cat pace for a while before it acts.
platform::Routine ArbeitManager::BookCafeArbeitHoduWorkTotalCorutine() {
  BookCafeManager& cafe = *scene().bookCafeManager;
  while (true) {
    co_await platform::Wait(bookCafeArbeitCatBookSpeedWait);
    // With no turns left everything else of this cat is stopped before it is sent to bed; a walk
    // still running would give it a new destination.
    if (bookCafeArbeitCatWorkCnt < 1) {
      StopCoroutine("BookCafeArbeitHoduWorkCorutine");
      StopCoroutine(bookCafeArbeitHoduCatMoveCorutine);
      SendTo(kServing, At(bookCafeArebeitMovePoint, kServingSleepPoint));
      StopCoroutine(kSleepMove[kServing]);
      StartCoroutine(kSleepMove[kServing]);
      StopCoroutine("BookCafeArbeitHoduWorkTotalCorutine");
      co_return;
    }
    // One open book or dish wish at any of the six seats is enough, as a single turn serves them
    // all.
    bool wishWaiting = false;
    for (size_t seat = 0; seat < 6; ++seat)
      wishWaiting = wishWaiting || At(cafe.guestCatAskBookItem, static_cast<int>(seat)).activeSelf() ||
                    At(cafe.guestCatAskCookItem, static_cast<int>(seat)).activeSelf();
    if (wishWaiting) {
      // The walk has to end here, or its next step would switch off the work pose and lead the cat
      // away during the turn.
      StopCoroutine(bookCafeArbeitHoduCatMoveCorutine);
      bookCafeArbeitHoduWorkCorutine = StartCoroutine("BookCafeArbeitHoduWorkCorutine");
    }
  }
}

platform::Routine ArbeitManager::BookCafeArbeitHoduWorkCorutine() {
  BookCafeManager& cafe = *scene().bookCafeManager;
  // The story counter moves when the turn begins, before it is known whether any wish is still
  // open.
  RaiseTurnStoryCounter(true);
  SetFigureBool(kServing, "isMove", false);
  SetFigureBool(kServing, "isWork", true);
  co_await platform::Wait(wait);
  // Each bubble is looked at right before its tap: one the player served meanwhile is skipped.
  for (int seat = 0; seat < 6; ++seat) {
    // Goes through the same click handler as the player's tap, so serving has one set of rules.
    if (At(cafe.guestCatAskBookItem, seat).activeSelf()) cafe.GuestCatAskBookItemClick(seat);
    if (At(cafe.guestCatAskCookItem, seat).activeSelf()) cafe.GuestCatAskCookItemClick(seat);
  }
  EarnExp(bookCafeArbeitCatExp, bookCafeArbeitCatLevelExp, bookCafeArbeitCatGrade);
  // The turn is paid for once, whether it served six seats or none. If this was the last one, the
  // cat still paces until the next check finds the count at 0 and sends it to sleep.
  SpendWorkCount(kServing, bookCafeArbeitCatWorkCnt);
  co_await platform::Wait(bookCafeArbeitHoduWorkCorutineWait);
  InvokeBookCafeArbeitCatMove();
}

// ---- Accounting cat -------------------------------------------------------------------------------

platform::Routine ArbeitManager::BookCafeArbeitStrCatMoveCorutine() {
  while (true) {
    SetFigureBool(kAccounting, "isWork", false);
    // Coming back to point 0 uses the plain move animation and going to point 1 the rightward one.
    // At position 2 the value wraps to 0 with isMove; at 1 the cat goes to point 1 with
    // isRightMove.
    if (straMovePosition == 2) {
      straMovePosition = 0;
      SetFigureBool(kAccounting, "isRightMove", false);
      SetFigureBool(kAccounting, "isMove", true);
    } else {
      SetFigureBool(kAccounting, "isMove", false);
      SetFigureBool(kAccounting, "isRightMove", true);
    }
    SendTo(kAccounting, At(bookCafeArebeitStrawMovePoint, straMovePosition));
    ++straMovePosition;
    co_await platform::Wait(bookCafeArbeitHoduCatMoveWait);
  }
}

// The accounting cat's version of the check, with money in any box as the reason to work. Its walk
// is stopped by name, since no handle is kept for it.
platform::Routine ArbeitManager::BookCafeArbeitStrawWorkTotalCorutine() {
  BookCafeManager& cafe = *scene().bookCafeManager;
  while (true) {
    co_await platform::Wait(bookCafeArbeitCatMoneySpeedWait);
    if (bookCafeArbeitCatStrawWorkCnt < 1) {
      StopCoroutine("BookCafeArbeitStrawWorkCorutine");
      StopCoroutine("BookCafeArbeitStrCatMoveCorutine");
      // The sleeping place is in the shared café list, not in the list this cat paces along.
      SendTo(kAccounting, At(bookCafeArebeitMovePoint, kAccountingSleepPoint));
      StopCoroutine(kSleepMove[kAccounting]);
      StartCoroutine(kSleepMove[kAccounting]);
      StopCoroutine("BookCafeArbeitStrawWorkTotalCorutine");
      co_return;
    }
    bool moneyWaiting = false;
    for (int box : cafe.boxMoney) moneyWaiting = moneyWaiting || box > 0;
    if (moneyWaiting) {
      StopCoroutine("BookCafeArbeitStrCatMoveCorutine");
      StartCoroutine("BookCafeArbeitStrawWorkCorutine");
    }
  }
}

platform::Routine ArbeitManager::BookCafeArbeitStrawWorkCorutine() {
  BookCafeManager& cafe = *scene().bookCafeManager;
  RaiseTurnStoryCounter(false);
  SetFigureBool(kAccounting, "isRightMove", false);
  SetFigureBool(kAccounting, "isMove", false);
  SetFigureBool(kAccounting, "isWork", true);
  co_await platform::Wait(wait);
  // The boxes are read again after the wait, so one emptied in the meantime is skipped.
  for (size_t box = 0; box < cafe.boxMoney.size(); ++box)
    if (cafe.boxMoney[box] >= 1) cafe.MoneyBoxGet(static_cast<int>(box));
  EarnExp(bookCafeArbeitCatStrwExp, bookCafeArbeitCatStrwLevelExp, bookCafeArbeitCatStrawGrade);
  SpendWorkCount(kAccounting, bookCafeArbeitCatStrawWorkCnt);
  co_await platform::Wait(1.0f);
  StopCoroutine("BookCafeArbeitStrawWorkTotalCorutine");
  InvokeBookCafeArbeitStrawCatMove();
}

// ---- Cook cat -------------------------------------------------------------------------------------

platform::Routine ArbeitManager::ToriWorkTimeCorutine() {
  while (true) {
    // Waiting for 0 seconds hands control back on every round; without it the loop would never let
    // the rest of the game run.
    co_await platform::Wait(0);
    const bool vitamin = vitaNangUseBool.size() > kCook && vitaNangUseBool[kCook];
    // Stops once the value is no longer positive. With 0.01 s left and a step of 0.016 s it ends
    // at -0.006, which is why other code compares with 0 by sign and not by equality.
    if (kitchenArbeitCatToriWorkTime > 0 && !vitamin) kitchenArbeitCatToriWorkTime -= GetScheduler()->DeltaTime();
  }
}

// One step per call in a cycle of three: walk to point 0, walk right to point 1, stand at point 2
// in the work pose. The position after that is 3, which the default case turns back into 0.
void ArbeitManager::KitchenArbeitToriCatMove() {
  SetFigureBool(kCook, "isWork", false);
  switch (toriMovePosition) {
    case 1:
      SetFigureBool(kCook, "isMove", false);
      SetFigureBool(kCook, "isRightMove", true);
      break;
    case 2:
      SetFigureBool(kCook, "isRightMove", false);
      SetFigureBool(kCook, "isMove", false);
      SetFigureBool(kCook, "isWork", true);
      break;
    default:
      toriMovePosition = 0;
      SetFigureBool(kCook, "isRightMove", false);
      SetFigureBool(kCook, "isMove", true);
      break;
  }
  SendTo(kCook, At(kitchenArebeitToriMovePoint, toriMovePosition));
  ++toriMovePosition;
}

// Fires at every interval but does nothing until the time is used up. It then cancels itself along
// with the steps, so the experience point is given only once and no later step wakes the sleeping
// cat.
void ArbeitManager::KitchenArbeitToriCatMoveWork() {
  if (kitchenArbeitCatToriWorkTime > 0) return;
  // One experience point per spent allowance.
  EarnExp(kitchenArbeitCatToriExp, kitchenArbeitCatToriLevelExp, kitchenArbeitCatToriGrade);
  CancelInvoke("KitchenArbeitToriCatMove");
  CancelInvoke("KitchenArbeitToriCatMoveWork");
  SendTo(kCook, At(kitchenArebeitToriMovePoint, kKitchenSleepPoint));
  StopCoroutine(kSleepMove[kCook]);
  StartCoroutine(kSleepMove[kCook]);
}

// ---- Dish-washing cat -----------------------------------------------------------------------------

platform::Routine ArbeitManager::KitchenArbeitRatteCatMoveCorutine() {
  KitchenManager& kitchen = *scene().kitchenManager;
  while (true) {
    SetFigureBool(kDishes, "isWork", false);
    // Checked on every round, so the washer goes to sleep at its next step after the last paid
    // turn.
    if (kitchenArbeitCatRatteWorkCnt < 1) {
      StopCoroutine("KitchenArbeitRatteCatMoveWorkCorutine");
      SendTo(kDishes, At(kitchenArebeitRatteMovePoint, kKitchenSleepPoint));
      StopCoroutine(kSleepMove[kDishes]);
      StartCoroutine(kSleepMove[kDishes]);
      StopCoroutine("KitchenArbeitRatteCatMoveCorutine");
      co_return;
    }
    if (kitchen.sinkDishesCnt > 0) {
      StartCoroutine("KitchenArbeitRatteCatMoveWorkCorutine");
    } else {
      // Alternates between points 0 and 1: position 0 goes right, 1 goes back, and 2 wraps to 0.
      if (ratteMovePosition == 1) {
        SetFigureBool(kDishes, "isMove", true);
        SetFigureBool(kDishes, "isRightMove", false);
      } else {
        if (ratteMovePosition == 2) ratteMovePosition = 0;
        SetFigureBool(kDishes, "isRightMove", true);
        SetFigureBool(kDishes, "isMove", false);
      }
      SendTo(kDishes, At(kitchenArebeitRatteMovePoint, ratteMovePosition));
      ++ratteMovePosition;
    }
    co_await platform::Wait(ratteCatMoveWait);
  }
}

platform::Routine ArbeitManager::KitchenArbeitRatteCatMoveWorkCorutine() {
  KitchenManager& kitchen = *scene().kitchenManager;
  // Asks again, since a turn needs both an allowance and dishes. If either is gone the pacing loop
  // starts afresh, and that loop decides between walking and sleep.
  if (kitchenArbeitCatRatteWorkCnt < 1 || kitchen.sinkDishesCnt < 1) {
    StopCoroutine("KitchenArbeitRatteCatMoveCorutine");
    StartCoroutine("KitchenArbeitRatteCatMoveCorutine");
    co_return;
  }
  SetFigureBool(kDishes, "isRightMove", false);
  SetFigureBool(kDishes, "isWork", false);
  SetFigureBool(kDishes, "isMove", true);
  SendTo(kDishes, At(kitchenArebeitRatteMovePoint, kSinkPoint));
  // A fixed time for the walk to the sink; the sinks are looked at only afterwards, so the choice
  // reflects how they stand on arrival.
  co_await platform::Wait(3.0f);
  // Takes the lowest-numbered active sink of the four. If none is active it stays -1 and the
  // washing is skipped, but the turn below still counts for experience and allowance.
  int tier = -1;
  for (int t = 0; t < 4 && tier < 0; ++t)
    if (At(kitchen.sink, t).activeSelf()) tier = t;
  if (tier >= 0) {
    SetFigureBool(kDishes, "isMove", false);
    SetFigureBool(kDishes, "isWork", true);
    co_await platform::Wait(bookCafeArbeitHoduWorkCorutineWait);
    // Dishes disappear at the end of the washing pose, not when the cat reaches the sink.
    kitchen.SinkDishesClear(tier);
  }
  EarnExp(kitchenArbeitCatRatteExp, kitchenArbeitCatRatteLevelExp, kitchenArbeitCatRatteGrade);
  SpendWorkCount(kDishes, kitchenArbeitCatRatteWorkCnt);
  // After a turn the next walking step goes to point 0.
  ratteMovePosition = 0;
}

// ---- Sleep ----------------------------------------------------------------------------------------

platform::Routine ArbeitManager::SleepMoveCorutine(int worker) {
  // The caller has already sent the figure to its sleep point; this part only handles the
  // animation on the way. The serving cat has no rightward walk to clear, so isStay is reset in
  // its place.
  SetFigureBool(worker, "isWork", false);
  SetFigureBool(worker, worker == kServing ? "isStay" : "isRightMove", false);
  SetFigureBool(worker, "isMove", true);
  // Sleep begins after this fixed time, whether or not the figure has arrived.
  co_await platform::Wait(sleepWalkSeconds);
  SetFigureBool(worker, "isMove", false);
  SetFigureBool(worker, "isSleep", true);
  ShowSleepBubble(worker, true);
}

// Used at start for a cat that has nothing left: it is put straight onto its sleep point asleep,
// without the walk of SleepMoveCorutine.
platform::Routine ArbeitManager::FirstSleepCorutine(int worker) {
  platform::GameObject figure = At(bookCafeArbeitCat, worker);
  platform::GameObject point = SleepPoint(worker);
  if (platform::PathAgent* agent = figure.Get<platform::PathAgent>()) {
    // Target and path are cleared before the jump, so the agent has no old destination to pull the
    // figure back to.
    agent->target = {};
    agent->ResetPath();
  }
  figure.SetPosition(point.position());
  ShowSleepBubble(worker, true);
  SetFigureBool(worker, "isSleep", true);
  // Nothing follows; the co_await is what makes this function a coroutine, as its return type
  // requires.
  co_await platform::NextFrame();
}


// The worker cats' tutorial position.
std::span<const char* const> ArbeitManager::NewGameKeys() const {
  // Static, because the returned span doesn't own the array. The key must stay equal to the one
  // ArrbeitCatTalkIndex reads and writes.
  static constexpr const char* kKeys[] = {"ArrbeitCatTalkIndex"};
  return kKeys;
}

}  // namespace game
