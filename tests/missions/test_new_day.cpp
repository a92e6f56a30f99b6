// The new-day reset in the whole scene: the 30 s check and the pause check, on the network date.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cafe/BookCafeManager.h"
#include "frame/TimeServer.h"
#include "frame/UIManager.h"
#include "garret/SilverVineManager.h"
#include "harness/GameHarness.h"
#include "minigames/DdongVoidManager.h"
#include "minigames/FishGameManager.h"
#include "minigames/FlatBirdManager.h"
#include "minigames/MiniGameManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "missions/QuizManager.h"
#include "shop/CashShopManager.h"
#include "shop/DayCheckManager.h"

namespace game {
namespace {

// In seconds, 86400 of them. One step takes the network date from 20201005 to 20201006 at the same
// time of day.
constexpr double kDay = 24 * 3600;

// Starting at 10:00 leaves fourteen hours before midnight, so the runs of at most 90 seconds below
// can't change the date themselves; a test that wants a new day moves the network time.
GameHarness::Options OnDay(int year, int month, int day) {
  GameHarness::Options o;
  o.startTime = LocalDate(year, month, day, 10, 0, 0);
  return o;
}

// The game boots inside the constructor, so a test body begins with 5 October already stored as
// the current day. A test then spends the allowances, moves the network date and lets a check run,
// by time or by a pause, before it compares.
class NewDayTest : public ::testing::Test {
 protected:
  NewDayTest() : game(OnDay(2020, 10, 5)) {
    // Both objects start hidden, so finding one active later proves that the check-in opened it.
    dayCheck.dayCheckSet = game.engine.objects.Create("DayCheckSetStandIn");
    dayCheck.dayCheckSet.SetActive(false);
    dayCheck.dayCheckExImg = game.engine.objects.Create("DayCheckExImgStandIn");
    dayCheck.dayCheckExImg.SetActive(false);
    // An unfinished tutorial holds the check-in back, so it counts as cleared unless a test sets
    // it otherwise.
    quests.tutorialClearBool = true;
  }

  // Yesterday's play: counts, claims and spent allowances that a new day renews.
  void SpendTheDay() {
    // Each value here differs from the one ExpectRenewed looks for, so a field the reset forgets
    // fails its own line.
    missions.DayMoneyRamassageCnt = 40;
    missions.DayGroupRoomUseCnt = 3;
    missions.DayCookOrderBool = true;
    missions.DayComicBookRentalBool = true;
    missions.DayMissionCompleteBool = true;
    missions.SetMoneyRamassageCnt(400);
    quiz.quizJoinBool = true;
    quiz.quizTime = 3;
    game.scene->miniGameManager->launderHeart = 0;
    game.scene->miniGameManager->launderHeart24 = 1;
    game.scene->fishGameManager->fishGameHeart = 0;
    game.scene->ddongVoidManager->ddongGameHeart = 1;
    game.scene->cashShopManager->moneyAdViewCnt = 2;
    game.scene->cashShopManager->cashAdViewCnt = 2;
    game.scene->cashShopManager->itemAllAdViewCnt = 1;
    game.scene->flatBirdManager->plusAdViewCnt = 3;
    game.scene->silverVineManager->freeWaterItem = std::vector<std::int32_t>(7, 0);
    dayCheck.toDayCheckBool = true;
  }

  // Renewal goes both ways: used counts fall to 0, while hearts refill to 2 and the seven free
  // water items to 1. The check-in flag must end false even when the board has just opened, since
  // opening it does not claim the day.
  void ExpectRenewed() {
    EXPECT_EQ(missions.DayMoneyRamassageCnt, 0);
    EXPECT_EQ(missions.DayGroupRoomUseCnt, 0);
    EXPECT_FALSE(missions.DayCookOrderBool);
    EXPECT_FALSE(missions.DayComicBookRentalBool);
    EXPECT_FALSE(missions.DayMissionCompleteBool);
    EXPECT_EQ(missions.MoneyRamassageCnt(), 400);  // stored counters only ever grow
    EXPECT_FALSE(quiz.quizJoinBool);
    EXPECT_EQ(quiz.quizTime, 0);
    EXPECT_EQ(game.scene->miniGameManager->launderHeart, 2);
    EXPECT_EQ(game.scene->miniGameManager->launderHeart24, 0);
    EXPECT_EQ(game.scene->fishGameManager->fishGameHeart, 2);
    EXPECT_EQ(game.scene->ddongVoidManager->ddongGameHeart, 2);
    EXPECT_EQ(game.scene->cashShopManager->moneyAdViewCnt, 0);
    EXPECT_EQ(game.scene->cashShopManager->cashAdViewCnt, 0);
    EXPECT_EQ(game.scene->cashShopManager->itemAllAdViewCnt, 0);
    EXPECT_EQ(game.scene->flatBirdManager->plusAdViewCnt, 0);
    EXPECT_EQ(game.scene->silverVineManager->freeWaterItem, std::vector<std::int32_t>(7, 1));
    EXPECT_FALSE(dayCheck.toDayCheckBool);
  }

  // Must stay the first member: members are initialised in declaration order, and the references
  // below read game.scene while they are bound.
  GameHarness game;
  MissionManager& missions = *game.scene->missionManager;
  QuizManager& quiz = *game.scene->quizManager;
  QuestManager& quests = *game.scene->questManager;
  DayCheckManager& dayCheck = *game.scene->dayCheckManager;
};

TEST_F(NewDayTest, FirstStartStoresTodayAndResetsNothing) {
  EXPECT_EQ(missions.DayMissionExitDate, "20201005");
  SpendTheDay();
  // Long enough for one 30-second check, which finds the stored day equal to today and leaves the
  // spent values alone.
  game.RunFor(31);
  EXPECT_EQ(missions.DayMoneyRamassageCnt, 40);
  EXPECT_TRUE(quiz.quizJoinBool);
  EXPECT_FALSE(dayCheck.dayCheckSet.activeSelf());
}

TEST_F(NewDayTest, RepeatingCheckRenewsEveryAllowanceOnceAndOpensTheCheckIn) {
  SpendTheDay();
  game.AdvanceNetworkTime(kDay);
  // The extra half second carries the run just past the first check.
  game.RunFor(30.5);
  ExpectRenewed();
  EXPECT_EQ(missions.DayMissionExitDate, "20201006");
  EXPECT_TRUE(dayCheck.dayCheckSet.activeSelf());
  EXPECT_TRUE(dayCheck.dayCheckExImg.activeSelf());

  // Later checks the same day change nothing.
  dayCheck.dayCheckSet.SetActive(false);
  SpendTheDay();
  // Spans two checks. The stored day is already 20201006, so neither may reset again.
  game.RunFor(60);
  EXPECT_EQ(missions.DayMoneyRamassageCnt, 40);
  EXPECT_TRUE(quiz.quizJoinBool);
  EXPECT_FALSE(dayCheck.dayCheckSet.activeSelf());

  // Three days closed: one reset, and the stored day jumps to today.
  game.AdvanceNetworkTime(3 * kDay);
  // 6 October plus three days gives 20201009, reached in one check without stepping through the
  // days between.
  game.RunFor(30);
  ExpectRenewed();
  EXPECT_EQ(missions.DayMissionExitDate, "20201009");
}

TEST_F(NewDayTest, PauseCheckRunsTheSameResetAndTheCheckInWaitsForTheScreen) {
  SpendTheDay();
  game.AdvanceNetworkTime(kDay);
  // No game time runs between the date change and the pause, so the reset seen next comes from the
  // pause check alone.
  game.Pause();
  ExpectRenewed();
  EXPECT_EQ(missions.DayMissionExitDate, "20201006");
  EXPECT_FALSE(dayCheck.dayCheckSet.activeSelf());  // not while the app leaves

  game.Resume();
  game.scene->bookCafeManager->firstCatVisitBool = true;  // a new guest's greeting is up
  game.RunFor(31);
  EXPECT_FALSE(dayCheck.dayCheckSet.activeSelf());
  game.scene->bookCafeManager->firstCatVisitBool = false;
  // The pause already stored 20201006, so this later check sees no date change. The board can
  // still open because the pending check-in is kept apart from the stored day.
  game.RunFor(30);
  EXPECT_TRUE(dayCheck.dayCheckSet.activeSelf());
}

TEST_F(NewDayTest, CheckInWaitsOutTheTutorialAndSkipsADayAlreadyCheckedIn) {
  quests.tutorialClearBool = false;
  game.AdvanceNetworkTime(kDay);
  game.RunFor(30.5);
  EXPECT_FALSE(dayCheck.toDayCheckBool);
  EXPECT_FALSE(dayCheck.dayCheckSet.activeSelf());
  dayCheck.toDayCheckBool = true;  // the player checked in by hand meanwhile
  quests.tutorialClearBool = true;
  // With the tutorial cleared, only the check-in flag set by hand still keeps the board closed.
  game.RunFor(30);
  EXPECT_FALSE(dayCheck.dayCheckSet.activeSelf());
}

TEST_F(NewDayTest, SubmarineWindowHoldsTheCheckUntilItCloses) {
  SpendTheDay();
  missions.MissionCorutineStop();
  game.AdvanceNetworkTime(kDay);
  // Three check periods pass without a reset while the check is stopped.
  game.RunFor(90);
  EXPECT_EQ(missions.DayMoneyRamassageCnt, 40);
  missions.MissionCorutineStart();  // the restarted check tests at once
  // A single frame is enough here; waiting 30 seconds would hide a restart that delays its first
  // test.
  game.Frames(1);
  ExpectRenewed();
}

// A start that brings both the notice and a new day's check-in: one window at a time, the board after the
// notice's X, on the real windows and a real tap.
TEST(NewDayAtStart, CheckInBoardWaitsForTheNoticeToClose) {
  GameHarness::Options o = OnDay(2020, 10, 5);
  // Holds back the boot so that the saved state can be set first; Boot then meets it as if loaded.
  o.start = false;
  GameHarness game(o);
  game.ClearTutorial();
  game.scene->uIManager->noticeBool107 = false;
  // The day before the start date, so the boot itself finds a new day.
  game.scene->missionManager->DayMissionExitDate = "20201004";
  game.Boot();
  game.RunFor(1);
  const DayCheckManager& board = *game.scene->dayCheckManager;
  EXPECT_TRUE(game.scene->uIManager->noticeSet.activeSelf());
  EXPECT_FALSE(board.dayCheckSet.activeSelf());
  EXPECT_TRUE(game.scene->missionManager->dayCheckPopUpWaitBool);
  EXPECT_FALSE(game.Tap("DayCheckExitBtn"));  // not shown, so not tapped

  game.RunFor(31);  // the half-minute check comes round: the notice still stands, the board still waits
  EXPECT_FALSE(board.dayCheckSet.activeSelf());

  // Asserted, because the checks below mean nothing if the tap missed. No time runs after it, so
  // closing the notice must open the board directly, not through the next half-minute check.
  ASSERT_TRUE(game.Tap("NoticeExitBtn"));
  EXPECT_FALSE(game.scene->uIManager->noticeSet.activeSelf());
  EXPECT_TRUE(board.dayCheckSet.activeSelf());
  EXPECT_TRUE(board.dayCheckExImg.activeSelf());
  EXPECT_FALSE(game.scene->missionManager->dayCheckPopUpWaitBool);
  ASSERT_TRUE(game.Tap("DayCheckExitBtn"));
  EXPECT_FALSE(board.dayCheckSet.activeSelf());
}

// "0" differs from 20201005, so it counts as an earlier day: the 12 falls to 0 during Boot, with
// no wait for the repeating check.
TEST(NewDayBeforeTheNetworkDate, StoredDayFromDateZeroResetsOnTheFirstRealDate) {
  GameHarness::Options o = OnDay(2020, 10, 5);
  o.start = false;
  GameHarness game(o);
  MissionManager& missions = *game.scene->missionManager;
  missions.DayMissionExitDate = "0";  // stored before the first answer of the time server
  missions.DayMoneyRamassageCnt = 12;
  game.Boot();
  EXPECT_EQ(missions.DayMoneyRamassageCnt, 0);
  EXPECT_EQ(missions.DayMissionExitDate, "20201005");
}

// "2020915" lacks the month's leading zero and becomes "20200915". Compared unwidened, it would
// differ from today's date and wipe the count of 12 on the same day.
TEST(NewDayBeforeTheNetworkDate, SevenDigitStoredDayIsWidenedBeforeTheTest) {
  GameHarness::Options o = OnDay(2020, 9, 15);
  o.start = false;
  GameHarness game(o);
  MissionManager& missions = *game.scene->missionManager;
  missions.DayMissionExitDate = "2020915";
  missions.DayMoneyRamassageCnt = 12;
  game.Boot();
  EXPECT_EQ(missions.DayMissionExitDate, "20200915");
  EXPECT_EQ(missions.DayMoneyRamassageCnt, 12);  // the same day: nothing reset
}

}  // namespace
}  // namespace game
