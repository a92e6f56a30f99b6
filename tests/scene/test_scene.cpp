// The whole game scene through the harness: lifecycle order, a long run, and the relaunch after a long absence.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>

#include "cafe/BookCafeManager.h"
#include "frame/GameManager.h"
#include "items/ItemManager.h"
#include "harness/GameHarness.h"
#include "platform/kv_store.h"
#include "platform/phone.h"
#include "platform/sound.h"

namespace game {
namespace {

// Index of the first log line that starts with `prefix`, or the log's size.
size_t FirstWith(const std::vector<std::string>& log, const std::string& prefix) {
  // Searching backwards from position 0 leaves a single place to match, so this is a starts-with
  // test and a prefix found later in a line does not count.
  auto it = std::find_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  return static_cast<size_t>(it - log.begin());
}

// Returns the log's size when nothing matches, as FirstWith does. In the check that the last
// "Awake " comes before the first "Start ", a log without "Awake " lines therefore fails, because
// the size is never less than an index FirstWith can return.
size_t LastWith(const std::vector<std::string>& log, const std::string& prefix) {
  size_t last = log.size();
  for (size_t i = 0; i < log.size(); ++i)
    if (log[i].rfind(prefix, 0) == 0) last = i;
  return last;
}

TEST(GameSceneLifecycle, TenMinutesThenQuitWithEveryCreationStepFirst) {
  GameHarness h;
  h.RunFor(600);
  h.Quit();
  const auto& log = h.scene->LifecycleLog();
  size_t managers = h.scene->Managers().size();
  // One line per manager is required for each step. The order check further down would still pass
  // with no "Start " line at all, so these counts are what catch a skipped manager.
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l.rfind("Awake ", 0) == 0; }),
            static_cast<long>(managers));
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l.rfind("Start ", 0) == 0; }),
            static_cast<long>(managers));
  EXPECT_LT(LastWith(log, "Awake "), FirstWith(log, "Start "));
  EXPECT_EQ(log.back(), "Quit");
  EXPECT_NEAR(h.engine.scheduler.Time(), 600, 0.05);
  // The label routine has run: the top bar shows the money.
  EXPECT_EQ(h.Find("MoneyTxt").text(), "0");
  // The quit handler stamped the last-play time.
  EXPECT_TRUE(h.owned.store->HasKey("Time"));
}

// Creation order must not matter to the managers, so they are woken in a shuffled order. The fixed
// seed keeps that order the same from run to run with a given standard library.
TEST(GameSceneLifecycle, ShuffledCreationOrderStillStartsAfterEveryCreationStep) {
  GameHarness::Options options;
  options.start = false;
  GameHarness h(options);
  std::vector<size_t> order(h.scene->Managers().size());
  std::iota(order.begin(), order.end(), 0);
  std::mt19937 shuffle(42);
  std::shuffle(order.begin(), order.end(), shuffle);
  h.scene->Awake(order);
  // An assertion that ends the test, since the checks and the run below mean nothing for a scene
  // that did not start.
  ASSERT_TRUE(h.scene->StartWhenReady());
  const auto& log = h.scene->LifecycleLog();
  auto managers = h.scene->Managers();
  // The log has to open with the "Awake " lines in the requested order: if order[0] were 5, log[0]
  // would name managers[5].
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(log[i], std::string("Awake ") + managers[order[i]].name);
  EXPECT_LT(LastWith(log, "Awake "), FirstWith(log, "Start "));
  // Nothing is checked after this run; it only has to get through 30 seconds without crashing or
  // throwing.
  h.RunFor(30);
}

TEST(GameSceneLifecycle, StartWaitsForTheNetworkTime) {
  GameHarness::Options options;
  options.start = false;
  GameHarness h(options);
  h.timeServer->StoreServerTime(platform::DateTime::MinValue());  // no answer yet
  h.scene->Awake();
  // A refused start must leave the scene able to try again: the second call below succeeds without
  // another Awake.
  EXPECT_FALSE(h.scene->StartWhenReady());
  EXPECT_FALSE(h.owned.store->HasKey("Time"));  // nothing stamped "0"
  h.timeServer->StoreServerTime(*platform::DateTime::FromCivil(2026, 3, 2, 10, 0, 0, platform::DateTimeKind::Local));
  EXPECT_TRUE(h.scene->StartWhenReady());
  EXPECT_NE(h.owned.store->GetString("Time"), "0");
}

// The cases sit on both sides of the limit: 2699 seconds gives no relaunch and 2700 gives one. The
// third shows that 2700 seconds without a pause before it gives none.
TEST(GameSceneLifecycle, RelaunchOnlyAfterAPauseAndAtLeast2700SecondsAway) {
  struct Case {
    double away;
    bool pauseFirst;
    int relaunches;
  };
  for (const Case& c : {Case{2699, true, 0}, Case{2700, true, 1}, Case{2700, false, 0}}) {
    // A new harness for each case keeps the relaunch count from carrying over.
    GameHarness h;
    h.RunFor(10);
    if (c.pauseFirst) {
      h.Pause();
      h.Resume(c.away);
    } else {
      // The app reports a return without having gone away first.
      h.AdvanceNetworkTime(c.away);
      h.scene->gameManager->OnApplicationPause(false);
    }
    EXPECT_EQ(h.phone().relaunches, c.relaunches) << "away " << c.away << " pause first " << c.pauseFirst;
    // The pause flag must be down after every return, whether or not it led to a relaunch.
    EXPECT_FALSE(h.scene->gameManager->pauseBool);
  }
}

TEST(GameSceneLifecycle, PauseFreezesTheGameAndResumeFillsTheTipJar) {
  GameHarness h;
  h.scene->gameManager->SetMoneyPerSec(24);
  h.scene->gameManager->SetMoneyPerSecMax(10000);
  h.RunFor(5);
  h.Pause();
  double frozen = h.engine.scheduler.Time();
  h.Frames(120);
  // Exact equality is intended: 120 frames are stepped while paused, and the clock may not move at
  // all.
  EXPECT_EQ(h.engine.scheduler.Time(), frozen);
  EXPECT_TRUE(h.owned.sound->Paused()) << "the music holds while the game is away";
  h.Resume(600);
  EXPECT_FALSE(h.owned.sound->Paused());
  // The expected 240 works out as 24 × 600 / 60, which is 24 for each minute away and not for each
  // second. It also stays below the maximum of 10000 set above.
  EXPECT_EQ(h.scene->gameManager->autoMoney(), 240);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(GameSceneLifecycle, CreationBuildsTheItemCatalogue) {
  GameHarness h;
  // These two sizes match the kitchen and comic room purchase lists checked in
  // test_scene_managers.cpp, 60 and 48, so a change to the catalogue has to keep both tests in
  // step.
  EXPECT_EQ(h.scene->itemManager->kitchenItemList.size(), 60u);
  EXPECT_EQ(h.scene->itemManager->comicBookRoomItemList.size(), 48u);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A reference left unset fails the build step by name instead of skipping a rule later.
TEST(GameSceneBuild, AnUnsetReferenceStopsTheBuildWithItsName) {
  GameHarness::Options options;
  // The build is held back so that the references can be cleared before Build checks them.
  options.build = false;
  GameHarness h(options);
  // Two references are cleared at once because the message must name both, which a build that gave
  // up at the first unset one could not do.
  h.scene->questManager = nullptr;
  h.scene->timeServer = nullptr;
  try {
    h.scene->Build();
    FAIL() << "the build went on with unset references";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("questManager"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("timeServer"), std::string::npos) << e.what();
    // A reference that is set must stay out of the message. The search is case-sensitive, so a
    // name such as miniGameManager would not match here.
    EXPECT_EQ(std::string(e.what()).find("gameManager"), std::string::npos) << e.what();
  }
  // The failure has to come before the canvas is made, so a refused build leaves none behind.
  EXPECT_FALSE(h.scene->canvas);
}

}  // namespace
}  // namespace game
