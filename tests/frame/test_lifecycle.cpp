// Pause, resume and quit of the game manager with a network clock set by the test and a recording
// phone standing in for the relaunch.
#include <memory>

#include <gtest/gtest.h>

#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "frame/TimeServer.h"
#include "harness/GameHarness.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/phone.h"

namespace game {
namespace {

using platform::DateTime;
using platform::DateTimeKind;

class LifecycleTest : public ::testing::Test {
 protected:
  static TestSessionOptions Options() {
    TestSessionOptions o;
    o.startTime = LocalDate(2021, 3, 1, 9);
    return o;
  }
  void Away(double seconds) { rig.Away(seconds); }

  SceneRig rig{Options()};
  platform::Engine& engine = rig.engine;
  platform::RecordingPhone& phone = rig.phone();
  GameManager& gm = *rig.scene->gameManager;
};

TEST_F(LifecycleTest, PauseStampsAndResumeFillsTheJarForTheTimeAway) {
  gm.SetMoneyPerSec(24);
  gm.SetMoneyPerSecMax(10'000);
  gm.SetAutoMoney(500);
  gm.Start();
  Away(3);
  gm.OnApplicationPause(true);
  EXPECT_TRUE(gm.pauseBool);
  EXPECT_EQ(gm.GetLastPlayDate(), LocalDate(2021, 3, 1, 9, 0, 3));

  Away(600);
  gm.OnApplicationPause(false);
  EXPECT_EQ(gm.autoMoney(), 740);
  EXPECT_FALSE(gm.pauseBool);
  EXPECT_EQ(phone.relaunches, 0);
  // The resume does not stamp; the 5-s stamp does once the scene runs again.
  EXPECT_EQ(gm.GetLastPlayDate(), LocalDate(2021, 3, 1, 9, 0, 3));
  engine.RunFor(5.5);
  // The network clock ticks on while the scene runs: four ticks have passed by the 5-s stamp.
  EXPECT_EQ(gm.GetLastPlayDate(), LocalDate(2021, 3, 1, 9, 10, 7));
}

TEST_F(LifecycleTest, LongAbsenceAfterAPauseRelaunches) {
  struct Case {
    const char* what;
    bool paused;
    double away;
    int relaunches;
  };
  const Case cases[] = {
      {"2,699 s", true, 2'699, 0},
      {"2,699.9 s is still 2,699 whole seconds", true, 2'699.9, 0},
      {"2,700 s", true, 2'700, 1},
      {"a day", true, 86'400, 1},
      {"2,700 s but no pause came first", false, 2'700, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    phone.relaunches = 0;
    if (c.paused) {
      gm.OnApplicationPause(true);
    } else {
      gm.UpdateLastPlayDate();
    }
    Away(c.away);
    gm.OnApplicationPause(false);
    EXPECT_EQ(phone.relaunches, c.relaunches);
    EXPECT_FALSE(gm.pauseBool);
  }
}

TEST_F(LifecycleTest, SecondResumeWithoutAPauseDoesNotRelaunch) {
  gm.OnApplicationPause(true);
  Away(3'000);
  gm.OnApplicationPause(false);
  EXPECT_EQ(phone.relaunches, 1);
  gm.OnApplicationPause(false);
  EXPECT_EQ(phone.relaunches, 1);
}

TEST_F(LifecycleTest, QuitStamps) {
  gm.UpdateLastPlayDate();
  Away(42);
  gm.OnApplicationQuit();
  EXPECT_EQ(gm.GetLastPlayDate(), LocalDate(2021, 3, 1, 9, 0, 42));
  EXPECT_EQ(gm.timeAfterLastPlay(), 0);
}

TEST_F(LifecycleTest, ResumeRunsTheComicRoomsTipCatchUpWithTheSameTimeAway) {
  ComicBookManager& comic = *rig.scene->comicBookManager;
  comic.comicBookMoneyPerSec = 60;
  comic.comicBookMoneyPerSecMax = 1'000'000;
  comic.comicBookAutoMoney = 0;
  gm.OnApplicationPause(true);
  Away(600);
  gm.OnApplicationPause(false);
  EXPECT_EQ(comic.comicBookAutoMoney, 600);
}

// The stamp ends ahead of the clock after a clock is set back, a false answer, or a headless run
// (whose clock runs at game speed). No catch-up may then run backwards.
TEST_F(LifecycleTest, StampAheadOfTheClockLeavesTheJarAndTheCatchUpsAsTheyWere) {
  ComicBookManager& comic = *rig.scene->comicBookManager;
  const DateTime now = LocalDate(2021, 3, 1, 9);
  for (const double ahead : {3'600.0, 86'400.0}) {
    SCOPED_TRACE(ahead);
    gm.SetMoneyPerSec(24);
    gm.SetMoneyPerSecMax(10'000);
    gm.SetAutoMoney(5'000);
    comic.comicBookMoneyPerSec = 60;
    comic.comicBookMoneyPerSecMax = 1'000'000;
    comic.comicBookAutoMoney = 700;
    rig.timeServer->StoreServerTime(now.AddSeconds(ahead));
    gm.UpdateLastPlayDate();
    rig.timeServer->StoreServerTime(now);
    EXPECT_EQ(gm.timeAfterLastPlay(), 0);

    // On start...
    gm.AutoMoneyCheck();
    EXPECT_EQ(gm.autoMoney(), 5'000);

    // ...and on resume, with the stamp still ahead.
    gm.OnApplicationPause(true);
    rig.timeServer->StoreServerTime(now.AddSeconds(ahead));
    gm.UpdateLastPlayDate();
    rig.timeServer->StoreServerTime(now);
    gm.OnApplicationPause(false);
    EXPECT_EQ(gm.autoMoney(), 5'000);
    EXPECT_EQ(comic.comicBookAutoMoney, 700);
    EXPECT_EQ(phone.relaunches, 0);
  }
}

}  // namespace
}  // namespace game
