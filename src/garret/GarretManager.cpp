/*
 * Brings the garret up when the scene starts, and sells it and its rooms to the player. The saved
 * garretOpenBool splits the start: an open garret gets its rooms, stays and cool-downs back, a
 * closed one shows its price and polls whether the player can pay. Both purchases take two calls,
 * one that opens a window and one that tests the conditions again and takes the money before it
 * sets the saved flag. The lists must be sized and the routine handles created before anything
 * here indexes or starts them.
 */
#include "garret/GarretManager.h"

#include <algorithm>

#include "frame/GameManager.h"
#include "garret/garret_tables.h"
#include "items/ItemManager.h"
#include "platform/authored_texts.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/list_at.h"
#include "platform/localization.h"

namespace game {

using platform::At;

namespace gt = garret_tables;

namespace {

constexpr float kOpenPollSeconds = 0.1f;
constexpr int kFirstCatTower = 40;  // book cafe item flags 40-43: the four cat tower tiers

// Acts on an empty list alone, so values loaded from a save stay. A list that is filled but too
// short passes through unchanged, which is why ObjectInit pads the lengths afterwards.
template <class T>
void FillIfEmpty(std::vector<T>& list, size_t size, T value) {
  if (list.empty()) list.assign(size, value);
}

}  // namespace

GarretManager::GarretManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  garretOpenMoney = gt::kGarretOpenMoney;
  GarretOpenPopulty = gt::kGarretOpenPopularity;
  garretLockOpenNeedMoney = gt::kRoomMoney;
  garretLockOpenNeedPopulty = gt::kRoomPopularity;
}

// The names must match the strings used to start the routines: GarretOpenConFirm starts
// OpenEffectCorutine by this exact text.
void GarretManager::Awake() {
  RegisterRoutine("OpenEffectCorutine", [this](const platform::RoutineArg&) { return OpenEffectCorutine(); });
  RegisterRoutine("GarretRoomCatReturnVisitTimeText",
                  [this](const platform::RoutineArg& a) { return GarretRoomCatReturnVisitTimeText(a.AsInt()); });
  RegisterRoutine("RoomMoneyBoxGetEvent",
                  [this](const platform::RoutineArg& a) { return RoomMoneyBoxGetEvent(a.AsInt()); });
}

// ---- Start-up ----

void GarretManager::ObjectInit() {
  FillIfEmpty(lockGarretRoomOpenBool, kRooms, false);
  FillIfEmpty(lockGarretRoomCatBool, 100, false);
  FillIfEmpty(lockGarretRoomCatBatchBool, 100, false);
  FillIfEmpty(lockGarretRoomBatchBool, kRooms, false);
  FillIfEmpty(garretRoomUseTime, 100, 0.0f);
  FillIfEmpty(garretRoomCatBatchIndex, kRooms, 0);
  FillIfEmpty(returnVisitTime, 100, 0.0f);
  // A save from an older layout may hold shorter lists: pad them to the sizes read below.
  if (lockGarretRoomOpenBool.size() < kRooms) lockGarretRoomOpenBool.resize(kRooms, false);
  if (lockGarretRoomBatchBool.size() < kRooms) lockGarretRoomBatchBool.resize(kRooms, false);
  if (garretRoomCatBatchIndex.size() < kRooms) garretRoomCatBatchIndex.resize(kRooms, 0);
  if (garretRoomUseTime.size() < kRooms) garretRoomUseTime.resize(kRooms, 0.0f);
  for (auto* list : {&lockGarretRoomCatBool, &lockGarretRoomCatBatchBool})
    if (list->size() < kGarretCats) list->resize(kGarretCats, false);
  if (returnVisitTime.size() < kGarretCats) returnVisitTime.resize(kGarretCats, 0.0f);
  // These are garret cat ids, handed to PlaceFigure at start-up, so a loaded value is forced into
  // 0 to 20: 25 becomes 20 and -1 becomes 0.
  for (auto& id : garretRoomCatBatchIndex) id = std::clamp(id, 0, kGarretCats - 1);
}

// Rebuilds the list so that position equals cat id; Start relies on this when it looks up a cat's
// rest time.
void GarretManager::GarretCatGenerate() {
  garretCatList.clear();
  const platform::AuthoredTexts texts = platform::ReadAuthoredTexts("garret/garret_cats.json", {"name", "desc"});
  for (int id = 0; id < kGarretCats; ++id) {
    const gt::CatRow& row = gt::kCatRows[static_cast<size_t>(id)];
    GarretCatVO cat;
    cat.catID = id;
    cat.catAbiltyKind = row.kind;
    cat.catAblityPoint = row.point;
    cat.catWorkTime = row.stay;
    cat.catRestTime = row.rest;
    std::array<std::string, 5> name{}, desc{};
    if (auto it = texts.find(id); it != texts.end()) {
      for (size_t l = 0; l < 5; ++l) {
        name[l] = At(it->second[l], 0, std::string());
        desc[l] = At(it->second[l], 1, std::string());
      }
    }
    const gt::Five& ability = gt::kAbilityLabels[static_cast<size_t>(id)];
    const gt::Five& condition = gt::kConditionLabels[static_cast<size_t>(id)];
    // The tables and the text file share one language order: 0 fills the unsuffixed fields, 1 En,
    // 2 Ja, 3 Ch0 and 4 Ch1. Changing it in one place would mix languages.
    cat.catName = name[0], cat.catDesc = desc[0], cat.catAblityDesc = ability[0], cat.catVisitCondition = condition[0];
    cat.catEnName = name[1], cat.catEnDesc = desc[1], cat.catEnAblityDesc = ability[1];
    cat.catEnVisitCondition = condition[1];
    cat.catJaName = name[2], cat.catJaDesc = desc[2], cat.catJaAblityDesc = ability[2];
    cat.catJaVisitCondition = condition[2];
    cat.catCh0Name = name[3], cat.catCh0Desc = desc[3], cat.catCh0AblityDesc = ability[3];
    cat.catCh0VisitCondition = condition[3];
    cat.catCh1Name = name[4], cat.catCh1Desc = desc[4], cat.catCh1AblityDesc = ability[4];
    cat.catCh1VisitCondition = condition[4];
    garretCatList.push_back(std::move(cat));
  }
}

void GarretManager::GarretTutorialGenerate() {
  garretTutorial.clear();
  const platform::AuthoredTexts texts = platform::ReadAuthoredTexts("garret/garret_tutorial.json", {"line"});
  for (int step = 0; step < static_cast<int>(gt::kTutorialNotes.size()); ++step) {
    // Slot 0 starts with the table's note and the others empty. An entry in the file then replaces
    // the five together, slot 0 included, so the note survives just for steps the file lacks.
    std::array<std::string, 5> line{gt::kTutorialNotes[static_cast<size_t>(step)], "", "", "", ""};
    if (auto it = texts.find(step); it != texts.end()) {
      for (size_t l = 0; l < 5; ++l) line[l] = At(it->second[l], 0, std::string());
    }
    garretTutorial[step] = line;
  }
}

// Creates the handles without starting them; Start, StartRoomPolls and GarretRoomStartInit start
// theirs later. Rooms have separate handles bound to their number, so one room's countdown can be
// started without the others.
void GarretManager::CorutineGenerate() {
  garretOpenCheckCoroutine = CreateRoutine(GarretOpenCheckCorutine());
  garretRoomOpenCheckCorutine = CreateRoutine(GarretRoomOpenCheckCorutine());
  roomCatCoroutine = CreateRoutine(RoomCatOpen());
  for (int r = 0; r < kRooms; ++r) {
    garretRoomCatTimeCheck[static_cast<size_t>(r)] = CreateRoutine(GarretRoomCatTimeCheck(r));
    garretRoomCatMoneyMake[static_cast<size_t>(r)] = CreateRoutine(GarretRoomCatMoneyMake(r));
  }
  garretRoomCatReturnVisitTimeCheck = CreateRoutine(GarretRoomCatReturnVisitTimeCheck());
}

// ObjectInit comes first because the code below indexes the saved lists up to kRooms and
// kGarretCats without checks. The cat list and the handles must exist before the open branch
// clamps cool-downs and starts routines.
void GarretManager::Start() {
  ObjectInit();
  GarretCatGenerate();
  CorutineGenerate();
  StartCoroutine(LanguageWatchCorutine());
  StartCoroutine(TutorialWatch());
  if (garretOpenBool) {
    garretMoveBtn.SetActive(true);
    openGarretBtn.SetActive(false);
    GarretRoomUIInit();
    GarretRoomStartInit();
    StartRoomPolls();
    for (int id = 0; id < kGarretCats; ++id) {
      float& rest = returnVisitTime[static_cast<size_t>(id)];
      // A saved cool-down may not exceed the cat's own rest time: with a rest of 3,600 a loaded
      // 5,000 becomes 3,600, and -5 becomes 0. This happens before the countdown and the catch-up
      // use the values.
      rest = std::clamp(rest, 0.0f, garretCatList[static_cast<size_t>(id)].catRestTime);
    }
    StartCoroutine(garretRoomCatReturnVisitTimeCheck);
    GarretRoomCatReturnVisitTimeStartCheck();
    // A tour cut short by a restart picks up at its step.
    if (TutorialUnderWay()) {
      GarretTutorialGenerate();
      ResumeTutorial();
    }
  } else {
    GarretTutorialGenerate();
    garretOpenMoneyTxt.SetText(platform::FormatN0(garretOpenMoney));
    garretOpenPopultyTxt.SetText(platform::FormatN0(GarretOpenPopulty) + "↑");
    garretMoveBtn.SetActive(false);
    openGarretBtn.SetActive(true);
    StartCoroutine(garretOpenCheckCoroutine);
  }
}

// A change of language in the options rewrites the fixed labels and the dictionary's names.
platform::Routine GarretManager::LanguageWatchCorutine() {
  int shown = services().localization->CurrentIndex();
  while (true) {
    // The wait stands at the top of the loop, so the continue below still passes through it;
    // without that the routine would spin and not give control back.
    co_await platform::Wait(0.5f);
    const int now = services().localization->CurrentIndex();
    if (now == shown) continue;
    shown = now;
    languageTexts.Write(now);
    GarretRoomUIInit();
  }
}

void GarretManager::StartRoomPolls() {
  if (roomPollsStarted_) return;
  roomPollsStarted_ = true;
  StartCoroutine(garretRoomOpenCheckCorutine);
  StartCoroutine(roomCatCoroutine);
}

// ---- Opening the garret ----

platform::Routine GarretManager::GarretOpenCheckCorutine() {
  while (true) {
    const GameManager& gm = *scene().gameManager;
    // The popularity is asked first: it is the cheaper read (the purse is kept as text).
    openGarretBtn.SetInteractable(gm.Popularity() >= GarretOpenPopulty && gm.Money() >= garretOpenMoney);
    co_await platform::Wait(kOpenPollSeconds);
  }
}

void GarretManager::GarretOpen() {
  const std::vector<bool>& owned = scene().itemManager->bookCafeItemBuyBool;
  bool tower = false;
  for (int i = kFirstCatTower; i < kFirstCatTower + 4; ++i) tower = tower || At(owned, i, false);
  if (!tower) {
    garretWarningSet.SetActive(true);
    scene().fadeBlack.SetActive(true);
    return;
  }
  const GameManager& gm = *scene().gameManager;
  // Asked again because the button's state can be up to a tenth of a second old; failing here
  // opens nothing.
  if (gm.Money() < garretOpenMoney || gm.Popularity() < GarretOpenPopulty) return;
  garretOpenSet.SetActive(true);
  scene().fadeBlack.SetActive(true);
}

// Closes the window whatever the outcome. In the condition further down, evaluation stops at the
// first true test, so SpendMoney, the one call there that pays, is not reached when the garret is
// already open or the popularity is too low.
void GarretManager::GarretOpenConFirm() {
  garretOpenSet.SetActive(false);
  scene().fadeBlack.SetActive(false);
  GameManager& gm = *scene().gameManager;
  // The price is checked where it is paid: a second tap or a balance spent meanwhile pays nothing.
  if (garretOpenBool || gm.Popularity() < GarretOpenPopulty || !gm.SpendMoney(garretOpenMoney)) return;
  garretOpenBool = true;
  garretMoveBtn.SetActive(true);
  openGarretBtn.SetActive(false);
  // Started by the name registered in Awake; its first act is QuestProgress, which sets the tour
  // going.
  StartCoroutine("OpenEffectCorutine");
  StopCoroutine(garretOpenCheckCoroutine);
  StartRoomPolls();
}

platform::Routine GarretManager::OpenEffectCorutine() {
  QuestProgress();
  garretOpenEffect.SetActive(true);
  co_await platform::Wait(0.5f);
  if (platform::Animator* a = garretOpenEffect.GetAnimator()) a->SetBool("isEffect", true);
  co_await platform::Wait(0.8f);
  if (platform::Animator* a = garretOpenEffect.GetAnimator()) a->SetBool("isEffect", false);
  garretOpenEffect.SetActive(false);
  co_await platform::Wait(0.1f);
}

void GarretManager::GarretWarningUIExit() {
  garretWarningSet.SetActive(false);
  scene().fadeBlack.SetActive(false);
}

// ---- Rooms ----

platform::Routine GarretManager::GarretRoomOpenCheckCorutine() {
  while (true) {
    const GameManager& gm = *scene().gameManager;
    const int64_t money = gm.Money();
    const int32_t popularity = gm.Popularity();
    for (int i = 0; i < kRooms; ++i) {
      const size_t r = static_cast<size_t>(i);
      const bool affordable = money >= garretLockOpenNeedMoney[r] && popularity >= garretLockOpenNeedPopulty[r];
      // The tutorial keeps the plates as it set them, except the one it waits on: that plate follows the
      // price, so a player short of money when the tutorial points at it can still tap it once they have it.
      const bool awaited = garretTutorialBool && garretTutoTalkIndex == 9 && i == 0;
      if (!affordable) {
        lockGarretRoom[r].SetInteractable(false);
      } else if (!garretTutorialBool || awaited) {
        lockGarretRoom[r].SetInteractable(true);
      }
      const int price = garretLockOpenNeedMoney[r], needed = garretLockOpenNeedPopulty[r];
      lockMoneyTexts_[r].Write(lockGarretMoneyTxt[r], price, [price] { return platform::FormatN0(price); });
      lockPopularityTexts_[r].Write(lockGarretPopultyTxt[r], needed, [needed] { return platform::FormatN0(needed) + "↑"; });
    }
    co_await platform::Wait(kOpenPollSeconds);
  }
}

void GarretManager::GarretRoomOpenUICall(int index) {
  if (index < 0 || index >= kRooms) return;
  if (garretTutoTalkIndex == 9) QuestProgress();
  // The buy button carries no room number: GarretRoomOpen reads this field, so it has to be set
  // before the window can be tapped.
  selectGarretRoom = index;
  garretLockOpenSet.SetActive(true);
  garretLockOpenSetFadeBlack.SetActive(true);
  const int language = services().localization->CurrentIndex();
  // A negative language index would be out of range for the suffix table, so the window then opens
  // with the texts it had. Room numbers are shown from 1: index 0 is titled as room 1.
  if (language >= 0) {
    // The room's name over the question, so the window does not say the same line twice.
    lockOpenUITitleText.SetText(gt::RoomTitle(language, index + 1));
    lockOpenUIDescText.SetText(gt::RoomQuestion(language, index + 1));
    lockOpenUIMoneyText.SetText(platform::FormatN0(garretLockOpenNeedMoney[static_cast<size_t>(index)]) +
                                gt::kRoomPriceSuffix[static_cast<size_t>(language)]);
  }
}

void GarretManager::GarretRoomOpenUIExit() {
  garretLockOpenSet.SetActive(false);
  garretLockOpenSetFadeBlack.SetActive(false);
}

void GarretManager::GarretRoomOpen() {
  const int r = selectGarretRoom;
  GameManager& gm = *scene().gameManager;
  const size_t room = static_cast<size_t>(r);
  // The tests run left to right and stop at the first true one, so money leaves the purse just
  // when the room is locked and the popularity suffices. An index without a flag counts as open
  // through the default and buys nothing.
  if (At(lockGarretRoomOpenBool, r, true) || gm.Popularity() < garretLockOpenNeedPopulty[room] ||
      !gm.SpendMoney(garretLockOpenNeedMoney[room])) {
    GarretRoomOpenUIExit();
    return;
  }
  if (garretTutoTalkIndex == 10) QuestProgress();
  lockGarretRoomOpenBool[room] = true;
  lockGarretRoom[room].SetActive(false);
  if (r == 0) GarretRoomCatFirstVisit();
  GarretRoomUIInit();
  GarretRoomOpenUIExit();
}

void GarretManager::GarretRoomStartInit() {
  for (int r = 0; r < kRooms; ++r) lockGarretRoom[static_cast<size_t>(r)].SetActive(!lockGarretRoomOpenBool[static_cast<size_t>(r)]);
  // Cleared before the occupied rooms are walked, so the values loaded from the save do not carry
  // over into the bonuses of this session.
  comicBookPriceUp = cookPriceUp = cookMakeTimeDecrease = 0;
  comicBookRentalTimeDecrease = groupRoomTimeDecrease = allTimeDecrease = 0;
  for (int r = 0; r < kRooms; ++r) {
    const size_t room = static_cast<size_t>(r);
    // The occupied flag decides, not the cat index: an empty room's index may be 0, which is also
    // a valid cat id.
    if (!lockGarretRoomBatchBool[room]) continue;
    PlaceFigure(garretRoomCatBatchIndex[room], r);
    garretRoomUseTimeTxt[room].SetActive(true);
    GarretRoomCatAblityStartInit(r);
    garretRoom[room].SetInteractable(false);
    StartCoroutine(garretRoomCatTimeCheck[room]);
  }
}

}  // namespace game
