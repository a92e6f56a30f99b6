// Whack-a-mouse played: the window from the hub, mice tapped by their holes, the stages, balloons and the
// boss, the end with its best score, hearts and reward boxes; the swipe hold-offs of the arcade windows and
// the prize flights drawn over them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/GameManager.h"
#include "frame/SwipeControlsManager.h"
#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "items/BagManager.h"
#include "minigames/DdongVoidManager.h"
#include "minigames/FishGameManager.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MoleGameManager.h"
#include "minigames/mole_tables.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/render/render.h"
#include "shop/DayCheckManager.h"

namespace game {
namespace {

namespace m = mole_tables;
using platform::GameObject;

// The screenshots of this run, in a folder of their own (other suites run beside this one).
const std::string& ShotDir() {
  static const std::string dir = [] {
    std::string pattern = ::testing::TempDir() + "mole_shots_XXXXXX";
    const char* made = mkdtemp(pattern.data());
    std::fprintf(stderr, "screenshots in %s\n", made ? made : "(none)");
    return made ? std::string(made) + "/" : ::testing::TempDir();
  }();
  return dir;
}

// A player past the tutorial with the three arcade games open, in the launderette.
struct Mole {
  Mole() : h([] {
    GameHarness::Options o;
    o.start = false;
    return o;
  }()) {
    h.ClearTutorial();
    h.scene->dayCheckManager->toDayCheckBool = true;
    h.scene->miniGameManager->miniGameLockOpenBool = {false, true, true, true};
    h.Boot();
    h.scene->uIManager->NoticeSetUIExit();
    h.scene->uIManager->MovePlace("Launderette");
    h.Frames(1);
  }
  MoleGameManager& g() { return *h.scene->moleGameManager; }
  GameObject TopBar() { return h.Find("TopBar"); }
  // Taps every risen mouse that pays, once every few frames, for the given seconds; returns the taps made.
  int TapMiceFor(double seconds, bool balloonsAndBoss = false) {
    int taps = 0;
    const int frames = static_cast<int>(seconds * 60);
    for (int f = 0; f < frames && g().Playing(); ++f) {
      if (f % 6 == 0) {
        for (int i = 0; i < m::kHoles; ++i) {
          const size_t s = static_cast<size_t>(i);
          if (g().moleUpBool[s] && g().mouseKind[s] != m::kMinusKind && h.Tap("MoleHole" + std::to_string(i))) ++taps;
        }
        if (balloonsAndBoss) {
          h.Tap("MoleTimeUpBalloon");
          h.Tap("MolePowerUpBalloon");
          h.Tap("MoleBossMouse");
        }
      } else {
        h.Frames(1);
      }
    }
    return taps;
  }
  void Shot(const std::string& name) {
    platform::HeadlessScreen screen(540, 960);
    ASSERT_TRUE(screen.Valid());
    screen.Draw(h.engine.objects);
    ASSERT_TRUE(screen.SavePng(ShotDir() + name));
  }
  GameHarness h;
};

TEST(MoleGame, AGameClearsItsFirstStageByTapsAndPaysItsBoxes) {
  Mole f;
  MoleGameManager& g = f.g();
  GameManager& gm = *f.h.scene->gameManager;
  ASSERT_TRUE(f.h.Tap("MiniGameOpenBtn1"));
  ASSERT_TRUE(g.moleGameBool);
  EXPECT_TRUE(g.moleGameBack.activeSelf());
  EXPECT_EQ(g.heartTxt[0].text(), "2 / 2");
  EXPECT_EQ(g.bestScoreTxt.text(), "최고점수 : 0");
  f.Shot("mole_start.png");

  ASSERT_TRUE(f.h.Tap("MoleGameStartBtn"));
  EXPECT_EQ(g.moleGameHeart, 1);
  EXPECT_TRUE(g.moleHoleSet.activeInHierarchy());
  EXPECT_FALSE(f.TopBar().activeSelf());  // the game's own bar in its place
  EXPECT_TRUE(g.inGameResourceSet.activeSelf());
  f.h.Frames(1);
  EXPECT_EQ(g.moleTimeTxt.text(), "59초");

  // Tapping the mice that pay reaches 50 point by point: the first stage, rises every second from then.
  EXPECT_GT(f.TapMiceFor(12), 0);
  ASSERT_TRUE(g.Playing());
  EXPECT_GE(g.score, 50);
  EXPECT_TRUE(g.levelBool[0]);
  EXPECT_LE(g.risePeriod, 1.0f);
  EXPECT_EQ(g.scoreTxt.text(), "점수 : " + std::to_string(g.score));
  f.Shot("mole_play.png");

  // The rest of the game with balloons and the boss tapped as well, to its end.
  f.TapMiceFor(120, true);
  ASSERT_FALSE(g.Playing());
  const int score = g.score;
  EXPECT_EQ(g.bestScore, score);
  EXPECT_EQ(g.bestScoreTxt.text(), "최고점수 : " + std::to_string(score));
  EXPECT_TRUE(g.gameRoundSet[1].activeInHierarchy());
  EXPECT_FALSE(g.gameRoundSet[0].activeSelf());
  EXPECT_FALSE(g.moleHoleSet.activeSelf());
  EXPECT_TRUE(f.TopBar().activeSelf());
  EXPECT_EQ(g.rewardTier, arcade_tables::TierOf(arcade_tables::Game::Mole, score));
  EXPECT_NEAR(g.moleHeartPlusTime, 3600, 1);  // the refill clock started at the end
  EXPECT_TRUE(g.HeartClockRunning());

  // Two boxes opened, then collected: each grant lands once.
  g.rewardKind = {0, 1, 2};
  g.rewardCnt = {7000, 2, 1};
  gm.SetMoney(1000);
  gm.SetCashMoney(3);
  const int catNip = f.h.scene->bagManager->catNip;
  ASSERT_TRUE(f.h.Tap("MoleRewardBox0"));
  f.h.RunFor(3.2);
  ASSERT_TRUE(f.h.Tap("MoleOnePlusSelectBtn"));
  ASSERT_TRUE(f.h.Tap("MoleRewardBox1"));
  f.h.RunFor(3.2);
  EXPECT_FALSE(g.onePlusSelectBtn.GetButton()->interactable);  // two are open: no third
  EXPECT_FALSE(f.h.Tap("MoleRewardBox2"));
  f.Shot("mole_result.png");
  ASSERT_TRUE(f.h.Tap("MoleRewardGetBtn"));
  f.h.RunFor(0.5);
  // In flight, the prizes are drawn over the window's own counters.
  EXPECT_EQ(g.rewardImg[0].parent(), g.prizeFlights);
  EXPECT_TRUE(g.rewardImg[0].activeInHierarchy());
  f.Shot("mole_flight.png");
  f.h.RunFor(1);
  EXPECT_EQ(gm.Money(), 8000);
  EXPECT_EQ(gm.CashMoney(), 5);
  EXPECT_EQ(g.moneyCounterTxt.text(), "8,000");  // the counter shows the landing at once
  EXPECT_EQ(g.cashCounterTxt.text(), "5");
  EXPECT_EQ(f.h.scene->bagManager->catNip, catNip);
  EXPECT_EQ(g.rewardImg[0].parent(), g.rewardBox[0]);  // back in its box
  // The board reset after the flights: the start screen again, a fresh score.
  EXPECT_TRUE(g.gameRoundSet[0].activeSelf());
  EXPECT_FALSE(g.gameRoundSet[1].activeSelf());
  EXPECT_EQ(g.score, 0);
  EXPECT_EQ(g.hammerPower, 0);

  // A second game that scores less keeps the best; then no heart is left and the start says why.
  ASSERT_TRUE(f.h.Tap("MoleGameStartBtn"));
  EXPECT_EQ(g.moleGameHeart, 0);
  f.h.RunFor(62);
  ASSERT_FALSE(g.Playing());
  EXPECT_EQ(g.bestScore, score);
  EXPECT_EQ(g.score, 0);
  ASSERT_TRUE(f.h.Tap("MoleRewardBox2"));
  f.h.RunFor(3.2);
  ASSERT_TRUE(f.h.Tap("MoleRewardGetBtn"));
  f.h.RunFor(1.5);
  EXPECT_FALSE(f.h.Tap("MoleGameStartBtn"));
  EXPECT_TRUE(g.reasonTxt.activeSelf());
  EXPECT_EQ(g.reasonTxt.text(), arcade_tables::Word(m::kNoHearts, "Korean"));
  EXPECT_EQ(g.moleGameHeart, 0);
  ASSERT_TRUE(f.h.Tap("MoleHeartPlusBtn"));
  ASSERT_TRUE(f.h.Tap("MoleHeartPlusOkBtn"));
  EXPECT_EQ(g.moleGameHeart, 2);
  EXPECT_FALSE(g.heartTimeCheckTxt.activeSelf());
  ASSERT_TRUE(f.h.Tap("MoleGameExitBtn"));
  EXPECT_FALSE(g.moleGameBool);
  EXPECT_FALSE(g.moleGameBack.activeSelf());
  EXPECT_TRUE(f.TopBar().activeSelf());
}

// A game under way, with the rises and the clock left to the test.
struct Playing : Mole {
  Playing() {
    g().ModeGameUICall();
    g().ModeGameStart();
    g().CancelInvoke("MoleRandomUp");
  }
  void Up(int hole, int kind) {
    g().moleUpBool[static_cast<size_t>(hole)] = true;
    g().mouseKind[static_cast<size_t>(hole)] = kind;
  }
};

TEST(MoleRules, APaidMouseScoresTheHammerAndTheDarkOneCostsAPoint) {
  struct Case {
    int kind, power, taps, score;
  };
  for (const Case& c : {Case{0, 0, 1, 1}, Case{2, 0, 3, 3}, Case{0, 2, 2, 6}, Case{1, 0, 1, -1}, Case{1, 3, 2, -2}}) {
    Playing f;
    f.Up(4, c.kind);
    f.g().hammerPower = c.power;
    for (int i = 0; i < c.taps; ++i) ASSERT_TRUE(f.h.Tap("MoleHole4"));
    EXPECT_EQ(f.g().score, c.score) << c.kind << " " << c.power;
    EXPECT_TRUE(f.g().moleUpBool[4]);  // a tap does not end the visit
  }
  Playing f;
  ASSERT_TRUE(f.h.Tap("MoleHole5"));  // nobody up: nothing
  EXPECT_EQ(f.g().score, 0);
}

TEST(MoleRules, TheRisesSpeedUpOnlyAtTheExactStageScore) {
  struct Case {
    int before, after;
    float period;
    bool stage;
  };
  // 49 -> 50 switches; 49 -> 51 jumps over it; 51 -> 50 by a dark mouse after the jump switches then.
  for (const Case& c : {Case{49, 50, 1.0f, true}, Case{49, 51, 1.5f, false}, Case{51, 50, 1.0f, true},
                        Case{199, 200, 0.8f, true}, Case{150, 350, 1.5f, false}}) {
    Playing f;
    f.g().score = c.before;
    f.h.Frames(1);
    f.g().score = c.after;
    f.h.Frames(1);
    EXPECT_FLOAT_EQ(f.g().risePeriod, c.period) << c.before << " -> " << c.after;
    EXPECT_EQ(f.g().IsInvoking("MoleRandomUp"), c.stage) << c.before << " -> " << c.after;
  }
}

TEST(MoleRules, TheLastHoleNeverRisesAndABusyHoleSkipsTheCall) {
  Playing f;
  MoleGameManager& g = f.g();
  g.InvokeRepeating("MoleRandomUp", 0, 0.1f);
  bool lastRose = false;
  int risen = 0;
  for (int i = 0; i < 60 * 20; ++i) {
    f.h.Frames(1);
    lastRose = lastRose || g.moleUpBool[8];
    for (int k = 0; k < 8; ++k) risen += g.moleUpBool[static_cast<size_t>(k)] ? 1 : 0;
  }
  EXPECT_FALSE(lastRose);
  EXPECT_GT(risen, 0);
  g.CancelInvoke("MoleRandomUp");
  f.h.RunFor(3);
  for (int k = 0; k < 8; ++k) f.Up(k, 0);
  const auto kinds = g.mouseKind;
  for (int i = 0; i < 20; ++i) g.MoleRandomUp();
  EXPECT_EQ(g.mouseKind, kinds);  // every drawn hole was busy: no mouse changed
}

TEST(MoleRules, AMouseIsUpForTwoSecondsAndTheGameEndsWithItsClock) {
  Playing f;
  MoleGameManager& g = f.g();
  g.MoleRandomUp();
  int hole = -1;
  for (int k = 0; k < 8; ++k) hole = g.moleUpBool[static_cast<size_t>(k)] ? k : hole;
  ASSERT_GE(hole, 0);
  f.h.RunFor(1.9);
  EXPECT_TRUE(g.moleUpBool[static_cast<size_t>(hole)]);
  f.h.RunFor(0.2);
  EXPECT_FALSE(g.moleUpBool[static_cast<size_t>(hole)]);
  // 60 s from the start; the label keeps whole seconds cut.
  f.h.RunFor(56.5);
  EXPECT_TRUE(g.Playing());
  EXPECT_EQ(g.moleTimeTxt.text(), "1초");
  f.h.RunFor(1);
  EXPECT_FALSE(g.Playing());
  EXPECT_TRUE(g.moleScoreBack.activeSelf());
}

TEST(MoleRules, AGameOverLeavesRisenMiceUpUntilTheBoardReset) {
  Playing f;
  MoleGameManager& g = f.g();
  g.MoleRandomUp();
  f.h.RunFor(0.6);
  g.moleGameTime = 0.5f;
  f.h.Frames(2);
  ASSERT_FALSE(g.Playing());
  int up = 0;
  for (bool b : g.moleUpBool) up += b ? 1 : 0;
  EXPECT_EQ(up, 1);
  f.h.RunFor(3);
  up = 0;
  for (bool b : g.moleUpBool) up += b ? 1 : 0;
  EXPECT_EQ(up, 1);  // its sink was stopped
  g.GameUiInIt();
  for (bool b : g.moleUpBool) EXPECT_FALSE(b);
}

TEST(MoleRules, TheBossComesEveryFifteenSecondsAndPaysWhenItsGaugeIsBeaten) {
  Playing f;
  MoleGameManager& g = f.g();
  g.moleGameTime = 1000;  // a long game for the test
  f.h.RunFor(14.9);
  EXPECT_FALSE(g.bossMouseBool);
  f.h.RunFor(0.2);
  ASSERT_TRUE(g.bossMouseBool);
  ASSERT_TRUE(g.bossMouse.activeInHierarchy());
  // Hammer power 2: 24 hits empty the gauge, the 25th tap beats it.
  g.hammerPower = 2;
  const int score = g.score;
  for (int i = 0; i < 24; ++i) ASSERT_TRUE(f.h.Tap("MoleBossMouse"));
  EXPECT_FLOAT_EQ(g.bossSlider.GetSlider()->value(), 0);
  EXPECT_TRUE(g.bossMouseBool);
  f.h.RunFor(8);  // well inside the screen by now
  f.Shot("mole_boss.png");
  ASSERT_TRUE(f.h.Tap("MoleBossMouse"));
  EXPECT_EQ(g.score, score + 200);
  EXPECT_FALSE(g.bossMouseBool);
  EXPECT_FALSE(g.bossMouse.activeSelf());
  EXPECT_TRUE(g.bossScoreTxt.activeSelf());
  EXPECT_EQ(g.bossScoreTxt.text(), "+200");
  EXPECT_FLOAT_EQ(g.bossSlider.GetSlider()->value(), 70);
  // The next one walks 15 s later, and leaves unbeaten after 29 s; then again 15 s on.
  f.h.RunFor(15.1);
  ASSERT_TRUE(g.bossMouseBool);
  f.h.RunFor(28.8);
  EXPECT_TRUE(g.bossMouseBool);
  f.h.RunFor(0.3);
  EXPECT_FALSE(g.bossMouseBool);
  EXPECT_FALSE(g.bossMouse.activeSelf());
  f.h.RunFor(14.6);
  EXPECT_FALSE(g.bossMouseBool);
  f.h.RunFor(0.6);
  EXPECT_TRUE(g.bossMouseBool);
}

TEST(MoleRules, BalloonsComeByTheirClocksAndPayTimeOrPower) {
  Playing f;
  MoleGameManager& g = f.g();
  g.moleGameTime = 1000;
  f.h.RunFor(7.9);
  EXPECT_FALSE(g.timeUpBalloonBool);
  f.h.RunFor(0.2);
  ASSERT_TRUE(g.timeUpBalloonBool);
  EXPECT_TRUE(g.timeUpBalloon.activeSelf());
  // Untapped, it stays about 3.5 s; the next one comes 8 s after the last pending check.
  f.h.RunFor(3.5);
  EXPECT_FALSE(g.timeUpBalloon.activeSelf());
  f.h.RunFor(10.6);
  EXPECT_FALSE(g.timeUpBalloonBool);
  f.h.RunFor(0.5);
  ASSERT_TRUE(g.timeUpBalloonBool);  // about 14.5 s after the first
  // A tap gives five seconds or one more hammer power, and the word of the prize shows.
  const float left = g.moleGameTime;
  const int power = g.hammerPower;
  ASSERT_TRUE(f.h.Tap("MoleTimeUpBalloon"));
  EXPECT_FALSE(g.timeUpBalloon.activeSelf());
  const bool time = g.moleGameTime > left + 4;
  EXPECT_NE(time, g.hammerPower == power + 1);
  EXPECT_TRUE((time ? g.timeUpBalloonTxt : g.powerUpBalloonTxt).activeSelf());
  f.h.RunFor(0.6);
  EXPECT_FALSE(g.timeUpBalloonTxt.activeSelf());
  EXPECT_FALSE(g.powerUpBalloonTxt.activeSelf());

  // The power-up balloon follows its own clock: 20 s after the start of the game.
  Playing p;
  p.g().moleGameTime = 1000;
  p.h.RunFor(19.9);
  EXPECT_FALSE(p.g().powerUpBalloonBool);
  p.h.RunFor(0.2);
  ASSERT_TRUE(p.g().powerUpBalloonBool);
  ASSERT_TRUE(p.h.Tap("MolePowerUpBalloon"));
  EXPECT_EQ(p.g().hammerPower, 1);
  EXPECT_TRUE(p.g().powerUpBalloonTxt.activeSelf());
  EXPECT_FALSE(p.g().powerUpBalloon.activeSelf());
}

// A swipe over an open arcade window leaves the place behind it; with the window closed it moves again.
TEST(ArcadeWindows, ASwipeOverTheWindowLeavesThePlaceBehind) {
  struct Case {
    const char* name;
    void (*open)(SceneContext&);
    void (*close)(SceneContext&);
  };
  const Case cases[] = {
      {"mole", [](SceneContext& s) { s.moleGameManager->ModeGameUICall(); },
       [](SceneContext& s) { s.moleGameManager->ModeGameUIExit(); }},
      {"fishing", [](SceneContext& s) { s.fishGameManager->FishGameUICall(); },
       [](SceneContext& s) { s.fishGameManager->FishGameUIExit(); }},
  };
  for (const Case& c : cases) {
    Mole f;
    SceneContext& s = *f.h.scene;
    c.open(s);
    f.h.Frames(1);
    f.h.Swipe({200, 0}, {-500, 0});
    EXPECT_EQ(s.uIManager->nowPlace, "Launderette") << c.name;
    // The back key closes the window as its X does, and keeps the place.
    f.h.engine.input.InjectKey(platform::Key::Escape, true);
    f.h.Frames(1);
    f.h.engine.input.InjectKey(platform::Key::Escape, false);
    f.h.Frames(1);
    EXPECT_EQ(s.uIManager->nowPlace, "Launderette") << c.name;
    EXPECT_FALSE(s.uIManager->saveExitFadeBlack.activeSelf()) << c.name;
    f.h.RunFor(0.6);
    f.h.Frames(1);
    f.h.Swipe({200, 0}, {-500, 0});
    EXPECT_EQ(s.uIManager->nowPlace, "Kitchen") << c.name;
  }
}

// Each full-canvas game window carries its own counters, drawn over the rest of it and following the purse;
// every prize flies to one of them.
TEST(ArcadeWindows, EachGameWindowShowsThePurseWhereItsPrizesLand) {
  struct Case {
    const char* name;
    void (*open)(SceneContext&);
    ArcadeGameManager& (*game)(SceneContext&);
    GameObject (*window)(SceneContext&);
  };
  const Case cases[] = {
      {"mole", [](SceneContext& s) { s.moleGameManager->ModeGameUICall(); },
       [](SceneContext& s) -> ArcadeGameManager& { return *s.moleGameManager; },
       [](SceneContext& s) { return s.moleGameManager->moleGameBack; }},
      {"fishing", [](SceneContext& s) { s.fishGameManager->FishGameUICall(); },
       [](SceneContext& s) -> ArcadeGameManager& { return *s.fishGameManager; },
       [](SceneContext& s) { return s.fishGameManager->fishGameBackGround; }},
      {"poop-dodge", [](SceneContext& s) { s.miniGameManager->DdongGameUiCall(); },
       [](SceneContext& s) -> ArcadeGameManager& { return *s.ddongVoidManager; },
       [](SceneContext& s) { return s.miniGameManager->ddongGameSet; }},
  };
  for (const Case& c : cases) {
    Mole f;
    SceneContext& s = *f.h.scene;
    s.gameManager->SetMoney(12'345);
    s.gameManager->SetCashMoney(7);
    c.open(s);
    f.h.RunFor(0.3);
    ArcadeGameManager& game = c.game(s);
    GameObject window = c.window(s);
    GameObject bar = game.moneyCounterTxt.parent().parent();
    EXPECT_TRUE(bar.activeInHierarchy()) << c.name;
    EXPECT_EQ(bar.parent(), window) << c.name;
    EXPECT_EQ(bar.GetSiblingIndex(), window.childCount() - 1) << c.name;  // drawn last in the window
    EXPECT_EQ(game.moneyCounterTxt.text(), "12,345") << c.name;
    EXPECT_EQ(game.cashCounterTxt.text(), "7") << c.name;
    s.gameManager->SetMoney(20'000);  // a worker collecting meanwhile
    f.h.RunFor(0.3);
    EXPECT_EQ(game.moneyCounterTxt.text(), "20,000") << c.name;
    for (const GameObject& target : game.resourcePosition) EXPECT_EQ(target.parent(), bar) << c.name;
    EXPECT_EQ(game.prizeFlights.parent(), bar) << c.name;
  }
}

// The poop-dodge prize flies over its window into the top bar, and is seen there.
TEST(ArcadeWindows, APoopDodgePrizeIsSeenLandingOnItsCounter) {
  Mole f;
  DdongVoidManager& d = *f.h.scene->ddongVoidManager;
  f.h.scene->miniGameManager->DdongGameUiCall();
  d.RandomRewardMake(10);
  d.GameOver();
  d.rewardKind[0] = 0;
  d.rewardCnt[0] = 3000;
  const int64_t money = f.h.scene->gameManager->Money();
  ASSERT_TRUE(f.h.Tap("DdongRewardBox0"));
  f.h.RunFor(3.2);
  ASSERT_TRUE(f.h.Tap("DdongRewardGetBtn"));
  f.h.RunFor(0.8);
  EXPECT_EQ(d.rewardImg[0].parent(), d.prizeFlights);
  EXPECT_TRUE(d.rewardImg[0].activeInHierarchy());
  f.Shot("ddong_flight.png");
  f.h.RunFor(0.5);
  EXPECT_EQ(f.h.scene->gameManager->Money(), money + 3000);
}

}  // namespace
}  // namespace game
