/*
 * Runs a guest's visit as a chain of timed coroutines: a repeating timer finds a free seat, picks
 * a guest kind and draws a book and a dish, then the guest walks in, asks for the book, asks for
 * the dish, pays into the seat's money box and leaves. Player taps and waits start the next link,
 * and the seat number is handed along. Per-seat arrays for the figure, the orders, the kind and
 * the occupied flag hold the state between links. A guest kind not met yet branches off into a
 * greeting, which stops the timer until the greeting's second half restarts it.
 */
#include "cafe/BookCafeManager.h"

#include <stdexcept>

#include "cafe/KitchenManager.h"
#include "cafe/cafe_rules.h"
#include "catalogue/GuestCatManager.h"
#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "garret/GarretManager.h"
#include "garret/SilverVineManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "items/BagManager.h"
#include "items/ItemCatalogue.h"
#include "items/ItemManager.h"
#include "minigames/DdongVoidManager.h"
#include "minigames/FishGameManager.h"
#include "minigames/FlatBirdManager.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MoleGameManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "missions/quest_steps.h"
#include "platform/engine.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "stories/CatStoryManager.h"
#include "workers/ArbeitManager.h"
#include "scene/progress.h"

namespace game {

using platform::At;

namespace {

// While this quest is current, GuestCatMakeMove makes no figure and stores no orders; it sends on
// the guest that FirstCatVisitTutoCorutine has already put in the seat.
constexpr int kTutorialGuestQuest = quest_steps::kShortOfMoney4;
// A minimum, not a limit: ObjectInit grows shorter lists to this size and leaves longer ones
// alone.
constexpr size_t kInUseListSize = 50;
constexpr size_t kServingListSize = 500;
// FirstVisitDone reads a missing entry as "met", so the first-visit list has to be this long for
// the later cats to be greeted.
constexpr size_t kGuestCatCount = 39;

// A figure without an animator is skipped, so callers need not check for one.
void SetFlag(platform::GameObject figure, const char* name, bool on) {
  if (platform::Animator* animator = figure.GetAnimator()) animator->SetBool(name, on);
}

// A list from an older or damaged save may be short: missing entries read as 0.
void PadWhenShort(std::vector<int>& list, size_t size) {
  // Grows and does not shrink, so counts already in the list stay at their positions.
  if (list.size() < size) list.resize(size, 0);
}

// Position of the item with that id in its catalogue list; -1 when it has none.
int ListIndexOf(const std::vector<ItemVO>& list, int itemId) {
  // Linear search that returns the first match. The result is a list position, which is what the
  // serving counts and serving levels are indexed by; it is not the index BookOrRecipeIndex
  // derives from the id.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].itemID == itemId) return static_cast<int>(i);
  return -1;
}

using cafe_rules::IconOf;

}  // namespace

// Ties the names used in StartCoroutine calls to the coroutines behind them and unpacks their
// argument. The strings must match the calls letter for letter, odd spellings included;
// BuyEffectCorutine is also started by name from the furniture code.
BookCafeManager::BookCafeManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  RegisterRoutine("FirstCatVisitCorutine",
                  [this](const platform::RoutineArg& a) { return FirstCatVisitCorutine(a.AsInt()); });
  RegisterRoutine("FirstCatVisitTutoCorutine",
                  [this](const platform::RoutineArg& a) { return FirstCatVisitTutoCorutine(a.AsInt()); });
  RegisterRoutine("CeoCatGreetCorutine", [this](const platform::RoutineArg&) { return CeoCatGreetCorutine(); });
  RegisterRoutine("AskBookItemMake", [this](const platform::RoutineArg& a) { return AskBookItemMake(a.AsInt()); });
  RegisterRoutine("AskCookItemMake", [this](const platform::RoutineArg& a) { return AskCookItemMake(a.AsInt()); });
  RegisterRoutine("MakeCookCorutine", [this](const platform::RoutineArg& a) { return MakeCookCorutine(a.AsInt()); });
  // Payment needs both the seat and whether a book or a dish was served, so it takes an object
  // where the others take a number. A wrong argument throws here, before it could credit some
  // seat.
  RegisterRoutine("GuestCatItemMoney", [this](const platform::RoutineArg& a) {
    const ServedAt* at = a.AsObject<ServedAt>();
    if (!at) throw std::invalid_argument("GuestCatItemMoney takes the seat and what it was served");
    return GuestCatItemMoney(*at);
  });
  RegisterRoutine("CookMakeEffectCorutine",
                  [this](const platform::RoutineArg& a) { return CookMakeEffectCorutine(a.AsInt()); });
  RegisterRoutine("MoneyBoxGetEvent", [this](const platform::RoutineArg& a) { return MoneyBoxGetEvent(a.AsInt()); });
  RegisterRoutine("comicBookGuestCatExit",
                  [this](const platform::RoutineArg& a) { return comicBookGuestCatExit(a.AsInt()); });
  RegisterRoutine("BuyEffectCorutine", [this](const platform::RoutineArg& a) { return BuyEffectCorutine(a.AsInt()); });
  RegisterWindowCatRoutines();
}

// ---- start-up ----

void BookCafeManager::ObjectInit() {
  // Brings the in-use lists up to size so they can be indexed by tier or seat. Entries already
  // present keep their value and added ones start as false.
  for (std::vector<bool>* list :
       {&countBool, &nOneTableBool, &nTwoTableBool, &nThreeTableBool, &nFourTableBool, &nFiveTableBool, &nSixTableBool,
        &airConditionerBool, &footHoldBool, &snackBarBool, &stairsBool, &wallBool, &bookcafeWindowBool,
        &sittingCushionBool})
    if (list->size() < kInUseListSize) list->resize(kInUseListSize, false);
  if (guestCatFirstVisitBool.size() < kGuestCatCount) guestCatFirstVisitBool.resize(kGuestCatCount, false);
}

void BookCafeManager::Awake() {
  // The width picks the walking speeds: 1440 gets faster guests than other widths. Without a
  // screenSize service the field keeps the value it had.
  if (services().screenSize) width = services().screenSize().first;
}

// Rebuilds what the screen shows from the stored counts and flags, then starts the window check
// and, when the tutorial is done, the arrivals.
void BookCafeManager::Start() {
  ObjectInit();
  SittingCushionImgSprite();
  StartCoroutine(HanOkWindowCatCheckCorutine());
  guestCatMakeMoveCorutine = CreateRoutine(GuestCatMakeMoveCorutine());
  // Before the tutorial is cleared no guests arrive from here; GuestCatDestroy starts the arrivals
  // once the tutorial guest has left.
  if (scene().questManager->tutorialClearBool) GuestCatMoveInvoke();
  if (cookKindCat.empty()) cookKindCat.assign(6, 0);
  if (catNipUseCnt > 0) scene().bagManager->catNipUseImg.SetActive(true);
  if (cookBoosterCnt > 0) {
    cookBoosterUseImgSet.SetActive(true);
    cookBoosterCntTxt.SetText(std::to_string(cookBoosterCnt));
    if (platform::Animator* animator = scene().bagManager->cookBoosterAnimator.GetAnimator()) {
      const int use = scene().bagManager->cookBoosterUseIndex;
      // A value other than 0 or 1 counts as 2, so exactly one of the three booster flags ends up
      // on.
      const int on = use == 0 ? 0 : use == 1 ? 1 : 2;
      for (int i = 0; i < 3; ++i) animator->SetBool("isBooster_" + std::to_string(i), i == on);
    }
  }
}

// ---- arrivals ----

void BookCafeManager::GuestCatMoveInvoke() {
  // Starts the arrivals, or restarts them after a first visit has stopped them. Stopping the
  // handle before starting it keeps a call made while the loop runs from adding a second loop.
  if (!guestCatMakeMoveCorutine.Valid()) guestCatMakeMoveCorutine = CreateRoutine(GuestCatMakeMoveCorutine());
  StopCoroutine(guestCatMakeMoveCorutine);
  StartCoroutine(guestCatMakeMoveCorutine);
}

// Tries one arrival, then waits. When the seats are full the attempt returns without effect and
// the next round tries again.
platform::Routine BookCafeManager::GuestCatMakeMoveCorutine() {
  while (true) {
    GuestCatMakeMove();
    co_await platform::Wait(guestCatMakeMoveWait);
  }
}

bool BookCafeManager::BookOwned(int id) const {
  // The kind of id is tested first, because the index derived from it has meaning only for a comic
  // book id.
  return IsComicBook(id) && IsOwned(scene().itemManager->bookBuyBool, static_cast<size_t>(BookOrRecipeIndex(id)));
}

bool BookCafeManager::RecipeOwned(int id) const {
  return IsRecipe(id) && IsOwned(scene().itemManager->recipeBuyBool, static_cast<size_t>(BookOrRecipeIndex(id)));
}

// Tells whether the books and the dish a guest kind asks for are owned. A second book of 0 means
// the row has none. The kind indexes the table unchecked, so it must be a valid row.
bool BookCafeManager::UnlockRowSatisfied(int kind, bool testSecondBook) const {
  const cafe_tables::UnlockRow& row = cafe_tables::UnlockRows()[static_cast<size_t>(kind)];
  if (!BookOwned(row.books[0]) || !RecipeOwned(row.recipe)) return false;
  return row.books[1] == 0 || !testSecondBook || BookOwned(row.books[1]);
}

// Returns the highest satisfied kind plus one, or 0 when none is. Gaps below it are allowed: with
// kinds 0, 1 and 4 satisfied the level is 5, although 2 and 3 are still locked.
int BookCafeManager::UnlockLevel() const {
  int level = 0;
  for (int kind = 0; kind < cafe_tables::kGuestKinds; ++kind)
    if (UnlockRowSatisfied(kind, true)) level = kind + 1;
  return level;
}

// Closes the gaps UnlockLevel leaves. A drawn kind whose row is not satisfied becomes the newest
// kind: at level 5 with kind 2 locked, a draw of 2 gives 4. Kind 0 passes untested, which also
// covers level 0, where no draw is made.
int BookCafeManager::GuestCatRange(int guestCatRandom, int randomRange) {
  const int r = guestCatRandom;
  if (r < 1 || r > 31) return r;
  // Kind 21 comes with its first book and its dish; its second book is not asked for.
  return UnlockRowSatisfied(r, /*testSecondBook=*/r != 21) ? r : randomRange - 1;
}

int BookCafeManager::CurrentQuest() const { return scene().questManager->nextQuest.questID; }

// While one of these flags is set, GuestCatMakeMove does not force the newest unmet kind on the
// seat and leaves the draw as it was.
bool BookCafeManager::NewestKindHeldOff() const {
  return scene().arbeitManager->servArbeitCatFirstVisitBool || scene().fishGameManager->fishingGameBool ||
         scene().catStoryManager->catQuestBool || scene().moleGameManager->moleGameBool || scene().ddongVoidManager->ddongGameBool ||
         scene().miniGameManager->laundryGameBool;
}

// Includes the conditions of NewestKindHeldOff and adds more. A guest that arrives unmet while
// this holds is seated without a greeting and stays unmet, so a later arrival can still greet.
bool BookCafeManager::GreetingHeldOff() const {
  return scene().arbeitManager->arbeitCatTutoBool || NewestKindHeldOff() || scene().groupRoomManager->reservationTutorialBool ||
         scene().comicBookManager->comicbookQuestTutoBool || scene().comicBookManager->sandItemUseBool ||
         scene().groupRoomManager->sandItemUseBool || scene().bagManager->catNipTutorialBool ||
         scene().catStoryManager->catStoryTutorialFadeBlack.activeSelf() || scene().garretManager->garretTutorialBool ||
         scene().groupRoomManager->catQuestShotCutFadeBlack.activeSelf() || scene().flatBirdManager->flatBirdBack.activeSelf() ||
         scene().silverVineManager->silverVineTutorialBool;
}

bool BookCafeManager::FirstVisitDone(int guestCatIndex) const {
  // A cat outside the catalogue counts as met, so it never greets.
  return At(guestCatFirstVisitBool, guestCatIndex, true);
}

int BookCafeManager::RandomRange(int min, int maxExclusive) { return services().random->Range(min, maxExclusive); }

void BookCafeManager::PlaySound(const std::string& name) { services().sound->PostEvent(name); }

// Draws one slot with equal chance. A fallback of 0 means the wish stands without an ownership
// test. A wish not owned is replaced and not redrawn, so the fallback inherits its share: if two
// of four slots are locked and share a fallback, that item comes up half the time. The span must
// not be empty.
int BookCafeManager::DrawWish(std::span<const cafe_tables::WishSlot> slots, bool book) {
  const cafe_tables::WishSlot& slot = slots[static_cast<size_t>(RandomRange(0, static_cast<int>(slots.size())))];
  if (slot.fallback == 0) return slot.wish;
  const bool owned = book ? BookOwned(slot.wish) : RecipeOwned(slot.wish);
  return owned ? slot.wish : slot.fallback;
}

// Clones the template for a kind, or template 0 when there is none at that index, and places it
// where the template stands. The seat's handle in guestCatClone is overwritten, so a guest still
// walking out must be held by its own handle, as GuestCatExit and SnackBarGuestCatMove do.
platform::GameObject BookCafeManager::MakeFigure(int templateKind, int seat) {
  platform::GameObject original = At(guestCat, templateKind, At(guestCat, 0, platform::GameObject()));
  platform::GameObject figure = services().engine->objects.Clone(original, guestCatParent);
  figure.SetLocalScale(1.0f);
  figure.SetLocalPosition(original.localPosition());
  figure.SetActive(true);
  guestCatClone[static_cast<size_t>(seat)] = figure;
  return figure;
}

// Sets the speed as well as the goal. WalkOn below leaves the speed alone, so a guest leaves at
// the pace this call gave it.
void BookCafeManager::WalkTo(platform::GameObject figure, platform::GameObject target, float speed) {
  platform::PathAgent& agent = figure.GetOrAdd<platform::PathAgent>();
  agent.speed = speed;
  agent.target = target;
  agent.SetDestination(target.position());
}

void BookCafeManager::WalkOn(platform::GameObject figure, platform::GameObject target) {
  platform::PathAgent& agent = figure.GetOrAdd<platform::PathAgent>();
  agent.target = target;
  agent.SetDestination(target.position());
}

// One arrival attempt: find a seat, settle the kind, draw the wishes, then either greet or seat
// the guest. The kind may be replaced twice on the way, so the wishes and the per-seat kinds are
// set after the last change.
void BookCafeManager::GuestCatMakeMove() {
  // The number of active tables is used as the range of seats to search, so tables must be active
  // from the front of tableSet: with three active, seats 0 to 2 are tried. The cap keeps the index
  // inside the per-seat arrays.
  int usable = 0;
  for (const platform::GameObject& seatObject : tableSet)
    if (seatObject.activeSelf()) ++usable;
  usable = std::min(usable, cafe_tables::kSeats);
  int seat = -1;
  for (int i = 0; i < usable; ++i) {
    if (!tableSetBool[static_cast<size_t>(i)]) {
      seat = i;
      break;
    }
  }
  // The cafe is full. Returning here, before the catnip part, means that a failed attempt spends
  // no catnip.
  if (seat < 0) return;
  const size_t s = static_cast<size_t>(seat);

  const int level = UnlockLevel();
  int kind = GuestCatRange(level > 0 ? RandomRange(0, level) : 0, level);
  // Stored before the two overrides below. This is the number MakeCookCorutine passes on to the
  // comic room, so it can differ from the kind that sits at the table.
  comicBookGuestCat[s] = kind;

  // The newest kind is level - 1, since UnlockLevel returns the highest kind plus one. Until it
  // has been met it replaces the draw: at level 5 with kind 4 unmet, the guest is kind 4 whatever
  // was drawn.
  if (level > 0 && !FirstVisitDone(cafe_tables::GuestCatIndexOfKind(level - 1)) && !NewestKindHeldOff())
    kind = level - 1;

  BagManager& bag = *scene().bagManager;
  bag.catNipUseCntTxt.SetText(std::to_string(catNipUseCnt));
  // Catnip overrides even the newest kind, and one use is spent per arrival. On the last use the
  // count drops to 0 and the picture goes, but catNipUseBool stays true so that this guest still
  // gets its catnip mark below.
  if (catNipUseCnt <= 0) {
    bag.catNipUseImg.SetActive(false);
    catNipUseBool = false;
  } else {
    kind = catNipUseCat;
    catNipUseBool = true;
    --catNipUseCnt;
    bag.catNipUseCntTxt.SetText(std::to_string(catNipUseCnt));
    if (catNipUseCnt == 0) bag.catNipUseImg.SetActive(false);
  }

  const cafe_tables::KindWishes wishes = cafe_tables::WishesOfKind(kind);
  guestCatAskBookID = DrawWish(wishes.books, true);
  guestCatAskRecipeID = DrawWish(wishes.dishes, false);
  // The kind is final from here on, so the report and the two per-seat lists agree on who came.
  scene().Report({Happened::GuestArrived, kind});

  bookKindCat[s] = kind;
  if (cookKindCat.size() < static_cast<size_t>(cafe_tables::kSeats)) cookKindCat.resize(cafe_tables::kSeats, 0);
  cookKindCat[s] = kind;

  // Greeting or seating.
  const bool inCatalogue = kind >= 0 && kind < cafe_tables::kGuestKinds;
  const int g = inCatalogue ? cafe_tables::GuestCatIndexOfKind(kind) : -1;
  // Above level 16, kind 0 is seated without a greeting even when it is unmet.
  const bool greetingTested = level <= 16 || kind != 0;
  if (inCatalogue && greetingTested && !FirstVisitDone(g) && !GreetingHeldOff()) {
    firstCatFadeBlack.SetActive(true);
    // The seat is taken at once, though the cat goes to the greeting spot first. The index must be
    // set before FirstCatVisit, because the coroutine reads it when it begins.
    tableSetBool[s] = true;
    guestCatFirstVisitIndex = g;
    FirstCatVisit(seat);
    // Kind 5 eats two dishes. The flag makes MakeCookCorutine ask again and makes the first dish's
    // payment leave the seat occupied.
    if (kind == 5) cookDoublePosition[s] = true;
    return;
  }

  if (CurrentQuest() != kTutorialGuestQuest) {
    // A kind outside the catalogue borrows figure 0. The orders are copied to the seat because
    // guestCatAskBookID and guestCatAskRecipeID are overwritten by the next arrival.
    platform::GameObject figure = MakeFigure(inCatalogue ? kind : 0, seat);
    if (catNipUseBool && figure.childCount() > 0) figure.GetChild(0).SetActive(true);
    guestCatMakeBookID[s] = guestCatAskBookID;
    guestCatMakeCookRecipeID[s] = guestCatAskRecipeID;
  }
  // At width 1440 guests walk at 250 up to level 16 and at 240 above it; other widths use 190.
  const float speed = width == 1440 ? (level <= 16 ? 250.0f : 240.0f) : 190.0f;
  WalkTo(guestCatClone[s], guestCatMoveAiTarget[s], speed);
  tableSetBool[s] = true;
  if (kind == 5) cookDoublePosition[s] = true;
  SetFlag(guestCatClone[s], "isMove", true);
  StartCoroutine("CeoCatGreetCorutine");
  StartCoroutine("AskBookItemMake", seat);
}

// ---- first visits ----

void BookCafeManager::FirstCatVisit(int catPoint) { StartCoroutine("FirstCatVisitCorutine", catPoint); }

// First half of a greeting: freezes arrivals, walks the cat to the greeting spot and opens its
// talk. FirstCatVisitAfter does the second half.
platform::Routine BookCafeManager::FirstCatVisitCorutine(int catPoint) {
  const size_t seat = static_cast<size_t>(catPoint);
  // Copied because the member is shared and the coroutine still needs the value after its wait.
  const int g = guestCatFirstVisitIndex;
  for (const platform::GameObject& badge : scene().catStoryManager->bottomCatDiaryExImg) badge.SetActive(true);
  bottomCatDiaryBtn.SetInteractable(false);
  scene().itemManager->FadeBlickExit();
  firstCatVisitBool = true;
  // With arrivals stopped, no other guest can overwrite the shared first-visit index and position
  // during the greeting.
  StopCoroutine(guestCatMakeMoveCorutine);

  // Catalogue indexes from 16 up lie 7 above their figure template: index 23 uses template 16.
  platform::GameObject figure = MakeFigure(g < 16 ? g : g - 7, catPoint);
  platform::SetActiveAt(scene().catStoryManager->catDiaryUIExImg, g, true);
  guestCatMakeBookID[seat] = guestCatAskBookID;
  guestCatMakeCookRecipeID[seat] = guestCatAskRecipeID;
  SetFlag(figure, "isMove", true);
  WalkTo(figure, guestCatFirstTarget, width == 1440 ? 240.0f : 190.0f);
  // Kept for FirstCatVisitAfter, which takes no argument and finds the cat's seat through this
  // field.
  guestCatFirstPosition = catPoint;
  scene().uIManager->MovePlace("BookCafe");

  co_await platform::Wait(5.5f);

  // The talk numbers cats from 1, the catalogue from 0.
  scene().talkManager->CatTalkStart(g + 1, scene().guestCatManager->GuestCatSelect(g, "Name"),
                            scene().guestCatManager->GuestCatSelect(g, "FirstTalk"), "FirstTalk");
  // Set after the walk, so a greeting cut short before the talk leaves the cat unmet.
  if (g >= 0 && static_cast<size_t>(g) < guestCatFirstVisitBool.size())
    guestCatFirstVisitBool[static_cast<size_t>(g)] = true;
  bottomCatDiaryBtn.SetInteractable(true);
  scene().Report({Happened::NewGuestCatMet});
}

// Sends the greeted cat on to the seat reserved for it, restarts the arrivals and joins the usual
// chain at AskBookItemMake. It relies on guestCatFirstPosition and on the figure made by
// FirstCatVisitCorutine.
void BookCafeManager::FirstCatVisitAfter() {
  firstCatVisitBool = false;
  firstCatFadeBlack.SetActive(false);
  const int p = guestCatFirstPosition;
  const size_t seat = static_cast<size_t>(p);
  WalkTo(guestCatClone[seat], guestCatMoveAiTarget[seat], width == 1440 ? 240.0f : 190.0f);
  tableSetBool[seat] = true;
  SetFlag(guestCatClone[seat], "isMove", true);
  GuestCatMoveInvoke();
  StartCoroutine("AskBookItemMake", p);
}

void BookCafeManager::FirstCatVisitTuto(int catPoint) {
  scene().questManager->QuestInitialization();
  StartCoroutine("FirstCatVisitTutoCorutine", catPoint);
}

// The tutorial's own greeting. catPoint serves as template, seat and catalogue index at once,
// while the orders go to seat 0, so the two line up for a catPoint of 0.
platform::Routine BookCafeManager::FirstCatVisitTutoCorutine(int catPoint) {
  if (guestCatMakeMoveCorutine.Valid()) StopCoroutine(guestCatMakeMoveCorutine);
  platform::GameObject figure = MakeFigure(catPoint, catPoint);
  guestCatMakeBookID[0] = 4001;
  guestCatMakeCookRecipeID[0] = 5001;
  SetFlag(figure, "isMove", true);
  WalkTo(figure, guestCatFirstTarget, width == 1440 ? 240.0f : 190.0f);
  // Marked as met before the wait; GuestCatMakeMove then seats this cat without greeting it a
  // second time.
  if (catPoint >= 0 && static_cast<size_t>(catPoint) < guestCatFirstVisitBool.size())
    guestCatFirstVisitBool[static_cast<size_t>(catPoint)] = true;

  co_await platform::Wait(5.5f);

  for (const platform::GameObject& badge : scene().catStoryManager->bottomCatDiaryExImg) badge.SetActive(true);
  platform::SetActiveAt(scene().catStoryManager->catDiaryUIExImg, 0, true);
  scene().Report({Happened::TutorialGuestCatMet});
  scene().talkManager->CatTalkStart(catPoint + 1, scene().guestCatManager->GuestCatSelect(catPoint, "Name"),
                            scene().guestCatManager->GuestCatSelect(catPoint, "FirstTalk"), "FirstTalkTutorialSuccess");
}

// Raises the greeting flag only. AskBookItemMake lowers it 6 seconds into its own run.
platform::Routine BookCafeManager::CeoCatGreetCorutine() {
  co_await platform::Wait(2.2f);
  SetFlag(ceoCatAnimator, "Greet", true);
}

// ---- wishes ----

platform::Routine BookCafeManager::AskBookItemMake(int position) {
  // Shows the book request once the guest has had time to sit down. Counted from the start, the
  // button appears after 11.5 seconds for seats 0 to 2, after 9.5 for the others and after 8.5 in
  // the tutorial step.
  const size_t seat = static_cast<size_t>(position);
  co_await platform::Wait(3.5f);
  SetFlag(guestCatClone[seat], "isStay", true);
  co_await platform::Wait(2.5f);
  SetFlag(ceoCatAnimator, "Greet", false);
  if (CurrentQuest() == kTutorialGuestQuest) co_await platform::Wait(2.5f);
  else co_await platform::Wait(position <= 2 ? 5.5f : 3.5f);

  SetFlag(guestCatClone[seat], "isMove", false);
  if (const ItemVO* book = FindItemById(scene().itemManager->comicBookItemList, guestCatMakeBookID[seat]))
    guestCatAskBookImg[seat].SetSprite(IconOf(*book));
  guestCatAskBookItem[seat].SetActive(true);
  // Without the first book the request is shown but cannot be tapped, and the quest moves on to
  // its next step.
  if (!IsOwned(scene().itemManager->bookBuyBool, 0)) {
    guestCatAskBookItem[seat].SetInteractable(false);
    scene().questManager->NextQuestIndex();
    scene().questManager->QuestInitialization();
  }
}

// Serves the book, then starts payment and the dish request side by side. Payment clears the
// reading pose after 6 seconds and the dish request begins after 8, so the two do not fight over
// the figure.
void BookCafeManager::GuestCatAskBookItemClick(int position) {
  if (position < 0 || position >= cafe_tables::kSeats) return;
  const size_t seat = static_cast<size_t>(position);
  if (!scene().flatBirdManager->flatBirdBack.activeSelf()) PlaySound("Click");
  bookReadSpeach[seat].SetActive(true);
  scene().Report({Happened::BookShown});
  if (CurrentQuest() == quest_steps::kBuyComicBook) {
    scene().questManager->questPoint.SetActive(false);
    scene().questManager->tutorialBtn.SetActive(false);
    scene().questManager->NextQuestIndex();
  }
  SetFlag(guestCatClone[seat], "isStay", false);
  bookCatReadObj[seat].SetActive(true);
  BookShowCnt(guestCatMakeBookID[seat]);

  // This count is kept by position in the catalogue list, whereas BookShowCnt has just counted the
  // same book by the index taken from its id.
  PadWhenShort(comicBookServingCnt, kServingListSize);
  const int j = ListIndexOf(scene().itemManager->comicBookItemList, guestCatMakeBookID[seat]);
  if (j >= 0) {
    if (static_cast<size_t>(j) < comicBookServingCnt.size()) ++comicBookServingCnt[static_cast<size_t>(j)];
    bookCatReadObj[seat].SetSprite(IconOf(scene().itemManager->comicBookItemList[static_cast<size_t>(j)]));
  }
  // Either reading pose is equally likely. GuestCatItemMoney clears both, so the choice need not
  // be remembered.
  SetFlag(guestCatClone[seat], RandomRange(0, 2) == 0 ? "isBook" : "isBookSleep", true);
  scene().Report({Happened::BookServed, bookKindCat[seat], guestCatMakeBookID[seat]});

  guestCatAskBookItem[seat].SetActive(false);
  StartCoroutine("GuestCatItemMoney", platform::RoutineArg::Object(ServedAt{position, Served::Book}));
  StartCoroutine("AskCookItemMake", position);
}

void BookCafeManager::BookShowCnt(int bookId) {
  // Padding comes before the id test, so the list reaches full length even when the id is not a
  // comic book.
  PadWhenShort(comicBookCount, kServingListSize);
  if (!IsComicBook(bookId)) return;
  const int index = BookOrRecipeIndex(bookId);
  if (index >= 0 && static_cast<size_t>(index) < comicBookCount.size()) ++comicBookCount[static_cast<size_t>(index)];
}

// Shows the dish request 8 seconds after it is started, for the first dish and for a second one
// alike. A secondCookRecipeID of 0 means that no second dish is waiting.
platform::Routine BookCafeManager::AskCookItemMake(int position) {
  const size_t seat = static_cast<size_t>(position);
  co_await platform::Wait(8.0f);
  // A second dish's choice is the guest's wish only from now on, so the first dish was paid at its own price.
  if (secondCookRecipeID[seat] != 0) {
    guestCatMakeCookRecipeID[seat] = secondCookRecipeID[seat];
    secondCookRecipeID[seat] = 0;
  }
  SetFlag(guestCatClone[seat], "isStay", true);
  if (const ItemVO* recipe = FindItemById(scene().itemManager->recipeItemList, guestCatMakeCookRecipeID[seat]))
    guestCatAskCookImg[seat].SetSprite(IconOf(*recipe));
  // The button stays hidden until the first recipe is owned.
  guestCatAskCookItem[seat].SetActive(IsOwned(scene().itemManager->recipeBuyBool, 0));
}

// Takes the dish order. Normally it counts the dish and starts the cooking; in the mixed coffee
// step it opens the kitchen and moves the quest on instead, without starting MakeCookCorutine.
void BookCafeManager::GuestCatAskCookItemClick(int position) {
  if (position < 0 || position >= cafe_tables::kSeats) return;
  const size_t seat = static_cast<size_t>(position);
  if (!scene().flatBirdManager->flatBirdBack.activeSelf()) PlaySound("Click");
  scene().Report({Happened::DishOrdered});

  // The booster is spoken for at the tap: the order carries it even when it waits for its machine.
  cookInstant[seat] = cookBoosterCnt >= 1;
  if (CurrentQuest() == quest_steps::kServeMixedCoffee) {
    scene().uIManager->MovePlace("Kitchen");
    scene().questManager->NextQuestIndex();
    scene().questManager->QuestInitialization();
  } else {
    PadWhenShort(recipeServingCnt, kServingListSize);
    const int j = ListIndexOf(scene().itemManager->recipeItemList, guestCatMakeCookRecipeID[seat]);
    // A dish missing from the catalogue gets no icon and no count, but its cooking still starts.
    if (j >= 0) {
      const std::string icon = IconOf(scene().itemManager->recipeItemList[static_cast<size_t>(j)]);
      ShowSeatCookingIcon(position, icon);
      if (static_cast<size_t>(j) < recipeServingCnt.size()) ++recipeServingCnt[static_cast<size_t>(j)];
    }
    StartCoroutine("MakeCookCorutine", position);
  }
  // The quest is read again here because the branch above may have moved it on.
  if (CurrentQuest() == quest_steps::kCountersExplained) {
    scene().questManager->questPoint.SetActive(false);
    scene().questManager->tutorialBtn.SetActive(false);
  }
  scene().Report({Happened::DishServed, bookKindCat[seat], guestCatMakeCookRecipeID[seat]});
  // Uses the same test as cookInstant above, so one tap costs one booster. It is paid here and not
  // in MakeCookCorutine, which may start several times while its machine is busy.
  if (cookBoosterCnt >= 1) {
    --cookBoosterCnt;
    cookBoosterCntTxt.SetText(std::to_string(cookBoosterCnt));
    if (cookBoosterCnt == 0) cookBoosterUseImgSet.SetActive(false);
  }
}

void BookCafeManager::ShowSeatCookingIcon(int seat, const std::string& icon) {
  KitchenManager& kitchen = *scene().kitchenManager;
  kitchen.bookCafeMakeRecipeItemImg[static_cast<size_t>(seat)].SetSprite(icon);
  kitchen.bookCafeMakeRecipeItemBackImg[static_cast<size_t>(seat)].SetSprite(icon);
  recipeObj[static_cast<size_t>(seat)].SetSprite(icon);  // the dish on the table
}

// ---- cooking ----

platform::Routine BookCafeManager::MakeCookCorutine(int position) {
  // Cooks the seat's dish and decides what the guest does afterwards. A dish missing from the
  // catalogue is handled with a base time of 0 and an empty type name, and its icons are left as
  // they are.
  const size_t seat = static_cast<size_t>(position);
  if (CurrentQuest() == quest_steps::kTutorialComplete) {
    StartCoroutine(GuestCatExit(guestCatClone[seat]));
    co_await platform::Wait(0);
  }
  const ItemVO* recipe = FindItemById(scene().itemManager->recipeItemList, guestCatMakeCookRecipeID[seat]);
  // Shop, kitchen worker and garret shorten the cooking. They are read at each start, so a restart
  // after a busy machine uses the values of that moment.
  cafe_rules::CookingCuts cuts;
  cuts.shopCut = scene().itemManager->CookCut();
  cuts.workerCut = scene().arbeitManager->kitchenArbeitCatToriDecrease;
  cuts.workerWorkTime = scene().arbeitManager->kitchenArbeitCatToriWorkTime;
  cuts.garretCut = scene().garretManager->CookCut();
  cafe_rules::CookOrder order;
  order.seat = position;
  order.recipeId = guestCatMakeCookRecipeID[seat];
  order.seconds = cafe_rules::CookingSeconds(recipe ? recipe->itemAbility_0 : 0.0f, cuts, cookInstant[seat]);
  order.machine = cafe_rules::MachineOfDishType(recipe ? cafe_rules::DishTypeName(recipe->itemType) : "");
  const int machine = order.machine;

  guestCatAskCookItem[seat].SetActive(false);
  PadWhenShort(recipeServingCnt, kServingListSize);
  if (recipe) ShowSeatCookingIcon(position, IconOf(*recipe));
  recipeObj[seat].SetActive(true);

  KitchenManager& kitchen = *scene().kitchenManager;
  // One dish per machine. cookInstant survives the restart, so a boosted order stays boosted while
  // it waits.
  if (kitchen.makeRecipeBool[static_cast<size_t>(machine)]) {
    // The machine is busy: try again in a second, working the order out afresh.
    co_await platform::Wait(1.0f);
    StartCoroutine("MakeCookCorutine", position);
    co_return;
  }
  kitchen.MakeCook(order);
  co_await platform::Wait(order.seconds);

  if (CurrentQuest() == quest_steps::kHowCookingWorks) scene().uIManager->MovePlace("BookCafe");
  StartCoroutine("CookMakeEffectCorutine", position);
  SetFlag(guestCatClone[seat], "isStay", false);
  SetFlag(guestCatClone[seat], "isCook", true);
  co_await platform::Wait(1.0f);

  if (CurrentQuest() == quest_steps::kHowCookingWorks) {
    co_await platform::Wait(2.0f);
    SpeakTutorialCoffeeLine();
  }
  StartCoroutine("GuestCatItemMoney", platform::RoutineArg::Object(ServedAt{position, Served::Cook}));
  const int quest = CurrentQuest();
  // In these tutorial steps the guest stays at the table; GuestCatExitTuto sends it away later.
  if (quest == quest_steps::kHowCookingWorks || quest == quest_steps::kPickUpMoney) co_return;
  // A guest with a second dish stays, otherwise one guest at a time may go to the snack bar, and
  // the rest leave. The flag is cleared by the first dish's payment, about 6.4 seconds from now,
  // so after the second dish this test fails and the guest moves on.
  if (cookDoublePosition[seat]) {
    StartCoroutine("AskCookItemMake", position);
    // Set after AskCookItemMake is started, which works because that coroutine waits 8 seconds
    // before reading it.
    secondCookRecipeID[seat] = DrawSecondDish(guestCatMakeCookRecipeID[seat]);
  } else if (SnackBarShown() && snackBarWaitCnt < 1) {
    // The figure itself is passed, not the seat: payment frees the seat before this guest starts
    // to walk.
    StartCoroutine(SnackBarGuestCatMove(guestCatClone[seat]));
    ++snackBarWaitCnt;
  } else {
    StartCoroutine(GuestCatExit(guestCatClone[seat]));
    StartCoroutine("comicBookGuestCatExit", comicBookGuestCat[seat]);
  }
}

// Seven equal draws: 0 to 4 pick a starter dish, 5 picks 5016 and 6 repeats the first dish. A
// starter not owned becomes 5016, so with just 5001 and 5004 owned, 5016 comes up in 4 of 7 draws.
int BookCafeManager::DrawSecondDish(int firstDish) {
  constexpr int kStarters[] = {5001, 5004, 5007, 5010, 5013};
  const int draw = RandomRange(0, 7);
  if (draw <= 4) return RecipeOwned(kStarters[draw]) ? kStarters[draw] : 5016;
  return draw == 5 ? 5016 : firstDish;
}

// Looks at the tier objects, not at snackBarBool, so SnackBarBuyUpgrade has to switch the tier
// before it asks.
bool BookCafeManager::SnackBarShown() const {
  for (const platform::GameObject& tier : snackBar)
    if (tier.activeSelf()) return true;
  return false;
}

// The line is spoken by cat 1. In a language not listed here name stays null and no talk starts.
void BookCafeManager::SpeakTutorialCoffeeLine() {
  const std::string& language = services().localization->CurrentLanguage();
  const char* name = nullptr;
  const char* line = nullptr;
  if (language == "Korean") {
    name = "- 타이거 고양이 -";
    line = "커피가 너무 맛있다냥♥";
  } else if (language == "English") {
    name = "- tigger -";
    line = "The coffee is so delicious.♥";
  } else if (language == "Japanese") {
    name = "- ティーガー -";
    line = "コーヒーがとてもおいしいです♥";
  } else if (language == "Chinese" || language == "Chinese(Taiwan)" || language == "Chinese (Hong Kong)") {
    name = "- 虎 -";
    line = "咖啡太好喝了♥";
  }
  if (name) scene().talkManager->CatTalkStart(1, name, line, "mixCoffe");
}

platform::Routine BookCafeManager::CookMakeEffectCorutine(int position) {
  platform::GameObject effect = At(cookMakeEffect, position, platform::GameObject());
  effect.SetActive(true);
  // The effect runs 1.1 seconds in total: 0.3 before the flag is raised and 0.8 with it on. The
  // flag is lowered before the object is hidden, ready for the next dish.
  co_await platform::Wait(0.3f);
  platform::Animator* animator = effect.GetAnimator();
  if (animator) animator->SetBool("isEffect", true);
  co_await platform::Wait(0.8f);
  if (animator) animator->SetBool("isEffect", false);
  effect.SetActive(false);
}

// ---- payment and money boxes ----

platform::GameObject BookCafeManager::MakeCoin(int box) {
  // The coin becomes a child of the box, which is how MoneyBoxGetEvent later finds the coins to
  // collect.
  const size_t b = static_cast<size_t>(box);
  platform::GameObject coin = services().engine->objects.Clone(guestCatTableMoney, guestCatTableMoneyBox[b]);
  coin.SetLocalScale(1.0f);
  coin.SetPosition(moneyItemPosition[b].position());
  coin.SetActive(true);
  return coin;
}

// Gives the landing slot, 0 to 5, without using it up; JumpCoin moves the counter on. After the
// sixth coin the counter stands at 6 and the next call turns it back to 0. Call the two with no
// wait between them, or two coins can get the same slot.
int BookCafeManager::NextCoinSlot(int box) {
  int& slot = moneyItemPositionCnt[static_cast<size_t>(box)];
  if (slot >= 6) slot = 0;
  return slot;
}

void BookCafeManager::JumpCoin(platform::GameObject coin, float x, float y, int box) {
  services().tweens->DOLocalJump(coin, {x, y, 0}, 150.0f, 1, 0.8f);
  int& slot = moneyItemPositionCnt[static_cast<size_t>(box)];
  if (slot <= 5) ++slot;
}

platform::Routine BookCafeManager::RichCoinsCorutine(int box, int coins, bool wait) {
  // Coins of the rich guest and of the snack bar: the landing point moves with the slot.
  cafe_tables::MarkerPlace landing{20, 0};
  for (int i = 0; i < coins; ++i) {
    platform::GameObject coin = MakeCoin(box);
    if (wait) co_await platform::Wait(0.2f);
    // Cases set only part of the landing point, so it depends on the coins before it in this call.
    // Six coins from slot 0 land at (0,0), (0,0), (40,0), (-20,0), (-40,0) and (-40,20). A single
    // coin at slot 1 keeps the starting (20,0).
    switch (NextCoinSlot(box)) {
      case 0: landing = {0, 0}; break;
      case 1: break;
      case 2: landing.x = 40; break;
      case 3: landing.x = -20; break;
      case 4: landing.x = -40; break;
      default: landing.y = 20; break;
    }
    JumpCoin(coin, landing.x, landing.y, box);
  }
}

// Works out what the seat's current book or dish pays, from the orders and kind stored for the
// seat. An item missing from the catalogue pays 0.
int BookCafeManager::ServingIncome(int seat, bool dish) const {
  const size_t s = static_cast<size_t>(seat);
  const ItemManager& items = *scene().itemManager;
  const std::vector<ItemVO>& list = dish ? items.recipeItemList : items.comicBookItemList;
  const int j = ListIndexOf(list, dish ? guestCatMakeCookRecipeID[s] : guestCatMakeBookID[s]);
  if (j < 0) return 0;
  const int kind = bookKindCat[s];
  cafe_rules::IncomeInputs in;
  in.ability1 = list[static_cast<size_t>(j)].itemAbility_1;
  in.dish = dish;
  in.priceUp = dish ? scene().garretManager->cookPriceUp : scene().garretManager->comicBookPriceUp;
  // A kind outside the catalogue has no medal, so its grade counts as 0.
  in.medalGrade = kind >= 0 && kind < cafe_tables::kGuestKinds
                      ? At(scene().guestCatManager->catMedalGrade, cafe_tables::GuestCatIndexOfKind(kind), 0)
                      : 0;
  in.servingLevel = At(dish ? recipeServingLevel : comicBookServingLevel, j, 0);
  in.servingPrice = dish ? &recipeServingPrice : &comicBookServingPrice;
  in.richGuest = kind == 14;
  return cafe_rules::Income(in);
}

platform::Routine BookCafeManager::GuestCatItemMoney(ServedAt at) {
  // Ends a serving, book or dish: tidies the table, drops the coins and credits the box. For a
  // dish it also frees the seat.
  const int position = at.seat;
  if (position < 0 || position >= cafe_tables::kSeats) co_return;
  const size_t seat = static_cast<size_t>(position);
  const bool dish = at.served == Served::Cook;
  co_await platform::Wait(6.0f);

  // Reading and eating props are both reset whichever was served, so the two kinds of serving
  // share this code.
  bookReadSpeach[seat].SetActive(false);
  for (const char* flag : {"isBook", "isBookSleep", "isCook"}) SetFlag(guestCatClone[seat], flag, false);
  bookCatReadObj[seat].SetActive(false);
  recipeObj[seat].SetActive(false);
  KitchenManager& kitchen = *scene().kitchenManager;
  if (platform::Image* bar = kitchen.bookCafeMakeRecipeItemImg[seat].GetImage()) bar->fillAmount = 0;
  kitchen.makeRecipeTableBool[seat] = false;

  if (bookKindCat[seat] == 14) {
    // Kind 14 drops six coins, 0.2 seconds apart, and the income is worked out after the last one.
    co_await StartCoroutine(RichCoinsCorutine(position, 6, true));
  } else {
    platform::GameObject coin = MakeCoin(position);
    co_await platform::Wait(0.2f);
    const cafe_tables::MarkerPlace landing = cafe_tables::kCoinSlots[static_cast<size_t>(NextCoinSlot(position))];
    JumpCoin(coin, landing.x, landing.y, position);
    if (CurrentQuest() == quest_steps::kHowCookingWorks) {
      scene().questManager->NextQuestIndex();
      scene().questManager->QuestInitialization();
    }
  }
  // Comes well before AskCookItemMake's 8 seconds are over, so the seat still holds the id of the
  // item that was just consumed.
  const int income = ServingIncome(position, dish);
  co_await platform::Wait(0.2f);
  boxMoney[seat] += income;

  if (dish) {
    co_await platform::Wait(0);
    const int quest = CurrentQuest();
    // In these two tutorial steps the seat stays taken until GuestCatDestroy frees it.
    if (quest != quest_steps::kHowCookingWorks && quest != quest_steps::kPickUpMoney) {
      // For kind 5 the first dish clears the flag and the second frees the seat. The seat opens
      // before the old guest has walked off, so a new guest may already be on its way.
      if (cookDoublePosition[seat]) cookDoublePosition[seat] = false;  // the guest stays for its second dish
      else tableSetBool[seat] = false;
    }
  }
  if (CurrentQuest() == quest_steps::kCollectFish) scene().questManager->QuestInitialization();
  if (CurrentQuest() == quest_steps::kCountersExplained) {
    scene().questManager->NextQuestIndex();
    scene().questManager->QuestInitialization();
    scene().questManager->tutorialBtn.SetActive(false);
  }
}

// Covers the seats' boxes and the snack bar's. An empty box is ignored.
void BookCafeManager::MoneyBoxGet(int boxPosition) {
  if (boxPosition < 0 || boxPosition >= cafe_tables::kMoneyBoxes) return;
  const size_t box = static_cast<size_t>(boxPosition);
  // A box whose coins are already flying is being collected: a second tap adds nothing.
  if (boxMoney[box] > 0 && !boxCollecting[box]) StartCoroutine("MoneyBoxGetEvent", boxPosition);
}

// Flies the coins to the money counter, then books the sum. The collecting flag is raised before
// the first wait and lowered after the box is emptied, so the box cannot be paid out twice.
platform::Routine BookCafeManager::MoneyBoxGetEvent(int boxPosition) {
  const size_t box = static_cast<size_t>(boxPosition);
  boxCollecting[box] = true;
  QuestManager& quests = *scene().questManager;
  if (CurrentQuest() == quest_steps::kCollectFish) quests.tutorialWhite.SetActive(false);
  if (CurrentQuest() == quest_steps::kPickUpMoney) {
    quests.NextQuestIndex();
    quests.QuestProgress();
  }
  platform::GameObject label = moneyPlusTxt[box];
  label.SetActive(true);
  scene().Report({Happened::MoneyBoxTaken});
  const cafe_tables::BoxLabelPlace& place = cafe_tables::kBoxLabelPlaces[box];
  platform::Tweens& tweens = *services().tweens;
  tweens.DOLocalMove(label, {place.x, place.raisedY, 0}, 1.0f);
  label.SetText("+ " + std::to_string(boxMoney[box]));
  const platform::GameObject container = guestCatTableMoneyBox[box];
  const platform::Vec3 counter = scene().gameManager->moneyTxt.position();
  // Child 0 is part of the box and stays; coins start at 1. The loop that removes them afterwards
  // works from the end and needs Destroy to lower childCount at once.
  for (int i = 1; i < container.childCount(); ++i) tweens.DOMove(container.GetChild(i), counter, 1.0f);
  co_await platform::Wait(1.0f);

  if (!scene().flatBirdManager->flatBirdBack.activeSelf()) PlaySound("MoneyGet");
  GameManager& game = *scene().gameManager;
  // The amount is read after the flight, so income that arrives meanwhile is earned and not lost
  // when the box is set to 0: 30 at the tap plus 20 during the flight earns 50.
  game.EarnMoney(boxMoney[box]);
  scene().Report({Happened::CoinPicked});

  while (container.childCount() > 1) services().engine->objects.Destroy(container.GetChild(container.childCount() - 1));
  tweens.DOLocalMove(label, {place.x, place.restY, 0}, 0.1f);
  label.SetActive(false);
  boxMoney[box] = 0;
  boxCollecting[box] = false;
  if (CurrentQuest() == quest_steps::kCollectFish) {
    quests.NextQuestIndex();
    quests.QuestInitialization();
  }
}

// From the table to the snack bar and out. Counted from the start, the guest sets off at 10
// seconds, pays at 19, leaves at 19.5 and is gone at 22.5.
platform::Routine BookCafeManager::SnackBarGuestCatMove(platform::GameObject guest) {
  co_await platform::Wait(10.0f);
  SetFlag(guest, "isMove", true);
  // The target after the last seat's is the place at the snack bar.
  WalkOn(guest, guestCatMoveAiTarget[cafe_tables::kSeats]);
  co_await platform::Wait(6.0f);
  SetFlag(guest, "isMove", false);
  SetFlag(guest, "isStay", true);
  co_await platform::Wait(3.0f);

  StartCoroutine(RichCoinsCorutine(cafe_tables::kSnackBarBox, 1, false));
  const std::vector<bool>& owned = scene().itemManager->bookCafeItemBuyBool;
  // The pay follows from which of items 36 to 39 are owned at the time of paying.
  boxMoney[cafe_tables::kSnackBarBox] +=
      cafe_rules::SnackBarPay({IsOwned(owned, 36), IsOwned(owned, 37), IsOwned(owned, 38), IsOwned(owned, 39)});

  co_await platform::Wait(0.5f);
  SetFlag(guest, "isStay", false);
  SetFlag(guest, "isMove", true);
  WalkOn(guest, guestCatExitTarget);
  co_await platform::Wait(3.0f);
  // Opens the snack bar for the next guest; MakeCookCorutine raised the count when it sent this
  // one.
  --snackBarWaitCnt;
  services().engine->objects.Destroy(guest);
}

// ---- leaving ----

platform::Routine BookCafeManager::GuestCatExit(platform::GameObject guest) {
  // Drops the catnip state that GuestCatMakeMove left on for the last use.
  if (catNipUseCnt == 0) {
    scene().bagManager->catNipUseImg.SetActive(false);
    catNipUseBool = false;
  }
  co_await platform::Wait(8.0f);
  // The guest gets up after 8 seconds and is destroyed at 18.5. The figure came in as an argument
  // because guestCatClone may hold the seat's next guest by then.
  scene().kitchenManager->SinkDishesFull();
  SetFlag(guest, "isMove", true);
  WalkOn(guest, guestCatExitTarget);
  co_await platform::Wait(10.5f);
  services().engine->objects.Destroy(guest);
}

platform::Routine BookCafeManager::comicBookGuestCatExit(int guestCatNumber) {
  // Started together with GuestCatExit, so the comic room gets its visitor 8 seconds after the
  // guest sets off and 2.5 before its figure is destroyed.
  co_await platform::Wait(16.0f);
  scene().comicBookManager->ComicBookGuestCatMakeMove(guestCatNumber);
}

// Sends the tutorial guest away from seat 0; the cooking chain left it sitting there.
void BookCafeManager::GuestCatExitTuto() {
  SetFlag(guestCatClone[0], "isMove", true);
  WalkOn(guestCatClone[0], guestCatExitTarget);
  StartCoroutine(GuestCatDestroy());
}

platform::Routine BookCafeManager::GuestCatDestroy() {
  co_await platform::Wait(8.0f);
  // Freeing the seat and destroying the figure come before the arrivals start, because the first
  // arrival can take seat 0 and overwrite guestCatClone[0].
  tableSetBool[0] = false;
  services().engine->objects.Destroy(guestCatClone[0]);
  GuestCatMoveInvoke();
}


}  // namespace game
