// The garret: its cat table, opening and rooms, stays and bonuses, room coins, invitations, the time
// away and the tutorial, in the whole game on the manual clock.
#include <cmath>
#include <filesystem>

#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "comic_room/ComicBookManager.h"
#include "garret/GarretFixture.h"
#include "garret/garret_tables.h"
#include "group_rooms/GroupRoomManager.h"
#include "harness/RigTest.h"
#include "stories/CatStoryManager.h"

namespace game {
namespace {

using GarretTest = GarretFixture;

// Ids cycle through the seven abilities, so a cat's ability is id % 7 and its tier id / 7. Cats 0,
// 7 and 14 therefore share ability 0, and their points of 200, 700 and 1500 show one ability
// growing over the tiers.
TEST_F(GarretTest, TheTableHasTwentyOneCatsInThreeTiersOfTheSevenAbilities) {
  Boot();
  ASSERT_EQ(garret.garretCatList.size(), 21u);
  for (int id = 0; id < 21; ++id) {
    const GarretCatVO& c = garret.garretCatList[static_cast<size_t>(id)];
    EXPECT_EQ(c.catID, id);
    EXPECT_EQ(c.catAbiltyKind, id % 7);
    // Every text exists in the five languages, names and introductions included.
    for (const std::string* text : {&c.catName, &c.catEnName, &c.catJaName, &c.catCh0Name, &c.catCh1Name, &c.catDesc,
                                    &c.catEnDesc, &c.catJaDesc, &c.catCh0Desc, &c.catCh1Desc, &c.catCh1VisitCondition})
      EXPECT_FALSE(text->empty()) << id;
  }
  EXPECT_FLOAT_EQ(garret.garretCatList[0].catAblityPoint, 200);
  EXPECT_FLOAT_EQ(garret.garretCatList[7].catAblityPoint, 700);
  EXPECT_FLOAT_EQ(garret.garretCatList[14].catAblityPoint, 1500);
  EXPECT_FLOAT_EQ(garret.garretCatList[20].catRestTime, 2400);
  EXPECT_EQ(garret.garretCatList[0].catName, "식빵 냥이 브레드");  // the cafe's own name for guest 1017
  // A first run: lists at their sizes, the garret closed and its tutorial written.
  EXPECT_EQ(garret.lockGarretRoomOpenBool.size(), 7u);
  // The list is longer than the 21 cats in the table. It is indexed by cat id, not by room.
  EXPECT_EQ(garret.returnVisitTime.size(), 100u);
  EXPECT_EQ(garret.garretTutorial.size(), 22u);
  EXPECT_FALSE(garret.garretMoveBtn.activeSelf());
  EXPECT_TRUE(garret.openGarretBtn.activeSelf());
}

// Minutes are never carried into hours: 3725 s is 62 * 60 + 5 and reads "62 : 5". The seconds get
// no leading zero, so whole minutes end in a single 0.
TEST_F(GarretTest, TimeTextHasMinutesAndSecondsUnpadded) {
  EXPECT_EQ(GarretManager::TimeText(240), "4 : 0");
  EXPECT_EQ(GarretManager::TimeText(1500), "25 : 0");
  EXPECT_EQ(GarretManager::TimeText(3725), "62 : 5");
  EXPECT_EQ(GarretManager::TimeText(1200), "20 : 0");
  // The time is rounded to a whole second before it is split. 60.5 goes down to 60 and 61.5 goes
  // up to 62, the even neighbour in both cases.
  EXPECT_EQ(GarretManager::TimeText(60.5f), "1 : 0");  // halves to even
  EXPECT_EQ(GarretManager::TimeText(61.5f), "1 : 2");
}

// The first argument picks the language and the second is the room number as the player sees it,
// counted from 1. English needs its own endings for 1, 2 and 3, and room 7 covers the plain "th".
TEST_F(GarretTest, TheRoomQuestionUsesTheRightOrdinal) {
  EXPECT_EQ(garret_tables::RoomQuestion(1, 1), "Open the 1st garret room?");
  EXPECT_EQ(garret_tables::RoomQuestion(1, 2), "Open the 2nd garret room?");
  EXPECT_EQ(garret_tables::RoomQuestion(1, 3), "Open the 3rd garret room?");
  EXPECT_EQ(garret_tables::RoomQuestion(1, 7), "Open the 7th garret room?");
  EXPECT_EQ(garret_tables::RoomQuestion(0, 4), "4번 다락방을 오픈하시겠습니까?");
  EXPECT_EQ(garret_tables::RoomQuestion(4, 2), "要開放2號閣樓嗎？");
}

TEST_F(GarretTest, OpeningNeedsACatTowerAndBothThresholdsAndPaysOnce) {
  Boot();
  struct Case {
    const char* what;
    bool tower;
    int64_t money;
    int popularity;
    bool enabled;
  };
  // Both thresholds are inclusive: 50,000 coins and 300 popularity are enough, and one less of
  // either turns the button off. The tower stays bought in these rows because its absence is
  // answered by a warning, which is checked after the loop.
  const Case cases[] = {
      {"both exactly met", true, 50'000, 300, true},
      {"one short of money", true, 49'999, 300, false},
      {"one short of popularity", true, 50'000, 299, false},
  };
  // Resizing makes the tower entries 40 to 43 valid indices before the test writes to them
  // directly.
  items.bookCafeItemBuyBool.resize(60, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    items.bookCafeItemBuyBool[42] = c.tower;
    gm.SetMoney(c.money);
    gm.SetPopularity(c.popularity);
    // The setters are followed by 0.2 s of game time so that the garret's poll can see the new
    // values before the button is read.
    h.RunFor(0.2);
    EXPECT_EQ(garret.openGarretBtn.GetButton()->interactable, c.enabled);
  }
  // Without a tower the player is told why, whatever the money.
  items.bookCafeItemBuyBool[42] = false;
  gm.SetMoney(60'000);
  gm.SetPopularity(300);
  h.RunFor(0.2);
  ASSERT_TRUE(h.Tap(garret.openGarretBtn));
  EXPECT_TRUE(garret.garretWarningSet.activeSelf());
  items.FadeBlickExit();
  EXPECT_FALSE(garret.garretWarningSet.activeSelf());

  items.bookCafeItemBuyBool[43] = true;  // any one tier of the four will do
  // The bought flag was written directly, without going through a purchase, so the object in the
  // cafe is switched on by hand as well.
  h.scene->bookCafeManager->stairs[3].SetActive(true);
  Shot("garret_entry.png");
  ASSERT_TRUE(h.Tap(garret.openGarretBtn));
  ASSERT_TRUE(garret.garretOpenSet.activeSelf());
  EXPECT_EQ(garret.garretOpenMoneyTxt.text(), "50,000");
  gm.SetMoney(49'999);  // spent elsewhere while the window was open
  // The confirm checks the balance again instead of relying on the check that let the window open.
  // At 49,999 it must neither open the garret nor take a coin.
  garret.GarretOpenConFirm();
  EXPECT_FALSE(garret.garretOpenBool);
  EXPECT_EQ(gm.Money(), 49'999);
  gm.SetMoney(60'000);
  garret.GarretOpenConFirm();
  garret.GarretOpenConFirm();  // a second confirm pays nothing
  EXPECT_TRUE(garret.garretOpenBool);
  EXPECT_EQ(gm.Money(), 10'000);
  EXPECT_TRUE(garret.garretMoveBtn.activeSelf());
  EXPECT_FALSE(garret.openGarretBtn.activeSelf());
}

// OpenGarret takes the number of rooms already open and the ids of the cats already met. With 0
// and an empty list the garret itself is open but each room still has to be bought.
TEST_F(GarretTest, RoomPurchaseChecksThePriceAndRoomZeroBringsCatZerosMark) {
  OpenGarret(0, {});
  Boot();
  // 40,000 coins cover room 0 at 10,000 and room 1 at 30,000, but not room 2 at 60,000. The
  // popularity of 500 is above the 450 that room 1 asks for.
  gm.SetMoney(40'000);
  gm.SetPopularity(500);
  h.RunFor(0.2);
  EXPECT_TRUE(garret.lockGarretRoom[0].GetButton()->interactable);
  EXPECT_TRUE(garret.lockGarretRoom[1].GetButton()->interactable);   // 30,000 and 450
  EXPECT_FALSE(garret.lockGarretRoom[2].GetButton()->interactable);  // 60,000
  EXPECT_EQ(garret.lockGarretMoneyTxt[1].text(), "30,000");
  EXPECT_EQ(garret.lockGarretPopultyTxt[1].text(), "450↑");

  ASSERT_TRUE(h.Tap(garret.lockGarretRoom[1]));
  // Rooms are numbered from 0 in the lists and from 1 in the texts, so index 1 is announced as
  // room 2.
  EXPECT_EQ(garret.lockOpenUITitleText.text(), "2번 다락방");
  EXPECT_EQ(garret.lockOpenUIDescText.text(), "2번 다락방을 오픈하시겠습니까?");
  EXPECT_EQ(garret.lockOpenUIMoneyText.text(), "30,000 오픈");
  h.Tap("GarretRoomOpenBtn");
  EXPECT_TRUE(garret.lockGarretRoomOpenBool[1]);
  EXPECT_FALSE(garret.catExclamationMarkImg.activeSelf());  // only room 0 brings cat 0
  EXPECT_EQ(gm.Money(), 10'000);
  // The window opened for room 0 with too little money left buys nothing.
  garret.GarretRoomOpenUICall(0);
  // GarretRoomOpenUICall chooses the room and GarretRoomOpen buys the chosen one. The balance
  // drops between the two calls, so the purchase has to check the price itself: 9,999 is one coin
  // short of 10,000.
  gm.SetMoney(9'999);
  garret.GarretRoomOpen();
  EXPECT_FALSE(garret.lockGarretRoomOpenBool[0]);
  EXPECT_EQ(gm.Money(), 9'999);
  gm.SetMoney(10'000);
  garret.GarretRoomOpenUICall(0);
  garret.GarretRoomOpen();
  EXPECT_TRUE(garret.lockGarretRoomOpenBool[0]);
  EXPECT_FALSE(garret.lockGarretRoom[0].activeSelf());
  // Room 0 has no popularity-style invitation of its own to wait for here: buying it is what
  // lights the general mark and the one on cat 0's album entry.
  EXPECT_TRUE(garret.catExclamationMarkImg.activeSelf());
  EXPECT_TRUE(garret.garretCatDiaryExclamImg[0].activeSelf());
}

// A cook-price cat staying in the garret raises what a served dish pays; once it has left, it does not.
TEST_F(GarretTest, AStayingCatsBonusChangesTheCafesIncomeOnlyWhileItStays) {
  // Each pass builds its own world, so both incomes start from the same empty cash box and the
  // cat's bonus is the one difference between them.
  for (const bool stays : {true, false}) {
    SCOPED_TRACE(stays ? "while it stays" : "after it left");
    GarretWorld f;
    f.OpenGarret(1, {2});
    BookCafeManager& cafe = *f.h.scene->bookCafeManager;
    f.items.bookBuyBool[0] = true;    // 4001
    f.items.recipeBuyBool[0] = true;  // 5001
    // One table is left active, so the guest has to use seat 0, the index that the later taps and
    // the cash box check read.
    for (int i = 0; i < 6; ++i) cafe.tableSet[static_cast<size_t>(i)].SetActive(i < 1);
    cafe.guestCatFirstVisitBool.assign(39, true);
    f.h.scene->kitchenManager->coffeeMachine[0].SetActive(true);
    f.h.scene->kitchenManager->sink[0].SetActive(true);
    f.Boot();
    f.Place(2, 0);
    EXPECT_FLOAT_EQ(f.garret.cookPriceUp, 10);
    if (!stays) {
      // Cutting the remaining stay to 0.05 s lets it run out by the normal path within the next
      // 0.2 s. That path has to free the room, take the bonus back and start the cat's cool-down.
      f.garret.garretRoomUseTime[0] = 0.05f;
      f.h.RunFor(0.2);
      EXPECT_FALSE(f.garret.lockGarretRoomBatchBool[0]);
      EXPECT_FLOAT_EQ(f.garret.cookPriceUp, 0);
      // The cool-down is kept per cat, hence index 2, while the stay above is kept per room, hence
      // index 0. The tolerance of 1 s covers the time already counted off since the cat left.
      EXPECT_NEAR(f.garret.returnVisitTime[2], 560, 1);
    }
    f.Until([&] { return cafe.guestCatAskBookItem[0].activeSelf(); });
    ASSERT_TRUE(f.h.Tap(cafe.guestCatAskBookItem[0]));
    f.Until([&] { return cafe.guestCatAskCookItem[0].activeSelf(); });
    ASSERT_TRUE(f.h.Tap(cafe.guestCatAskCookItem[0]));
    // The book pays 100 first, so a box above 100 means that the dish has been paid too. Waiting
    // for any money at all would stop too early.
    f.Until([&] { return cafe.boxMoney[0] > 100; });
    EXPECT_EQ(cafe.boxMoney[0], stays ? 210 : 200);  // the book's 100, the dish's 100 raised by 10 %
  }
}

// Cats 1 and 8 share ability 1 (8 % 7 = 1), so their bonuses land in the same total, while cat 3
// feeds a different one. The saved totals are set to wrong values to show that the start derives
// them from the occupied rooms.
TEST_F(GarretTest, BonusesAddUpAndAreRebuiltFromTheRoomsAtStart) {
  OpenGarret(3, {1, 8, 3});
  // A stay saved with its cat in room 2, and bonus values the save got wrong.
  garret.lockGarretRoomBatchBool.assign(7, false);
  // Four lists describe one stay and must agree: the occupied flag, the cat id and the remaining
  // time are indexed by room, here 2, and the placed flag by cat, here 3.
  garret.lockGarretRoomBatchBool[2] = true;
  // Zero is also the id of cat 0, so this list alone cannot tell an empty room from one with cat 0
  // in it. The occupied flag decides.
  garret.garretRoomCatBatchIndex.assign(7, 0);
  garret.garretRoomCatBatchIndex[2] = 3;
  garret.lockGarretRoomCatBatchBool.assign(100, false);
  garret.lockGarretRoomCatBatchBool[3] = true;
  garret.garretRoomUseTime.assign(100, 0.0f);
  garret.garretRoomUseTime[2] = 100;
  garret.cookMakeTimeDecrease = 55;
  garret.comicBookPriceUp = 99;
  Boot();
  // The 55 is replaced by the 5 of cat 3, and the 99 drops to 0 because no cat with that ability
  // is staying yet. Adding to the saved values would give 60 and 99.
  EXPECT_FLOAT_EQ(garret.cookMakeTimeDecrease, 5);
  EXPECT_FLOAT_EQ(garret.comicBookPriceUp, 0);
  EXPECT_TRUE(garret.garretRoomCat[3].activeSelf());
  EXPECT_FALSE(garret.garretRoom[2].GetButton()->interactable);

  Place(1, 0);
  Place(8, 1);
  EXPECT_FLOAT_EQ(garret.comicBookPriceUp, 25);
  // Cat 1 leaves and takes its 10 with it: 25 - 10 leaves the 15 of cat 8, which is still in room
  // 1. Clearing the total on departure would lose that share.
  garret.garretRoomUseTime[0] = 0.01f;
  h.RunFor(0.1);
  EXPECT_FLOAT_EQ(garret.comicBookPriceUp, 15);
  EXPECT_TRUE(garret.garretRoom[0].GetButton()->interactable);
  // The stay of the restored cat goes on from its saved time.
  EXPECT_GT(garret.garretRoomUseTime[2], 90);
  EXPECT_TRUE(garret.lockGarretRoomBatchBool[2]);
}

// The cut is a share of the visit's full table time, not of what is left of it, and it is applied
// once, at the moment of placing. Cats 4 and 11 have the same ability in the first two tiers, at 5
// % and 10 %.
TEST_F(GarretTest, PlacingATimeCutterCutsRunningVisitsByItsShareOfTheTableTime) {
  struct Case {
    int cat;
    float left;
  };
  // The full time is 1234 s and 500 s are left. Cat 11 takes 10 %, 123.4 s, cut to 123: 500 - 123
  // = 377. Cat 4 takes 5 %, 61.7 s, cut to 61: 500 - 61 = 439. Rounding to nearest would give 438
  // for cat 4.
  for (const Case c : {Case{11, 377}, Case{4, 439}}) {
    SCOPED_TRACE(c.cat);
    GarretWorld f;
    f.OpenGarret(1, {c.cat});
    f.Boot();
    GroupRoomManager& group = *f.h.scene->groupRoomManager;
    group.reservationList.resize(std::max<size_t>(group.reservationList.size(), 2));
    group.reservationList[1].reservationTime = 1234;
    // The remaining times run parallel to the reservation list, and 0 means that nothing is
    // running there. Entry 1 is the single running visit.
    group.reservationTime.assign(group.reservationList.size(), 0.0f);
    group.reservationTime[1] = 500;
    f.Place(c.cat, 0);
    EXPECT_FLOAT_EQ(group.reservationTime[1], c.left);
    EXPECT_TRUE(f.garret.reservationPopUpSet.activeSelf());
    EXPECT_EQ(f.garret.reservationPopUpDescTxt.text(),
              "예약중인 단체방 이용시간이 " + std::to_string(c.cat == 11 ? 10 : 5) + "% 만큼 감소하였습니다.");
  }
  // Nothing running: nothing cut and no pop-up, for the all-times cat too.
  OpenGarret(1, {6});
  Boot();
  h.scene->groupRoomManager->reservationTime.assign(h.scene->groupRoomManager->reservationTime.size(), 0.0f);
  // Cat 6 acts on the comic rentals as well as on the group rooms, so both kinds of timer have to
  // be 0 for the case with nothing to cut.
  for (float& t : h.scene->comicBookManager->bookRentalTime) t = 0;
  Place(6, 0);
  EXPECT_FALSE(garret.reservationPopUpSet.activeSelf());
  // The bonus itself still counts, so visits started later can profit from it. What is missing is
  // the immediate cut and its message.
  EXPECT_FLOAT_EQ(garret.allTimeDecrease, 5);
}

TEST_F(GarretTest, ATipCatsCoinsReachTheRoomsBoxEveryTenSecondsUntilItLeaves) {
  OpenGarret(2, {0, 7});
  Boot();
  // Cat 0 goes to room 1, so that a mix-up of cat and room indices would put the money or the time
  // in the wrong place.
  Place(0, 1);
  EXPECT_EQ(garret.garretRoomUseTimeTxt[1].text(), "4 : 0");
  EXPECT_TRUE(garret.garretRoomMoneyBox[1].GetButton()->interactable);
  // 9.9 s and then 0.2 s more stand on either side of the first coin at 10 s. The next 10 s bring
  // the clock to 20.1 s and the second coin, so the box holds 2 * 200.
  h.RunFor(9.9);
  EXPECT_EQ(garret.roomBoxMoney[1], 0);
  h.RunFor(0.2);
  EXPECT_EQ(garret.roomBoxMoney[1], 200);
  h.RunFor(10);
  EXPECT_EQ(garret.roomBoxMoney[1], 400);
  EXPECT_EQ(garret.garretRoomMoneyBox[1].childCount(), 3);  // its label and two coins

  const int64_t money = gm.Money();
  ASSERT_TRUE(h.Tap(garret.garretRoomMoneyBox[1]));
  EXPECT_EQ(garret.roomMoneyPlusTxt[1].text(), "+ 400");
  // The label shows the sum at the tap, but the balance is read after the coins have flown. The
  // box must count as collected in between, or this tap would pay the 400 again.
  h.Tap(garret.garretRoomMoneyBox[1]);  // a second tap during the flight pays nothing twice
  h.RunFor(1.2);
  EXPECT_EQ(gm.Money(), money + 400);
  EXPECT_EQ(garret.roomBoxMoney[1], 0);
  EXPECT_EQ(garret.garretRoomMoneyBox[1].childCount(), 1);

  // The stay ends at 240 s: no coin after it, and cat 0 waits out its cool-down.
  h.RunFor(240 - 20.3);
  // The runs so far add up to 9.9 + 0.2 + 10 + 1.2 = 21.3 s. Another 219.7 s make 241 s, just past
  // the end of the 240 s stay.
  EXPECT_FALSE(garret.lockGarretRoomBatchBool[1]);
  const int boxed = garret.roomBoxMoney[1];
  EXPECT_GE(boxed, 21 * 200);  // the coins of 30 s to 230 s, and perhaps the one of 240 s
  EXPECT_LE(boxed, 22 * 200);
  // Three more coins would fall in 30 s if the departed cat's timer were still running.
  h.RunFor(30);
  EXPECT_EQ(garret.roomBoxMoney[1], boxed);
  EXPECT_GT(garret.returnVisitTime[0], 100);
  // A second tip cat in the same room drops its first coin at once.
  Place(7, 1);
  // The box belongs to the room and not to the cat: what cat 0 left uncollected stays in it, and
  // the 700 of cat 7 are added on top.
  EXPECT_EQ(garret.roomBoxMoney[1], boxed + 700);
}

TEST_F(GarretTest, InvitationsFollowTheirConditionsAndCountOnce) {
  OpenGarret(1, {});
  CatStoryManager& stories = *h.scene->catStoryManager;
  Boot();
  // Cat 1 asks for 600 popularity, inclusive. At 599 its invite button is shown but disabled, so
  // the player can see that the cat exists before meeting the condition.
  gm.SetPopularity(599);
  h.RunFor(0.4);
  EXPECT_FALSE(garret.garretCatDiaryExclamImg[1].activeSelf());
  garret.GarretCatDictionaryDescUICall(1);
  EXPECT_TRUE(garret.garretCatComeBtn.activeSelf());
  EXPECT_FALSE(garret.garretCatComeBtn.GetButton()->interactable);
  gm.SetPopularity(600);
  h.RunFor(0.4);
  EXPECT_TRUE(garret.garretCatDiaryExclamImg[1].activeSelf());

  // Fruit cats: 4 red fruits invite nobody, 9 invite cat 7 and leave 4; cat 14 wants 10.
  bag.silverVineFruit0 = 4;
  garret.GarretCatDictionaryDescUICall(7);
  EXPECT_TRUE(garret.garretCatSilverVineFruitComeBtn.activeSelf());
  EXPECT_FALSE(garret.garretCatSilverVineFruitComeBtn.GetButton()->interactable);
  EXPECT_EQ(garret.silverVineFruitCntTxt.text(), "5개 사용");
  // Nine fruits lie between the two prices, enough for cat 7 at 5 but not for cat 14 at 10.
  // Opening both windows in turn shows that the button is worked out again for the cat on display.
  bag.silverVineFruit0 = 9;
  garret.GarretCatDictionaryDescUICall(14);
  EXPECT_FALSE(garret.garretCatSilverVineFruitComeBtn.GetButton()->interactable);
  garret.GarretCatDictionaryDescUICall(7);
  ASSERT_TRUE(garret.garretCatSilverVineFruitComeBtn.GetButton()->interactable);

  // The list is filled up until index 4 exists, because the quest accepted below is number 4. The
  // flags and counters are indexed the same way.
  while (stories.questCatList.size() < 5)
    stories.questCatList.emplace_back(static_cast<int>(stories.questCatList.size()), 1, "", "", 0, 0.0f,
                                      std::vector<int32_t>{3}, 1, std::vector<std::string>{}, 0, 0, 0, "", "",
                                      std::vector<std::string>{}, "", "", std::vector<std::string>{}, "", "",
                                      std::vector<std::string>{}, "", "", std::vector<std::string>{});
  stories.catQuestCompltedBool.assign(500, false);
  stories.catQuestAcceptBool.assign(500, false);
  // Quest 4 is the accepted one, so its counter has to move when a new cat is invited.
  stories.catQuestAcceptBool[4] = true;
  stories.catQuestProgressOneCnt.assign(500, 0);
  const int visits = missions.NewCatVisitCnt();
  ASSERT_TRUE(h.Tap(garret.garretCatSilverVineFruitComeBtn));
  EXPECT_EQ(bag.silverVineFruit0, 4);
  EXPECT_EQ(missions.NewCatVisitCnt(), visits + 1);
  EXPECT_EQ(stories.catQuestProgressOneCnt[4], 1);
  // Despite its name, true in this flag means that the cat has been met, and the index is the
  // cat's id.
  EXPECT_TRUE(garret.lockGarretRoomCatBool[7]);
  EXPECT_TRUE(talk.talkSet.activeSelf());
  EXPECT_TRUE(garret.garretFirstCatVisitFadeBlack.activeSelf());
  // This calls the handler directly because the button may be gone by now. The cat's met flag has
  // to stop it before the fruits, the visit count and the quest are touched: 9 - 5 stays 4.
  garret.GarretRoomCatCome();  // a second invitation of the same cat spends and counts nothing
  EXPECT_EQ(bag.silverVineFruit0, 4);
  EXPECT_EQ(missions.NewCatVisitCnt(), visits + 1);
  // The first tap closes the cat's introduction, and the dark layer behind it has to go with it.
  ASSERT_TRUE(TapLine());
  EXPECT_FALSE(garret.garretFirstCatVisitFadeBlack.activeSelf());

  // A visited cat's window shows its texts and no button in dictionary mode.
  garret.GarretCatDictionaryUICall();
  garret.GarretCatDictionaryDescUICall(7);
  EXPECT_EQ(garret.gCatDictionaryDescCatNmTxt.text(), "체리 냥이 루비");
  EXPECT_FALSE(garret.garretCatSilverVineFruitComeBtn.activeSelf());
  // The placing button belongs to the window when it is opened from a room. Here it was opened
  // from the album, so a met cat gets neither button.
  EXPECT_FALSE(garret.batchBtn.activeSelf());
}

TEST_F(GarretTest, ACoolDownShowsInPlacingModeAndCatchesUpOnResume) {
  OpenGarret(1, {7});
  garret.returnVisitTime.assign(100, 0.0f);
  garret.returnVisitTime[7] = 1200;
  Boot();
  // Opening the album through a room puts it in placing mode for that room. A resting cat then
  // shows its remaining time where the placing button would be.
  garret.GarretCatBatchUICall(0);
  garret.GarretCatDictionaryDescUICall(7);
  EXPECT_FALSE(garret.batchBtn.activeSelf());
  EXPECT_TRUE(garret.returnVisitTimeImg.activeSelf());
  h.Frames(1);
  // The time stands inside a longer text, so a part of it is searched for. One frame has taken a
  // little off the 1200 s, and rounding to whole seconds still gives "20 : 0".
  EXPECT_NE(garret.returnVisitTimeText.text().find("20 : 0"), std::string::npos) << garret.returnVisitTimeText.text();
  // Away 100 s: the resume takes 100 s off, once.
  const float before = garret.returnVisitTime[7];
  h.Pause();
  // The argument is the number of seconds away. The comparison uses the value taken just before
  // the pause, so a catch-up applied twice would show as 200 s less.
  h.Resume(100);
  EXPECT_NEAR(garret.returnVisitTime[7], before - 100, 0.01);
  // Away longer than what is left: 0, never below.
  h.Pause();
  h.Resume(2'000);
  // About 1,100 s are left and 2,000 s pass, so the subtraction has to stop at 0.
  EXPECT_FLOAT_EQ(garret.returnVisitTime[7], 0);
}

// Every room's start step reads the same time away as the tip jar: the stamp's first write comes after them.
TEST_F(GarretTest, AGameStartedSixHundredSecondsAfterItsStampCatchesUpSixHundredSeconds) {
  OpenGarret(1, {7, 12});
  garret.returnVisitTime.assign(100, 0.0f);
  garret.returnVisitTime[7] = 1000;
  garret.returnVisitTime[12] = 5000;  // above its 1,320 s: clamped first
  garden.silverVineOpenBool = true;
  garden.silverVineBuyBool.assign(7, false);
  garden.silverVineBuyBool[3] = true;
  garden.silverVineRestTime.assign(7, 0.0f);
  garden.silverVineRestTime[3] = 10'000;
  gm.SetMoneyPerSec(60);
  gm.SetMoneyPerSecMax(1'000'000);
  gm.SetAutoMoney(0);
  // The stamp has to be written before the network time moves on. In the opposite order the start
  // would find no time away and nothing would catch up.
  gm.UpdateLastPlayDate();
  h.AdvanceNetworkTime(600);
  Boot();
  // A rate set to 60 brings 600 coins in 600 s, which is one a second or 60 a minute. The maximum
  // is set far above that, so it does not limit the sum.
  EXPECT_EQ(gm.autoMoney(), 600);
  EXPECT_NEAR(garret.returnVisitTime[7], 400, 1);
  // The order of the two steps matters: 5000 is first brought down to 1320 and then loses 600,
  // leaving 720. Subtracting first would give 4400, and the clamp would then leave the full 1320.
  EXPECT_NEAR(garret.returnVisitTime[12], 1320 - 600, 1);
  EXPECT_NEAR(garden.silverVineRestTime[3], 9'400, 1);
}

TEST_F(GarretTest, AStayAndTheMetCatsSurviveARestart) {
  const std::string dir = h.dataDir() + "/kept";
  std::filesystem::create_directories(dir);
  {
    // The inner scope destroys the first world before the second one opens the same folder, so
    // what the second knows has to come from the files.
    GarretWorld first(dir);
    first.OpenGarret(2, {0, 3});
    first.Boot();
    first.Place(3, 1);
    first.h.RunFor(10);
    first.h.Quit();
  }
  GarretWorld second(dir);
  second.Boot();
  EXPECT_TRUE(second.garret.garretOpenBool);
  EXPECT_TRUE(second.garret.lockGarretRoomCatBool[0]);
  EXPECT_TRUE(second.garret.lockGarretRoomBatchBool[1]);
  EXPECT_EQ(second.garret.garretRoomCatBatchIndex[1], 3);
  EXPECT_NEAR(second.garret.garretRoomUseTime[1], 230, 1);  // a stay stands still while the game is closed
  // The cat's bonus has to be back together with its stay, since the totals are derived from the
  // occupied rooms at the start.
  EXPECT_FLOAT_EQ(second.garret.cookMakeTimeDecrease, 5);
  EXPECT_TRUE(second.garret.garretRoomCat[3].activeSelf());
  EXPECT_FALSE(second.garret.lockGarretRoom[1].activeSelf());
}

TEST_F(GarretTest, TheTutorialRunsByTapsFromTheOpeningToThePlacedCat) {
  Boot();
  items.bookCafeItemBuyBool.resize(60, false);
  items.bookCafeItemBuyBool[40] = true;
  // The sum is exactly the 50,000 for the garret and the 10,000 for room 0, so a step that paid
  // twice could not get to the end.
  gm.SetMoney(60'000);
  gm.SetPopularity(400);
  h.RunFor(0.2);
  ASSERT_TRUE(h.Tap(garret.openGarretBtn));
  ASSERT_TRUE(h.Tap("GarretOpenConfirmBtn"));
  EXPECT_TRUE(garret.garretTutorialBool);
  EXPECT_FALSE(garret.garretMoveBtn.GetButton()->interactable);
  EXPECT_FALSE(garret.bookCafePlaceMoveBtn.GetButton()->interactable);
  EXPECT_EQ(talk.catNameTxt.text(), "- 타로 -");
  for (int line = 0; line < 4; ++line) ASSERT_TRUE(TapLine()) << line;
  // Step 4: the hand on the way up; a move elsewhere before it does nothing.
  EXPECT_EQ(garret.garretTutoTalkIndex, 5);
  ExpectPointsAt(garret.garretTutorialQuestPoint, garret.garretMoveBtn);
  ASSERT_TRUE(h.Tap(garret.garretMoveBtn));
  EXPECT_EQ(ui.nowPlace, "Garret");
  for (int line = 5; line < 8; ++line) ASSERT_TRUE(TapLine()) << line;
  EXPECT_EQ(garret.garretTutoTalkIndex, 9);
  ExpectPointsAt(garret.garretTutorialQuestPoint, garret.lockGarretRoom[0]);
  EXPECT_FALSE(garret.lockGarretRoom[1].GetButton()->interactable);  // the poll keeps the others off
  h.RunFor(0.3);
  EXPECT_FALSE(garret.lockGarretRoom[1].GetButton()->interactable);
  ASSERT_TRUE(h.Tap(garret.lockGarretRoom[0]));
  // The hand moves on when the window opens, and its target is the price label, while the tap
  // below goes to the button by its name.
  ExpectPointsAt(garret.garretTutorialQuestPoint, garret.lockOpenUIMoneyText);
  ASSERT_TRUE(h.Tap("GarretRoomOpenBtn"));
  EXPECT_EQ(gm.Money(), 0);
  ASSERT_TRUE(TapLine());  // line 10
  ExpectPointsAt(garret.garretTutorialQuestPoint, garret.garretCatDictionary);
  ASSERT_TRUE(h.Tap(garret.garretCatDictionary));
  // Two hands share the work: this one points at things inside the album's windows and the other
  // at the garret's own screen and the room purchase window.
  ExpectPointsAt(garret.garretDescQuestPoint, garret.gCatDictionaryCatImg[0]);
  ASSERT_TRUE(h.Tap(garret.gCatDictionaryCatImg[0]));
  ExpectPointsAt(garret.garretDescQuestPoint, garret.garretCatComeBtn);
  Shot("garret_tutorial_invite.png");
  ASSERT_TRUE(h.Tap(garret.garretCatComeBtn));
  EXPECT_EQ(talk.catNameTxt.text(), garret.garretCatList[0].catName);
  // The introduction is the same line that any invited cat gets. Closing it is what lets the tour
  // go on, so the tour must not speak over it.
  ASSERT_TRUE(TapLine());  // the cat's introduction; step 14 speaks
  EXPECT_EQ(garret.garretTutoTalkIndex, 15);
  ASSERT_TRUE(TapLine());
  ASSERT_TRUE(TapLine());
  ExpectPointsAt(garret.garretTutorialQuestPoint, garret.garretRoom[0]);
  ASSERT_TRUE(h.Tap(garret.garretRoom[0]));
  ExpectPointsAt(garret.garretDescQuestPoint, garret.gCatDictionaryCatImg[0]);
  ASSERT_TRUE(h.Tap(garret.gCatDictionaryCatImg[0]));
  ExpectPointsAt(garret.garretDescQuestPoint, garret.batchBtn);
  ASSERT_TRUE(h.Tap(garret.batchBtn));
  EXPECT_TRUE(garret.lockGarretRoomBatchBool[0]);
  // Placing the cat is the last action asked of the player. Three closing lines follow, and index
  // 22, the length of the tutorial list, marks the end.
  for (int line = 19; line < 22; ++line) ASSERT_TRUE(TapLine()) << line;
  EXPECT_EQ(garret.garretTutoTalkIndex, 22);
  EXPECT_FALSE(garret.garretTutorialBool);
  EXPECT_FALSE(TapLine());  // nothing more is said
  // The buttons locked during the tour have to come back without a restart, or the player would be
  // stuck in the garret.
  EXPECT_TRUE(garret.garretMoveBtn.GetButton()->interactable);
  EXPECT_TRUE(garret.bookCafePlaceMoveBtn.GetButton()->interactable);
  EXPECT_TRUE(garret.garretCatDictionary.GetButton()->interactable);
  EXPECT_FALSE(garret.garretFadeBlack.activeSelf());
  EXPECT_FALSE(garret.garretDescQuestPoint.activeSelf());
}

TEST_F(GarretTest, AChangeOfLanguageRewritesTheGarretsAndTheGardensLabels) {
  OpenGarret(1, {0});
  Boot();
  EXPECT_EQ(h.Find("GarretTitle").text(), "다락방");
  EXPECT_GT(garret.languageTexts.size(), 10u);
  h.services.localization->SetCurrentLanguage("English");
  // The labels are rewritten while the game runs, not inside the call that sets the language, so
  // some time has to pass before they are read.
  h.RunFor(0.6);
  EXPECT_EQ(h.Find("GarretTitle").text(), "Garret");
  EXPECT_EQ(h.Find("GarretCatDictionaryTitle").text(), "Garret Cat Album");
  EXPECT_EQ(h.Find("GarretBatchBtnTxt").text(), "Place");
  EXPECT_EQ(h.Find("SilverVineTitle").text(), "Silver-vine garden");
  EXPECT_EQ(h.Find("SilverVineWaterBtnTxt").text(), "Use watering cans");
  EXPECT_EQ(garret.garretCatDictionaryNmTxt[0].text(), "Bread the Loaf Cat");
  // Cat 0 was met through OpenGarret and shows its translated name. Cat 1 was not, and its name
  // stays hidden in the new language too.
  EXPECT_EQ(garret.garretCatDictionaryNmTxt[1].text(), "- ??? -");
}

TEST_F(GarretTest, TheGarretWithAVisitingCatOnScreen) {
  // The language is set before the start, so the screens come up in English from the beginning
  // instead of being rewritten later.
  h.services.localization->SetCurrentLanguage("English");
  OpenGarret(4, {0, 1, 5, 9});
  Boot();
  gm.SetMoney(500'000);
  gm.SetPopularity(1'200);
  ui.MovePlace("Garret");
  Place(0, 0);
  Place(5, 2);
  h.RunFor(25);
  Shot("garret.png");
  // In 25 s cat 0 drops coins at 10 s and 20 s, which makes 2 * 200. The third would come at 30 s.
  EXPECT_EQ(garret.roomBoxMoney[0], 400);
  // This also requires the parents to be active, so it fails if the garret's own screen is not the
  // one being shown.
  EXPECT_TRUE(garret.garretRoomCat[5].activeInHierarchy());
  garret.GarretCatDictionaryUICall();
  garret.GarretCatDictionaryDescUICall(9);
  h.Frames(1);
  Shot("garret_dictionary.png");
  EXPECT_EQ(garret.gCatDictionaryDescCatNmTxt.text(), "Lemmy the Lemon Cat");
}

}  // namespace
}  // namespace game
