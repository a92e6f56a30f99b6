// The poop-dodge game played: the window from the hub, a run on the physics step, its score, best score,
// hub coins and reward boxes.
#include <gtest/gtest.h>

#include <string>

#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "minigames/DdongVoidManager.h"
#include "minigames/MiniGameManager.h"
#include "minigames/arcade_tables.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/render/render.h"
#include "shop/DayCheckManager.h"

namespace game {
namespace {

// Covers the dodge game at two levels: the input axis and the spawn delay are called directly,
// while the later tests drive a booted game through the Ddong fixture. The long test follows one
// path: open from the hub, start, stand still until hit, check what was booked, collect a box,
// then run again on the last heart. Time moves only when a test calls Update, Frames or RunFor, so
// checks right after a tap see the state before any further simulated time.
TEST(DdongInput, TheAxisRunsToTheHeldSideAndFallsBack) {
  ButtonEvent b;
  b.RightButton_Down();
  b.Update(0.1f);
  EXPECT_FLOAT_EQ(b.inputValue, 0.4f);
  b.Update(1);
  EXPECT_FLOAT_EQ(b.inputValue, 1);
  b.LeftButton_Down();  // both held: the axis stays
  b.Update(0.1f);
  EXPECT_FLOAT_EQ(b.inputValue, 1);
  b.RightButton_Up();
  b.LeftButton_Up();
  b.Update(0.1f);
  // After release, 0.1 s takes the axis from 1 to 0.4, a drop of 0.6, which is quicker than the
  // 0.4 gained in the same time while held.
  EXPECT_NEAR(b.inputValue, 0.4f, 1e-5);
  // A remainder this small has to end at exactly 0, neither lingering nor crossing to the other
  // side.
  b.inputValue = 0.009f;
  b.Update(0.1f);
  EXPECT_FLOAT_EQ(b.inputValue, 0);
}

TEST(DdongInput, SpawnWaitsByScore) {
  // The steps include their upper score: 30 still waits 0.7 and 31 is the first to wait 0.6.
  EXPECT_FLOAT_EQ(DdongVoidManager::SpawnWait(30), 0.7f);
  EXPECT_FLOAT_EQ(DdongVoidManager::SpawnWait(31), 0.6f);
  EXPECT_FLOAT_EQ(DdongVoidManager::SpawnWait(130), 0.4f);
  EXPECT_FLOAT_EQ(DdongVoidManager::SpawnWait(131), 0.3f);
}

// The manager returned by d() belongs to the scene inside h, so references to it last only as long
// as the fixture.
struct Ddong {
  Ddong() : h([] {
    GameHarness::Options o = GameHarness::PastTheTutorial(/*checkedInToday=*/true);
    o.start = false;
    return o;
  }()) {
    // Set before Boot, which the start = false option leaves to this constructor; index 2 is the
    // game that MiniGameOpenBtn2 opens.
    h.scene->miniGameManager->miniGameLockOpenBool = {false, false, true, false};
    h.Boot();
    h.scene->uIManager->NoticeSetUIExit();
    h.scene->uIManager->MovePlace("Launderette");
    h.Frames(1);
  }
  DdongVoidManager& d() { return *h.scene->ddongVoidManager; }
  GameHarness h;
};

TEST(DdongGame, ARunIsScoredItsBestKeptAndItsBoxesPaid) {
  Ddong f;
  DdongVoidManager& d = f.d();
  ASSERT_TRUE(f.h.Tap("MiniGameOpenBtn2"));
  EXPECT_TRUE(d.ddongGameBool);
  EXPECT_TRUE(f.h.scene->miniGameManager->ddongGameSet.activeSelf());
  EXPECT_EQ(d.heartTxt[0].text(), "2 / 2");
  ASSERT_TRUE(f.h.Tap("DdongStartBtn"));
  // Each start spends a heart: 2 to 1 here, and 1 to 0 in the second run below.
  EXPECT_EQ(d.ddongGameHeart, 1);
  EXPECT_FALSE(d.panel.activeSelf());
  f.h.RunFor(6);
  EXPECT_GT(d.score, 0);  // poops that reached the ground
  platform::HeadlessScreen run(540, 960);
  ASSERT_TRUE(run.Valid());
  run.Draw(f.h.engine.objects);
  ASSERT_TRUE(run.SavePng(::testing::TempDir() + "ddong_run.png"));
  // Standing still, a poop finds the cat sooner or later.
  for (int i = 0; i < 600 && d.stopTrigger; ++i) f.h.RunFor(0.5);
  // stopTrigger stays true while a run goes on; the loop allows 600 steps of 0.5 s, so 300
  // simulated seconds.
  ASSERT_FALSE(d.stopTrigger);
  const int score = d.score;
  EXPECT_EQ(d.bestScoreInt, score);
  EXPECT_EQ(f.h.owned.store->GetInt("BestScore"), score);
  // Ten coins a point, so a score of 7 pays 70; the equality also relies on the coins starting at
  // 0.
  EXPECT_EQ(f.h.scene->miniGameManager->miniGameCoin, 10 * score);
  EXPECT_EQ(d.nowScoreTxt.text(), std::to_string(score));
  EXPECT_TRUE(d.panel.activeSelf());
  EXPECT_TRUE(d.rewardSet.activeInHierarchy());
  EXPECT_GT(d.ddongHeartPlusTime, 3000);  // the refill clock started at game over
  f.h.RunFor(1);
  const int poops = d.objbox.childCount();
  f.h.RunFor(3);
  EXPECT_LE(d.objbox.childCount(), poops);  // landed poops go; none is spawned after the end
  EXPECT_EQ(d.score, score);                // a poop landing after the end adds nothing

  // Both balances are read before the tap because the box may pay into either one.
  const int64_t money = f.h.scene->gameManager->Money();
  const int32_t cash = f.h.scene->gameManager->CashMoney();
  ASSERT_TRUE(f.h.Tap("DdongRewardBox1")) << d.rewardBox[1].activeInHierarchy() << d.rewardBox[1].GetButton()->interactable
                                         << d.rewardBox[1].position().x << "," << d.rewardBox[1].position().y;
  f.h.RunFor(3.2);
  platform::HeadlessScreen result(540, 960);
  result.Draw(f.h.engine.objects);
  ASSERT_TRUE(result.SavePng(::testing::TempDir() + "ddong_result.png"));
  ASSERT_TRUE(f.h.Tap("DdongRewardGetBtn"));
  f.h.RunFor(1.5);
  // Slot 1 matches the tapped box; kind 0 pays money, and the other branch expects cash.
  const int kind = d.rewardKind[1];
  if (kind == 0) {
    EXPECT_EQ(f.h.scene->gameManager->Money(), money + d.rewardCnt[1]);
  } else {
    EXPECT_EQ(f.h.scene->gameManager->CashMoney(), cash + d.rewardCnt[1]);
  }
  EXPECT_TRUE(d.startBtnSet.activeSelf());  // back to the start layout
  EXPECT_FALSE(d.boxOpenBool[1]);

  // The best score stays when a later run scores less.
  d.bestScoreInt = score + 100;
  ASSERT_TRUE(f.h.Tap("DdongStartBtn"));
  EXPECT_EQ(d.ddongGameHeart, 0);
  for (int i = 0; i < 600 && d.stopTrigger; ++i) f.h.RunFor(0.5);
  // The raised best holds unless this run beats the first by more than 100 points.
  EXPECT_EQ(d.bestScoreInt, score + 100);
  EXPECT_FALSE(d.startBtn.GetButton()->interactable);
  ASSERT_TRUE(f.h.Tap("DdongExitBtn"));
  EXPECT_FALSE(d.ddongGameBool);
}

TEST(DdongGame, TheHeldButtonsSteerTheCat) {
  Ddong f;
  DdongVoidManager& d = f.d();
  // Opens the window directly and starts no run, so steering is tested without poops ending it.
  f.h.scene->miniGameManager->DdongGameUiCall();
  f.h.Frames(1);
  const float x = d.ddongPlayer.body.localPosition().x;
  d.buttonEvent.RightButton_Down();
  f.h.RunFor(0.5);
  EXPECT_GT(d.ddongPlayer.body.localPosition().x, x + 100);
  f.h.RunFor(5);
  // Five more seconds of holding would carry the cat far past the edge, so this checks the clamp,
  // with 1 unit of tolerance.
  EXPECT_LE(d.ddongPlayer.body.localPosition().x, DdongVoidManager::kFieldHalfWidth + 1);
  d.buttonEvent.RightButton_Up();
}

}  // namespace
}  // namespace game
