/*
 * Moves the player along one ordered list of quests, the first part of which is the tutorial. The
 * position is kept in the key-value store and nextQuest is a copy of that row, so each change of
 * position has to be followed by a refresh of the copy. Start decides how a session resumes. From
 * there QuestProgress runs the step for the current quest id, QuestCompleteUIInit marks a goal as
 * met, and QuestReward pays it and moves the line on. The hand, the frames and the button locks
 * are shared by these steps, so each step builds on what the one before left on screen.
 */
#include "missions/QuestManager.h"

#include <algorithm>

#include "frame/DataManager.h"
#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "items/ItemManager.h"
#include "items/furniture_slot.h"
#include "missions/MissionManager.h"
#include "missions/QuestTable.h"
#include "missions/QuizManager.h"
#include "missions/quest_steps.h"
#include "missions/quest_tables.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/kv_store.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr const char* kQuestIndexKey = "QuestIndex";
constexpr int kLastPosition = kQuestCount - 1;  // quest 1057
constexpr int kSkipFirst = 1;                   // an unfinished tutorial at 1-25 is skipped at start
constexpr int kSkipLast = 25;
constexpr int kLastTutorialPosition = 26;  // quest 1023
constexpr int kIntroEndPage = 8;
constexpr float kIntroCaptionY = -596.0f;
// The last page's two-line caption stands lower than the others, but above the < and > buttons.
constexpr float kIntroLastCaptionY = -720.0f;
// Used both as the length of the fades and as the wait in TutorialAnimationEnd, so the story set
// closes just as its picture and caption reach zero.
constexpr float kIntroFadeSeconds = 2.0f;
// The coin counts say how many child objects fly, and the money constants say what is paid.
// Changing one does not change the other.
constexpr int kFirstFlightCoins = 7;
constexpr int kFirstFlightMoney = 1000;
constexpr int kClearFlightCoins = 9;
constexpr int kClearFlightMoney = 1500;
constexpr int kSkipTipJarCap = 10000;
constexpr int kSkipTipJarIncome = 24;
constexpr int kSkipPopularity = 20;

void SetInteractable(std::vector<platform::GameObject>& buttons, bool on) {
  for (platform::GameObject& b : buttons) b.SetInteractable(on);
}

// Grows the list when the index lies past its end and keeps the entries already there. Index 44 on
// an empty list gives 45 entries, with just the last one true.
void SetAt(std::vector<bool>& flags, size_t index) {
  if (flags.size() <= index) flags.resize(index + 1, false);
  flags[index] = true;
}

// A starter piece put on show as its room's own show-tier step shows it when bought.
void ShowStarterPiece(SceneContext& s, int itemId) {
  // An item without a family, a slot function or a slot is skipped quietly. The caller still marks
  // it as owned, because ownership is set apart from the showing.
  const ItemFamilyRow* family = s.ItemFamilyOf(itemId);
  const FurnitureSlot* slot = family && family->furnitureSlotOf ? family->furnitureSlotOf(itemId) : nullptr;
  if (slot) slot->showTier(s, itemId);
}

}  // namespace

QuestManager::QuestManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  // StartCoroutine and StopCoroutine find routines by these strings, so the spelling here has to
  // match the calls below letter for letter.
  RegisterRoutine("TutorialAnimationEnd", [this](const platform::RoutineArg&) { return TutorialAnimationEnd(); });
  RegisterRoutine("TutorialMoneyBoxGetCorutine",
                  [this](const platform::RoutineArg&) { return TutorialMoneyBoxGetCorutine(); });
  RegisterRoutine("TutorialClearMoneyBoxGetCorutine",
                  [this](const platform::RoutineArg&) { return TutorialClearMoneyBoxGetCorutine(); });
}

// ---- Position ----

int QuestManager::QuestIndex() const { return services().store->GetInt(kQuestIndexKey, 0); }

// Writes the store and leaves nextQuest alone. A caller that goes on to use nextQuest has to call
// SetCurrentQuest first, as QuestReward and TutorialSkip do.
void QuestManager::SetQuestIndex(int value) { services().store->SetInt(kQuestIndexKey, value); }

void QuestManager::NextQuestIndex() {
  // The position never leaves the table: at its last row the last quest stays current.
  const int index = QuestIndex() + 1;
  // The cast also turns a negative index into a huge number, so it is refused here too. When the
  // position is refused, nextQuest stays as it was.
  if (static_cast<size_t>(index) >= questList.size()) return;
  SetQuestIndex(index);
  nextQuest = questList[static_cast<size_t>(index)];
}

void QuestManager::SetCurrentQuest() {
  // A stored position outside the line (a damaged store) shows the nearest quest.
  const size_t index = static_cast<size_t>(std::clamp(QuestIndex(), 0, kLastPosition));
  if (index < questList.size()) nextQuest = questList[index];
}

// ---- Creation and start ----

void QuestManager::Awake() {
  pointer.Attach(services().tweens);
  GetScheduler()->RegisterUpdate(this);
  // The list has to exist before Start, since SetCurrentQuest leaves nextQuest unchanged when its
  // row is not there.
  QuestGenerate();
  TutorialAnimationTxtGenerate();
}

void QuestManager::QuestGenerate() { BuildQuestList(questList); }

void QuestManager::TutorialAnimationTxtGenerate() {
  tutorialTxt = IntroTexts(Language());
  // Page 0 gets its caption here because TutorialAnimationNext sets a caption only after a tap.
  if (auto it = tutorialTxt.find(0); it != tutorialTxt.end()) tutorialAnimationTxt.SetText(it->second);
}

void QuestManager::Start() {
  // The position picks the path when the cleared flag is false: 30 counts as cleared, 12 is
  // skipped to the end, 26 repeats the last line, and 0 or a negative number starts the opening
  // story. The first test has to stay ahead of the others, as it can set the flag that the second
  // one reads.
  const int index = QuestIndex();
  if (!tutorialClearBool && index > kLastTutorialPosition) {
    // The tutorial ended but its cleared flag never reached the save: the player has played on.
    tutorialClearBool = true;
  }
  if (tutorialClearBool) {
    placeMoveSet.SetActive(true);
    kitchenPlaceMoveSet.SetActive(true);
    tipBtn.SetActive(true);
    tutorialSkipBtn.SetActive(false);
    TutorialStart();
    return;
  }
  if (index >= kSkipFirst && index <= kSkipLast) {
    TutorialSkip();
    return;
  }
  if (index == kLastTutorialPosition) {
    // The app closed on the tutorial's last line: it is spoken again, and its end clears the tutorial.
    tutorialAnimationSet.SetActive(false);
    SetCurrentQuest();
    QuestInitialization();
    return;
  }
  // A new game. Only a fresh install forgets the store: with a save on disk (read or not) the player
  // keeps what was bought.
  if (!SaveRecordPresent()) {
    for (const char* key : scene().NewGameKeys()) services().store->DeleteKey(key);
    scene().missionManager->StoredCountersForgotten();
  }
  if (index != 0) SetQuestIndex(0);  // a damaged position below the first quest
  services().sound->ChangePlaylist("Tutorial");
  tutorialAnimationSet.SetActive(true);
  for (platform::GameObject target : {tutorialAnimationImg, tutorialAnimationTxt}) {
    // Each object fades in to the alpha it was designed with: one set to 0.8 drops to 0 and climbs
    // back to 0.8. An object with neither an image nor a text uses 1 as its goal.
    float alpha = 1.0f;
    if (platform::Image* image = target.GetImage()) {
      alpha = image->color.a;
      image->color.a = 0.0f;
    } else if (platform::Text* text = target.GetText()) {
      alpha = text->color.a;
      text->color.a = 0.0f;
    }
    services().tweens->DOFade(target, alpha, kIntroFadeSeconds);
  }
}

bool QuestManager::SaveRecordPresent() const {
  return scene().dataManager->SaveFileThere() || scene().dataManager->saveFileUnreadable;
}

// ---- Opening story ----

void QuestManager::TutorialAnimationNext(const std::string& status) {
  Click();
  if (status == "plus") {
    // Page 8 is an end mark without a picture. A tap on page 7 leads to it, and the cap keeps the
    // index from going past it.
    if (tutorialAniIndex < kIntroEndPage) ++tutorialAniIndex;
    if (tutorialAniIndex >= 1) priusBtn.SetActive(true);
  } else if (tutorialAniIndex >= 1) {
    --tutorialAniIndex;
    if (tutorialAniIndex >= 1) priusBtn.SetActive(true);
  }
  if (tutorialAniIndex == 0) priusBtn.SetActive(false);
  // Pictures exist for pages 0 to 7, so this test keeps the end mark 8 from reading past the
  // sprite list.
  if (tutorialAniIndex < kIntroEndPage) {
    tutorialAnimationImg.SetSprite(tutorialAniSprite[static_cast<size_t>(tutorialAniIndex)]);
    platform::Vec3 at = tutorialAnimationTxt.localPosition();
    at.y = tutorialAniIndex == kIntroEndPage - 1 ? kIntroLastCaptionY : kIntroCaptionY;
    tutorialAnimationTxt.SetLocalPosition(at);
    if (auto it = tutorialTxt.find(tutorialAniIndex); it != tutorialTxt.end()) tutorialAnimationTxt.SetText(it->second);
  }
  if (tutorialAniIndex == kIntroEndPage) {
    // Both buttons go before the routine starts. Another "plus" at page 8 would leave the index at
    // 8 and start the ending a second time.
    priusBtn.SetActive(false);
    plusBtn.SetActive(false);
    StartCoroutine("TutorialAnimationEnd");
  }
}

platform::Routine QuestManager::TutorialAnimationEnd() {
  services().tweens->DOFade(tutorialAnimationImg, 0.0f, kIntroFadeSeconds);
  services().tweens->DOFade(tutorialAnimationTxt, 0.0f, kIntroFadeSeconds);
  // DOFade returns at once and the fade runs on by itself. Without this wait TutorialStart would
  // hide the story set before the fade could be seen.
  co_await platform::Wait(kIntroFadeSeconds);
  TutorialStart();
  services().sound->ChangePlaylist("Bgm");
}

// ---- Start, skip and end of the tutorial ----

void QuestManager::TutorialStart() {
  tutorialAnimationSet.SetActive(false);
  SetCurrentQuest();
  // A new game begins here: the first line is spoken under the dim layer and the bottom buttons
  // stay locked until a later step or the end of the tutorial frees them.
  if (nextQuest.questID == quest_steps::kOpening) {
    QuestInitialization();
    tutorialBlack.SetActive(true);
    SetInteractable(bottomBtns, false);
  }
  // The rest resumes a game whose tutorial is over. A goal met before the app closed gets its
  // reward button back; otherwise the current quest's step runs again.
  if (!tutorialClearBool) return;
  if (QuestIndex() < kLastPosition) {
    if (questCompleteBool) {
      QuestCompleteUIInit();
    } else {
      QuestProgress();
    }
  } else if (questCompleteBool) {
    // The last quest's reward, still untaken when the app closed.
    QuestCompleteUIInit();
  }
}

void QuestManager::TutorialSkip() {
  SceneContext& s = scene();
  // A skip leaves money as it is: the first coin flight, if still in the air, never lands, and its
  // hand never comes back over a cleared tutorial.
  StopCoroutine("TutorialMoneyBoxGetCorutine");
  // From here on the method sets by hand the state that playing the tutorial would have built up:
  // position, tip jar, starter items, buttons and layers. A step that gives the player something
  // new needs a matching line here.
  tutorialMoneyBox.SetActive(false);
  ItemManager& items = *s.itemManager;
  items.buyAfterExit.SetInteractable(true);
  SetInteractable(conFirmShopBtn, true);

  // The position goes to the last tutorial row first, so that the move made by the coffee machine
  // further down starts from 26 and not from wherever the player left off.
  SetQuestIndex(kLastTutorialPosition);
  SetCurrentQuest();

  tutorialSkipUISet.SetActive(false);
  questBtn.SetActive(true);
  tutorialBtn.SetActive(false);
  s.talkManager->talkSet.SetActive(false);
  tipBtn.SetActive(true);
  s.gameManager->SetMoneyPerSecMax(kSkipTipJarCap);
  s.gameManager->SetMoneyPerSec(kSkipTipJarIncome);
  s.gameManager->SetPopularity(kSkipPopularity);
  s.missionManager->SetNewBookBuyCnt(1);
  s.missionManager->SetNewRecipeBuyCnt(1);

  // The starter items, each shown, owned and without its price tag.
  ShowStarterPiece(s, 2001);
  // The flag index is the item id less the first id of its list: 2001 gives 0, 2005 gives 4 and
  // 2045 gives 44. The kitchen list counts from 1001 in the same way.
  SetAt(items.bookCafeItemBuyBool, 0);
  platform::SetActiveAt(items.bookCafePriceImg, 0, false);
  ShowStarterPiece(s, 2005);
  SetAt(items.bookCafeItemBuyBool, 4);
  platform::SetActiveAt(items.bookCafePriceImg, 4, false);
  ShowStarterPiece(s, 2045);
  SetAt(items.bookCafeItemBuyBool, 44);
  platform::SetActiveAt(items.bookCafePriceImg, 44, false);
  // TargetOwned reads bookBuyBool and recipeBuyBool for the comic book and recipe lists. Setting
  // only the two ItemBuyBool flags beside them would leave these items unowned in its eyes.
  SetAt(items.bookBuyBool, 0);
  SetAt(items.comicBookItemBuyBool, 0);
  platform::SetActiveAt(items.comicBookPriceImg, 0, false);
  SetAt(items.recipeBuyBool, 0);
  SetAt(items.recipeItemBuyBool, 0);
  platform::SetActiveAt(items.recipePriceImg, 0, false);
  // The coffee machine's upgrade moves the line on to the sink quest while the tutorial is still open.
  ShowStarterPiece(s, 1001);
  SetAt(items.kitchenItemBuyBool, 0);
  platform::SetActiveAt(items.kitchenPriceImg, 0, false);
  items.BuyConFirmImgInit();

  tutorialBtn.SetActive(false);
  questPoint.SetActive(false);
  tutorialWhite.SetActive(false);
  tutorialBlack.SetActive(false);
  placeMoveSet.SetActive(true);
  kitchenPlaceMoveSet.SetActive(true);
  for (platform::GameObject& o : kitchenTutorialBlackWhite) o.SetActive(false);
  SetInteractable(placeMoveBtn, true);
  // Has to come after the coffee machine is shown, because its upgrade moves the line on only
  // while the tutorial still counts as open.
  tutorialClearBool = true;
  acceptedQuest.reset();  // the tutorial's claims are over
  s.quizManager->ShowStartButton();
  // If the skip came while a tutorial quest waited on its accept, the window's exit button is
  // hidden. Choosing button 1 brings the exit back for later quests.
  ShowQuestSetButton(1);
  questBtn.SetActive(true);
  s.MainLessonSpot(LessonSpot::GuestBook).SetInteractable(true);
  s.MainLessonSpot(LessonSpot::GuestDish).SetInteractable(true);
  SetInteractable(bottomBtns, true);
  SetInteractable(kitchenBottomBtns, true);
  tutorialSkipBtn.SetActive(false);
  s.MainLesson(LessonCue::Skipped);
  s.uIManager->NoticeSetUICall();
}

void QuestManager::TutorialSkipUICall() { tutorialSkipUISet.SetActive(true); }

void QuestManager::TutorialSkipUICallExit() { tutorialSkipUISet.SetActive(false); }

void QuestManager::TutorialComplete() {
  // Ends the tutorial for a player who went through it. Unlike the skip, it gives no starter
  // items, moves the line on itself and pays a closing sum.
  SceneContext& s = scene();
  SetInteractable(conFirmShopBtn, true);
  tutorialBlack.SetActive(false);
  tutorialWhite.SetActive(false);
  tutorialKitchenBlack.SetActive(false);
  questPoint.SetActive(false);
  tipBtn.SetActive(true);
  placeMoveSet.SetActive(true);
  kitchenPlaceMoveSet.SetActive(true);
  for (platform::GameObject& o : kitchenTutorialBlackWhite) o.SetActive(false);
  SetInteractable(placeMoveBtn, true);
  tutorialClearBool = true;
  acceptedQuest.reset();  // the tutorial's claims are over
  scene().quizManager->ShowStartButton();
  tutorialSkipBtn.SetActive(false);
  // From position 26 this writes 27. Should the app close before the cleared flag is saved, Start
  // sees 27 above 26 and still treats the tutorial as over.
  NextQuestIndex();
  ShowQuestSetButton(1);
  questBtn.SetActive(true);
  s.itemManager->buyAfterExit.SetInteractable(true);
  SetInteractable(bottomBtns, true);
  SetInteractable(kitchenBottomBtns, true);
  TutorialClearMoneyBoxGet();
  s.MainLesson(LessonCue::Completed);
  s.uIManager->NoticeSetUICall();
}

void QuestManager::TutorialClearMoneyBoxGet() { StartCoroutine("TutorialClearMoneyBoxGetCorutine"); }

platform::Routine QuestManager::TutorialClearMoneyBoxGetCorutine() {
  // The coins show at once, leave after 1 s, and the money is paid at 2 s.
  const platform::Vec3 target = ShowCoins(tutorialClearMoneyBox);
  co_await platform::Wait(1.0f);
  FlyCoins(tutorialClearMoneyBox, kClearFlightCoins, target);
  co_await platform::Wait(1.0f);
  CoinsArrive(tutorialClearMoneyBox, kClearFlightMoney);
}

platform::Vec3 QuestManager::ShowCoins(platform::GameObject box) {
  box.SetActive(true);
  return scene().gameManager->moneyTxt.position();
}

void QuestManager::FlyCoins(platform::GameObject box, int coins, platform::Vec3 target) {
  // Stops at the smaller of the two counts, so 9 coins in a box with 5 children moves 5. They all
  // leave together, and their 1 s flight matches the wait that both routines make before
  // CoinsArrive.
  for (int i = 0; i < coins && i < box.childCount(); ++i) services().tweens->DOMove(box.GetChild(i), target, 1.0f);
}

void QuestManager::CoinsArrive(platform::GameObject box, int money) {
  services().sound->PostEvent("MoneyGet");
  box.SetActive(false);
  GameManager& gm = *scene().gameManager;
  gm.EarnMoney(money);
}

// ---- Tutorial steps ----

void QuestManager::QuestInitialization() {
  Click();
  const int id = nextQuest.questID;
  // The cat's picture is hidden while the player is the one speaking.
  talkCatImg.SetActive(!PlayerSpeaks(id));
  scene().talkManager->CatTalkStart(0, SpeakerName(id, Language()), SpokenLine(nextQuest, Language()),
                                    nextQuest.tutorialQuest);
}

// The kitchen sink lesson, played after the main tutorial.
void QuestManager::QuestProgressAfterTutorial() {
  SceneContext& s = scene();
  // Shown for every quest that gets here. At 2008 QuestCompleteUIInit hides it again in favour of
  // the reward button.
  questBtn.SetActive(true);
  switch (nextQuest.questID) {
    case 2005:
    case 2006:
      // The line moves before it speaks, so the words heard belong to the next row. Swapping the
      // two calls would repeat the line of the quest just left.
      NextQuestIndex();
      QuestInitialization();
      break;
    case 2007: {
      // The position stays put here: the hand and the frame wait on the sink.
      s.MainLesson(LessonCue::SinkFilled);
      const platform::GameObject sink = s.MainLessonSpot(LessonSpot::Sink);
      PointAt(sink, 2);
      Frame(tutorialKitchenWhite, sink);
      break;
    }
    case 2008:
      kitchenPlaceMoveBtn.SetInteractable(true);
      SetInteractable(kitchenBottomBtns, true);
      questPoint.SetActive(false);
      tutorialKitchenWhite.SetActive(false);
      tutorialKitchenBlack.SetActive(false);
      QuestCompleteUIInit();
      break;
    default:
      break;
  }
}

void QuestManager::QuestProgress() {
  if (tutorialClearBool) {
    QuestProgressAfterTutorial();
    return;
  }
  SceneContext& s = scene();
  // The steps come in a few shapes: move on and speak the next row's line, open the window that
  // asks for an accept, or point at something and wait for the player. A step that does not call
  // NextQuestIndex relies on a later call to move the line.
  switch (nextQuest.questID) {
    case 1000:
      s.itemManager->buyAfterExit.SetInteractable(false);
      SetInteractable(conFirmShopBtn, false);
      s.MainLesson(LessonCue::Started);
      tutorialBtn.SetActive(true);
      PointAt(tutorialBtn, 1);
      // Moves on without speaking, so the next call of QuestProgress runs the following row's
      // step.
      NextQuestIndex();
      break;
    case 1001:
      talkCatImg.SetActive(false);
      NextQuestIndex();
      QuestInitialization();
      break;
    case 1002:
      tutorialBtn.SetActive(false);
      QuestTutorialInIt();
      break;
    case 1003:
    case 1005:
    case 1009:
    case 1014:
    case 2002:
      NextQuestIndex();
      QuestInitialization();
      break;
    case 1004:
    case 1006:
    case 1016:
    case 2003:
      QuestTutorialInIt();
      break;
    case 1007:
      questPoint.SetActive(false);
      NextQuestIndex();
      QuestInitialization();
      bottomBtns[2].SetInteractable(false);
      break;
    case 1008:
      questPoint.SetActive(false);
      NextQuestIndex();
      QuestInitialization();
      break;
    case 1010:
      tutorialBtn.SetActive(false);
      NextQuestIndex();
      s.MainLesson(LessonCue::FirstGuestComes);
      break;
    case 1011:
      break;
    case 1012:
      pointer.Hide(tutorialWhite);
      PointAtTheGuestsWish(LessonSpot::GuestBook);
      break;
    case 1013:
    case 1022: {
      const platform::GameObject box = s.MainLessonSpot(LessonSpot::GuestMoneyBox);
      // Variant -1 moves the hand to the money box and keeps the picture it already has.
      PointAt(box, -1);
      Frame(tutorialWhite, box);
      break;
    }
    case 1015: {
      const platform::GameObject dish = s.MainLessonSpot(LessonSpot::GuestDish);
      dish.SetActive(true);
      // The dish is visible but takes no tap yet. Step 1020 unlocks it through
      // PointAtTheGuestsWish.
      dish.SetInteractable(false);
      NextQuestIndex();
      QuestInitialization();
      break;
    }
    case 1017:
      // 1017's own line is read while the position already stands on 1018.
      QuestInitialization();
      NextQuestIndex();
      break;
    case 1018:
      SetInteractable(placeMoveBtn, false);
      break;
    case 1020:
      pointer.Hide(tutorialWhite);
      PointAtTheGuestsWish(LessonSpot::GuestDish);
      break;
    case 1021:
      tutorialKitchenWhite.SetActive(false);
      kitchenBottomBtns[0].SetInteractable(false);
      questBtn.SetActive(false);
      tutorialBtn.SetActive(false);
      s.MainLesson(LessonCue::FirstDishOrdered);
      break;
    case 1023:
      tutorialWhite.SetActive(false);
      // Speaks the last tutorial line and leaves the position at 26. TutorialComplete is what
      // moves it on.
      QuestInitialization();
      break;
    case 2001:
      PointAt(s.gameManager->moneyTxt, 0);
      // The frame goes round all three counters while the hand points at the money alone. Both
      // stay up while the next row's line is spoken.
      Frame(tutorialWhite, ResourceBar());
      NextQuestIndex();
      QuestInitialization();
      break;
    default:  // 1019, and any step that waits on the shop
      PointAtShopButton();
      break;
  }
}

void QuestManager::QuestTutorialInIt() {
  // QuestProgress opens this window for 1002, 1004, 1006, 1016 and 2003, and each of them has a
  // case in QuestTutorialAceept. A new id needs both, or accepting it closes the window and
  // nothing follows.
  questSet.SetActive(true);
  FillQuestSet(nextQuest);
  ShowQuestSetButton(2);
}

void QuestManager::QuestTutorialAceept() {
  questSet.SetActive(false);
  // Stored as a copy, so later moves of nextQuest do not change what the claim will name and pay.
  acceptedQuest = nextQuest;
  switch (nextQuest.questID) {
    case 1002:
      TutorialMoneyBoxGet();
      break;
    case 1004:
    case 1006:
    case 2003:
      PointAtShopButton();
      break;
    case 1016:
      placeMoveSet.SetActive(true);
      // Only the first place button takes a tap, so the player can go just where the hand points.
      placeMoveBtn[0].SetInteractable(true);
      placeMoveBtn[1].SetInteractable(false);
      placeMoveBtn[2].SetInteractable(false);
      PointAt(placeMoveBtn[0], 2);
      Frame(tutorialWhite, placeMoveBtn[0]);
      break;
    default:
      break;
  }
}

void QuestManager::TutorialMoneyBoxGet() { StartCoroutine("TutorialMoneyBoxGetCorutine"); }

platform::Routine QuestManager::TutorialMoneyBoxGetCorutine() {
  // The money is paid at 2 s and the hand moves to the shop button at 2.5 s. TutorialSkip stops
  // this routine by name, and a stop before the 2 s mark means nothing is paid.
  const platform::Vec3 target = ShowCoins(tutorialMoneyBox);
  co_await platform::Wait(1.0f);
  FlyCoins(tutorialMoneyBox, kFirstFlightCoins, target);
  co_await platform::Wait(1.0f);
  CoinsArrive(tutorialMoneyBox, kFirstFlightMoney);
  co_await platform::Wait(0.5f);
  PointAtShopButton();
}

void QuestManager::QuestMenuPointMove() {
  tutorialKitchenBlack.SetActive(true);
  kitchenBottomBtns[0].SetInteractable(true);
  // Starts at 1 because button 0 was unlocked just above and is the one the hand will point at.
  for (size_t i = 1; i < kitchenBottomBtns.size(); ++i) kitchenBottomBtns[i].SetInteractable(false);
  PointAt(kitchenBottomBtns[0], 2);
  Frame(tutorialKitchenWhite, kitchenBottomBtns[0]);
}

void QuestManager::PointBackAtTheShop() {
  pointer.Hide(shopPopUpPoint);
  // Each place has its own shop button: kitchenBottomBtns[0] in the kitchen and bottomBtns[0]
  // elsewhere.
  if (scene().uIManager->nowPlace == "Kitchen") QuestMenuPointMove();
  else PointAtShopButton();
}

void QuestManager::QuestCompleteUIInit() {
  tutorialBtn.SetActive(false);
  questBtn.SetActive(false);
  questCompleteBtn.SetActive(true);
  const int id = nextQuest.questID;
  // Guided quests also get the hand: 1022 and 2003 do, while 1023, 1025 and 2008 get the reward
  // button alone.
  if (id < 1023 || (id >= 2000 && id <= 2003)) {
    PointAt(questCompleteBtn, 1);
    pointer.Hide(shopPopUpPoint);
    pointer.Hide(tutorialWhite);
  }
  questCompleteBool = true;
}

// ---- Quest window ----

void QuestManager::QuestInIt() {
  Click();
  // The fan may be in place before the player opens this quest. The reward is then offered
  // straight away, without sending the player to the shop.
  if (nextQuest.questID == quest_steps::kBuyElectricFan && TargetOwned(quest_steps::kBuyElectricFan)) {
    QuestCompleteUIInit();
    return;
  }
  scene().fadeBlack.SetActive(true);
  questSet.SetActive(true);
  FillQuestSet(nextQuest);
  ShowQuestSetButton(0);
}

void QuestManager::QuestMove() {
  scene().fadeBlack.SetActive(true);
  OpenQuestTarget(nextQuest.questID);
}

void QuestManager::OpenQuestTarget(int questID) {
  const quest_tables::QuestTarget* target = quest_tables::FindQuestTarget(questID);
  if (!target) return;  // a dialogue step: only the dim layer
  ItemManager& items = *scene().itemManager;
  // The first room quests choose their tab before the window opens, the rest after.
  const bool tabFirst = questID == quest_steps::kBuySecondTable || questID == quest_steps::kBuyTableThirdSeat || questID == quest_steps::kBuyElectricFan || questID == quest_steps::kBuySink;
  if (tabFirst) items.TopTabChange(target->tab);
  items.CommonUpgradePopUpCall(target->place);
  if (!tabFirst) items.TopTabChange(target->tab);
  // A new TargetList value needs a case here and in TargetOwned. Without one the shop opens with
  // no item selected and the item never counts as owned.
  switch (target->list) {
    case quest_tables::TargetList::Kitchen: items.SelectKitchenItemPopUp(target->listIndex); break;
    case quest_tables::TargetList::BookCafe: items.SelectBookCafeItemPopUp(target->listIndex); break;
    case quest_tables::TargetList::ComicBook: items.SelectComicBookItemPopUp(target->listIndex); break;
    case quest_tables::TargetList::Recipe: items.SelectRecipeItemPopUp(target->listIndex); break;
  }
}

void QuestManager::QuestComplete() {
  Click();
  QuestCompleteOneStep(ClaimedQuest());
}

// Returns a reference into acceptedQuest or nextQuest, so it must be used before acceptedQuest is
// reset or the line moves.
const QuestVO& QuestManager::ClaimedQuest() const { return acceptedQuest ? *acceptedQuest : nextQuest; }

void QuestManager::QuestCompleteOneStep(const QuestVO& quest) {
  scene().fadeBlack.SetActive(true);
  questSet.SetActive(true);
  FillQuestSet(quest);
  ShowQuestSetButton(1);
  // The hand, if a tutorial step shows it, slides onto the reward button.
  if (questPoint.activeSelf()) PointAt(questMoveReward[1], -1);
}

void QuestManager::QuestReward() {
  // Pays only a met goal, once: a second tap while the window closes pays nothing.
  if (!questCompleteBool) return;
  SceneContext& s = scene();
  services().sound->PostEvent("Reward");
  questPoint.SetActive(false);
  shopPopUpPoint.SetActive(false);
  questSet.SetActive(false);
  s.fadeBlack.SetActive(false);
  // Paid before the reset and before the line moves. After either of them ClaimedQuest could name
  // another quest with another reward.
  s.gameManager->EarnMoney(ClaimedQuest().questReward);
  acceptedQuest.reset();

  bool moved = false;
  if (QuestIndex() < kLastPosition) {
    SetQuestIndex(QuestIndex() + 1);
    SetCurrentQuest();
    moved = true;
    const int id = nextQuest.questID;
    // Past the main tutorial, ids from 2000 up are spoken lessons and get the tutorial button,
    // while 1025 to 1999 just show the quest button. Lower ids are spoken as well, apart from
    // 1012.
    if (id >= 1025) {
      if (id >= 2000) {
        QuestInitialization();
        tutorialBtn.SetActive(true);
      } else {
        questBtn.SetActive(true);
      }
    } else if (id == 1012) {
      // This step has no spoken line here: the hand on the guest's book takes its place.
      PointAtTheGuestsWish(LessonSpot::GuestBook);
    } else {
      QuestInitialization();
      tutorialBtn.SetActive(true);
    }
  }
  // Cleared before the ownership check below, since that check may call QuestCompleteUIInit, which
  // turns both on again for the new quest. In the other order a goal already met would be wiped.
  questCompleteBtn.SetActive(false);
  questCompleteBool = false;

  // The next quest's item may be there already. At the last quest the position stays, so its goal is
  // never met a second time.
  if (moved && TargetOwned(nextQuest.questID)) {
    QuestCompleteUIInit();
    if (nextQuest.questID == quest_steps::kLastQuest) lastQuestBool = true;
  }
}

void QuestManager::QuestUiInit() { questBtn.SetActive(true); }

void QuestManager::QuestSetExit() {
  // questCompleteBool is left alone, so a reward not taken now can still be claimed when the
  // window opens again.
  questSet.SetActive(false);
  scene().fadeBlack.SetActive(false);
  PointBackAtTheScroll();
}

void QuestManager::PointBackAtTheScroll() {
  // A tutorial step whose hand was on the reward: the scroll's button that opens it again takes the hand.
  if (!questPoint.activeSelf() || pointer.TargetOf(questPoint).parent() != questSet) return;
  // The order is the priority: the reward button first, then the tutorial button, then the quest
  // button. The first one visible takes the hand.
  for (platform::GameObject opener : {questCompleteBtn, tutorialBtn, questBtn}) {
    if (opener.activeInHierarchy()) {
      PointAt(opener, 1);
      return;
    }
  }
  // No button that opens the window is on screen, so the hand is hidden and does not stay on a
  // closed window.
  pointer.Hide(questPoint);
}

bool QuestManager::TargetOwned(int questID) const {
  using quest_tables::OwnedTest;
  using quest_tables::TargetList;
  const quest_tables::QuestTarget* target = quest_tables::FindQuestTarget(questID);
  // Quests that only talk have no target row and so never complete by ownership.
  if (!target) return false;
  const ItemManager& items = *scene().itemManager;
  // Some items count as owned once their piece stands in the room. Those tested by flag leave the
  // switch and are looked up in the list that matches their target.
  switch (target->owned) {
    case OwnedTest::None: return false;
    case OwnedTest::PieceShown: return scene().PieceShown(quest_tables::ItemIdOf(*target));
    case OwnedTest::OwnedFlag: break;
  }
  switch (target->list) {
    case TargetList::Kitchen: return platform::FlagAt(items.kitchenItemBuyBool, target->listIndex);
    case TargetList::BookCafe: return platform::FlagAt(items.bookCafeItemBuyBool, target->listIndex);
    case TargetList::ComicBook: return platform::FlagAt(items.bookBuyBool, target->listIndex);
    case TargetList::Recipe: return platform::FlagAt(items.recipeBuyBool, target->listIndex);
  }
  return false;
}

// ---- Screen aids ----

const std::string& QuestManager::Language() const { return services().localization->CurrentLanguage(); }

void QuestManager::Click(const char* soundEvent) const { services().sound->PostEvent(soundEvent); }

void QuestManager::PointAt(platform::GameObject target, int variant) {
  // Variants 0 to 3 pick a sprite. A negative one skips the lookup, which would otherwise read
  // outside the list.
  pointer.Point(questPoint, target, variant >= 0 ? questPointSprite[static_cast<size_t>(variant)] : std::string());
  const platform::Vec2 aim = RectOnCanvas(target).Centre();
  questPointXy = {aim.x, aim.y, 0};
}

void QuestManager::Frame(platform::GameObject frame, platform::GameObject target) {
  Frame(frame, std::vector<platform::GameObject>{target});
}

void QuestManager::Frame(platform::GameObject frame, const std::vector<platform::GameObject>& targets) {
  pointer.Frame(frame, targets);
  // The stored size and position follow the first target only, though the frame itself covers them
  // all, and the list must not be empty. A target from 100 to 300 across and 50 to 90 up gives a
  // size of 200 by 40 and a centre of (200, 70).
  const CanvasRect r = RectOnCanvas(targets.front());
  tutorialWhiteSize = {r.right - r.left, r.top - r.bottom};
  tutorialWhitePosition = {r.Centre().x, r.Centre().y, 0};
}

std::vector<platform::GameObject> QuestManager::ResourceBar() const {
  // Climbs two levels from the money text to the bar that holds the counters, then finds each by
  // name. Moving the text or renaming a counter in the scene breaks this.
  const platform::GameObject money = scene().gameManager->moneyTxt.parent();
  const platform::GameObject bar = money.parent();
  return {bar.Find("MoneyBack"), bar.Find("PopularityBack"), bar.Find("CashBack")};
}

void QuestManager::PointAtTheGuestsWish(LessonSpot spot) {
  const platform::GameObject wish = scene().MainLessonSpot(spot);
  PointAt(wish, 0);
  wish.SetInteractable(true);
}

void QuestManager::PointAtShopButton() {
  // Unlocks this one button and leaves the others as they are, so those locked by TutorialStart
  // stay locked.
  bottomBtns[0].SetInteractable(true);
  PointAt(bottomBtns[0], 2);
  Frame(tutorialWhite, bottomBtns[0]);
}

void QuestManager::LateUpdate() { pointer.Track(GetScheduler()->DeltaTime()); }

void QuestManager::FillQuestSet(const QuestVO& quest) {
  // A language outside the six leaves the window's texts as they were.
  if (const std::string* title = QuestTitle(quest, Language())) questPopUpTitleTxt.SetText(*title);
  if (const std::string* desc = QuestDesc(quest, Language())) questPopUpDescTxt.SetText(*desc);
  // The reward is set whatever the language, so the sum shown follows the quest even when the
  // title and description do not change.
  questMoneyRewardTxt.SetText(platform::FormatN0(quest.questReward));
}

void QuestManager::ShowQuestSetButton(int index) {
  // Shows the one button that matches and hides the rest. An index outside 0 to 2 hides all three.
  for (size_t i = 0; i < questMoveReward.size(); ++i) questMoveReward[i].SetActive(static_cast<int>(i) == index);
  // A tutorial step waits on its accept: closing the window there would leave nothing to tap.
  questSetExitBtn.SetActive(index != 2);
}

}  // namespace game
