// The loading scene against a version server on loopback: the version check, the retry notice and the
// progress bar in front of the game scene.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "frame/LoadingManager.h"
#include "frame/SceneMoveManager.h"
#include "harness/GameHarness.h"
#include "harness/LoopbackHttpServer.h"
#include "harness/TestSession.h"
#include "platform/phone.h"
#include "platform/reachability.h"
#include "root/Session.h"

namespace game {
namespace {

// Drives the loading scene from the version request to the started game scene, with real HTTP
// against a loopback server. Boot builds a session and starts its loading; after that nothing
// moves unless the test runs frames. RunUntil waits for an outcome and is bounded by the wall
// clock, while RunFor counts game time. The server's answer has to be set before Boot. The tests
// after the fixture check the bar's arithmetic and the second loader, which ends in a relaunch.
class LoadingTest : public ::testing::Test {
 protected:
  void Boot(const std::string& versionUrl, const std::string& language = "Korean") {
    TestSessionOptions o;
    o.realHttp = true;
    o.versionUrl = versionUrl;
    o.language = language;
    // The new session is built before the old one is destroyed by the assignment. The loader
    // pointer has to be read again afterwards, as it would still point into the old session's
    // scene.
    test = std::make_unique<TestSession>(o);
    loader = test->scene->loadingManager;
    test->session->BootLoading();
  }
  platform::FixedReachability& Reachability() {
    // The cast is unchecked, so it relies on the session having been built with a
    // FixedReachability.
    return static_cast<platform::FixedReachability&>(*test->owned.reachability);
  }
  void Frame() {
    test->engine.Step(test->engine.FrameInterval());
    // The version answer comes in real time; leave it a moment to arrive.
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  // Runs frames until the condition holds; true when it held. The bound is wall-clock time, since the
  // version answer arrives in real time however fast the frames run.
  bool RunUntil(const std::function<bool()>& done, double realSeconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done() && std::chrono::steady_clock::now() < deadline) Frame();
    // The loop ends on success as well as on the deadline, so the condition is asked again to tell
    // the two apart.
    return done();
  }
  void RunFor(double seconds) {
    // Half a frame of slack keeps rounding in the sum from adding a frame. With an interval of
    // 1/60 s, 0.9 s gives 54 frames.
    for (double t = 0; t + test->engine.FrameInterval() / 2 < seconds; t += test->engine.FrameInterval()) Frame();
  }
  bool Loaded() const { return test->session->GameSceneLoaded(); }
  bool Tap(platform::GameObject button) { return platform::Input::Tap(button); }
  platform::GameObject Find(const char* name) const { return test->engine.objects.FindByName(name); }

  LoopbackHttpServer server;
  std::unique_ptr<TestSession> test;
  LoadingManager* loader = nullptr;
};

TEST_F(LoadingTest, TheLatestVersionDecidesBetweenTheGameAndTheStorePopUp) {
  struct Case {
    int status;
    std::string body;
    enum { Game, NewVersion, Retry } outcome;
  };
  // White space around the text is ignored and the rest must equal "1.0.0" exactly. The shorter
  // "1.0" and an empty body therefore both lead to the store pop-up, as long as the status is 200.
  const Case cases[] = {
      {200, "1.0.0", Case::Game},
      {200, "1.0.0\n", Case::Game},  // a published text ends in a line break
      {200, "  1.0.0 \r\n", Case::Game},
      {200, "1.0.1", Case::NewVersion},
      {200, "1.0", Case::NewVersion},
      {200, "", Case::NewVersion},
      {404, "1.0.0", Case::Retry},  // an error page is not a version
      {500, "<html>oops</html>", Case::Retry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " '" + c.body + "'");
    server.Answer("/version", c.status, c.body);
    Boot(server.Url("/version"));
    EXPECT_TRUE(loader->firstImg.activeSelf());
    // The result is not asserted, because the checks below tell which of the three ends was
    // reached; after a timeout none of them would be.
    RunUntil([&] { return Loaded() || loader->newVersionAvailable.activeSelf() || loader->internetNoticeSet.activeSelf(); });
    EXPECT_FALSE(loader->firstImg.activeSelf());
    EXPECT_EQ(Loaded(), c.outcome == Case::Game) << "fetched " << ::testing::PrintToString(loader->latsetVersion);
    EXPECT_EQ(loader->newVersionAvailable.activeSelf(), c.outcome == Case::NewVersion);
    EXPECT_EQ(loader->internetNoticeSet.activeSelf(), c.outcome == Case::Retry);
    if (c.outcome != Case::Game) {
      // The road ends here: the game scene is never built.
      RunFor(5);
      EXPECT_FALSE(test->scene->Started());
      EXPECT_FALSE(loader->sliderUI.activeSelf());
    } else {
      EXPECT_TRUE(test->scene->Started());
      EXPECT_FALSE(test->session->loadingCanvas.IsValid());  // the loading screen is gone
    }
  }
}

TEST_F(LoadingTest, TheSplashWaitsTwoSecondsAndFadesForTwoAndAHalf) {
  server.Answer("/version", 200, "1.0.0");
  Boot(server.Url("/version"));
  ASSERT_TRUE(RunUntil([&] { return !loader->latsetVersion.empty(); }));
  EXPECT_EQ(loader->latsetVersion, "1.0.0");
  // The count starts once the version has arrived. The splash takes 2 + 2.5 = 4.5 s, so it must
  // still be up after 4.4 s and gone after 4.6 s.
  RunFor(4.4);
  EXPECT_TRUE(loader->firstImg.activeSelf());
  EXPECT_FALSE(loader->sliderUI.activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(loader->firstImg.activeSelf());
  EXPECT_TRUE(loader->sliderUI.activeSelf());
  EXPECT_FALSE(loader->toPlayButtonUI.activeSelf());
}

TEST_F(LoadingTest, TheStoreButtonOfTheNewVersionPopUpOpensTheStorePage) {
  server.Answer("/version", 200, "2.0.0");
  Boot(server.Url("/version"));
  ASSERT_TRUE(RunUntil([&] { return loader->newVersionAvailable.activeSelf(); }));
  ASSERT_TRUE(Tap(Find("NewVersionAvailableFirstBtn")));
  ASSERT_EQ(test->phone().openedURLs.size(), 1u);
  EXPECT_EQ(test->phone().openedURLs[0], loader->storeURL);
}

TEST_F(LoadingTest, ARefusedConnectionShowsTheRetryNoticeAndTheRetryLoadsAfterASecond) {
  Boot(LoopbackHttpServer::RefusedUrl());
  ASSERT_TRUE(RunUntil([&] { return loader->internetNoticeSet.activeSelf(); }));
  EXPECT_FALSE(loader->newVersionAvailable.activeSelf());
  // The request failed, so no version was stored and the retry notice shows. An empty body with
  // status 200 also leaves no version text but leads to the store pop-up.
  EXPECT_TRUE(loader->latsetVersion.empty());

  ASSERT_TRUE(Tap(Find("InternetNoticeSetFirstBtn")));
  Frame();
  EXPECT_FALSE(loader->internetNoticeSet.activeSelf());
  // With the single frame above this stays just short of the one-second delay; the next 0.15 s
  // carries it past.
  RunFor(0.9);
  EXPECT_FALSE(loader->sliderUI.activeSelf());
  RunFor(0.15);
  EXPECT_TRUE(loader->sliderUI.activeSelf());
  // The retry loads without comparing versions.
  EXPECT_TRUE(RunUntil([&] { return Loaded(); }));
  EXPECT_TRUE(test->scene->Started());
}

TEST_F(LoadingTest, OfflineAtStartTheNoticeShowsAndARetryWaitsForTheNetwork) {
  server.Answer("/version", 200, "1.0.0");
  // Boot cannot be used here: the network has to go down after the session is built but before
  // BootLoading, which shows the notice without a frame being run.
  TestSessionOptions o;
  o.realHttp = true;
  o.versionUrl = server.Url("/version");
  test = std::make_unique<TestSession>(o);
  loader = test->scene->loadingManager;
  Reachability().Set(platform::NetworkReachability::NotReachable);
  test->session->BootLoading();
  EXPECT_TRUE(loader->internetNoticeSet.activeSelf());
  EXPECT_FALSE(loader->internetBool);

  loader->Retry();
  // Longer than the retry's one-second delay, so a notice that is still up means the retry was
  // held back by the network and not by the wait.
  RunFor(1.1);
  EXPECT_TRUE(loader->internetNoticeSet.activeSelf());
  EXPECT_FALSE(loader->sliderUI.activeSelf());

  Reachability().Set(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
  loader->Retry();
  EXPECT_TRUE(RunUntil([&] { return Loaded(); }));
}

TEST_F(LoadingTest, TheBarShowsTheDummyTimeThenTheLoad) {
  server.Answer("/version", 200, "1.0.0");
  Boot(server.Url("/version"));
  // Equal ends make the drawn dummy time exactly 1 s, which lets the bar's position be computed.
  // They are set before the first frame runs.
  loader->dummyTimeRange_Min = loader->dummyTimeRange_Max = 1.0f;
  // Every value the bar takes, up to the frame in which the game scene takes over the screen.
  std::vector<float> values;
  std::vector<std::string> labels;
  platform::Slider& bar = *loader->sliderUI.GetSlider();
  // The bar's own handler is kept and called first from the recorder, so the loader's reaction to
  // each value still takes place.
  auto shows = bar.onValueChanged;
  bar.onValueChanged = [&](float v) {
    shows(v);
    values.push_back(v);
    labels.push_back(LoadBarPercent(v));
  };
  ASSERT_TRUE(RunUntil([&] { return Loaded(); }));
  EXPECT_FLOAT_EQ(loader->dummyTime, 1.0f);
  // One second into the dummy time (the 60th frame) the bar stands at 1.0 / 1.9.
  ASSERT_GT(values.size(), 61u);
  EXPECT_NEAR(values[59], 1.0f / 1.9f, 0.01f);
  EXPECT_EQ(labels[59], "53%");
  // It only grows, and shows 100 % once the scene's load stands at 0.9; then the game scene activates.
  for (size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);
  EXPECT_FLOAT_EQ(values.back(), 1.0f);
  EXPECT_EQ(labels.back(), "100%");
  EXPECT_TRUE(loader->toPlayButton);
  EXPECT_TRUE(test->scene->Started());
}

TEST(LoadBarTest, ProgressAndPercentage) {
  // The expected values fit (load + elapsed) / (0.9 + dummy time). Here that is (0 + 1) / 1.9 =
  // 0.526, which the label rounds to 53 and does not cut to 52.
  EXPECT_NEAR(LoadBarProgress(0.0f, 1.0f, 1.0f), 1.0f / 1.9f, 1e-6f);
  EXPECT_EQ(LoadBarPercent(LoadBarProgress(0.0f, 1.0f, 1.0f)), "53%");
  // (0.9 + 1.01) / 1.9 would be about 1.005, so this case proves the cap at 1.
  EXPECT_FLOAT_EQ(LoadBarProgress(0.9f, 1.01f, 1.0f), 1.0f);
  EXPECT_EQ(LoadBarPercent(LoadBarProgress(0.9f, 1.0f, 1.0f)), "100%");
  EXPECT_FLOAT_EQ(LoadBarProgress(0.0f, 0.0f, 0.8f), 0.0f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The panel, slider and labels are created by hand and hung on the mover before SceneMove, which
// shows the panel at once and leaves the rest to the frames that follow.
TEST(SceneMoveTest, TheSecondLoaderShowsItsPanelAndStartsTheGameAfresh) {
  GameHarness game;
  SceneMoveManager& mover = *game.scene->sceneMoveManager;
  platform::World& w = game.engine.objects;
  mover.miniGameLoadingSet = w.Create("MiniGameLoadingSet");
  mover.miniGameLoadingSet.SetActive(false);
  mover.sliderUI = w.Create("MoveSlider");
  mover.sliderUI.Add<platform::Slider>();
  mover.loadingSliderTxt = w.Create("MoveSliderTxt");
  mover.loadingSliderTxt.Add<platform::Text>();
  mover.loadingTxt = w.Create("MoveTxt");
  mover.loadingTxt.Add<platform::Text>();
  mover.dummyTimeRange_Min = mover.dummyTimeRange_Max = 0.5f;

  mover.SceneMove();
  EXPECT_TRUE(mover.miniGameLoadingSet.activeSelf());
  game.RunFor(0.25);
  // The dummy time is 0.5 s, so the full bar is 0.5 + 0.9 = 1.4, and a quarter of a second fills
  // 0.25 / 1.4 of it while the load still counts as 0.
  EXPECT_EQ(mover.loadingSliderTxt.text(), LoadBarPercent(0.25f / 1.4f));
  EXPECT_EQ(game.phone().relaunches, 0);
  // Now 0.65 s in, past the dummy time: the bar must be full and the relaunch asked for exactly
  // once. The zero above shows that SceneMove does not relaunch by itself.
  game.RunFor(0.4);
  EXPECT_EQ(mover.loadingSliderTxt.text(), "100%");
  EXPECT_EQ(mover.loadingTxt.text(), "미니 게임장으로 입장합니다..");
  EXPECT_EQ(game.phone().relaunches, 1);
}

}  // namespace
}  // namespace game
