// The tutorial and the quest line on the whole scene: the start decision, the opening story, the skip,
// every tutorial step to a cleared tutorial, the sink chain, and the quest window's moves and rewards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "frame/DataManager.h"
#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "harness/PointerChecks.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/format.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "shop/DayCheckManager.h"

namespace game {
namespace {

using platform::GameObject;

GameHarness::Options English(bool start = true) {
  GameHarness::Options o;
  o.language = "English";
  o.start = start;
  return o;
}

class TutorialTest : public ::testing::Test {
 protected:
  explicit TutorialTest(GameHarness::Options options = English()) : game(options) {
    GiveTalkBoxLabels();
    GiveFirstSeatBubbles();
  }

  QuestManager& q() { return *game.scene->questManager; }
  GameManager& gm() { return *game.scene->gameManager; }
  ItemManager& items() { return *game.scene->itemManager; }
  BookCafeManager& cafe() { return *game.scene->bookCafeManager; }
  KitchenManager& kitchen() { return *game.scene->kitchenManager; }
  TalkManager& talk() { return *game.scene->talkManager; }
  platform::KeyValueStore& store() { return *game.services.store; }

  // The dialogue box's labels, so the test can read what was spoken.
  void GiveTalkBoxLabels() {
    platform::World& w = game.engine.objects;
    if (talk().talkSet) return;
    talk().talkSet = w.Create("TestTalkSet");
    talk().talkSet.SetActive(false);
    talk().catNameTxt = w.Create("TestCatNameTxt", talk().talkSet);
    talk().catNameTxt.Add<platform::Text>();
    talk().catTalkTxt = w.Create("TestCatTalkTxt", talk().talkSet);
    talk().catTalkTxt.Add<platform::Text>();
  }

  // The first seat's wish bubbles, which the tutorial unlocks and locks.
  void GiveFirstSeatBubbles() {
    platform::World& w = game.engine.objects;
    for (GameObject* bubble : {&cafe().guestCatAskBookItem[0], &cafe().guestCatAskCookItem[0]}) {
      if (*bubble) continue;
      *bubble = w.Create("TestWishBubble");
      bubble->Add<platform::Button>();
      bubble->SetActive(false);
    }
  }

  bool LineOnScreen() { return talk().talkSet.activeSelf(); }
  std::string Speaker() { return talk().catNameTxt.text(); }
  std::string Line() { return talk().catTalkTxt.text(); }
  // The player taps the line away.
  void TapLine() {
    ASSERT_TRUE(LineOnScreen());
    talk().CatTalkEnd();
    game.Frames(1);
  }
  int Position() { return q().QuestIndex(); }
  int Quest() { return q().nextQuest.questID; }
  // `current`: the line's quest is still the current one (a few hooks move on before the line is read).
  void ExpectSpeaking(int questId, bool current = true) {
    EXPECT_TRUE(LineOnScreen()) << questId;
    if (current) {
      EXPECT_EQ(Quest(), questId);
    }
    const QuestVO* row = nullptr;
    for (const QuestVO& quest : q().questList) {
      if (quest.questID == questId) row = &quest;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Line(), row->questEnDesc) << questId;
  }

  // ---- What the cafe, kitchen and shop do at the tutorial's steps (their hooks into the quest line). ----

  // A purchase in the shop: the price is paid, the item is owned, then the shop's quest hook runs.
  void Buy(std::vector<bool>& owned, size_t index, int price) {
    spent += price;
    gm().SetMoney(gm().Money() - price);
    owned[index] = true;
  }
  void BuyCounter() {
    Buy(items().bookCafeItemBuyBool, 0, items().bookCafeItemList[0].itemPrice);
    if (gm().MoneyPerSecMax() == 0) gm().SetMoneyPerSecMax(10000);
    q().QuestCompleteUIInit();
    q().bottomBtns[0].SetInteractable(false);
  }
  void BuyBookCafeItem(size_t index) {
    Buy(items().bookCafeItemBuyBool, index, items().bookCafeItemList[index].itemPrice);
    q().QuestCompleteUIInit();
    q().bottomBtns[0].SetInteractable(false);
  }
  void BuyFirstComicBook() {
    Buy(items().bookBuyBool, 0, items().comicBookItemList[0].itemPrice);
    items().comicBookItemBuyBool[0] = true;
    q().NextQuestIndex();
    q().QuestInitialization();
    q().bottomBtns[0].SetInteractable(false);
  }
  void BuyCoffeeMachine() {
    Buy(items().kitchenItemBuyBool, 0, items().kitchenItemList[0].itemPrice);
    kitchen().CoffeeMachineBuyUpgrade(1001);  // the kitchen's own hook moves the line on
  }
  void BuyFirstRecipe() {
    Buy(items().recipeBuyBool, 0, items().recipeItemList[0].itemPrice);
    items().recipeItemBuyBool[0] = true;
    game.scene->uIManager->MovePlace("BookCafe");
    q().NextQuestIndex();
    q().bottomBtns[0].SetInteractable(false);
    q().QuestCompleteUIInit();
  }
  void BuySink() {
    Buy(items().kitchenItemBuyBool, 4, items().kitchenItemList[4].itemPrice);
    for (GameObject& b : q().kitchenBottomBtns) b.SetInteractable(false);
    q().kitchenPlaceMoveBtn.SetInteractable(false);
    q().QuestInitialization();
    q().NextQuestIndex();
    q().tutorialKitchenBlack.SetActive(true);
  }
  // The first guest: its line, its greeting 5.5 s later, then the arrival that seats it and shows its
  // book wish, which finds comic book 4001 missing.
  void FirstGuestArrives() {
    q().QuestInitialization();
    TapLine();
    game.RunFor(5.5);
    talk().CatTalkStart(1, "Guest", "Meow!", "FirstTalkTutorialSuccess");
    TapLine();
    cafe().guestCatAskBookItem[0].SetInteractable(false);
    q().NextQuestIndex();
    q().QuestInitialization();
  }
  void ServeBook() {  // the book bubble's tap at 1012; the payment lands while the quest is 1013
    q().questPoint.SetActive(false);
    q().tutorialBtn.SetActive(false);
    q().NextQuestIndex();
    cafe().boxMoney[0] += 10;
    q().QuestInitialization();
  }
  void CollectBoxAt1013() {
    q().tutorialWhite.SetActive(false);
    game.RunFor(1.0);
    gm().SetMoney(gm().Money() + cafe().boxMoney[0]);
    cafe().boxMoney[0] = 0;
    q().NextQuestIndex();
    q().QuestInitialization();
  }
  void TapDishBubbleAt1020() {
    game.scene->uIManager->MovePlace("Kitchen");
    q().NextQuestIndex();
    q().QuestInitialization();
  }
  void DishPaidAt1021() {
    game.scene->uIManager->MovePlace("BookCafe");
    cafe().boxMoney[0] += 20;
    q().NextQuestIndex();
    q().QuestInitialization();
  }
  void CollectBoxAt1022() {
    q().NextQuestIndex();
    q().QuestProgress();
    gm().SetMoney(gm().Money() + cafe().boxMoney[0]);
    cafe().boxMoney[0] = 0;
  }
  void WashAllDishes() {
    kitchen().sinkDishesCnt = 0;
    q().NextQuestIndex();
    q().QuestInitialization();
  }

  // Takes a quest's reward through the complete button and the window; returns the money it paid. With a
  // title, the window must name that quest (and show the amount it then pays).
  int64_t TakeReward(const char* title = nullptr) {
    EXPECT_TRUE(q().questCompleteBtn.activeSelf());
    const int64_t before = gm().Money();
    EXPECT_TRUE(game.Tap(q().questCompleteBtn));
    EXPECT_TRUE(q().questMoveReward[1].activeSelf());
    const std::string shownReward = q().questMoneyRewardTxt.text();
    if (title) {
      EXPECT_EQ(q().questPopUpTitleTxt.text(), title);
    }
    EXPECT_TRUE(game.Tap(q().questMoveReward[1]));
    if (title) {
      EXPECT_EQ(shownReward, platform::FormatN0(gm().Money() - before));
    }
    return gm().Money() - before;
  }
  void AcceptPopUp(const char* title, const char* reward) {
    ASSERT_TRUE(q().questSet.activeSelf());
    EXPECT_EQ(q().questPopUpTitleTxt.text(), title);
    EXPECT_EQ(q().questMoneyRewardTxt.text(), reward);
    EXPECT_TRUE(q().questMoveReward[2].activeSelf());
    EXPECT_FALSE(q().questMoveReward[0].activeSelf());
    EXPECT_FALSE(q().questSetExitBtn.activeSelf());  // nothing to tap but the accept
    EXPECT_TRUE(game.Tap(q().questMoveReward[2]));
  }
  // The hand has come to rest with its fingertip on the object the step is about.
  void ExpectHandOn(GameObject target) {
    game.RunFor(1.0);
    // This script plays some steps without the guest on the floor: there the hand waits for its object.
    if (target.activeInHierarchy()) {
      EXPECT_TRUE(HandOn(q().questPoint, target));
    } else {
      EXPECT_EQ(q().pointer.TargetOf(q().questPoint), target) << target.name();
    }
  }
  void ExpectFrameOn(GameObject frame, GameObject target) {
    if (target.activeInHierarchy()) {
      EXPECT_TRUE(FrameOn(frame, target));
    } else {
      EXPECT_EQ(q().pointer.TargetOf(frame), target) << target.name();
    }
  }
  void ExpectHandOnShopButton() {
    ExpectHandOn(q().bottomBtns[0]);
    EXPECT_TRUE(q().bottomBtns[0].interactable());
    EXPECT_TRUE(FrameOn(q().tutorialWhite, q().bottomBtns[0]));
  }

  GameHarness game;
  int64_t spent = 0;  // what the stand-in shop charged
};

TEST_F(TutorialTest, ANewGamePlaysTheIntroAndEveryTutorialStepToACafeThatIsOpen) {
  // A fresh install: the store is wiped, the intro fades in to the tutorial music.
  EXPECT_TRUE(q().tutorialAnimationSet.activeSelf());
  EXPECT_EQ(game.services.sound->CurrentPlaylist(), "Tutorial");
  EXPECT_EQ(q().tutorialAnimationTxt.text(), "Our hero, a cat who had worked at a company for years,");
  EXPECT_FALSE(q().priusBtn.activeSelf());
  for (int page = 1; page <= 8; ++page) ASSERT_TRUE(game.Tap(q().plusBtn)) << page;
  EXPECT_FALSE(q().plusBtn.activeSelf());
  EXPECT_FALSE(q().priusBtn.activeSelf());
  EXPECT_FALSE(LineOnScreen());
  game.RunFor(2.05);
  EXPECT_FALSE(q().tutorialAnimationSet.activeSelf());
  EXPECT_EQ(game.services.sound->CurrentPlaylist(), "Bgm");

  // Step 1: Ruzu's greeting on a dimmed screen with the bottom menu locked.
  ExpectSpeaking(1000);
  EXPECT_EQ(Speaker(), "- Ruzu -");
  EXPECT_TRUE(q().talkCatImg.activeSelf());
  EXPECT_TRUE(q().tutorialBlack.activeSelf());
  for (GameObject& b : q().bottomBtns) EXPECT_FALSE(b.interactable());
  EXPECT_EQ(gm().Money(), 0);
  TapLine();
  EXPECT_EQ(Position(), 1);
  EXPECT_TRUE(q().tutorialBtn.activeSelf());
  ExpectHandOn(q().tutorialBtn);

  // Steps 2-5: the counter.
  ASSERT_TRUE(game.Tap(q().tutorialBtn));
  ExpectSpeaking(1001);
  TapLine();
  ExpectSpeaking(1002);
  EXPECT_EQ(Speaker(), "- Me -");
  EXPECT_FALSE(q().talkCatImg.activeSelf());
  TapLine();
  EXPECT_FALSE(q().tutorialBtn.activeSelf());
  AcceptPopUp("- Buy a counter -", "350");
  game.RunFor(1.9);
  EXPECT_EQ(gm().Money(), 0);
  game.RunFor(0.15);
  EXPECT_EQ(gm().Money(), 1000);  // the first coin flight, 2 s after the accept
  game.RunFor(0.5);
  ExpectHandOnShopButton();
  BuyCounter();
  EXPECT_FALSE(q().bottomBtns[0].interactable());
  ExpectHandOn(q().questCompleteBtn);
  EXPECT_EQ(TakeReward("- Buy a counter -"), 350);
  EXPECT_FALSE(q().questCompleteBtn.activeSelf());

  // Steps 6-8: the cushion and the table.
  ExpectSpeaking(1003);
  EXPECT_TRUE(q().tutorialBtn.activeSelf());
  TapLine();
  ExpectSpeaking(1004);
  TapLine();
  AcceptPopUp("- Buy a cushion -", "300");
  ExpectHandOnShopButton();
  BuyBookCafeItem(44);
  EXPECT_EQ(TakeReward("- Buy a cushion -"), 300);
  ExpectSpeaking(1005);
  TapLine();
  ExpectSpeaking(1006);
  TapLine();
  AcceptPopUp("- Buy a wooden table -", "100");
  ExpectHandOnShopButton();
  BuyBookCafeItem(4);
  EXPECT_EQ(TakeReward("- Buy a wooden table -"), 100);

  // Steps 9-10: out of money, and the first guest.
  ExpectSpeaking(1007);
  TapLine();
  EXPECT_FALSE(q().questPoint.activeSelf());
  EXPECT_FALSE(q().bottomBtns[2].interactable());
  ExpectSpeaking(1008);
  EXPECT_EQ(Speaker(), "- Me -");
  TapLine();
  ExpectSpeaking(1009);
  EXPECT_EQ(Speaker(), "- Ruzu -");
  TapLine();
  ExpectSpeaking(1010);
  TapLine();
  EXPECT_FALSE(q().tutorialBtn.activeSelf());
  EXPECT_EQ(Position(), 11);
  FirstGuestArrives();

  // Steps 11-14: a comic book for the guest, its payment and the money box.
  ExpectSpeaking(2003);
  EXPECT_EQ(Position(), 12);
  TapLine();
  AcceptPopUp("- Buy a comic book -", "0");
  ExpectHandOnShopButton();
  BuyFirstComicBook();
  ExpectSpeaking(1012);
  TapLine();
  ExpectHandOn(cafe().guestCatAskBookItem[0]);
  EXPECT_TRUE(cafe().guestCatAskBookItem[0].interactable());
  ServeBook();
  ExpectSpeaking(1013);
  TapLine();
  ExpectHandOn(cafe().guestCatTableMoneyBox[0]);
  ExpectFrameOn(q().tutorialWhite, cafe().guestCatTableMoneyBox[0]);
  CollectBoxAt1013();
  ExpectSpeaking(2001);
  TapLine();
  ExpectSpeaking(2002);
  game.RunFor(1.0);
  // The resource bar: money, popularity and fish cans inside the frame.
  for (const char* slot : {"MoneyBack", "PopularityBack", "CashBack"})
    EXPECT_TRUE(RectOnCanvas(q().tutorialWhite).Contains(RectOnCanvas(game.Find(slot)))) << slot;
  TapLine();
  ExpectSpeaking(1014);
  TapLine();
  ExpectSpeaking(1015);
  TapLine();
  EXPECT_TRUE(cafe().guestCatAskCookItem[0].activeSelf());
  EXPECT_FALSE(cafe().guestCatAskCookItem[0].interactable());

  // Steps 16-19: to the kitchen for the coffee machine, then the recipe.
  ExpectSpeaking(1016);
  TapLine();
  AcceptPopUp("- Buy a coffee machine -", "150");
  EXPECT_TRUE(q().placeMoveSet.activeSelf());
  EXPECT_TRUE(q().placeMoveBtn[0].interactable());
  EXPECT_FALSE(q().placeMoveBtn[1].interactable());
  ExpectHandOn(q().placeMoveBtn[0]);
  EXPECT_TRUE(FrameOn(q().tutorialWhite, q().placeMoveBtn[0]));
  ASSERT_TRUE(game.Tap(q().placeMoveBtn[0]));
  EXPECT_TRUE(q().tutorialKitchenBlack.activeSelf());
  EXPECT_TRUE(q().kitchenBottomBtns[0].interactable());
  EXPECT_FALSE(q().kitchenBottomBtns[1].interactable());
  BuyCoffeeMachine();
  EXPECT_EQ(Position(), 21);  // 1017's line is read while the line already stands on 1018
  EXPECT_EQ(Line(), q().questList[20].questEnDesc);
  TapLine();
  for (GameObject& b : q().placeMoveBtn) EXPECT_FALSE(b.interactable());
  ExpectHandOn(q().kitchenBottomBtns[0]);
  BuyFirstRecipe();
  EXPECT_EQ(Quest(), 1019);
  // The line has moved on to serving the coffee, but the claim closes the quest the player accepted.
  EXPECT_EQ(TakeReward("- Buy a coffee machine -"), 150);

  // Steps 20-23: the dish, its payment, the last money box and the end of the tutorial.
  ExpectSpeaking(1020);
  TapLine();
  ExpectHandOn(cafe().guestCatAskCookItem[0]);
  EXPECT_TRUE(cafe().guestCatAskCookItem[0].interactable());
  TapDishBubbleAt1020();
  ExpectSpeaking(1021);
  TapLine();
  EXPECT_FALSE(q().kitchenBottomBtns[0].interactable());
  EXPECT_FALSE(q().questBtn.activeSelf());
  DishPaidAt1021();
  ExpectSpeaking(1022);
  TapLine();
  ExpectHandOn(cafe().guestCatTableMoneyBox[0]);
  CollectBoxAt1022();
  ExpectSpeaking(1023);
  EXPECT_EQ(talk().talkType, "tutorialComplete");
  EXPECT_FALSE(q().tutorialWhite.activeSelf());
  const int64_t beforeClear = gm().Money();
  TapLine();
  EXPECT_TRUE(q().tutorialClearBool);
  EXPECT_EQ(Position(), 27);
  EXPECT_EQ(Quest(), 2004);
  EXPECT_TRUE(q().questBtn.activeSelf());
  EXPECT_TRUE(q().tipBtn.activeSelf());
  EXPECT_TRUE(q().placeMoveSet.activeSelf());
  EXPECT_FALSE(q().tutorialBlack.activeSelf());
  for (GameObject& b : q().placeMoveBtn) EXPECT_TRUE(b.interactable());
  for (GameObject& b : q().bottomBtns) EXPECT_TRUE(b.interactable());
  EXPECT_TRUE(game.scene->uIManager->noticeSet.activeSelf());
  EXPECT_TRUE(q().tutorialClearMoneyBox.activeSelf());
  game.RunFor(2.05);
  EXPECT_EQ(gm().Money() - beforeClear, 1500);  // nine coins worth 1,500
  EXPECT_FALSE(q().tutorialClearMoneyBox.activeSelf());
  EXPECT_EQ(store().GetInt("QuestIndex"), 27);
  // Two coin flights, the rewards of 1002, 1004, 1006 and 1016, and the guest's two payments: no row
  // that a step moved past paid anything.
  EXPECT_EQ(gm().Money(), 1000 + 350 + 300 + 100 + 150 + 1500 + 10 + 20 - spent);
}

TEST_F(TutorialTest, TheSinkChainSpeaksItsLinesWashesNineDishesAndPaysOnlyItsLastRow) {
  q().tutorialClearBool = true;
  q().SetQuestIndex(27);
  q().TutorialStart();
  EXPECT_TRUE(q().questBtn.activeSelf());
  ASSERT_TRUE(game.Tap(q().questBtn));
  EXPECT_EQ(q().questPopUpTitleTxt.text(), "- Buy a sink -");
  EXPECT_TRUE(q().questMoveReward[0].activeSelf());
  ASSERT_TRUE(game.Tap(q().questMoveReward[0]));  // go there: the kitchen's shop
  EXPECT_TRUE(items().scene().fadeBlack.activeSelf());

  const int64_t before = gm().Money() - items().kitchenItemList[4].itemPrice;
  kitchen().sinkDishesCnt = 2;
  BuySink();
  ExpectSpeaking(2004, false);
  EXPECT_EQ(Position(), 28);
  TapLine();
  ExpectSpeaking(2006);  // 2005's own line is never spoken
  EXPECT_EQ(Position(), 29);
  TapLine();
  ExpectSpeaking(2007);
  TapLine();
  EXPECT_EQ(kitchen().sinkDishesCnt, 9);
  ExpectHandOn(kitchen().sink[0]);
  ExpectFrameOn(q().tutorialKitchenWhite, kitchen().sink[0]);
  WashAllDishes();
  ExpectSpeaking(2008);
  TapLine();
  for (GameObject& b : q().kitchenBottomBtns) EXPECT_TRUE(b.interactable());
  EXPECT_FALSE(q().tutorialKitchenBlack.activeSelf());
  EXPECT_FALSE(q().questPoint.activeSelf());  // 2008 is no tutorial id: the hand stays away
  EXPECT_TRUE(q().questCompleteBtn.activeSelf());
  EXPECT_EQ(gm().Money(), before);  // 2004-2007 paid nothing
  EXPECT_EQ(TakeReward(), 500);
  EXPECT_EQ(Position(), 32);
  ExpectSpeaking(1024);
  EXPECT_TRUE(q().tutorialBtn.activeSelf());
}

// Starts that find a saved position: the store and the cleared flag as the save left them.
class TutorialStartTest : public TutorialTest {
 protected:
  TutorialStartTest() : TutorialTest(English(false)) {}
  void BootAt(int position, bool cleared, bool saveLoaded) {
    store().SetInt("QuestIndex", position);
    store().SetString("Money", "777");
    store().SetInt("CashMoney", 40);
    store().SetString("SomeoneElsesKey", "kept");
    q().tutorialClearBool = cleared;
    if (saveLoaded) game.scene->dataManager->SaveDataToJson();
    game.Boot();
  }
};

TEST(TutorialStart, TheStartDecidesByPositionAndClearedFlag) {
  const struct {
    int position;
    bool cleared;
    bool saveLoaded;
    int endPosition;
    bool intro;
    bool wiped;
    bool clearedAfter;
  } cases[] = {
      {0, false, false, 0, true, true, false},     // a new game
      {0, false, true, 0, true, false, false},     // a loaded save keeps what was bought
      {1, false, true, 27, false, false, true},    // skipped
      {25, false, true, 27, false, false, true},   // skipped
      {26, false, true, 26, false, false, false},  // the last line again
      {30, false, true, 30, false, false, true},   // played on: counts as cleared
      {40, true, true, 40, false, false, true},    // continues the line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    GameHarness run(English(false));
    run.services.store->SetInt("QuestIndex", c.position);
    run.services.store->SetString("Money", "777");
    run.services.store->SetInt("CashMoney", 40);
    run.services.store->SetString("SomeoneElsesKey", "kept");
    QuestManager& quest = *run.scene->questManager;
    quest.tutorialClearBool = c.cleared;
    if (c.saveLoaded) run.scene->dataManager->SaveDataToJson();
    run.Boot();
    EXPECT_EQ(quest.QuestIndex(), c.endPosition);
    EXPECT_EQ(quest.tutorialAnimationSet.activeSelf(), c.intro);
    EXPECT_EQ(run.services.store->HasKey("CashMoney"), !c.wiped);
    EXPECT_EQ(run.scene->gameManager->Money(), c.wiped ? 0 : 777);
    EXPECT_EQ(run.services.store->GetString("SomeoneElsesKey"), "kept");
    EXPECT_EQ(quest.tutorialClearBool, c.clearedAfter);
  }
}

TEST_F(TutorialStartTest, AStartOnTheLastTutorialLineSpeaksItAgainAndItsEndClearsTheTutorial) {
  BootAt(26, false, true);
  ExpectSpeaking(1023);
  TapLine();
  EXPECT_TRUE(q().tutorialClearBool);
  EXPECT_EQ(Position(), 27);
  game.RunFor(2.05);
  EXPECT_EQ(gm().Money(), 777 + 1500);
}

TEST_F(TutorialStartTest, ASkipFromTwentyFiveGrantsTheStarterItemsAndLeavesMoneyAlone) {
  game.Boot();  // a new game first, so a line is on screen when the player skips
  game.Frames(1);
  q().SetQuestIndex(25);
  q().nextQuest = q().questList[25];
  talk().CatTalkStart(0, "- Ruzu -", "line", "quest");
  gm().SetMoney(4321);
  ASSERT_TRUE(game.Tap(q().tutorialSkipBtn));
  EXPECT_TRUE(q().tutorialSkipUISet.activeSelf());
  ASSERT_TRUE(game.Tap("TutorialSkipYesBtn"));
  EXPECT_FALSE(LineOnScreen());
  EXPECT_EQ(Position(), 27);
  EXPECT_EQ(Quest(), 2004);
  EXPECT_TRUE(q().tutorialClearBool);
  EXPECT_EQ(gm().Money(), 4321);
  EXPECT_EQ(gm().MoneyPerSecMax(), 10000);
  EXPECT_EQ(gm().MoneyPerSec(), 24);
  EXPECT_EQ(gm().Popularity(), 20);
  EXPECT_EQ(game.scene->missionManager->NewBookBuyCnt(), 1);
  EXPECT_EQ(game.scene->missionManager->NewRecipeBuyCnt(), 1);
  EXPECT_TRUE(items().bookCafeItemBuyBool[0]);
  EXPECT_TRUE(items().bookCafeItemBuyBool[4]);
  EXPECT_TRUE(items().bookCafeItemBuyBool[44]);
  EXPECT_TRUE(items().bookBuyBool[0] && items().comicBookItemBuyBool[0]);
  EXPECT_TRUE(items().recipeBuyBool[0] && items().recipeItemBuyBool[0]);
  EXPECT_TRUE(items().kitchenItemBuyBool[0]);
  EXPECT_FALSE(q().questPoint.activeSelf());
  EXPECT_FALSE(q().tutorialWhite.activeSelf());
  EXPECT_FALSE(q().tutorialSkipBtn.activeSelf());
  EXPECT_TRUE(q().questBtn.activeSelf());
  EXPECT_TRUE(q().tipBtn.activeSelf());
  EXPECT_TRUE(game.scene->uIManager->noticeSet.activeSelf());
  for (GameObject& b : q().bottomBtns) EXPECT_TRUE(b.interactable());
  // The quest window now opens on the sink.
  ASSERT_TRUE(game.Tap(q().questBtn));
  EXPECT_EQ(q().questPopUpTitleTxt.text(), "- Buy a sink -");
}

TEST_F(TutorialTest, ASkipDuringTheFirstCoinFlightPaysNothingAndLeavesNoHandBehind) {
  q().TutorialStart();
  q().SetQuestIndex(2);
  q().nextQuest = q().questList[2];
  q().QuestTutorialAceept();  // 1002's coins take off
  game.RunFor(1.5);
  const int64_t money = gm().Money();
  q().TutorialSkip();
  game.RunFor(3.0);
  EXPECT_EQ(gm().Money(), money);
  EXPECT_FALSE(q().tutorialMoneyBox.activeSelf());
  EXPECT_FALSE(q().questPoint.activeSelf());
  EXPECT_FALSE(q().tutorialWhite.activeSelf());
}

TEST_F(TutorialTest, TheIntroBackButtonStopsAtTheFirstPageAndCaptionsMoveOnTheLastPage) {
  q().TutorialAnimationNext("minus");
  EXPECT_EQ(q().tutorialAniIndex, 0);
  EXPECT_FALSE(q().priusBtn.activeSelf());
  q().TutorialAnimationNext("plus");
  EXPECT_TRUE(q().priusBtn.activeSelf());
  q().TutorialAnimationNext("back");
  EXPECT_EQ(q().tutorialAniIndex, 0);
  EXPECT_FALSE(q().priusBtn.activeSelf());
  for (int i = 0; i < 7; ++i) q().TutorialAnimationNext("plus");
  EXPECT_EQ(q().tutorialAniIndex, 7);
  EXPECT_LT(q().tutorialAnimationTxt.localPosition().y, -596);
  // Its two lines (42-point text) stay above the < and > buttons.
  const float captionBottom = q().tutorialAnimationTxt.position().y - 2 * 42 * 1.3f / 2;
  for (GameObject button : {q().priusBtn, q().plusBtn}) EXPECT_GT(captionBottom, RectOnCanvas(button).top) << button.name();
  EXPECT_EQ(q().tutorialAnimationTxt.text(), "And so our hero leaps into running a comic cafe, full of dreams and hopes...");
  EXPECT_EQ(q().tutorialAnimationImg.GetImage()->sprite, q().tutorialAniSprite[7]);
  q().TutorialAnimationNext("minus");
  EXPECT_EQ(q().tutorialAnimationTxt.localPosition().y, -596);
}

// The quest line after the tutorial: the window, its moves, the rewards and the arrival test.
class QuestWindowTest : public TutorialTest {
 protected:
  QuestWindowTest() : TutorialTest(English(false)) {
    store().SetInt("QuestIndex", 27);
    q().tutorialClearBool = true;
    game.Boot();
  }
  void At(int position) {
    q().SetQuestIndex(position);
    q().nextQuest = q().questList[static_cast<size_t>(position)];
  }
};

TEST_F(QuestWindowTest, ARewardPaysTheCurrentQuestOnceAndCompletesAnOwnedNextItemAtOnce) {
  At(32);  // 1024
  q().QuestCompleteUIInit();
  const int64_t before = gm().Money();
  EXPECT_EQ(TakeReward(), 500);
  q().QuestReward();  // a second tap while the window closes pays nothing
  EXPECT_EQ(gm().Money(), before + 500);
  EXPECT_EQ(Quest(), 1025);
  EXPECT_TRUE(q().questBtn.activeSelf());
  EXPECT_FALSE(q().questCompleteBtn.activeSelf());

  // 1025 with the electric fan of 1026 already on the floor: 1026 completes on arrival.
  cafe().airConditioner[0] = game.engine.objects.Create("TestFan");
  q().QuestCompleteUIInit();
  EXPECT_EQ(TakeReward(), 1000);
  EXPECT_EQ(Quest(), 1026);
  EXPECT_TRUE(q().questCompleteBool);
  EXPECT_TRUE(q().questCompleteBtn.activeSelf());
  // Opening the window on 1026 in that state also completes it, and the window stays shut.
  q().questCompleteBool = false;
  q().QuestInIt();
  EXPECT_FALSE(q().questSet.activeSelf());
  EXPECT_TRUE(q().questCompleteBool);
}

TEST_F(QuestWindowTest, TheLastQuestCompletesWhenItsBookWasBoughtEarlierAndPaysOnce) {
  items().bookBuyBool[6] = true;
  q().lastQuestBool = true;  // the shop marked the early purchase
  At(63);
  q().QuestCompleteUIInit();
  EXPECT_EQ(TakeReward(), 1400);
  EXPECT_EQ(Position(), 64);
  EXPECT_EQ(Quest(), 1057);
  EXPECT_TRUE(q().questCompleteBtn.activeSelf());
  EXPECT_EQ(TakeReward(), 1480);
  EXPECT_EQ(Position(), 64);
  EXPECT_FALSE(q().questCompleteBtn.activeSelf());
  EXPECT_FALSE(q().questBtn.activeSelf());
  const int64_t after = gm().Money();
  q().QuestReward();
  q().TutorialStart();
  EXPECT_EQ(gm().Money(), after);
  EXPECT_FALSE(q().questCompleteBtn.activeSelf());
}

TEST_F(QuestWindowTest, ARestartShowsAMetGoalsCompleteButtonAgainAndRefillsTheSinkAtItsStep) {
  At(40);
  q().QuestCompleteUIInit();
  DataManager& data = *game.scene->dataManager;
  data.SaveDataToJson();
  q().questCompleteBool = false;
  q().questCompleteBtn.SetActive(false);
  ASSERT_TRUE(data.LoadFromFile());  // the position is the store's, as new as the file
  EXPECT_EQ(Position(), 40);
  EXPECT_TRUE(q().questCompleteBool);
  q().TutorialStart();
  EXPECT_EQ(Quest(), 1032);
  EXPECT_TRUE(q().questCompleteBtn.activeSelf());

  At(30);  // 2007: whatever the sink held, the step puts nine dishes back
  q().questCompleteBool = false;
  kitchen().sinkDishesCnt = 4;
  q().TutorialStart();
  EXPECT_EQ(kitchen().sinkDishesCnt, 9);
}

TEST_F(QuestWindowTest, GoThereDimsTheScreenAndOpensTheShopOnlyForAQuestWithATarget) {
  At(29);  // 2006 has no target
  ASSERT_TRUE(game.Tap(q().questBtn));
  ASSERT_TRUE(game.Tap(q().questMoveReward[0]));
  EXPECT_TRUE(items().scene().fadeBlack.activeSelf());
  EXPECT_FALSE(items().commonUpgradePopUp.activeSelf());
  q().QuestSetExit();
  At(39);  // 1031: the kitchen's recipe tab, cup noodles
  ASSERT_TRUE(game.Tap(q().questBtn));
  EXPECT_EQ(q().questPopUpTitleTxt.text(), "- Buy the cup noodle recipe -");
  EXPECT_EQ(q().questMoneyRewardTxt.text(), "400");
  ASSERT_TRUE(game.Tap(q().questMoveReward[0]));
  EXPECT_TRUE(items().commonUpgradePopUp.activeSelf());
  EXPECT_TRUE(q().questSet.activeSelf());  // the window stays under the shop
  // The recipe tab, with recipe pop-up 3 (cup noodles) open over it.
  EXPECT_TRUE(game.scene->itemManager->RecipeSet.activeSelf());
  EXPECT_EQ(items().selectItemId, items().recipeItemList[3].itemID);
}

TEST_F(QuestWindowTest, LinesFallBackToEnglishForAnUnknownLanguageAndTheWindowKeepsItsTexts) {
  At(32);
  game.services.localization->SetCurrentLanguage("Klingon");
  q().QuestInitialization();
  ExpectSpeaking(1024);
  EXPECT_EQ(Speaker(), "- Ruzu -");
  q().questPopUpTitleTxt.SetText("before");
  q().QuestInIt();
  EXPECT_EQ(q().questPopUpTitleTxt.text(), "before");
  game.services.localization->SetCurrentLanguage("Japanese");
  q().QuestInIt();
  EXPECT_EQ(q().questPopUpTitleTxt.text(), q().questList[32].questJapanTitle);
}

}  // namespace
}  // namespace game
