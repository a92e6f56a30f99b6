// The open comic room: tips, guests at its tables, dropped books and coins, the opening's conditions and
// the purchase quests.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comic_room/ComicRoomGame.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "missions/MissionManager.h"
#include "items/shop_tables.h"
#include "platform/input.h"

namespace game {
namespace {

using Tips = ComicRoomGame;

// Tips come in whole steps of 300 per full minute. The checks fall half a second past a minute
// mark, so a tick is never due on the same frame as an expectation: 60.5 s gives one step, 960.5 s
// gives sixteen, 16 x 300 = 4,800.
TEST_F(Tips, TipsGrowEveryMinuteToTheCap) {
  OpenRoomWithoutTutorial();
  comic.comicBookMoneyPerSec = 300;
  comic.comicBookMoneyPerSecMax = 5000;
  Boot();
  h.RunFor(59.5);
  EXPECT_EQ(comic.comicBookAutoMoney, 0);  // nothing at once
  h.RunFor(1);
  EXPECT_EQ(comic.comicBookAutoMoney, 300);
  h.RunFor(15 * 60);
  EXPECT_EQ(comic.comicBookAutoMoney, 4800);
  h.RunFor(60);  // the 17th: 4,800 + 300 stops at the cap
  EXPECT_EQ(comic.comicBookAutoMoney, 5000);
  h.RunFor(120);
  EXPECT_EQ(comic.comicBookAutoMoney, 5000);
  EXPECT_EQ(comic.tipBtnTxt.text(), "Tip: 5,000");
}

// Time away is paid by the second, not by whole minutes, and the sum with the tips already held is
// cut at the cap.
TEST_F(Tips, TimeAwayAddsTipsUpToTheCap) {
  OpenRoomWithoutTutorial();
  Boot();
  struct Case {
    int away, held, expected;
  };
  // 1000 s at 300 a minute earns 5,000, and with 1,200 held the 6,200 stops at 5,000. 59 s earns
  // 300 x 59 / 60 = 295. A clock set back by 300 s neither adds nor takes, so the 100 held stay.
  for (const Case& c : {Case{1000, 1200, 5000}, Case{59, 0, 295}, Case{-300, 100, 100}}) {
    SCOPED_TRACE(c.away);
    // Rate, cap and held tips are set again in every pass because the pass before has changed the
    // balance.
    comic.comicBookMoneyPerSec = 300;
    comic.comicBookMoneyPerSecMax = 5000;
    comic.comicBookAutoMoney = c.held;
    h.Pause();
    h.Resume(c.away);
    EXPECT_EQ(comic.comicBookAutoMoney, c.expected);
  }
}

// A flight keeps its own amount and its own way of collecting. A second collection started in the
// meantime must not overwrite either, or the doubled 4,000 would be lost or paid as a plain one.
TEST_F(Tips, EachCoinFlightPaysWhatItTookTheWayItWasCollected) {
  OpenRoomWithoutTutorial();
  Boot();
  Accept(35, 0);
  comic.comicBookAutoMoney = 4000;
  comic.ComicBookAutoMoneyUICall();
  EXPECT_TRUE(comic.comicBookTipSet.activeSelf());
  EXPECT_EQ(comic.comicBookAutoMoneyUITxt.text(), "4,000 take");
  comic.ComicBookAutoMoneyGet("Ad");
  EXPECT_FALSE(comic.comicBookTipSet.activeSelf());
  h.RunFor(2);  // the first flight is in the air
  comic.comicBookAutoMoney = 1000;
  comic.ComicBookAutoMoneyGet("Normal");
  // Read after both collections but before either lands, so the difference holds both payments:
  // 4,000 doubled by "Ad" plus 1,000 as it is. The 6 s that follow cover the later flight too,
  // which started 2 s after the first.
  const int64_t before = game.Money();
  h.RunFor(6);
  EXPECT_EQ(game.Money() - before, 8000 + 1000);
  // The quest counts what was paid out, doubling included, not the 5,000 that lay in the tip box.
  EXPECT_EQ(h.scene->catStoryManager->catQuestProgressOneCnt[35], 9000);

  comic.ComicBookAutoMoneyUICall();  // nothing to collect: no pop-up
  EXPECT_FALSE(comic.comicBookTipSet.activeSelf());
}

TEST_F(Tips, TheCoinsArriveAboutFiveSecondsAfterCollecting) {
  OpenRoomWithoutTutorial();
  Boot();
  comic.comicBookAutoMoney = 500;
  const int64_t before = game.Money();
  comic.ComicBookAutoMoneyGet("Normal");
  // The two waits bracket the landing: nothing is paid at 4.9 s, all of it by 5.2 s. Changing the
  // flight's length means moving both.
  h.RunFor(4.9);
  EXPECT_EQ(game.Money(), before);
  h.RunFor(0.3);
  EXPECT_EQ(game.Money(), before + 500);
  EXPECT_FALSE(comic.comicBookAutoMoneyMoveBox.activeSelf());
}

using Guests = ComicRoomGame;

// guestDrawOverride stands in for the random draw, so both sides of the 40/41 split can be tested.
// A guest is a child of guestCatParent for as long as it is in the room, which makes the child
// count show when it leaves.
TEST_F(Guests, ADrawOf40WalksThroughAnd41SitsAtAFreeTable) {
  OpenRoomWithoutTutorial();
  Boot();
  Buy(6001);  // one table
  const int children = comic.guestCatParent.childCount();
  comic.guestDrawOverride = 40;
  comic.ComicBookGuestCatMakeMove(3);
  EXPECT_FALSE(comic.tableSetBool[0]);
  EXPECT_EQ(comic.guestCatParent.childCount(), children + 1);
  h.RunFor(5.1);
  EXPECT_EQ(comic.guestCatParent.childCount(), children);  // gone 5 s after the hand-off

  comic.guestDrawOverride = 41;
  comic.ComicBookGuestCatMakeMove(3);
  EXPECT_TRUE(comic.tableSetBool[0]);
  comic.ComicBookGuestCatMakeMove(4);  // the one seat is taken: this one walks through
  EXPECT_FALSE(comic.tableSetBool[1]);
  h.RunFor(5.6);
  EXPECT_TRUE(comic.bookRead[0].activeSelf());
  // Written as a difference so the clock reads 20.4 s since the guest was made, just short of the
  // 20.5 s at which its seat is freed.
  h.RunFor(20.4 - 5.6);
  EXPECT_TRUE(comic.tableSetBool[0]);
  h.RunFor(0.2);
  EXPECT_FALSE(comic.tableSetBool[0]);  // free at 20.5 s, while the guest walks out
  // The seat is released before the guest is removed, so a free seat does not mean an empty room.
  // The guest that walked through left long ago; the extra child is the one that sat.
  EXPECT_EQ(comic.guestCatParent.childCount(), children + 1);
  h.RunFor(1.6);
  EXPECT_EQ(comic.guestCatParent.childCount(), children);  // gone at 22 s
}

TEST_F(Guests, WithNoTableEveryGuestWalksThroughAndALadderMakesAThirdSeat) {
  OpenRoomWithoutTutorial();
  Boot();
  // 99 is well above the split, so the lack of a table alone is what sends this guest through.
  comic.guestDrawOverride = 99;
  comic.ComicBookGuestCatMakeMove(0);
  EXPECT_FALSE(comic.tableSetBool[0]);
  Buy(6001);
  Buy(6051);
  for (int kind : {1, 2, 3}) comic.ComicBookGuestCatMakeMove(kind);
  EXPECT_TRUE(comic.tableSetBool[0] && comic.tableSetBool[1] && comic.tableSetBool[2]);
}

TEST_F(Guests, TheReadingIconShowsAnOwnedBook) {
  OpenRoomWithoutTutorial();
  Boot();
  Buy(6001);
  items.comicBookItemBuyBool.assign(45, false);
  // With a single book owned the pick cannot vary: index 6 has to show icon 4007.
  items.comicBookItemBuyBool[6] = true;
  comic.guestDrawOverride = 90;
  comic.ComicBookGuestCatMakeMove(0);
  h.RunFor(5.6);
  EXPECT_EQ(comic.bookRead[0].GetImage()->sprite, "ItemIcon/4007");
}

TEST_F(Guests, ADroppedBookCountsAndTurnsIntoACoinThatPaysOnce) {
  OpenRoomWithoutTutorial();
  Boot();
  MissionManager& missions = *h.scene->missionManager;
  // Starts the quest's second counter one short of its target, so a single cleaned book must fill
  // it.
  Accept(31, 0, Target(31, 2) - 1, 0);
  // Brings the drop timer to the point where the next frame drops a book, with no minute to wait.
  comic.dumyTime = 60;
  h.Frames(1);
  // The book may land at any of the five spots, so the test looks for the active one. The coin
  // later appears under the same index.
  int spot = -1;
  for (int i = 0; i < 5; ++i) {
    if (comic.dumyBooks[static_cast<size_t>(i)].activeSelf()) spot = i;
  }
  ASSERT_GE(spot, 0);
  h.RunFor(1);
  const int cleaned = missions.ComicBookCleanCnt();
  ASSERT_TRUE(h.Tap(comic.dumyBooks[static_cast<size_t>(spot)]));
  EXPECT_EQ(missions.ComicBookCleanCnt(), cleaned + 1);
  EXPECT_EQ(h.scene->catStoryManager->catQuestProgressTwoCnt[31], Target(31, 2));
  h.RunFor(2);
  platform::GameObject coin = comic.dumyRewardMoney[static_cast<size_t>(spot)];
  ASSERT_TRUE(coin.activeSelf());

  const int64_t money = game.Money();
  const int boxes = missions.MoneyRamassageCnt();
  // With the daily mission claimed its counter must stand still, while the running total still
  // goes up by one.
  missions.DayMoneyRamassageBool = true;  // today's money-box mission is claimed
  const int today = missions.DayMoneyRamassageCnt;
  ASSERT_TRUE(h.Tap(coin));
  EXPECT_FALSE(h.Tap(coin));  // in flight: pays once
  h.RunFor(1.3);
  EXPECT_EQ(game.Money(), money + 100);
  EXPECT_EQ(missions.MoneyRamassageCnt(), boxes + 1);
  EXPECT_EQ(missions.DayMoneyRamassageCnt, today);
  EXPECT_FALSE(coin.activeSelf());
}

using Opening = ComicRoomGame;

// Both floors are inclusive: 150,000 and 550 together are enough, and one less of either is not.
// The passing case has to come last, since it opens the room for good.
TEST_F(Opening, TheOpenButtonNeedsMoneyAndPopularityAtTheirFloors) {
  Boot();
  struct Case {
    int64_t money;
    int popularity;
    bool usable;
  };
  for (const Case& c : {Case{149'999, 550, false}, Case{150'000, 549, false}, Case{150'000, 550, true}}) {
    SCOPED_TRACE(c.money + c.popularity);
    game.SetMoney(c.money);
    game.SetPopularity(c.popularity);
    h.RunFor(0.6);
    EXPECT_EQ(comic.comicBookRoomOpenBtn.interactable(), c.usable);
    // Called directly even while the button is off, so the method has to check the conditions
    // itself and charge nothing when they fail.
    comic.ComicBookRoomOpenStart();
    EXPECT_EQ(comic.ComicBookQuestIndex() > 0, c.usable);
    if (c.usable) {
      EXPECT_EQ(game.Money(), 0);
      EXPECT_EQ(h.scene->uIManager->nowPlace, "ComicBook");
      EXPECT_TRUE(h.scene->talkManager->talkSet.activeSelf());
      EXPECT_EQ(h.scene->talkManager->catNameTxt.text(), "- Ruzu -");
    } else {
      EXPECT_EQ(game.Money(), c.money);
    }
  }
  // Open: the button stays off, and a second confirm charges nothing.
  game.SetMoney(500'000);
  // 500,000 would cover the price again, so the room being open already is all that holds the
  // button back.
  h.RunFor(0.6);
  EXPECT_FALSE(comic.comicBookRoomOpenBtn.interactable());
  comic.ComicBookRoomOpenStart();
  EXPECT_EQ(game.Money(), 500'000);
}

// The closed gate's Open button, tapped where it is drawn: the finger reaches it, and while it is off
// the line on screen says what the opening still needs.
TEST_F(Opening, ATapOnTheOpenButtonTooEarlySaysWhatIsMissing) {
  Boot();
  UIManager& ui = *h.scene->uIManager;
  ui.NoticeSetUIExit();
  items.FadeBlickExit();  // the day's check-in board
  ui.MovePlace("ComicBook");
  const std::string popularity = "The comic book room opens at 550 popularity.";
  const std::string fish = shop_tables::NotEnoughFishLine()[1];
  struct Case {
    int64_t money;
    int popularity;
    std::string said;  // empty: the window opens
  };
  // With both missing, popularity is named first; the fish line appears once popularity is met.
  // The case that opens the window stays last, as the window would lie over the later taps.
  const Case cases[] = {{0, 0, popularity}, {149'999, 550, fish}, {150'000, 549, popularity}, {150'000, 550, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.money) + " / " + std::to_string(c.popularity));
    game.SetMoney(c.money);
    game.SetPopularity(c.popularity);
    h.RunFor(3.0);  // the button's check; the last line has gone
    ASSERT_FALSE(ui.refusalSet.activeInHierarchy());
    const platform::Vec3 at = comic.comicBookRoomOpenBtn.position();
    const platform::Vec2 point{at.x, at.y};
    // Asks which button a touch at this point would reach. If something covers the Open button,
    // the failure prints its name.
    ASSERT_EQ(platform::Input::ButtonAt(h.engine.objects, point), comic.comicBookRoomOpenBtn)
        << platform::Input::ButtonAt(h.engine.objects, point).name();
    // Press and release go in on separate frames so that the input step sees both phases.
    h.engine.input.InjectTouch(platform::TouchPhase::Began, point);
    h.Frames(1);
    h.engine.input.InjectTouch(platform::TouchPhase::Ended, point);
    h.Frames(1);
    if (c.said.empty()) {
      EXPECT_TRUE(comic.comicBookRoomOpenSet.activeSelf());
      EXPECT_FALSE(ui.refusalSet.activeInHierarchy());
      continue;
    }
    EXPECT_FALSE(comic.comicBookRoomOpenSet.activeSelf());
    ASSERT_TRUE(ui.refusalSet.activeInHierarchy());
    EXPECT_EQ(ui.refusalTxt.text(), c.said);
  }
  // A story under way holds the opening even with the money and popularity there.
  comic.comicBookRoomOpenSet.SetActive(false);
  h.scene->catStoryManager->catQuestBool = true;
  h.RunFor(3.0);
  comic.SayWhyNotOpen();
  EXPECT_EQ(ui.refusalTxt.text(), "Finish the story under way first, meow.");
}

using Quests = ComicRoomGame;

// The quests run from the gate to index 25 and look at what is owned, not at when it was bought.
// An item bought early completes nothing until its quest's turn comes, and then its reward is
// ready at once.
TEST_F(Quests, TheChainPaysEachRewardOnceAndTheLastOneCannotBeLost) {
  OpenRoomWithoutTutorial();
  Boot();
  EXPECT_TRUE(comic.questBtn.activeSelf());
  Buy(6101);  // bookshelf 2 ahead of its quest
  Buy(6501);  // and bookshelf 6, the last quest's item
  EXPECT_TRUE(comic.questBtn.activeSelf());
  EXPECT_FALSE(comic.questCompleteBtn.activeSelf());
  Buy(6801);  // the gate: quest 1020 is done
  EXPECT_TRUE(comic.questCompleteBtn.activeSelf());
  EXPECT_FALSE(comic.questBtn.activeSelf());

  int64_t money = game.Money();
  comic.QuestComplete();
  comic.QuestReward();
  EXPECT_EQ(game.Money() - money, 2800);
  EXPECT_EQ(comic.ComicBookQuestIndex(), 19);
  EXPECT_TRUE(comic.questCompleteBtn.activeSelf());  // bookshelf 2 is owned already
  comic.QuestReward();
  EXPECT_EQ(comic.ComicBookQuestIndex(), 20);
  // The items for indexes 20 to 24 in quest order; each reward moves the index on by one. Out of
  // order, a QuestReward call would find its quest undone.
  for (int id : {6201, 6051, 6901, 6301, 6401}) {
    Buy(id);
    comic.QuestReward();
  }
  EXPECT_EQ(comic.ComicBookQuestIndex(), 25);
  EXPECT_TRUE(comic.questCompleteBtn.activeSelf());  // the last item came early: its reward waits
  money = game.Money();
  comic.QuestReward();
  EXPECT_EQ(game.Money() - money, 4800);
  EXPECT_TRUE(comic.lastQuestBool);
  EXPECT_FALSE(comic.questBtn.activeSelf());
  EXPECT_FALSE(comic.questCompleteBtn.activeSelf());
  // Once lastQuestBool is set a further call pays nothing, so the difference stays at 4,800.
  comic.QuestReward();  // not twice
  EXPECT_EQ(game.Money() - money, 4800);
  Buy(6152);  // a later purchase brings no quest button back
  EXPECT_FALSE(comic.questBtn.activeSelf());
}

TEST_F(Quests, ARestartWithTheLastRewardPendingShowsItsButton) {
  OpenRoomWithoutTutorial();
  // Index and completion flag are set before Boot, as a loaded save would leave them, so the
  // start-up itself must choose the right button.
  comic.SetComicBookQuestIndex(25);
  comic.questCompleteBool = true;
  Boot();
  EXPECT_TRUE(comic.questCompleteBtn.activeSelf());
  EXPECT_FALSE(comic.questBtn.activeSelf());
}

TEST_F(Quests, QuestMoveOpensTheShopOnTheQuestsItem) {
  OpenRoomWithoutTutorial();
  comic.SetComicBookQuestIndex(21);  // the ladder
  Boot();
  comic.QuestInIt();
  EXPECT_TRUE(comic.ceoQuestSet.activeSelf());
  EXPECT_EQ(comic.questPopUpTitleTxt.text(), "- Buying a ladder -");
  EXPECT_EQ(comic.questMoneyRewardTxt.text(), "2,300");
  // Closes the quest window and opens the shop with the quest's own item selected: index 21 leads
  // to 6051.
  comic.QuestMove();
  EXPECT_FALSE(comic.ceoQuestSet.activeSelf());
  EXPECT_TRUE(items.commonUpgradePopUp.activeSelf());
  EXPECT_EQ(items.selectItemId, 6051);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(ComicRoomGame, TheRoomsTextsFollowALanguageSwitch) {
  OpenRoomWithoutTutorial();
  Boot();
  platform::GameObject title = h.Find("ComicBookRentalReturnTitle");
  EXPECT_EQ(title.text(), "Return Box");
  EXPECT_EQ(comic.bookRentalName[0].text(), "Red cape cat");
  h.scene->uIManager->ApplyLanguage("Japanese");
  EXPECT_EQ(title.text(), "返却ボックス");
  EXPECT_EQ(comic.bookRentalName[0].text(), items.comicBookItemList[0].itemJapanName);
  comic.comicBookAutoMoney = 1234;
  // The title and book names change within ApplyLanguage, but the tip label is rewritten on a
  // timer, so the new amount needs a moment to show.
  h.RunFor(0.6);
  EXPECT_EQ(comic.tipBtnTxt.text(), "チップ: 1,234");
}

}  // namespace
}  // namespace game
