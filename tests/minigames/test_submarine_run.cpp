// The submarine game played: the window, a run on the fixed physics step, continues and the presents.
#include <gtest/gtest.h>

#include <string>

#include "cafe/BookCafeManager.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "garret/SilverVineManager.h"
#include "harness/GameHarness.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "minigames/FlatBirdManager.h"
#include "minigames/PlayerMove.h"
#include "minigames/submarine_tables.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/kv_store.h"
#include "platform/physics.h"
#include "platform/render/render.h"
#include "platform/sound.h"
#include "shop/CashShopManager.h"
#include "shop/DayCheckManager.h"

namespace game {
namespace {

namespace t = submarine_tables;

// A played game with the garden open and the submarine window open.
struct Sub {
  Sub() : h([] {
    GameHarness::Options o;
    o.start = false;
    return o;
  }()) {
    h.ClearTutorial();
    h.scene->dayCheckManager->toDayCheckBool = true;
    h.scene->silverVineManager->silverVineOpenBool = true;
    h.Boot();
    h.scene->uIManager->NoticeSetUIExit();
    bird().FlatBirdGameUICall();
  }
  FlatBirdManager& bird() { return *h.scene->flatBirdManager; }
  PlayerMove& player() { return *h.scene->playerMove; }
  platform::Rigidbody2D& body() { return *player().submarine.Get<platform::Rigidbody2D>(); }
  // Pays for a run and plays its countdown; the submarine is armed when it returns.
  void StartRun() {
    ASSERT_TRUE(h.Tap("FlatBirdStartBtn"));
    ASSERT_TRUE(h.Tap(bird().miniGameStartBg));
    h.RunFor(4.05);
    ASSERT_TRUE(player().isClickMouseLeft);
  }
  // A rock or a drop of our own right at the submarine, on the run's strip.
  platform::GameObject Place(const std::string& layer, bool trigger) {
    platform::GameObject o = h.engine.objects.Create(layer, bird().patenCreateRectTransForm);
    o.SetLayer(layer);
    if (layer == "Block") o.SetTag("Block");
    o.SetPosition(player().submarine.position());
    o.Add<platform::Collider2D>() = platform::Collider2D::Box({60, 60}, trigger);
    return o;
  }
  GameHarness h;
};

TEST(SubmarineRun, OpeningTheGardenGivesHeartsAndTheWindowTakesEveryTap) {
  Sub s;
  EXPECT_EQ(s.bird().presentGameHeart, 25);
  EXPECT_TRUE(s.bird().flatBirdBack.activeSelf());
  EXPECT_FALSE(s.bird().mainResourceSet.activeSelf());
  // A tap where the cafe's shop button lies reaches the game's window, not the cafe.
  const platform::Vec3 shop = s.h.Find("CashShopBtn").position();
  EXPECT_FALSE(platform::Input::ButtonAt(s.h.engine.objects, {shop.x, shop.y}));
  for (const platform::GameObject& guest : s.h.scene->bookCafeManager->guestCat) {
    if (const platform::Collider2D* collider = guest.Get<platform::Collider2D>()) {
      EXPECT_FALSE(collider->enabled);
    }
  }
  ASSERT_TRUE(s.h.Tap("FlatBirdExitBtn"));
  EXPECT_FALSE(s.bird().flatBirdBack.activeSelf());
  EXPECT_TRUE(s.bird().mainResourceSet.activeSelf());
}

TEST(SubmarineRun, TooFewHeartsOpenTheHeartWindowAndSpendNothing) {
  Sub s;
  s.bird().presentGameHeart = 4;
  ASSERT_TRUE(s.h.Tap("FlatBirdStartBtn"));
  EXPECT_EQ(s.bird().presentGameHeart, 4);
  EXPECT_TRUE(s.bird().heartPlusSet.activeSelf());
  EXPECT_TRUE(s.bird().heartShortTxt.activeSelf()) << "the player sees why";
  EXPECT_FALSE(s.bird().RunInProgress());
}

TEST(SubmarineRun, HoldingLiftsAtThePowerAndARockEndsTheRunOnce) {
  Sub s;
  s.StartRun();
  EXPECT_EQ(s.bird().presentGameHeart, 20);
  // Released, the submarine falls under its gravity.
  s.h.Frames(10);
  EXPECT_LT(s.body().velocity.y, 0);
  // Held (a touch that lasts past the frame it began), it rises at the set speed and tilts up.
  s.h.engine.input.InjectTouch(platform::TouchPhase::Began, {0, 0});
  const float low = s.player().submarine.position().y;
  s.h.Frames(2);
  // Set to the power each frame; the fixed step after it has taken one step of gravity off.
  EXPECT_NEAR(s.body().velocity.y, t::kJumpPower, 9.81f * t::kGravityScale * platform::Physics2D::kFixedStep * 1.01f);
  s.h.Frames(10);
  EXPECT_GT(s.player().submarine.position().y, low);
  EXPECT_GT(s.player().submarine.localEulerAngles().z, 30);
  s.h.engine.input.InjectTouch(platform::TouchPhase::Ended, {0, 0});
  s.h.Frames(1);

  // The close and the start wait for the run.
  EXPECT_FALSE(s.h.Tap("FlatBirdExitBtn") && !s.bird().flatBirdBack.activeSelf());
  s.bird().FlatBirdGameUIExit();
  EXPECT_TRUE(s.bird().flatBirdBack.activeSelf());

  int dead = 0;
  const size_t before = s.h.owned.sound->Log().size();
  s.Place("Block", false);
  s.h.Frames(6);
  for (size_t i = before; i < s.h.owned.sound->Log().size(); ++i) dead += s.h.owned.sound->Log()[i].name == "FlatBirdDead";
  EXPECT_EQ(dead, 1);
  EXPECT_TRUE(s.bird().isGameOver);
  EXPECT_TRUE(s.bird().endPanel.activeSelf());
  EXPECT_FLOAT_EQ(s.player().submarine.localEulerAngles().z, -90);
  EXPECT_EQ(s.bird().continueAdCntTxt.text(), "0 / 2");
}

TEST(SubmarineRun, TheShieldPassesRocksAndKeepsTheWater) {
  Sub s;
  s.StartRun();
  s.Place("Block", false);
  s.h.Frames(3);
  ASSERT_TRUE(s.bird().endPanel.activeSelf());
  s.h.owned.store->SetInt("CashMoney", 2);
  s.bird().EndPanelUIInit();
  ASSERT_TRUE(s.h.Tap(s.bird().continueCashBtn));  // continue for a can
  EXPECT_EQ(s.h.scene->gameManager->CashMoney(), 1);
  s.h.RunFor(4.05);  // the countdown again; about three seconds of shield are left
  ASSERT_TRUE(s.player().shielded);
  ASSERT_FALSE(s.bird().isGameOver);
  s.bird().patenCreateRectTransForm.GetChild(0).SetActive(false);  // the rock that was hit is behind us
  s.Place("Block", false);
  platform::GameObject drop = s.Place("ItemWater8", true);
  s.h.Frames(3);
  EXPECT_FALSE(s.bird().isGameOver) << "the shield passes the rock";
  EXPECT_EQ(s.player().inGameScore, 8);
  EXPECT_FALSE(drop.activeSelf()) << "a drop counts once";
  s.h.RunFor(3.5);
  EXPECT_FALSE(s.player().shielded);
}

TEST(SubmarineRun, ACrashAt58SecondsThenAContinueCompletesWithTheBonus) {
  Sub s;
  s.StartRun();
  s.bird().flatBirdGameTime = 58;
  s.Place("Block", false);
  s.h.Frames(3);
  ASSERT_TRUE(s.bird().endPanel.activeSelf());
  s.h.owned.store->SetInt("CashMoney", 1);
  s.bird().EndPanelUIInit();
  ASSERT_TRUE(s.h.Tap(s.bird().continueCashBtn));
  s.h.RunFor(4.05);
  EXPECT_NEAR(s.bird().flatBirdGameTime, 58, 0.1);
  s.h.engine.input.InjectTouch(platform::TouchPhase::Began, {0, 0});  // hold clear of the sand
  s.h.RunFor(2.2);
  EXPECT_TRUE(s.bird().finishBool);
  EXPECT_TRUE(s.bird().scorePanel.activeSelf());
  EXPECT_EQ(s.bird().scorePanelTitleTxt.text(), "완주성공!");
  s.h.engine.input.InjectTouch(platform::TouchPhase::Ended, {0, 0});
  const int score = s.player().inGameScore;
  ASSERT_TRUE(s.h.Tap("ScoreConfirmBtn"));
  EXPECT_EQ(s.bird().totalScore, score + t::kFinishScorePlusSection[0]);
  EXPECT_FALSE(s.bird().RunInProgress());
  EXPECT_EQ(s.bird().patenCreateRectTransForm.childCount(), 0);
}

TEST(SubmarineRun, APresentIsClaimedOnceAndAnAdvertDoublesIt) {
  Sub s;
  FlatBirdManager& bird = s.bird();
  BagManager& bag = *s.h.scene->bagManager;
  bird.totalScore = t::kPresentScoreSection[14];
  bird.presentGameHeart = 25;
  s.h.Frames(2);
  EXPECT_TRUE(bird.presentExImg.activeSelf());
  bird.PresentListUICall();
  ASSERT_TRUE(s.h.Tap(bird.presentGetBtn[14]));
  EXPECT_EQ(bird.presentGetCntTxt[1].text(), "x 10");
  EXPECT_TRUE(s.h.scene->bagManager->bagPlusExImg.activeSelf());
  bird.PresnetGetSucess("ad");
  EXPECT_EQ(bag.silverVineWaterPlus, 4);
  EXPECT_EQ(bird.presentGameHeart, 45) << "presents may raise the hearts past 25";
  EXPECT_EQ(s.h.scene->gameManager->CashMoney(), 10);
  EXPECT_TRUE(bird.presentGetSuccessDoubleImg.activeSelf());
  bird.PresnetGetSucess("normal");  // a second claim of the same present gives nothing
  EXPECT_EQ(s.h.scene->gameManager->CashMoney(), 10);
  s.h.Frames(2);
  EXPECT_FALSE(bird.presentGetBtn[14].interactable());
  EXPECT_TRUE(bird.presentGetBtn[13].interactable());
}

TEST(SubmarineRun, ARunningGameIsDrawn) {
  Sub s;
  s.StartRun();
  s.h.engine.input.InjectTouch(platform::TouchPhase::Began, {0, 0});
  s.h.RunFor(0.6);
  s.h.engine.input.InjectTouch(platform::TouchPhase::Ended, {0, 0});
  s.h.RunFor(1.0);
  s.h.engine.input.InjectTouch(platform::TouchPhase::Began, {0, 0});
  s.h.RunFor(0.5);
  s.h.engine.input.InjectTouch(platform::TouchPhase::Ended, {0, 0});
  s.bird().patenPreFabClone.SetLocalPosition({-700, 0, 0});  // the first rocks in view
  s.h.Frames(1);
  platform::HeadlessScreen screen(540, 960);
  ASSERT_TRUE(screen.Valid());
  screen.Draw(s.h.engine.objects);
  ASSERT_TRUE(screen.SavePng(::testing::TempDir() + "submarine_run.png"));
}

}  // namespace
}  // namespace game
