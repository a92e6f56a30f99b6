// The mini-game hub's unlocks and laundry hearts, and the arcade games' hearts, refill clocks and reward boxes.
#include <gtest/gtest.h>

#include <string>

#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "harness/RigTest.h"
#include "items/BagManager.h"
#include "minigames/DdongVoidManager.h"
#include "minigames/FishGameManager.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MoleGameManager.h"
#include "minigames/arcade_tables.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/render/render.h"
#include "shop/DayCheckManager.h"

namespace game {
namespace {

namespace t = arcade_tables;

// Checks the arcade rules at three levels: the plain tables for tiers, outcomes and countdown
// texts, then the managers' heart clocks and reward boxes, then the hub played through taps in a
// booted game. A result picks a tier, a tier and a draw pick an outcome, and the managers fill
// three boxes from that. Hearts come back by a clock in seconds, which runs with the game's steps
// and is caught up for time away at the start. Tests write hearts, clocks and money straight into
// the managers, so each sets its own values first.
TEST(ArcadeTables, TiersByResultWithTheirEdges) {
  struct Case {
    t::Game game;
    int result;
    int tier;
  };
  // Pairs sit on both sides of a tier's edge: 30 is the last result of Ddong's tier 0 and 31 the
  // first of tier 1. Fishing ends at 15; 16 has no tier and gives -1. The first entry names Case
  // to fix the type of the list.
  for (const Case& c : {Case{t::Game::Ddong, 30, 0}, {t::Game::Ddong, 31, 1}, {t::Game::Ddong, 130, 3},
                        {t::Game::Ddong, 131, 4}, {t::Game::Mole, 20, 0}, {t::Game::Mole, 21, 1},
                        {t::Game::Mole, 100, 3}, {t::Game::Mole, 101, 4}, {t::Game::Fishing, 3, 0},
                        {t::Game::Fishing, 4, 1}, {t::Game::Fishing, 15, 4}, {t::Game::Fishing, 16, -1}}) {
    EXPECT_EQ(t::TierOf(c.game, c.result), c.tier) << static_cast<int>(c.game) << " " << c.result;
  }
}

TEST(ArcadeTables, OutcomesByDraw) {
  using O = t::Outcome;
  struct Case {
    t::Game game;
    int tier, draw;
    O outcome;
  };
  // The same draw can mean different things by tier: 100 in Ddong gives Cash1 at tier 0 and Cash2
  // at tier 4. In Mole's tier 1 the step from cash to item lies between 95 and 96.
  for (const Case& c : {Case{t::Game::Ddong, 0, 90, O::Money}, {t::Game::Ddong, 0, 100, O::Cash1},
                        {t::Game::Ddong, 4, 100, O::Cash2}, {t::Game::Ddong, 3, 99, O::Cash2},
                        {t::Game::Mole, 0, 99, O::Cash1}, {t::Game::Mole, 1, 95, O::Cash1},
                        {t::Game::Mole, 1, 96, O::Item}, {t::Game::Fishing, 3, 90, O::Cash2},
                        {t::Game::Fishing, 3, 91, O::Item}, {t::Game::Mole, 4, 60, O::Money}}) {
    EXPECT_EQ(t::OutcomeOf(c.game, c.tier, c.draw), c.outcome) << c.tier << " " << c.draw;
  }
  // One above the highest draw tried for each game in the table: 100 for Ddong and 99 for Mole.
  EXPECT_EQ(t::DrawTop(t::Game::Ddong), 101);
  EXPECT_EQ(t::DrawTop(t::Game::Mole), 100);
}

TEST(ArcadeTables, CountdownRoundsHalfToEvenAndKeepsWholeMinutes) {
  // Seconds are rounded before they are split into minutes: 3599.8 becomes 3600 and reads 60
  // minutes 0 seconds, not 59 minutes 60 seconds.
  EXPECT_EQ(t::CountdownLabel(3599.8f, "Korean"), "60 분 0 초");
  EXPECT_EQ(t::CountdownLabel(2700.4f, "Korean"), "45 분 0 초");
  EXPECT_EQ(t::CountdownLabel(59.5f, "Korean"), "1 분 0 초");
  // Halves go to the even number, so 58.5 gives 58 while 59.5 above gives 60.
  EXPECT_EQ(t::CountdownLabel(58.5f, "Korean"), "0 분 58 초");
  EXPECT_EQ(t::CountdownLabel(125.4f, "English"), "2 min 5 s");
}

using Arcade = RigTest;

// The catch-up after time away, for a clock game (whack-a-mouse) and the laundry timer alike.
TEST_F(Arcade, RefillClocksCatchUpForTheTimeAwayAndNeverRunBackwards) {
  struct Case {
    int hearts;
    float clock;
    int away;
    int heartsAfter;
    float clockAfter;
  };
  MoleGameManager& mole = *rig.scene->moleGameManager;
  MiniGameManager& hub = *rig.scene->miniGameManager;
  // The clock holds the seconds left to the next heart. With 0 hearts, 1000 left and 2000 away,
  // one heart comes after 1000 s and the other 1000 s come off a new hour, leaving 2600. At two
  // hearts the clock stops at 0, so 4600 away (1000 + 3600) gives both. Full hearts, a stopped
  // clock or a negative time away change nothing.
  for (const Case& c : {Case{0, 1000, 600, 0, 400}, Case{1, 1000, 600, 1, 400}, Case{2, 1000, 600, 2, 1000},
                        Case{0, 1000, 1000, 1, 3600}, Case{0, 1000, 2000, 1, 2600}, Case{1, 1000, 2000, 2, 0},
                        Case{0, 1000, 4600, 2, 0}, Case{1, 0, 9000, 1, 0}, Case{0, 1000, -500, 0, 1000}}) {
    mole.moleGameHeart = c.hearts;
    mole.moleHeartPlusTime = c.clock;
    mole.MoleHeartPlusTimeCheckStart(c.away);
    EXPECT_EQ(mole.moleGameHeart, c.heartsAfter) << c.hearts << " " << c.clock << " " << c.away;
    EXPECT_FLOAT_EQ(mole.moleHeartPlusTime, c.clockAfter) << c.hearts << " " << c.clock << " " << c.away;
    // The laundry timer is a separate implementation with its own fields, so it gets the same row
    // and must end at the same values.
    hub.launderHeart = c.hearts;
    hub.landHeartPlusTime = c.clock;
    hub.LandHeartPlusTimeCheckStart(c.away);
    EXPECT_EQ(hub.launderHeart, c.heartsAfter) << c.hearts << " " << c.clock << " " << c.away;
    EXPECT_FLOAT_EQ(hub.landHeartPlusTime, c.clockAfter) << c.hearts << " " << c.clock << " " << c.away;
  }
}

TEST_F(Arcade, AGameOverStartsTheClockOnceAndAHeartComesBackEachHour) {
  DdongVoidManager& ddong = *rig.scene->ddongVoidManager;
  ddong.ddongGameHeart = 0;
  ddong.HeartPlusTimeCheck();
  EXPECT_NEAR(ddong.ddongHeartPlusTime, 3600, 1);
  // 300 steps of a third of a second are 100 s, which takes the clock from 3600 to about 3500.
  for (int i = 0; i < 300; ++i) engine.Step(1.0 / 3);
  const float running = ddong.ddongHeartPlusTime;
  EXPECT_NEAR(running, 3500, 1);
  ddong.HeartPlusTimeCheck();  // a game over while the clock runs adds nothing
  EXPECT_FLOAT_EQ(ddong.ddongHeartPlusTime, running);
  // 3501 s of steps: the second beyond the remaining 3500 absorbs rounding. The first heart
  // arrives and the clock begins another hour by itself.
  for (int i = 0; i < 3 * 3500 + 3; ++i) engine.Step(1.0 / 3);
  EXPECT_EQ(ddong.ddongGameHeart, 1);
  EXPECT_NEAR(ddong.ddongHeartPlusTime, 3600, 1);
  EXPECT_TRUE(ddong.HeartClockRunning());
  for (int i = 0; i < 3 * 3600 + 6; ++i) engine.Step(1.0 / 3);
  EXPECT_EQ(ddong.ddongGameHeart, 2);
  // The second heart is the limit, so the clock stops at 0 rather than starting a third hour.
  EXPECT_FLOAT_EQ(ddong.ddongHeartPlusTime, 0);
  EXPECT_FALSE(ddong.HeartClockRunning());

  // The free refill while the clock runs: two hearts, the clock stopped; the next game over starts afresh.
  ddong.ddongGameHeart = 0;
  ddong.HeartPlusTimeCheck();
  for (int i = 0; i < 30; ++i) engine.Step(1.0 / 3);
  ddong.MiniGameHeartPlus();
  EXPECT_EQ(ddong.ddongGameHeart, 2);
  EXPECT_FLOAT_EQ(ddong.ddongHeartPlusTime, 0);
  EXPECT_FALSE(ddong.HeartClockRunning());
  // There are two hearts at this point, and the call still starts a full hour: it looks at whether
  // the clock runs, not at the heart count.
  ddong.HeartPlusTimeCheck();
  EXPECT_NEAR(ddong.ddongHeartPlusTime, 3600, 1);
}

TEST_F(Arcade, TwoBoxesAtMostAndCollectingGrantsWhatTheyHold) {
  MoleGameManager& mole = *rig.scene->moleGameManager;
  BagManager& bag = *rig.scene->bagManager;
  // Fills the boxes at random, so it must come before the fixed contents below, which would
  // otherwise be overwritten. A result of 120 is above Mole's edge of 100, hence tier 4.
  mole.RandomRewardMake(120);
  EXPECT_EQ(mole.rewardTier, 4);
  // Known contents: money in box 0, two fish cans in box 1, a catnip in box 2.
  mole.rewardKind = {0, 1, 2};
  mole.rewardCnt = {5000, 2, 1};
  gameManager.SetMoney(100);
  gameManager.SetCashMoney(0);
  const int catNip = bag.catNip;
  mole.RewardBoxSelect(0);
  EXPECT_EQ(mole.openBoxCntAll, 1);
  // Three seconds, for the first box to finish opening before another one is asked for.
  for (int i = 0; i < 12; ++i) engine.Step(0.25);
  // A further box needs this call before it can be selected; opening is not free after the first.
  mole.RewardBoxOnePlusSelect();
  mole.RewardBoxSelect(1);
  EXPECT_EQ(mole.openBoxCntAll, 2);
  for (int i = 0; i < 12; ++i) engine.Step(0.25);
  mole.RewardBoxOnePlusSelect();  // two are open: no third
  mole.RewardBoxSelect(2);
  EXPECT_FALSE(mole.boxOpenBool[2]);
  mole.RewardGet();
  for (int i = 0; i < 8; ++i) engine.Step(0.25);
  // The rewards have landed after 2 s: 100 + 5000 money and 0 + 2 cash. The catnip count stays,
  // because box 2 was never opened.
  EXPECT_EQ(gameManager.Money(), 5100);
  EXPECT_EQ(gameManager.CashMoney(), 2);
  EXPECT_EQ(bag.catNip, catNip);
  EXPECT_FALSE(mole.boxOpenBool[0]);  // the reset after the flights
}

TEST_F(Arcade, PastTheLastFishingRoundTheBoxesKeepWhatTheyHeld) {
  FishGameManager& fish = *rig.scene->fishGameManager;
  fish.RandomRewardMake(5);
  // Copies, not references, so the second call could not change what it is compared with.
  const auto kinds = fish.rewardKind;
  const auto counts = fish.rewardCnt;
  EXPECT_EQ(fish.rewardTier, 1);
  // Round 16 has no tier, as the table test shows with -1, and the call then leaves the tier and
  // boxes of round 5 alone.
  fish.RandomRewardMake(16);
  EXPECT_EQ(fish.rewardKind, kinds);
  EXPECT_EQ(fish.rewardCnt, counts);
  EXPECT_EQ(fish.rewardTier, 1);
}

TEST_F(Arcade, BoxDrawsStayInTheirRanges) {
  DdongVoidManager& ddong = *rig.scene->ddongVoidManager;
  // The contents are random, so many rounds are drawn and only the ranges are checked. A result of
  // 10 lies in tier 0, whose cash prize is a single can.
  for (int round = 0; round < 200; ++round) {
    ddong.RandomRewardMake(10);
    for (size_t i = 0; i < 3; ++i) {
      ASSERT_TRUE(ddong.rewardKind[i] == 0 || ddong.rewardKind[i] == 1);  // no items in poop-dodge
      if (ddong.rewardKind[i] == 0) {
        EXPECT_GE(ddong.rewardCnt[i], 1000);
        EXPECT_LE(ddong.rewardCnt[i], 4000);
      } else {
        EXPECT_EQ(ddong.rewardCnt[i], 1);
      }
    }
  }
}

// A played game past its tutorial, booted by the test.
struct Hub {
  // The harness is made but not started, so a test can still change the saved state before calling
  // Boot. The scene and its managers can already be reached by then.
  Hub() : h([] {
    GameHarness::Options o = GameHarness::PastTheTutorial(/*checkedInToday=*/true);
    o.start = false;
    return o;
  }()) {
  }
  // Closes the notice right after the start, so that it is out of the way for the taps that
  // follow.
  void Boot() {
    h.Boot();
    h.scene->uIManager->NoticeSetUIExit();
  }
  MiniGameManager& hub() { return *h.scene->miniGameManager; }
  GameManager& gm() { return *h.scene->gameManager; }
  GameHarness h;
};

TEST(MiniGameHub, AFreshGameMakesFourLockedSlotsAndTheKitchenLeadsThere) {
  Hub f;
  f.Boot();
  ASSERT_EQ(f.hub().miniGameLockOpenBool.size(), 4u);
  for (bool open : f.hub().miniGameLockOpenBool) EXPECT_FALSE(open);
  f.h.scene->uIManager->MovePlace("Kitchen");
  // One frame lets the move take effect before the button of the new place is tapped.
  f.h.Frames(1);
  ASSERT_TRUE(f.h.Tap("LaunderetteMoveBtn"));
  EXPECT_EQ(f.h.scene->uIManager->nowPlace, "Launderette");
  EXPECT_FALSE(f.h.Find("LaunderetteMoveExImg").activeSelf());  // the first visit's mark goes
  // Unlike activeSelf, this also needs every parent to be active, so it shows that the locks are
  // really visible in the launderette.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(f.hub().miniGameLockBtn[static_cast<size_t>(i)].activeInHierarchy());
  ASSERT_TRUE(f.h.Tap("LaunderetteKitchenMoveBtn"));
  EXPECT_EQ(f.h.scene->uIManager->nowPlace, "Kitchen");
}

TEST(MiniGameHub, ALockTapSaysWhatIsMissing) {
  Hub f;
  f.Boot();
  f.h.scene->uIManager->MovePlace("Launderette");
  f.h.Frames(1);
  // Whack-a-mouse waits for 1,800 popularity and 270,000 money; what is short is said, popularity first.
  struct Case {
    int32_t popularity;
    int64_t money;
    const char* reason;  // empty: the unlock dialog opens
  };
  // The values sit one short of each limit: 1,799 popularity and 269,999 money. The third row
  // lacks both and names only popularity. The row that succeeds is last, since it leaves the
  // dialog open.
  for (const Case& c : {Case{0, 500'000, "인기도가 부족해요 (0 / 1,800)"}, Case{1'800, 269'999, "돈이 부족해요. 냥! (270,000)"},
                        Case{1'799, 0, "인기도가 부족해요 (1,799 / 1,800)"}, Case{1'800, 270'000, ""}}) {
    f.gm().SetPopularity(c.popularity);
    f.gm().SetMoney(c.money);
    ASSERT_TRUE(f.h.Tap("MiniGameLockBtn1"));
    const bool opens = std::string(c.reason).empty();
    // Exactly one of the two appears for each tap, the reason or the dialog.
    EXPECT_EQ(f.hub().hubReasonTxt.activeSelf(), !opens) << c.popularity << " " << c.money;
    if (!opens) {
      EXPECT_EQ(f.hub().hubReasonTxt.text(), c.reason);
    }
    EXPECT_EQ(f.hub().miniGameOpenUISet.activeSelf(), opens) << c.popularity << " " << c.money;
  }
}

TEST(MiniGameHub, TheUnlockChargesItsPriceOrSaysWhyNot) {
  Hub f;
  f.Boot();
  MiniGameManager& hub = f.hub();
  f.gm().SetMoney(100'000);
  // Opens the dialog directly instead of tapping the lock, so this test is about the charge made
  // by the dialog's own button.
  hub.MiniGameOpenUICall(t::kDdong);
  EXPECT_EQ(hub.miniGameOpenUITitleTxt.text(), "똥피하기 게임을 오픈하시겠습니까?\n가격 : 145,000 물고기");
  EXPECT_EQ(hub.miniGameOpenBtnTxt.text(), "똥피하기 게임 오픈");
  ASSERT_TRUE(f.h.Tap("MiniGameLockOpenBtn"));
  EXPECT_EQ(f.gm().Money(), 100'000);  // short of 145,000: nothing charged, nothing opened
  EXPECT_FALSE(hub.miniGameLockOpenBool[t::kDdong]);
  EXPECT_TRUE(hub.miniGameOpenUIReasonTxt.activeSelf());
  // The dialog stays open after a refusal, which is why the second tap below works without calling
  // it up again.
  EXPECT_TRUE(hub.miniGameOpenUISet.activeSelf());

  f.gm().SetMoney(150'000);
  ASSERT_TRUE(f.h.Tap("MiniGameLockOpenBtn"));
  // 150,000 less the price of 145,000.
  EXPECT_EQ(f.gm().Money(), 5'000);
  EXPECT_TRUE(hub.miniGameLockOpenBool[t::kDdong]);
  EXPECT_FALSE(hub.miniGameOpenUISet.activeSelf());
  EXPECT_TRUE(hub.miniGameOpenBtn[t::kDdong].activeSelf());
  EXPECT_FALSE(hub.miniGameLockBtn[t::kDdong].activeSelf());
}

TEST(MiniGameHub, TheLaundryHeartsRefillFreeOnlyByTheirName) {
  Hub f;
  f.Boot();
  MiniGameManager& hub = f.hub();
  hub.launderHeart = 0;
  hub.HeartPlus("ddong");
  // Another game's name must not touch the laundry hearts.
  EXPECT_EQ(hub.launderHeart, 0);
  hub.HeartPlus("launderette");
  EXPECT_EQ(hub.launderHeart, 2);
  // The free refill is also counted, and HeartPlus24UiInit sets that count back to 0, leaving the
  // hearts alone.
  EXPECT_EQ(hub.launderHeart24, 1);
  hub.HeartPlus24UiInit();
  EXPECT_EQ(hub.launderHeart24, 0);
  // The timer, once started, gives a heart an hour up to two.
  hub.launderHeart = 0;
  hub.LandHeartPlusTimeCheck();
  EXPECT_FLOAT_EQ(hub.landHeartPlusTime, 3600);
  // Five seconds more than the hour, so the heart has surely come, but far too little for a second
  // one.
  f.h.RunFor(3605);
  EXPECT_EQ(hub.launderHeart, 1) << hub.landHeartPlusTime;
}

// Every start step reads the time away the tip jar does.
TEST(MiniGameHub, AGameStartedSixHundredSecondsAfterItsStampCatchesTheClocksUp) {
  Hub f;
  MoleGameManager& mole = *f.h.scene->moleGameManager;
  DdongVoidManager& ddong = *f.h.scene->ddongVoidManager;
  // Set before Boot, because the catch-up happens during the start and must find these games open
  // with their clocks already running.
  f.hub().miniGameLockOpenBool = {false, true, true, false};
  mole.moleGameHeart = 0;
  mole.moleHeartPlusTime = 1000;
  ddong.ddongGameHeart = 1;
  ddong.ddongHeartPlusTime = 2000;
  f.gm().UpdateLastPlayDate();
  // The stamp comes first and the network time moves afterwards; the gap between them is the 600 s
  // that both clocks lose, 1000 to 400 and 2000 to 1400.
  f.h.AdvanceNetworkTime(600);
  f.Boot();
  EXPECT_NEAR(mole.moleHeartPlusTime, 400, 1);
  EXPECT_NEAR(ddong.ddongHeartPlusTime, 1400, 1);
  EXPECT_TRUE(mole.HeartClockRunning());
}

TEST(MiniGameHub, TheHubIsDrawnInTheLaunderette) {
  Hub f;
  f.Boot();
  // Popularity is below the 1,800 that whack-a-mouse asks for, so that slot is still locked in the
  // picture.
  f.gm().SetPopularity(1'400);
  f.gm().SetMoney(150'000);
  f.h.scene->uIManager->MovePlace("Launderette");
  f.h.RunFor(1.2);
  f.h.Tap("MiniGameLockBtn3");
  f.h.Frames(1);
  platform::HeadlessScreen screen(540, 960);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(f.h.engine.objects);
  // Only the drawing and saving are checked; how the hub looks has to be judged from the picture
  // itself.
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "minigame_hub.png"));
}

}  // namespace
}  // namespace game
