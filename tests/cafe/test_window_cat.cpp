// The window cat in the whole scene: its count while the fourth window tier shows, the alarm, the run,
// the catch window, a miss and a catch, and the reward pop-up's money.
#include <gtest/gtest.h>

#include "cafe/BookCafeManager.h"
#include "frame/GameManager.h"
#include "harness/GameHarness.h"
#include "missions/QuestManager.h"
#include "platform/kv_store.h"
#include "workers/ArbeitManager.h"

namespace game {
namespace {

class WindowCatTest : public ::testing::Test {
 protected:
  static GameHarness::Options Options() {
    GameHarness::Options o;
    o.start = false;
    return o;
  }
  void SetUp() override {
    h.owned.store->SetInt("QuestIndex", 40);
    h.scene->questManager->tutorialClearBool = true;
    cafe.guestCatFirstVisitBool.assign(39, true);
    h.Boot();
  }
  // Runs up to the alarm: the count passes 1,200 s and the next frame starts it.
  void RunToAlarm() {
    while (!cafe.catchCatAlarmSet.activeSelf()) h.Frames(1);
  }

  GameHarness h{Options()};
  BookCafeManager& cafe = *h.scene->bookCafeManager;
  GameManager& game = *h.scene->gameManager;
};

TEST_F(WindowCatTest, TheCountGrowsOnlyWhileTheFourthWindowShows) {
  h.RunFor(30);
  EXPECT_FLOAT_EQ(cafe.catchCatTime, 0.0f);
  cafe.WindowBuyUpgrade(2056);
  h.RunFor(600);
  EXPECT_NEAR(cafe.catchCatTime, 600, 0.5);
  cafe.WindowBuyUpgrade(2055);  // tier 3 in use: the count holds
  h.RunFor(300);
  EXPECT_NEAR(cafe.catchCatTime, 600, 0.5);
  EXPECT_FALSE(cafe.catchCatAlarmSet.activeSelf());
  cafe.WindowBuyUpgrade(2056);
  h.RunFor(590);
  EXPECT_NEAR(cafe.catchCatTime, 1190, 0.5);
  EXPECT_FALSE(cafe.catchCatAlarmSet.activeSelf());
}

TEST_F(WindowCatTest, AHoldOffKeepsTheAlarmWaiting) {
  cafe.WindowBuyUpgrade(2056);
  h.scene->arbeitManager->arbeitCatTutoBool = true;
  h.RunFor(1300);
  EXPECT_GT(cafe.catchCatTime, 1200.0f);
  EXPECT_LT(cafe.catchCatTime, 1201.0f);  // the count stops above 1,200
  EXPECT_FALSE(cafe.catchCatAlarmSet.activeSelf());
  h.scene->arbeitManager->arbeitCatTutoBool = false;
  h.Frames(2);
  EXPECT_TRUE(cafe.catchCatAlarmSet.activeSelf());
}

TEST_F(WindowCatTest, AMissedCatRunsPastAndTheCountStartsAgain) {
  cafe.WindowBuyUpgrade(2056);
  RunToAlarm();
  EXPECT_TRUE(cafe.sairenAnimator.GetAnimator()->GetBool("isSiren"));
  h.RunFor(1.9);
  EXPECT_FALSE(cafe.catchCatAnimationBool);
  h.RunFor(0.2);  // the run starts 2 s after the alarm
  EXPECT_TRUE(cafe.catchCatAnimationBool);
  EXPECT_TRUE(cafe.catchCatAnimator.GetAnimator()->GetBool("isRun"));
  EXPECT_FALSE(h.Tap(cafe.catchCatAnimator));  // too early
  h.RunFor(4.0);
  EXPECT_TRUE(cafe.catchCatTxt.activeSelf());
  EXPECT_TRUE(cafe.catchCatAnimator.interactable());
  h.RunFor(1.5);
  EXPECT_FALSE(h.Tap(cafe.catchCatAnimator));  // too late
  h.RunFor(2.5);
  EXPECT_FALSE(cafe.catchCatAnimationBool);
  EXPECT_LT(cafe.catchCatTime, 1.0f);
  EXPECT_FALSE(cafe.catchCatRewardUISet.activeSelf());
  h.RunFor(2);
  EXPECT_FALSE(cafe.catchCatAlarmSet.activeSelf());  // the alarm's 7 s are over
}

TEST_F(WindowCatTest, ACaughtCatDropsItsRewardAndTheFirstKindIsTenThousand) {
  cafe.WindowBuyUpgrade(2056);
  RunToAlarm();
  h.RunFor(2.1 + 4.5);  // inside the catch window
  ASSERT_TRUE(h.Tap(cafe.catchCatAnimator));
  EXPECT_LT(cafe.catchCatTime, 0.05f);  // back to 0 at the catch
  EXPECT_FALSE(cafe.catchCatAnimationBool);
  EXPECT_TRUE(cafe.catchCatImg.activeSelf());
  h.RunFor(1.1);
  EXPECT_FALSE(cafe.catchCatImg.activeSelf());
  ASSERT_TRUE(cafe.catchCatRewardUISet.activeSelf());
  EXPECT_GE(cafe.catchCatRewardKind, 0);
  EXPECT_LE(cafe.catchCatRewardKind, 6);
  // The next count has begun while the pop-up waits.
  h.RunFor(10);
  EXPECT_GT(cafe.catchCatTime, 9.0f);
  EXPECT_TRUE(cafe.catchCatRewardUISet.activeSelf());

  cafe.catchCatRewardKind = 0;
  const int64_t money = game.Money();
  ASSERT_TRUE(h.Tap("CatchCatRewardGetBtn"));
  EXPECT_EQ(game.Money(), money + 10000);
  EXPECT_FALSE(cafe.catchCatRewardUISet.activeSelf());
  const platform::GameObject figure = cafe.catchCatRewardFigure;
  h.RunFor(1.1);
  EXPECT_FALSE(figure.IsValid());
}

}  // namespace
}  // namespace game
