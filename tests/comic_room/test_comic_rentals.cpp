// The comic room's tables, rentals, return box, catch-ups and hourglasses in the whole game.
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "comic_room/ComicRoomGame.h"
#include "comic_room/comic_tables.h"
#include "garret/GarretManager.h"
#include "items/BagManager.h"
#include "missions/MissionManager.h"
#include "platform/localization.h"

namespace game {
namespace {

using Rentals = ComicRoomGame;

// Plays the comic room's rentals in the whole game, from lending to payment. A rental joins two
// sets of lists: time and lent flag belong to the book, while the occupied flag and the book's
// index belong to the shelf. BookRental takes the selected book, counted from 0, and the selected
// shelf, counted from 1; the running game counts the time down, a refresh shows the reward button
// at zero, and ComicBookReturnRewardGet, with the shelf counted from 0, pays and frees it. Start
// catch-ups read state set before the boot.
TEST_F(Rentals, TheRentalTableAndTheTwoSeriesAreBuiltFromTheCatalogue) {
  Boot();
  ASSERT_EQ(comic.bookRentalItemList.size(), 45u);
  for (int k = 0; k < 45; ++k) {
    const BookRenTalVO& row = comic.bookRentalItemList[static_cast<size_t>(k)];
    const ItemVO& book = items.comicBookItemList[static_cast<size_t>(k)];
    // Row k of the rental table and row k of the shop's book list are the same book, so an index
    // serves both and the id is 4001 plus the index.
    EXPECT_EQ(row.bookId, 4001 + k);
    EXPECT_EQ(row.bookEnTitle, book.itemEnName);
    EXPECT_EQ(row.bookCh1Desc, book.itemCh1Desc);
    EXPECT_EQ(row.itemIcon, "ItemIcon/" + std::to_string(4001 + k));
  }
  EXPECT_FLOAT_EQ(comic.bookRentalItemList.back().bookRentalTime, 22800);
  // Prices do not simply rise with the id: 11,000 is followed by 10,500 and 10,800, so they cannot
  // be worked out from the position.
  EXPECT_EQ(comic.bookRentalItemList[21].bookRentalPrice, 11000);
  EXPECT_EQ(comic.bookRentalItemList[22].bookRentalPrice, 10500);
  EXPECT_EQ(comic.bookRentalItemList[23].bookRentalPrice, 10800);

  comic.BookItemGenerate();  // a second build keeps seven parts a series
  ASSERT_EQ(comic.bookItemList_0.size(), 7u);
  ASSERT_EQ(comic.bookItemList_1.size(), 7u);
  for (int p = 0; p < 7; ++p) {
    EXPECT_EQ(comic.bookItemList_0[static_cast<size_t>(p)].bookId, 1001 + p);
    EXPECT_EQ(comic.bookItemList_0[static_cast<size_t>(p)].bookOpenCnt, 1);
    // The second series needs 10 more for each part, from 10 for the first to 70 for the seventh;
    // the first series needs 1 throughout.
    EXPECT_EQ(comic.bookItemList_1[static_cast<size_t>(p)].bookOpenCnt, 10 * (p + 1));
    for (int series = 0; series < 2; ++series) {
      for (const std::string& title : comic_tables::SeriesPartTitle(series, p)) EXPECT_FALSE(title.empty());
    }
  }
  // A first start sizes the rental lists.
  EXPECT_EQ(comic.bookRentalTime.size(), 500u);
  // The per-book lists have 500 entries, well beyond the 45 books, and the per-shelf lists have
  // one entry for each of the six shelves.
  EXPECT_EQ(comic.bookRentalBool.size(), 500u);
  EXPECT_EQ(comic.bookRentalBookSelfBool.size(), 6u);
  EXPECT_EQ(comic.bookRentalingIndex.size(), 6u);
}

TEST_F(Rentals, ARentalRunsItsTimeLessTheCutsAndNeverBelowZero) {
  Boot();
  // The three cuts are percentages from the shelves, the garret and the cut on everything; seconds
  // is the time the rental should start with.
  struct Case {
    const char* what;
    int book;
    float shelves, garret, all;
    float seconds;
  };
  // The cuts are added before they are applied: 12 + 10 + 5 = 27 %, and 22,800 x 0.73 = 16,644. A
  // cut of -20 counts as 0, so the 10 % beside it still gives 20,520. A sum of 110 % stops at zero
  // seconds.
  const Case cases[] = {
      {"4001 without cuts", 0, 0, 0, 0, 30},
      {"4045 without cuts", 44, 0, 0, 0, 22800},
      {"4045 with 12, 10 and 5", 44, 12, 10, 5, 16644},
      {"a negative cut is ignored", 44, -20, 10, 0, 20520},
      {"cuts of 100 % or more", 44, 60, 30, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    items.comicBookTimeDecrease = c.shelves;
    h.scene->garretManager->comicBookRentalTimeDecrease = c.garret;
    h.scene->garretManager->allTimeDecrease = c.all;
    comic.selectBookRentalItem = c.book;
    // Shelf 1 here is entry 0 of the shelf lists checked below.
    comic.selectBookSelfItem = 1;
    comic.BookRental();
    EXPECT_FLOAT_EQ(comic.bookRentalTime[static_cast<size_t>(c.book)], c.seconds);
    EXPECT_TRUE(comic.bookRentalBool[static_cast<size_t>(c.book)]);
    EXPECT_TRUE(comic.bookRentalBookSelfBool[0]);
    EXPECT_EQ(comic.bookRentalingIndex[0], c.book);
    // Free the shelf again for the next case.
    comic.bookRentalTime[static_cast<size_t>(c.book)] = 0;
    comic.ComicBookReturnRewardGet(0);
    EXPECT_FALSE(comic.bookRentalBookSelfBool[0]);
  }
}

// Long times are not turned into hours: 22,800 s is written as 380 minutes. The Taiwan setting
// reads the simplified words, and an unknown language gives an empty text.
TEST_F(Rentals, TimeTextsHaveMinutesAndSecondsOnly) {
  EXPECT_EQ(comic_tables::TimeText(150, "English"), "2 min 30 s");
  EXPECT_EQ(comic_tables::TimeText(22800, "English"), "380 min 0 s");
  EXPECT_EQ(comic_tables::TimeText(89.5f, "Korean"), "1 분 30 초");  // halves to even
  EXPECT_EQ(comic_tables::TimeText(150, "Chinese(Taiwan)"), "2 分 30 秒钟");
  EXPECT_EQ(comic_tables::TimeText(150, "Klingon"), "");
}

// A played game closed with a rental running, started again `away` seconds later.
class RentalsAfterAStart : public ComicRoomGame {
 protected:
  // Builds the state a closed game would have left, with book index 9 on the second shelf. The
  // order matters: the stamp is taken, then the clock moves, then the boot measures the gap. A
  // negative away puts the clock behind the stamp.
  void StartAfter(int away, float left) {
    comic.bookRentalTime.assign(500, 0.0f);
    comic.bookRentalBool.assign(500, false);
    comic.bookRentalBookSelfBool = {false, true, false, false, false, false};
    comic.bookRentalingIndex = {0, 9, 0, 0, 0, 0};
    comic.bookRentalTime[9] = left;
    comic.bookRentalBool[9] = true;
    game.UpdateLastPlayDate();
    h.AdvanceNetworkTime(away);
    Boot();
  }
};

TEST_F(RentalsAfterAStart, TheTimeAwayComesOffTheRentalAndNeverRunsItBackwards) {
  StartAfter(40, 100);
  // 100 s left less 40 s away.
  EXPECT_FLOAT_EQ(comic.bookRentalTime[9], 60);
}

TEST_F(RentalsAfterAStart, ARentalShorterThanTheTimeAwayIsReady) {
  StartAfter(100, 100);
  EXPECT_FLOAT_EQ(comic.bookRentalTime[9], 0);
  // The button follows at a refresh, which comes every 0.3 s, so the wait is slightly longer than
  // one.
  h.RunFor(0.35);
  EXPECT_TRUE(comic.ComicBookReturnRewardBtn[1].activeSelf());
}

TEST_F(RentalsAfterAStart, AStampAheadOfTheClockAddsNoTime) {
  StartAfter(-500, 100);
  // Taking off -500 s unchecked would have stretched the rental to 600 s.
  EXPECT_FLOAT_EQ(comic.bookRentalTime[9], 100);
}

TEST_F(RentalsAfterAStart, ADamagedSaveIsSizedAndBoundsCheckedBeforeUse) {
  // The lists are too short, and the second shelf names book 4000, which lies outside even the
  // 500-entry list. Sizes must be mended before any shelf's book is looked up.
  comic.bookRentalTime = {5};  // short
  comic.bookRentalBookSelfBool = {true, true};
  comic.bookRentalingIndex = {7, 4000};
  Boot();
  h.RunFor(1);
  EXPECT_EQ(comic.bookRentalTime.size(), 500u);
  EXPECT_EQ(comic.bookRentalBookSelfBool.size(), 6u);
  // The first shelf keeps its rental, because book 7 exists even though its saved time was cut
  // off.
  EXPECT_TRUE(comic.bookRentalBookSelfBool[0]);
  EXPECT_FALSE(comic.bookRentalBookSelfBool[1]);  // no such book: the shelf is free again
  EXPECT_EQ(comic.bookRentalingIndex[1], 0);
}

// Every room's start catch-up reads the same time away as the tip jar.
TEST_F(ComicRoomGame, AGameStarted600sAfterItsStampCatchesUp600sInTheComicRoom) {
  OpenRoomWithoutTutorial();
  // The amount is earned per minute, whatever the field is called: 60 a minute over 600 s gives
  // the 600 expected below. The high maximum keeps the cap out of the result.
  comic.comicBookMoneyPerSec = 60;
  comic.comicBookMoneyPerSecMax = 1'000'000;
  comic.bookRentalTime.assign(500, 0.0f);
  comic.bookRentalBookSelfBool = {true, false, false, false, false, false};
  comic.bookRentalingIndex = {30, 0, 0, 0, 0, 0};
  comic.bookRentalTime[30] = 1000;
  game.SetMoneyPerSec(60);
  game.SetMoneyPerSecMax(1'000'000);
  // Stamped before the clock moves on, so the boot finds exactly 600 s between the two.
  game.UpdateLastPlayDate();
  h.AdvanceNetworkTime(600);
  Boot();
  // Tip jar, comic room and rental must agree on one gap: 600 earned in each place, and 1,000 -
  // 600 = 400 s left on the book.
  EXPECT_EQ(game.autoMoney(), 600);
  EXPECT_EQ(comic.comicBookAutoMoney, 600);
  EXPECT_FLOAT_EQ(comic.bookRentalTime[30], 400);
  h.Frames(1);  // the first stamp comes after every start step
  EXPECT_EQ(game.timeAfterLastPlay(), 0);
}

TEST_F(Rentals, CollectingAReturnPaysItsPriceOnceAndCountsWhatIsOpen) {
  OpenRoomWithoutTutorial();
  Boot();
  MissionManager& missions = *h.scene->missionManager;
  // Both quests count returns of this book, one below its target and one already there, so a
  // single return shows the counting and the stop.
  Accept(25, 0, 0, 0);                 // sub-goal 1 counts book 4028
  Accept(28, 0, Target(28, 2), 0);     // sub-goal 2 is at its target: stays
  // Quest 81 is not accepted: its every-book counter stays.
  missions.dayMissionComicBookRoomOpenBool = false;
  const int rentals = missions.ComicBookRentalCnt();
  comic.selectBookRentalItem = 27;  // book 4028
  // Shelf 3 is entry 2 in the collecting calls and the shelf lists below.
  comic.selectBookSelfItem = 3;
  comic.BookRental();
  comic.ComicBookReturnRewardGet(2);  // still running: nothing
  EXPECT_EQ(game.Money(), 0);
  // Skips to the end of the rental. The run that follows covers this second and one 0.3 s refresh,
  // which has to show the reward button before it is read.
  comic.bookRentalTime[27] = 1;  // the last second of its 7,500
  h.RunFor(1.35);
  EXPECT_FLOAT_EQ(comic.bookRentalTime[27], 0);
  EXPECT_TRUE(comic.ComicBookReturnRewardBtn[2].activeSelf());

  // The payment is measured as a difference, so it does not depend on what the game held before.
  const int64_t before = game.Money();
  comic.ComicBookReturnRewardGet(2);
  EXPECT_EQ(game.Money() - before, 12'500);
  CatStoryManager& stories = *h.scene->catStoryManager;
  EXPECT_EQ(stories.catQuestProgressOneCnt[25], 1);
  EXPECT_EQ(stories.catQuestProgressTwoCnt[28], Target(28, 2));
  EXPECT_EQ(stories.catQuestProgressTwoCnt[81], 0);
  EXPECT_EQ(comic.bookRentalCnt[27], 1);
  EXPECT_EQ(comic.bookRentalCnt[2], 0);  // the book's entry, not the shelf's
  EXPECT_EQ(missions.DayComicBookRentalCnt, 0);  // the daily row is still locked
  EXPECT_EQ(missions.ComicBookRentalCnt(), rentals + 1);
  EXPECT_FALSE(comic.bookRentalBookSelfBool[2]);
  EXPECT_FALSE(comic.bookRentalBool[27]);

  // The first collection freed the shelf, so there is no longer a finished rental to pay for.
  comic.ComicBookReturnRewardGet(2);  // a second tap pays nothing more
  EXPECT_EQ(game.Money() - before, 12'500);

  // With the daily row unlocked, a return counts there too.
  missions.dayMissionComicBookRoomOpenBool = true;
  // The shelf selection is still 3 from the first rental. Book 4001 runs 30 s, so 30.5 s bring it
  // back.
  comic.selectBookRentalItem = 0;
  comic.BookRental();
  h.RunFor(30.5);
  comic.ComicBookReturnRewardGet(2);
  // One and not two: the return made while the row was locked is not added afterwards.
  EXPECT_EQ(missions.DayComicBookRentalCnt, 1);
}

TEST_F(Rentals, TheReturnBoxShowsBoughtShelvesAndTheirState) {
  OpenRoomWithoutTutorial();
  Boot();
  // These two purchases place shelves 1 and 2; shelf 3 stays unbought, so the box has a rented, an
  // empty and a missing shelf to show.
  Buy(6001);
  Buy(6101);
  comic.selectBookRentalItem = 3;
  comic.selectBookSelfItem = 1;
  comic.BookRental();
  comic.ComicBookRentalReturnUiCall();
  h.RunFor(0.35);
  EXPECT_TRUE(comic.comicBookRentalReturnSet.activeSelf());
  // The second index picks the view of a shelf: 0 is the slot of a bought one, 1 the offer to buy
  // it.
  EXPECT_TRUE(comic.returnBookSelfBuySet[0][0].activeSelf());   // shelf 1: its slot
  EXPECT_TRUE(comic.returnBookSelfBuySet[1][0].activeSelf());   // shelf 2: its slot
  EXPECT_TRUE(comic.returnBookSelfBuySet[2][1].activeSelf());   // shelf 3: its buy view
  EXPECT_FALSE(comic.ComicBookReturnBtn[0].interactable());     // running
  EXPECT_EQ(comic.ComicBookReturnTxt[0].text(), "Rented out");
  EXPECT_EQ(comic.ComicBookReturnSlider[0].GetSlider()->maxValue(), 300.0f);
  EXPECT_TRUE(comic.rentingImg[0].activeSelf());
  EXPECT_TRUE(comic.watingImg[1].activeSelf());                  // bought and empty
  EXPECT_EQ(comic.ComicBookReturnTxt[1].text(), "Available");
  EXPECT_TRUE(comic.comicBookMoveExImg.activeSelf());
}

TEST_F(Rentals, AClosedReturnBoxWithEveryShelfFreeFollowsEachThingItShowsFrom) {
  // Each step changes, with the box closed and no shelf lent, one thing the free slots are written
  // from; the next refresh (0.3 s) must show it, though the refreshes before it had nothing to write.
  OpenRoomWithoutTutorial();
  Boot();
  Buy(6001);
  // Long enough for two refreshes, so the labels have settled before the first step changes
  // something.
  h.RunFor(0.7);
  ASSERT_FALSE(comic.comicBookRentalReturnSet.activeSelf());
  const comic_tables::RentalTexts& t = comic_tables::Rental();
  // Takes the expected word from the game's own table. The language must be one the game has,
  // since its index is used unchecked.
  const auto in = [](const comic_tables::Texts& texts, const char* language) {
    return texts[static_cast<size_t>(platform::LanguageIndex(language))];
  };
  platform::Localization& localization = *h.services.localization;
  // Setting the language is not enough by itself: the scene is told as well, as on a real change.
  const auto speak = [&](const char* language) {
    localization.SetCurrentLanguage(language);
    h.scene->LanguageChanged();
  };
  // change makes one difference and check states what the refresh after it must show. check runs
  // twice, so it may not alter anything itself.
  struct Step {
    const char* what;
    std::function<void()> change;
    std::function<void()> check;
  };
  // The steps share one game and build on each other: the unknown language is checked against the
  // Japanese labels left by the step before, and the last step collects the book lent by the one
  // before it. They cannot be reordered freely.
  const Step steps[] = {
      // As a restored save sets it: rows 4-7 are the second shelf's tiers.
      {"a second shelf's tier owned", [&] { items.comicBookRoomItemBuyBool[4] = true; },
       [&] {
         EXPECT_TRUE(comic.watingImg[1].activeSelf());
         EXPECT_FALSE(comic.watingImg[2].activeSelf());
       }},
      {"arriving at the cafe turned the room's new-mark off",
       [&] {
         h.scene->EnterPlace("BookCafe");
         // Confirms that the mark really went off, or its return at the refresh would prove
         // nothing.
         EXPECT_FALSE(comic.comicBookMoveExImg.activeSelf());
       },
       [&] { EXPECT_TRUE(comic.comicBookMoveExImg.activeSelf()); }},
      {"the language changed", [&] { speak("Japanese"); },
       [&] {
         EXPECT_EQ(comic.ComicBookReturnTxt[0].text(), in(t.freeSlot, "Japanese"));
         EXPECT_EQ(comic.ReturnSliderTxt[5].text(), in(t.zeroTime, "Japanese"));
       }},
      {"a language the game lacks leaves the labels", [&] { speak("Klingon"); },
       [&] { EXPECT_EQ(comic.ComicBookReturnTxt[0].text(), in(t.freeSlot, "Japanese")); }},
      {"back in English", [&] { speak("English"); },
       [&] { EXPECT_EQ(comic.ComicBookReturnTxt[3].text(), "Available"); }},
      {"the lesson's return call set the first bar",
       [&] {
         // Index 15 is the lesson's step in which opening the box sets the first bar; 18 then puts
         // the room back past its tutorial before the next refresh.
         comic.SetComicBookQuestIndex(15);
         comic.ComicBookRentalReturnUiCall();
         comic.ComicBookRentalReturnUiExit();
         comic.SetComicBookQuestIndex(18);
         // The bar must hold something other than zero here, or the check could not tell a reset
         // from a bar never touched.
         EXPECT_NE(comic.ComicBookReturnSlider[0].GetSlider()->maxValue(), 0.0f);
       },
       [&] {
         EXPECT_EQ(comic.ComicBookReturnSlider[0].GetSlider()->maxValue(), 0.0f);
         EXPECT_EQ(comic.ComicBookReturnSlider[0].GetSlider()->value(), 0.0f);
       }},
      {"a damaged time", [&] { comic.bookRentalTime[100] = std::numeric_limits<float>::quiet_NaN(); },
       [&] { EXPECT_EQ(comic.bookRentalTime[100], 0.0f); }},
      {"a restore that lends the third shelf",
       [&] {
         // A lent shelf takes four entries that have to agree: the shelf's flag and book index,
         // and that book's flag and time.
         comic.bookRentalBookSelfBool[2] = true;
         comic.bookRentalingIndex[2] = 5;
         comic.bookRentalBool[5] = true;
         comic.bookRentalTime[5] = 100;
         h.scene->AfterRestore();
       },
       [&] {
         EXPECT_EQ(comic.ComicBookReturnTxt[2].text(), "Rented out");
         EXPECT_EQ(comic.ComicBookRentalTitle[2].text(), comic.bookRentalItemList[5].bookEnTitle);
         EXPECT_TRUE(comic.rentingImg[2].activeSelf());
       }},
      {"the book back and collected frees the shelf",
       [&] {
         comic.bookRentalTime[5] = 0;
         // Collecting waits for a refresh, which sees the zero time and brings up the reward
         // button.
         h.RunFor(0.35);
         EXPECT_TRUE(comic.ComicBookReturnRewardBtn[2].activeSelf());
         comic.ComicBookReturnRewardGet(2);
       },
       [&] {
         EXPECT_EQ(comic.ComicBookReturnTxt[2].text(), "Available");
         // A freed slot goes back to placeholders in full: title, price and time must not keep the
         // last book's values.
         EXPECT_EQ(comic.ComicBookRentalTitle[2].text(), "???");
         EXPECT_EQ(comic.moneytxt[2].text(), "???");
         EXPECT_EQ(comic.ReturnSliderTxt[2].text(), in(t.zeroTime, "English"));
       }},
  };
  // Each step gets one refresh to show its change and a second one to show that an idle refresh
  // does not undo it.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    h.RunFor(0.35);
    step.check();
    h.RunFor(0.35);  // and a refresh with nothing new keeps it
    step.check();
  }
}

TEST_F(Rentals, HourglassesShortenARunningRental) {
  OpenRoomWithoutTutorial();
  Boot();
  BagManager& bag = *h.scene->bagManager;
  // Two kinds of glass are in the bag and the 5-minute kind is missing, so the list has something
  // to hide as well as to show.
  bag.sandWatch10Min = 2;
  bag.sandWatch1Hour = 1;

  // A 10-min glass on 400 s left: the warning shows, and the rental is ready at the next refresh.
  comic.selectBookRentalItem = 10;  // 1680 s
  comic.selectBookSelfItem = 1;
  comic.BookRental();
  // Less than the glass's 600 s, so part of it would be wasted: that brings the warning, and the
  // time must stop at zero.
  comic.bookRentalTime[10] = 400;
  comic.SandTimeBagUICall();
  EXPECT_FALSE(comic.sandItem[0].activeSelf());
  EXPECT_TRUE(comic.sandItem[1].activeSelf());
  // The argument is the kind of glass: 1 for 10 minutes, 2 for 30 minutes, 3 for one hour. The
  // call starts the choice of a shelf, during which a shelf without a rental cannot be pressed.
  comic.SandTimeItemUseUIInit(1);
  EXPECT_TRUE(comic.sandItemUseBool);
  EXPECT_TRUE(comic.sandUseBtn[0].activeSelf());
  EXPECT_FALSE(comic.ComicBookReturnBtn[1].interactable());  // no rental on shelf 2
  // The argument is the shelf, counted from 0; the glass is the kind chosen just before.
  comic.SandTimeBagDescPopupUICall(0);
  EXPECT_TRUE(comic.sendTimeDescWarningTxt.activeSelf());
  EXPECT_EQ(comic.sendTimeDescCntTxt.text(), "You have: 2");
  comic.SandTimeItemUse();
  // Using it takes one glass from the bag and ends the choosing, which gives the other shelves
  // their buttons back.
  EXPECT_EQ(bag.sandWatch10Min, 1);
  EXPECT_FALSE(comic.sandItemUseBool);
  EXPECT_TRUE(comic.ComicBookReturnBtn[1].interactable());
  h.RunFor(0.3);
  EXPECT_FLOAT_EQ(comic.bookRentalTime[10], 0);
  EXPECT_TRUE(comic.ComicBookReturnRewardBtn[0].activeSelf());

  // A 1-h glass on 4,000 s: no warning, 400 s left.
  comic.ComicBookReturnRewardGet(0);
  comic.selectBookRentalItem = 40;
  comic.BookRental();
  // More than the glass's 3,600 s, so nothing is wasted and 4,000 - 3,600 = 400 s remain.
  comic.bookRentalTime[40] = 4000;
  comic.SandTimeItemUseUIInit(3);
  comic.SandTimeBagDescPopupUICall(0);
  EXPECT_FALSE(comic.sendTimeDescWarningTxt.activeSelf());
  comic.SandTimeItemUse();
  EXPECT_NEAR(comic.bookRentalTime[40], 400, 0.1);
  EXPECT_EQ(bag.sandWatch1Hour, 0);
}

TEST_F(Rentals, AnHourglassWithNothingRunningWarnsAndHoldsNothingOffOnceClosed) {
  OpenRoomWithoutTutorial();
  Boot();
  h.scene->bagManager->sandWatch30Min = 1;
  comic.SandTimeItemUseUIInit(2);
  EXPECT_TRUE(comic.warningSet.activeSelf());
  // The choosing flag goes up even though there is no rental to choose, so closing the warning has
  // to take it down again.
  EXPECT_TRUE(comic.sandItemUseBool);
  comic.WarningSetUIExit();
  EXPECT_FALSE(comic.warningSet.activeSelf());
  EXPECT_FALSE(comic.sandItemUseBool);  // greetings and the rating prompt go on
  // Backing out costs nothing: the glass is still in the bag.
  EXPECT_EQ(h.scene->bagManager->sandWatch30Min, 1);
}

TEST_F(Rentals, ABookDropsTheFrameAfterTheTimerReachesAMinuteOnceTheRoomIsOpen) {
  Boot();
  // Just short of the 60 s that drop a book: were the timer running, the two seconds below would
  // carry it past.
  comic.dumyTime = 59.9f;
  h.RunFor(2);
  EXPECT_FLOAT_EQ(comic.dumyTime, 59.9f);  // the tutorial is not over: nothing grows
  for (const auto& book : comic.dumyBooks) EXPECT_FALSE(book.activeSelf());

  comic.comicBookQuestClear = true;
  comic.dumyTime = 60;
  h.Frames(1);
  // The books are counted rather than one being named, since any of the free spots may get the
  // drop.
  int shown = 0;
  for (const auto& book : comic.dumyBooks) shown += book.activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(comic.dumyTime, 0);

  // With one spot free, every drop lands there.
  for (int i = 0; i < 4; ++i) comic.dumyBooks[static_cast<size_t>(i)].SetActive(true);
  // Leaves the fifth spot as the single free one, which makes the landing place predictable.
  comic.dumyBooks[4].SetActive(false);
  comic.dumyTime = 60;
  h.Frames(1);
  // Gives the book time to fall before its resting place is read.
  h.RunFor(1);
  EXPECT_TRUE(comic.dumyBooks[4].activeSelf());
  EXPECT_NEAR(comic.dumyBooks[4].localPosition().x, -415, 0.5);
  EXPECT_NEAR(comic.dumyBooks[4].localPosition().y, 50, 0.5);
  // All five lying: the timer still resets.
  comic.dumyTime = 60;
  h.Frames(1);
  // Without a free spot nothing can drop, yet the timer starts over instead of growing past the
  // minute.
  EXPECT_FLOAT_EQ(comic.dumyTime, 0);
}

TEST_F(Rentals, BuyingAShelfRunsItsOwnBuyEffectOnce) {
  OpenRoomWithoutTutorial();
  Boot();
  Buy(6001);
  EXPECT_EQ(comic.buyEffectsStarted, 1);  // only the bought slot's effect
  EXPECT_TRUE(comic.buyEffect[0].activeSelf());
  EXPECT_FALSE(comic.buyEffect[1].activeSelf());
  EXPECT_TRUE(comic.nOneBookSelf[0].activeSelf());
  // The effect switches itself off within this time, while the shelf it announced stays.
  h.RunFor(1.5);
  EXPECT_FALSE(comic.buyEffect[0].activeSelf());
}

TEST_F(Rentals, ALibrarianTableShownTwiceStartsOneTipLoop) {
  OpenRoomWithoutTutorial();
  // Set before the boot, with a maximum far above one payment, so the cap cannot hide a second
  // loop.
  comic.comicBookMoneyPerSec = 300;
  comic.comicBookMoneyPerSecMax = 5000;
  Boot();
  comic.LibrarianTableBuyUpgrade(6601);
  comic.LibrarianTableBuyUpgrade(6601);
  // Just over one minute, enough for one payment of 300. Two loops running side by side would have
  // brought 600.
  h.RunFor(60.2);
  EXPECT_EQ(comic.comicBookAutoMoney, 300);
}

TEST_F(Rentals, TheShelvesCutSurvivesARestart) {
  OpenRoomWithoutTutorial();
  Boot();
  // Two tiers of the second shelf are bought, and together they give the 3 % cut that must come
  // back after the restart.
  Buy(6102);
  Buy(6103);
  EXPECT_FLOAT_EQ(items.comicBookTimeDecrease, 3);
  // The first game is closed before the second one opens the same data folder, so that its state
  // is there to be loaded.
  h.Quit();

  GameHarness::Options o = Options();
  o.dataDir = h.dataDir();
  GameHarness again(o);
  Prepare(again);
  again.Boot();
  ComicBookManager& restored = *again.scene->comicBookManager;
  // The cut is checked in the loaded game before anything is bought there, so it must come from
  // the save or the shelves it restores.
  EXPECT_FLOAT_EQ(again.scene->itemManager->comicBookTimeDecrease, 3);
  EXPECT_TRUE(restored.nTwoBookSelfBool[2]);
  restored.selectBookRentalItem = 44;
  restored.selectBookSelfItem = 2;
  restored.BookRental();
  // 22,800 s less 3 % is 22,116 s: the restored cut takes effect on a new rental, not just as a
  // number.
  EXPECT_FLOAT_EQ(restored.bookRentalTime[44], 22800 * 0.97f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using Dictionary = ComicRoomGame;

TEST_F(Dictionary, TheWindowListsThePlacedShelvesAndWhatEachLends) {
  // The language is chosen when a harness is made, so this test builds its own game and leaves the
  // fixture's unbooted.
  GameHarness taiwan(Options("Chinese(Taiwan)"));
  Prepare(taiwan);
  ComicBookManager& room = *taiwan.scene->comicBookManager;
  ItemManager& shop = *taiwan.scene->itemManager;
  // The same two steps as the fixture's way past the room's tutorial, which acts on the fixture's
  // own game and cannot be used here.
  room.comicBookQuestClear = true;
  room.SetComicBookQuestIndex(18);
  taiwan.Boot();
  // Places one shelf of each of the first three kinds directly, without a purchase, so three tabs
  // are expected in the window.
  room.NOneBookSelfBuyUpgrade(6001);
  room.NTwoBookSelfBuyUpgrade(6101);
  room.NThreeBookSelfBuyUpgrade(6201);
  // Indexes 0, 1 and 4 are owned; 2 and 5 are not and serve as the disabled entries below.
  shop.bookBuyBool[0] = shop.bookBuyBool[1] = shop.bookBuyBool[4] = true;
  EXPECT_EQ(room.bookRentalName[4].text(), room.bookRentalItemList[4].bookCh0Title);  // simplified in Taiwan

  room.BookDictionaryUiCall(3);
  for (size_t k = 0; k < 6; ++k) EXPECT_EQ(room.rentalBookSelfLeftTab[k].activeSelf(), k < 3) << k;
  EXPECT_TRUE(room.bookshelfRentalLeftTab[2][0].activeSelf());
  EXPECT_FALSE(room.bookshelfRentalLeftTab[0][0].activeSelf());
  EXPECT_TRUE(room.bookRentalItemBtn[4].interactable());
  EXPECT_FALSE(room.bookRentalItemBtn[5].interactable());  // not owned

  // The pop-up sets the book and the window the shelf, so the lending needs no arguments.
  room.BookRentalDescPopup(4);
  room.BookRental();  // lent from shelf 3
  EXPECT_FALSE(room.bookRentalItemBtn[4].interactable());  // lent now
  // A shelf that is lending shows its current book in place of the list to choose from; switching
  // to a free shelf brings the list back.
  EXPECT_TRUE(room.bookRentalingSet.activeSelf());
  EXPECT_FALSE(room.bookRentalingScrollSet.activeSelf());
  EXPECT_EQ(room.bookRentalingTxt.text(), room.bookRentalItemList[4].bookCh0Title);
  EXPECT_EQ(room.bookRentalingImg.GetImage()->sprite, "ItemIcon/4005");
  room.BookDictionaryLeftTabChange(1);
  EXPECT_TRUE(room.bookRentalingScrollSet.activeSelf());

  room.TopTabChange(1);
  EXPECT_TRUE(room.bookDictionaryViewSet.activeSelf());
  EXPECT_TRUE(room.bookShowItemBtn[1].interactable());
  EXPECT_FALSE(room.bookShowItemBtn[2].interactable());
}

TEST_F(Dictionary, QuestMarksShowWhileAReturnStillCounts) {
  OpenRoomWithoutTutorial();
  Boot();
  // All three counters start at 0, so each of the quest's three books is still wanted and carries
  // a mark.
  Accept(25, 0, 0, 0);
  comic.BookDictionaryUiCall(1);
  EXPECT_TRUE(comic.catSotryQuestImg[27].activeSelf());  // 4028
  EXPECT_TRUE(comic.catSotryQuestImg[38].activeSelf());  // 4039
  EXPECT_TRUE(comic.catSotryQuestImg[34].activeSelf());  // 4035
  // Fills the third sub-goal, which counts book 4035; the other two stay open and keep their
  // marks.
  h.scene->catStoryManager->catQuestProgressThreeCnt[25] = Target(25, 3);
  // The marks are worked out as the window opens, so it is closed and opened again to see the new
  // counter.
  comic.BookDictionaryUiExit();
  comic.BookDictionaryUiCall(1);
  EXPECT_FALSE(comic.catSotryQuestImg[34].activeSelf());  // quest 22 is not accepted either
  EXPECT_TRUE(comic.catSotryQuestImg[27].activeSelf());
}

}  // namespace
}  // namespace game
