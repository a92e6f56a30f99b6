// A new player on a fresh install, by taps on the screen only: each tap lands where the button is drawn
// and reaches it only when nothing in front of it takes the touch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "harness/PointerChecks.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/format.h"
#include "platform/input.h"
#include "platform/render/render.h"

namespace game {
namespace {

using platform::GameObject;

GameHarness::Options English() {
  GameHarness::Options o;
  o.language = "English";
  return o;
}

class NewPlayer : public ::testing::Test {
 protected:
  NewPlayer() : game(English()) {}

  QuestManager& quest() { return *game.scene->questManager; }
  TalkManager& talk() { return *game.scene->talkManager; }
  GameManager& gm() { return *game.scene->gameManager; }
  BookCafeManager& cafe() { return *game.scene->bookCafeManager; }

  // A finger on the button's centre: true when the button itself is what the screen has there.
  bool TapOnScreen(GameObject button) {
    if (!button.activeInHierarchy()) {
      ADD_FAILURE() << button.name() << " is not on screen";
      return false;
    }
    const platform::Vec3 at = button.position();
    const platform::Vec2 point{at.x, at.y};
    ExpectHandsFollowed(button);
    GameObject top = platform::Input::ButtonAt(game.engine.objects, point);
    EXPECT_EQ(top.name(), button.name()) << "what the finger meets in place of " << button.name();
    game.engine.input.InjectTouch(platform::TouchPhase::Began, point);
    game.Frames(1);
    game.engine.input.InjectTouch(platform::TouchPhase::Ended, point);
    game.Frames(1);
    return top == button;
  }
  // At most one hand shows; a hand that shows when the player taps rests on what is tapped (the line box
  // and a look around off the lesson's path, `offPath`, aside).
  void ExpectHandsFollowed(GameObject tapped) {
    const std::vector<GameObject> hands = quest().pointer.VisibleHands();
    EXPECT_LE(hands.size(), 1u) << "hands on screen when " << tapped.name() << " is tapped";
    if (hands.empty() || !quest().pointer.Settled(hands.front()) || tapped == talk().talkSet || offPath) return;
    EXPECT_TRUE(HandOn(hands.front(), tapped)) << "tapping " << tapped.name();
  }
  bool LineOnScreen() { return talk().talkSet.activeInHierarchy(); }
  std::string Line() { return talk().catTalkTxt.text(); }
  std::string Speaker() { return talk().catNameTxt.text(); }
  const QuestVO& Row(int questId) {
    for (const QuestVO& row : quest().questList)
      if (row.questID == questId) return row;
    static const QuestVO none{};
    ADD_FAILURE() << "no quest " << questId;
    return none;
  }
  // The line of `questId` is on screen, read by its speaker with the portrait shown or not.
  void ExpectLine(int questId, bool ruzu = true) {
    ASSERT_TRUE(LineOnScreen()) << questId;
    EXPECT_EQ(Line(), Row(questId).questEnDesc) << questId;
    EXPECT_EQ(Speaker(), ruzu ? "- Ruzu -" : "- Me -") << questId;
    EXPECT_EQ(talk().catImg.activeInHierarchy(), ruzu) << questId;
  }
  void TapLineAway() {
    ASSERT_TRUE(LineOnScreen());
    ASSERT_TRUE(TapOnScreen(talk().talkSet));
    if (!LineOnScreen()) {
      EXPECT_FALSE(talk().catImg.activeInHierarchy()) << "the portrait stays after the line";
    }
  }
  void PlayIntro() {
    ASSERT_TRUE(quest().tutorialAnimationSet.activeInHierarchy());
    // The story covers the whole cafe: where the options button sits, the story's backdrop shows.
    platform::HeadlessScreen screen(540, 960);
    ASSERT_TRUE(screen.Valid());
    screen.Draw(game.engine.objects);
    const platform::Vec3 options = game.Find("OptionBtn").position();
    const auto pixel = [&](float x, float y) {
      return screen.PixelAt(static_cast<int>((x + 540) / 2), static_cast<int>((960 - y) / 2));
    };
    EXPECT_EQ(pixel(options.x, options.y), pixel(options.x, options.y - 200));
    game.RunFor(2.0);  // the first page fades in
    for (int page = 1; page <= 8; ++page) ASSERT_TRUE(TapOnScreen(quest().plusBtn)) << page;
    EXPECT_FALSE(quest().plusBtn.activeInHierarchy());
    game.RunFor(2.1);  // the last page fades out and the tutorial begins
    EXPECT_FALSE(quest().tutorialAnimationSet.activeInHierarchy());
  }
  // The hand has come to rest on `target`.
  void ExpectHandOn(GameObject target) {
    game.RunFor(1.0);
    ASSERT_TRUE(quest().questPoint.activeInHierarchy());
    const platform::Vec3 hand = quest().questPoint.position();
    const platform::Vec3 at = target.position();
    (void)hand;
    (void)at;
    EXPECT_TRUE(HandOn(quest().questPoint, target));
  }
  // Opens the shop from the cafe's menu, finds the entry in its list and buys it from its pop-up.
  void Buy(const std::string& entry, const std::string& tab = "", GameObject shopButton = {},
           const std::string& shots = "") {
    ASSERT_TRUE(TapOnScreen(shopButton.IsValid() ? shopButton : quest().bottomBtns[0]));
    ASSERT_TRUE(game.scene->itemManager->commonUpgradePopUp.activeInHierarchy());
    game.RunFor(1.0);  // the shop's hand comes to rest
    GameObject icon = game.Find(entry);
    if (!tab.empty() && !icon.activeInHierarchy()) {  // the list is on another tab
      ASSERT_TRUE(TapOnScreen(game.Find(tab))) << tab;
    }
    ASSERT_TRUE(icon.IsValid()) << entry;
    ScrollInto(icon);
    if (!shots.empty()) Picture(shots + "_entry");
    ASSERT_TRUE(TapOnScreen(icon)) << entry;
    game.RunFor(1.0);  // the pop-up grows in, the hand moves onto its buy button
    if (!shots.empty()) Picture(shots + "_buy");
    ASSERT_TRUE(TapOnScreen(game.scene->itemManager->buyConFirmBtn)) << entry;
    game.RunFor(1.0);
  }
  // Drags the list up until the entry is inside its view.
  void ScrollInto(GameObject entry) {
    GameObject view = entry;
    while (view.IsValid() && !view.GetScrollRect()) view = view.parent();
    ASSERT_TRUE(view.IsValid());
    for (int i = 0; i < 20; ++i) {
      const float top = view.position().y + view.sizeDelta().y / 2, bottom = view.position().y - view.sizeDelta().y / 2;
      const float y = entry.position().y;
      if (y < top - 60 && y > bottom + 60) return;
      const platform::Vec3 at = view.position();
      const float dy = y < bottom ? 400.0f : -400.0f;
      game.Swipe({at.x, at.y - dy / 2}, {at.x, at.y + dy / 2});
    }
    ADD_FAILURE() << entry.name() << " never scrolls into view";
  }
  void AcceptQuest(const std::string& title) {
    ASSERT_TRUE(quest().questSet.activeInHierarchy()) << title;
    EXPECT_EQ(quest().questPopUpTitleTxt.text(), title);
    ASSERT_TRUE(TapOnScreen(quest().questMoveReward[2])) << title;
  }
  // The goal is met: the quest-complete button, then the reward in the quest window.
  void ExpectRewardTaken(int reward) {
    ASSERT_TRUE(quest().questCompleteBtn.activeInHierarchy()) << reward;
    const int64_t before = gm().Money();
    ASSERT_TRUE(TapOnScreen(quest().questCompleteBtn));
    game.RunFor(1.0);  // the hand slides onto the reward button
    ASSERT_TRUE(TapOnScreen(quest().questMoveReward[1]));
    EXPECT_EQ(gm().Money() - before, reward);
  }
  // Plays on until `met` holds, at most `seconds`.
  template <class Met>
  bool WaitFor(Met met, double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
      if (met()) return true;
      game.RunFor(0.1);
    }
    return met();
  }
  void Picture(const std::string& name) {
    platform::HeadlessScreen screen(540, 960);
    ASSERT_TRUE(screen.Valid());
    screen.Draw(game.engine.objects);
    ASSERT_TRUE(screen.SavePng(::testing::TempDir() + name + ".png"));
  }

  GameHarness game;
  bool offPath = false;  // the taps that follow look round instead of following the hand
};

TEST_F(NewPlayer, PlaysTheIntroAndTheTutorialByTaps) {
  PlayIntro();

  // Ruzu's greeting; the hand then points at the tutorial button.
  ExpectLine(1000);
  TapLineAway();
  ExpectHandOn(quest().tutorialBtn);
  Picture("np_hand_tutorial_button");
  ASSERT_TRUE(TapOnScreen(quest().tutorialBtn));
  ExpectLine(1001);
  TapLineAway();
  ExpectLine(1002, false);  // the player's own thought: no portrait
  TapLineAway();

  // The counter's quest: accepting it brings the coins, then the hand goes to the shop button.
  ASSERT_TRUE(quest().questSet.activeInHierarchy());
  EXPECT_EQ(quest().questPopUpTitleTxt.text(), "- Buy a counter -");
  ASSERT_TRUE(TapOnScreen(quest().questMoveReward[2]));
  game.RunFor(2.1);
  EXPECT_EQ(gm().Money(), 1000);
  EXPECT_EQ(gm().moneyTxt.text(), "1,000");
  game.RunFor(0.5);
  ExpectHandOn(quest().bottomBtns[0]);
  // A look into the shop first: it closes by its own button, which the tutorial's skip leaves clear.
  ASSERT_TRUE(TapOnScreen(quest().bottomBtns[0]));
  game.RunFor(1.0);
  offPath = true;
  ASSERT_TRUE(TapOnScreen(game.Find("CommonUpgradePopUpExitBtn")));
  offPath = false;
  EXPECT_FALSE(game.scene->itemManager->commonUpgradePopUp.activeInHierarchy());
  for (GameObject tier : cafe().counter) EXPECT_FALSE(tier.activeInHierarchy());
  Buy("ShopIcon2001");
  EXPECT_TRUE(cafe().counter[0].activeInHierarchy());  // the counter stands in the cafe
  ExpectRewardTaken(350);

  // The cushion and the table.
  ExpectLine(1003);
  TapLineAway();
  ExpectLine(1004);
  TapLineAway();
  AcceptQuest("- Buy a cushion -");
  ExpectHandOn(quest().bottomBtns[0]);
  Buy("ShopIcon2045", "", {}, "np_hand_cushion");
  ExpectRewardTaken(300);
  ExpectLine(1005);
  TapLineAway();
  ExpectLine(1006);
  TapLineAway();
  AcceptQuest("- Buy a wooden table -");
  ExpectHandOn(quest().bottomBtns[0]);
  Buy("ShopIcon2005");
  ExpectRewardTaken(100);

  // Out of money; the first guest comes in.
  ExpectLine(1007);
  TapLineAway();
  ExpectLine(1008, false);
  TapLineAway();
  ExpectLine(1009);
  TapLineAway();
  ExpectLine(1010, false);
  TapLineAway();
  ExpectLine(1011);
  TapLineAway();
  game.RunFor(5.6);  // the guest walks in and greets
  ASSERT_TRUE(LineOnScreen());
  EXPECT_EQ(talk().talkType, "FirstTalkTutorialSuccess");
  TapLineAway();
  game.RunFor(8.6);  // seated, the guest asks for a book the cafe does not have
  Picture("np_book_wish");

  // A comic book for the guest.
  ExpectLine(2003);
  TapLineAway();
  AcceptQuest("- Buy a comic book -");
  ExpectHandOn(quest().bottomBtns[0]);
  Buy("ShopIcon4001", "TopTab2On");  // the step shows the comic books tab selected; its look is what the finger meets
  ExpectLine(1012);
  TapLineAway();
  ExpectHandOn(cafe().guestCatAskBookItem[0]);
  Picture("np_hand_book_bubble");
  ASSERT_TRUE(TapOnScreen(cafe().guestCatAskBookItem[0]));
  game.RunFor(8.0);
  ExpectLine(1013);
  TapLineAway();
  ExpectHandOn(cafe().guestCatTableMoneyBox[0]);
  EXPECT_TRUE(FrameOn(quest().tutorialWhite, cafe().guestCatTableMoneyBox[0]));
  Picture("np_hand_money_box");
  const int64_t beforeBox = gm().Money();
  ASSERT_TRUE(TapOnScreen(cafe().guestCatTableMoneyBox[0]));
  game.RunFor(2.0);
  EXPECT_GT(gm().Money(), beforeBox);

  // The resource bar, then the dish wish and the coffee machine.
  ExpectLine(2001);
  TapLineAway();
  ExpectLine(2002);
  TapLineAway();
  ExpectLine(1014);
  TapLineAway();
  ExpectLine(1015);
  TapLineAway();
  EXPECT_TRUE(cafe().guestCatAskCookItem[0].activeInHierarchy());
  ExpectLine(1016);
  TapLineAway();
  AcceptQuest("- Buy a coffee machine -");
  ExpectHandOn(quest().placeMoveBtn[0]);
  ASSERT_TRUE(TapOnScreen(quest().placeMoveBtn[0]));
  EXPECT_TRUE(game.scene->uIManager->kitchenSet.activeInHierarchy());
  ExpectHandOn(quest().kitchenBottomBtns[0]);
  Buy("ShopIcon1001", "", quest().kitchenBottomBtns[0]);
  ExpectLine(1017);
  TapLineAway();
  for (GameObject b : quest().placeMoveBtn) EXPECT_FALSE(b.interactable());
  ExpectHandOn(quest().kitchenBottomBtns[0]);
  Buy("ShopIcon5001", "TopTab1", quest().kitchenBottomBtns[0]);
  EXPECT_TRUE(game.scene->uIManager->bookCafeSet.activeInHierarchy());
  ExpectRewardTaken(150);

  // The first dish: ordered from the guest's bubble, cooked in the kitchen, paid into the money box.
  ExpectLine(1020);
  TapLineAway();
  ExpectHandOn(cafe().guestCatAskCookItem[0]);
  ASSERT_TRUE(TapOnScreen(cafe().guestCatAskCookItem[0]));
  EXPECT_TRUE(game.scene->uIManager->kitchenSet.activeInHierarchy());
  ExpectLine(1021);
  TapLineAway();
  game.RunFor(20.0);
  ExpectLine(1022);
  TapLineAway();
  ExpectHandOn(cafe().guestCatTableMoneyBox[0]);
  int64_t before = gm().Money();
  ASSERT_TRUE(TapOnScreen(cafe().guestCatTableMoneyBox[0]));
  game.RunFor(2.0);
  EXPECT_GT(gm().Money(), before);

  // The end of the tutorial: the cafe opens, with a flight of coins worth 1,500.
  ExpectLine(1023);
  TapLineAway();
  EXPECT_TRUE(quest().tutorialClearBool);
  EXPECT_EQ(quest().nextQuest.questID, 2004);
  before = gm().Money();
  game.RunFor(2.1);
  EXPECT_EQ(gm().Money() - before, 1500);
  ASSERT_TRUE(game.scene->uIManager->noticeSet.activeInHierarchy());
  ASSERT_TRUE(TapOnScreen(game.Find("NoticeExitBtn")));
  for (GameObject b : quest().bottomBtns) EXPECT_TRUE(b.interactable());

  // The open cafe: the next guest takes the seat and asks for the book, then the coffee; the player
  // serves both and collects what they paid.
  const int visits = game.scene->missionManager->TotalCatVisitCnt();
  ASSERT_TRUE(WaitFor([&] { return cafe().guestCatAskBookItem[0].activeInHierarchy(); }, 40.0));
  EXPECT_GT(game.scene->missionManager->TotalCatVisitCnt(), visits);
  ASSERT_TRUE(TapOnScreen(cafe().guestCatAskBookItem[0]));
  ASSERT_TRUE(WaitFor([&] { return cafe().boxMoney[0] > 0; }, 20.0));
  const int bookPaid = cafe().boxMoney[0];
  ASSERT_TRUE(WaitFor([&] { return cafe().guestCatAskCookItem[0].activeInHierarchy(); }, 20.0));
  ASSERT_TRUE(TapOnScreen(cafe().guestCatAskCookItem[0]));
  ASSERT_TRUE(WaitFor([&] { return cafe().boxMoney[0] > bookPaid; }, 30.0));
  Picture("np_open_cafe");
  const int64_t box = cafe().boxMoney[0];
  before = gm().Money();
  ASSERT_TRUE(TapOnScreen(cafe().guestCatTableMoneyBox[0]));
  game.RunFor(2.0);
  EXPECT_EQ(gm().Money() - before, box);
  EXPECT_EQ(cafe().boxMoney[0], 0);
  EXPECT_EQ(gm().moneyTxt.text(), platform::FormatN0(gm().Money()));

  // The quest line goes on with the sink: the quest window's go-there opens the shop on it.
  ASSERT_TRUE(TapOnScreen(quest().questBtn));
  EXPECT_EQ(quest().questPopUpTitleTxt.text(), "- Buy a sink -");
  ASSERT_TRUE(TapOnScreen(quest().questMoveReward[0]));
  game.RunFor(0.5);
  ASSERT_TRUE(TapOnScreen(game.scene->itemManager->buyConFirmBtn));
  game.RunFor(1.0);
  ExpectLine(2004);
  TapLineAway();
  ExpectLine(2006);  // 2005's own line is never spoken
  TapLineAway();
  ExpectLine(2007);
  TapLineAway();
  KitchenManager& kitchen = *game.scene->kitchenManager;
  EXPECT_EQ(kitchen.sinkDishesCnt, 9);
  ExpectHandOn(kitchen.sink[0]);
  for (int tap = 0; tap < 30 && kitchen.sinkDishesCnt > 0 && !LineOnScreen(); ++tap) {
    ASSERT_TRUE(TapOnScreen(kitchen.sink[0])) << tap;
    game.RunFor(0.2);
  }
  EXPECT_EQ(kitchen.sinkDishesCnt, 0);
  ExpectLine(2008);
  TapLineAway();
  for (GameObject b : quest().kitchenBottomBtns) EXPECT_TRUE(b.interactable());
  ExpectRewardTaken(500);
  ExpectLine(1024);
  Picture("np_sink_done");
}

// The player who skips the tutorial after Ruzu's greeting gets the starter cafe and plays it at once.
TEST_F(NewPlayer, SkipsTheTutorialAndServesTheFirstGuests) {
  PlayIntro();
  ExpectLine(1000);
  TapLineAway();
  ASSERT_TRUE(TapOnScreen(quest().tutorialSkipBtn));
  ASSERT_TRUE(TapOnScreen(game.Find("TutorialSkipYesBtn")));
  EXPECT_TRUE(quest().tutorialClearBool);
  EXPECT_EQ(quest().nextQuest.questID, 2004);
  EXPECT_EQ(gm().Popularity(), 20);
  ASSERT_TRUE(TapOnScreen(game.Find("NoticeExitBtn")));
  // The starter table, its cushion and the counter stand on the floor.
  EXPECT_TRUE(cafe().nOneTable[0].activeInHierarchy());
  EXPECT_TRUE(cafe().tableSet[0].activeInHierarchy());
  EXPECT_TRUE(cafe().counter[0].activeInHierarchy());

  // A guest greets on its first visit, sits, and is served its book and coffee.
  ASSERT_TRUE(WaitFor([&] { return LineOnScreen(); }, 10.0));
  EXPECT_EQ(talk().talkType, "FirstTalk");
  EXPECT_TRUE(talk().catImg.activeInHierarchy());
  TapLineAway();
  ASSERT_TRUE(WaitFor([&] { return cafe().guestCatAskBookItem[0].activeInHierarchy(); }, 20.0));
  ASSERT_TRUE(TapOnScreen(cafe().guestCatAskBookItem[0]));
  ASSERT_TRUE(WaitFor([&] { return cafe().boxMoney[0] > 0; }, 20.0));
  const int bookPaid = cafe().boxMoney[0];
  ASSERT_TRUE(WaitFor([&] { return cafe().guestCatAskCookItem[0].activeInHierarchy(); }, 20.0));
  ASSERT_TRUE(TapOnScreen(cafe().guestCatAskCookItem[0]));
  ASSERT_TRUE(WaitFor([&] { return cafe().boxMoney[0] > bookPaid; }, 30.0));
  const int64_t box = cafe().boxMoney[0];
  const int64_t before = gm().Money();
  ASSERT_TRUE(TapOnScreen(cafe().guestCatTableMoneyBox[0]));
  game.RunFor(2.0);
  EXPECT_EQ(gm().Money() - before, box);
  EXPECT_EQ(game.scene->missionManager->MoneyRamassageCnt(), 1);
}

}  // namespace
}  // namespace game
