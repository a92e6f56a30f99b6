// The worker cats at work on the whole game's clock: the serving cat's turns over the wish bubbles, the
// accounting cat emptying the money boxes, the cook's time running out, the dish washer's batches, and
// the walk to sleep when an allowance is spent.
#include "workers/WorkerFixture.h"

#include "missions/MissionManager.h"
#include "platform/object.h"

namespace game {
namespace {

using ServingCat = WorkerTest;

TEST_F(ServingCat, TurnsEveryTwelveAndAHalfSecondsAndServesEverySeatForOneUnit) {
  Hire(0);
  ShowWishes(true, true);
  Boot();

  RunTo(10.9);
  EXPECT_FALSE(Flag(0, "isWork"));
  RunTo(11.1);  // the check finds wishes: the turn begins
  EXPECT_TRUE(Flag(0, "isWork"));
  EXPECT_EQ(WishesShown(), 12);
  RunTo(11.6);  // half a second later every shown bubble is tapped
  EXPECT_EQ(WishesShown(), 0);
  EXPECT_EQ(a.bookCafeArbeitCatWorkCnt, 14);
  EXPECT_EQ(a.bookCafeArbeitCatExp, 1);
  RunTo(12.6);  // the turn ends: patrol again
  EXPECT_FALSE(Flag(0, "isWork"));
  EXPECT_TRUE(Flag(0, "isMove"));

  ShowWishes(true, false);
  RunTo(23.4);
  EXPECT_EQ(WishesShown(), 6);
  EXPECT_FALSE(Flag(0, "isWork"));
  RunTo(23.6);
  EXPECT_TRUE(Flag(0, "isWork"));
  RunTo(24.1);
  EXPECT_EQ(WishesShown(), 0);
  EXPECT_EQ(a.bookCafeArbeitCatWorkCnt, 13);
}

TEST_F(ServingCat, WithNoWishItOnlyPatrolsBetweenItsTwoPoints) {
  Hire(0);
  ShowWishes(false, false);
  Boot();
  EXPECT_EQ(Agent(0).target, a.bookCafeArebeitMovePoint[0]);
  RunTo(8.1);
  EXPECT_EQ(Agent(0).target, a.bookCafeArebeitMovePoint[1]);
  RunTo(16.1);
  EXPECT_EQ(Agent(0).target, a.bookCafeArebeitMovePoint[0]);
  RunTo(120);
  EXPECT_EQ(a.bookCafeArbeitCatWorkCnt, 15);
  EXPECT_EQ(a.bookCafeArbeitCatExp, 0);
}

TEST_F(ServingCat, LastUnitThenOneMoreLegThenWalksToPointSixAndSleeps) {
  Hire(0);
  a.bookCafeArbeitCatWorkCnt = 1;
  ShowWishes(true, false);
  Boot();
  RunTo(12.6);
  EXPECT_EQ(a.bookCafeArbeitCatWorkCnt, 0);
  EXPECT_FALSE(Asleep(0));
  ShowWishes(true, false);
  RunTo(23.4);
  EXPECT_NE(Agent(0).target, a.bookCafeArebeitMovePoint[6]);
  RunTo(23.6);  // the next check finds the count spent
  EXPECT_EQ(Agent(0).target, a.bookCafeArebeitMovePoint[6]);
  EXPECT_TRUE(Flag(0, "isMove"));
  EXPECT_EQ(WishesShown(), 6);  // a sleeping cat serves nothing
  RunTo(27.9);
  EXPECT_FALSE(Asleep(0));
  RunTo(28.1);
  EXPECT_TRUE(Asleep(0));
  EXPECT_FALSE(Flag(0, "isMove"));
  RunTo(60);
  EXPECT_EQ(WishesShown(), 6);
}

TEST_F(ServingCat, RestartingWhileAwakeLeavesOneCheck) {
  Hire(0);
  ShowWishes(true, false);
  Boot();
  a.InvokeBookCafeArbeitCatMove();
  a.InvokeBookCafeArbeitCatMove();
  RunTo(12.0);
  EXPECT_EQ(a.bookCafeArbeitCatWorkCnt, 14);  // two checks would have run two turns
}

TEST_F(ServingCat, VitaminKeepsTheCountButExperienceStillRisesUntilGradeA) {
  Hire(0);
  a.vitaNangUseBool = {true, false, false, false};
  a.vitaNangTime = {300, 0, 0, 0};
  ShowWishes(true, false);
  Boot();
  RunTo(12.0);
  EXPECT_EQ(a.bookCafeArbeitCatWorkCnt, 15);
  EXPECT_EQ(a.bookCafeArbeitCatExp, 1);

  a.bookCafeArbeitCatGrade = 2;
  ShowWishes(true, false);
  RunTo(24.5);
  EXPECT_EQ(WishesShown(), 0);
  EXPECT_EQ(a.bookCafeArbeitCatExp, 1);
}

TEST_F(WorkerTest, AccountingCatEmptiesAllSevenBoxesForOneUnit) {
  Hire(1);
  const int64_t money = gm.Money();
  Boot();
  for (size_t box = 0; box < 7; ++box) cafe.boxMoney[box] = 100 + static_cast<int>(box);
  RunTo(11.4);
  EXPECT_TRUE(Flag(1, "isWork"));
  RunTo(12.7);  // tapped at 11.5, each box's money lands a second later
  for (size_t box = 0; box < 7; ++box) EXPECT_EQ(cafe.boxMoney[box], 0) << box;
  EXPECT_EQ(gm.Money(), money + 721);
  EXPECT_EQ(h.scene->missionManager->MoneyRamassageCnt(), 7);
  EXPECT_EQ(a.bookCafeArbeitCatStrawWorkCnt, 13);
  EXPECT_EQ(a.bookCafeArbeitCatStrwExp, 1);
  RunTo(60);  // empty boxes cost nothing
  EXPECT_EQ(a.bookCafeArbeitCatStrawWorkCnt, 13);
}

TEST_F(WorkerTest, AccountingCatCollectsTheSnackBarBoxAlone) {
  Hire(1);
  Boot();
  cafe.boxMoney[6] = 50;
  RunTo(12.7);
  EXPECT_EQ(cafe.boxMoney[6], 0);
  EXPECT_EQ(a.bookCafeArbeitCatStrawWorkCnt, 13);
}

TEST_F(WorkerTest, CookTimeRunningOutGivesOneExperienceWithinFiveSecondsAndSleep) {
  Hire(2);
  a.kitchenArbeitCatToriWorkTime = 3;
  Boot();
  RunTo(2.9);
  EXPECT_GT(a.kitchenArbeitCatToriWorkTime, 0);
  RunTo(4.9);
  EXPECT_LE(a.kitchenArbeitCatToriWorkTime, 0);
  EXPECT_EQ(a.kitchenArbeitCatToriExp, 0);
  RunTo(5.1);  // the 5 s check
  EXPECT_EQ(a.kitchenArbeitCatToriExp, 1);
  EXPECT_EQ(Agent(2).target, a.kitchenArebeitToriMovePoint[3]);
  RunTo(9.7);
  EXPECT_TRUE(Asleep(2));
  RunTo(40);
  EXPECT_EQ(a.kitchenArbeitCatToriExp, 1);  // once per spent allowance
}

TEST_F(WorkerTest, CookWithItsVitaminNeverSleeps) {
  Hire(2);
  a.kitchenArbeitCatToriWorkTime = 3;
  a.vitaNangUseBool = {false, false, true, false};
  a.vitaNangTime = {0, 0, 300, 0};
  Boot();
  RunTo(30);
  EXPECT_FLOAT_EQ(a.kitchenArbeitCatToriWorkTime, 3);
  EXPECT_FALSE(Asleep(2));
}

class DishWasher : public WorkerTest {
 protected:
  // The first sink tier on show with `dishes` dirty dishes in it.
  void SinkOf(int dishes) {
    kitchen.sink[0].SetActive(true);
    kitchen.sinkDisheSlider[0].GetSlider()->SetValue(static_cast<float>(dishes));
    kitchen.sinkDishesCnt = dishes;
  }
  float Gauge() const { return kitchen.sinkDisheSlider[0].GetSlider()->value(); }
};

TEST_F(DishWasher, SinkOfNineTakesThreeFourSecondTurnsCostingThreeUnits) {
  Hire(3);
  SinkOf(9);
  Boot();  // the first patrol step finds dishes: a turn at once
  RunTo(3.9);
  EXPECT_EQ(Gauge(), 9);
  EXPECT_EQ(Agent(3).target, a.kitchenArebeitRatteMovePoint[2]);
  RunTo(4.1);
  EXPECT_EQ(Gauge(), 6);
  EXPECT_EQ(a.kitchenArbeitCatRatteWorkCnt, 14);
  RunTo(11.1);
  EXPECT_EQ(Gauge(), 3);
  EXPECT_EQ(a.kitchenArbeitCatRatteWorkCnt, 13);
  RunTo(18.1);
  EXPECT_EQ(Gauge(), 0);
  EXPECT_EQ(kitchen.sinkDishesCnt, 0);
  EXPECT_EQ(a.kitchenArbeitCatRatteWorkCnt, 12);
  EXPECT_EQ(a.kitchenArbeitCatRatteExp, 3);
  RunTo(21.1);  // after a turn the walk starts again at point 0
  EXPECT_EQ(Agent(3).target, a.kitchenArebeitRatteMovePoint[0]);
  EXPECT_EQ(h.scene->missionManager->DishWashingCnt(), 3);  // one washed batch a turn
  RunTo(60);
  EXPECT_EQ(a.kitchenArbeitCatRatteWorkCnt, 12);
}

TEST_F(DishWasher, BoughtWashingTierPacesItsPatrolFromTheNextStart) {
  Hire(3);
  a.kitchenArbeitCatRatteGrade = 1;
  a.kitchenArbeitCatRatteWashSkill = {true, true, false};
  Boot();
  EXPECT_EQ(a.kitchenArbeitCatRatteWorkSpeed, 6.0f);
  EXPECT_EQ(a.ratteCatMoveWait, 7.0f);  // this run keeps the wait made from the stored value
  EXPECT_EQ(Agent(3).target, a.kitchenArebeitRatteMovePoint[0]);
  RunTo(6.9);
  EXPECT_EQ(Agent(3).target, a.kitchenArebeitRatteMovePoint[0]);
  RunTo(7.1);
  EXPECT_EQ(Agent(3).target, a.kitchenArebeitRatteMovePoint[1]);
  EXPECT_TRUE(Flag(3, "isMove"));
}

TEST_F(DishWasher, PaceFollowsTheWashingTierOwnedWhateverTheGrade) {
  struct Case {
    int grade;
    std::vector<bool> tiers;
    float speed;
  };
  const Case cases[] = {{0, {true, false, false}, 7}, {1, {true, false, false}, 7}, {2, {true, true, false}, 6},
                        {2, {true, false, true}, 5}, {2, {true, true, true}, 5}};
  for (const Case& c : cases) {
    GameHarness game{Unstarted()};
    ArbeitManager& w = *game.scene->arbeitManager;
    w.arbeitCatEmployBool[3] = true;
    w.bookCafeArbeitCat[3].SetActive(true);
    w.kitchenArbeitCatRatteWorkCnt = 5;
    w.kitchenArbeitCatRatteWorkSpeed = 7;
    w.kitchenArbeitCatRatteGrade = c.grade;
    w.kitchenArbeitCatRatteWashSkill = c.tiers;
    game.Boot();
    EXPECT_EQ(w.kitchenArbeitCatRatteWorkSpeed, c.speed) << c.grade;
  }
}

// A hired worker with nothing left to give starts the game asleep on its sleep point.
TEST_F(WorkerTest, SpentAllowanceAtStartIsAsleepOnItsSleepPointAtOnce) {
  for (int w = 0; w < 4; ++w) Hire(w);
  a.bookCafeArbeitCatWorkCnt = 0;
  a.bookCafeArbeitCatStrawWorkCnt = 0;
  a.kitchenArbeitCatToriWorkTime = 0;
  a.kitchenArbeitCatRatteWorkCnt = 0;
  a.arbeitCatTutoBool = true;
  a.servArbeitCatFirstVisitBool = true;
  Boot();
  const platform::GameObject sleepPoints[4] = {a.bookCafeArebeitMovePoint[6], a.bookCafeArebeitMovePoint[8],
                                               a.kitchenArebeitToriMovePoint[3], a.kitchenArebeitRatteMovePoint[3]};
  for (int w = 0; w < 4; ++w) {
    EXPECT_TRUE(Asleep(w)) << w;
    EXPECT_EQ(a.bookCafeArbeitCat[static_cast<size_t>(w)].position(), sleepPoints[w].position()) << w;
  }
  EXPECT_FALSE(a.arbeitCatTutoBool);
  EXPECT_FALSE(a.servArbeitCatFirstVisitBool);
  RunTo(30);
  for (int w = 0; w < 4; ++w) {
    EXPECT_TRUE(Asleep(w)) << w;
    EXPECT_EQ(a.bookCafeArbeitCat[static_cast<size_t>(w)].position(), sleepPoints[w].position()) << w;
  }
}

TEST_F(WorkerTest, UnhiredWorkersGetNoRoutinesWhateverTheirAllowance) {
  a.bookCafeArbeitCatWorkCnt = 0;
  a.kitchenArbeitCatRatteWorkCnt = 5;
  a.arbeitCatTutoBool = true;
  Boot();
  RunTo(20);
  for (int w = 0; w < 4; ++w) {
    EXPECT_FALSE(a.bookCafeArbeitCat[static_cast<size_t>(w)].activeSelf()) << w;
    EXPECT_FALSE(a.arbeitCatSleepAnimator[static_cast<size_t>(w)].activeSelf()) << w;
  }
  EXPECT_TRUE(a.arbeitCatTutoBool);  // kept until the serving cat is hired
  ASSERT_EQ(a.ArbeitCatList.size(), 4u);
  EXPECT_EQ(a.vitaNangUseBool.size(), 4u);
  EXPECT_EQ(a.vitaNangTime.size(), 4u);
}

}  // namespace
}  // namespace game
