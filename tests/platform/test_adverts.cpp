// The advert stand-in, stepped frame by frame on game time.
#include <gtest/gtest.h>

#include "platform/adverts.h"
#include "platform/main_queue.h"

namespace {

using platform::AdError;
using platform::AdPosition;
using platform::AdSize;
using platform::AdvertService;
using platform::FullScreenAdvert;
using platform::InterstitialAd;
using platform::MainQueue;
using platform::Reward;
using platform::RewardedAd;

// The advert service is run on a simulated clock: a test asks for a load or a show, steps frames,
// and compares the callbacks it collected, in order, with the expected list. Answers travel
// through the main queue, so nothing is heard until it is drained, while latency and showing time
// pass only through Tick. The switches on the service force the failing or unusual outcomes and
// are set before the load they affect.
constexpr double kFrame = 1.0 / 60.0;

class AdvertsTest : public ::testing::Test {
 protected:
  // The settings are built by a lambda called on the spot, because the service takes them at
  // construction. Showing time is pinned to 3 seconds, which the frame counts in the tests rely
  // on.
  AdvertsTest() : service(queue, [] {
    platform::AdvertSettings settings;
    settings.showSeconds = 3.0;
    return settings;
  }()) {}

  // One frame of the game loop: completions first, then the advert clock.
  void Frame() {
    queue.RunPending();
    service.Tick(kFrame);
    // The second drain delivers what the tick has just queued within the same frame, so checks
    // after Frames don't lag by one.
    queue.RunPending();
  }
  void Frames(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number isn't cut
    // short: 0.4 s gives 24 frames, 2.9 s gives 174.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) Frame();
  }

  // Leaving the application is not recorded here; the test that expects it adds its own callback.
  void Record(FullScreenAdvert& advert) {
    advert.OnAdLoaded = [this] { events.push_back("loaded"); };
    advert.OnAdFailedToLoad = [this](const AdError&) { events.push_back("failed to load"); };
    advert.OnAdFailedToShow = [this](const AdError&) { events.push_back("failed to show"); };
    advert.OnAdOpening = [this] { events.push_back("opening"); };
    advert.OnAdClosed = [this] { events.push_back("closed"); };
  }
  std::shared_ptr<RewardedAd> Rewarded() {
    auto advert = service.CreateRewardedAd(service.Settings().rewardedUnitId);
    Record(*advert);
    advert->OnUserEarnedReward = [this](const Reward&) { events.push_back("earned reward"); };
    return advert;
  }

  // The queue must stay above the service, which receives it in its constructor and is destroyed
  // before it.
  MainQueue queue;
  AdvertService service;
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(AdvertsTest, FullViewOfARewardedAdvert) {
  auto advert = Rewarded();
  advert->LoadAd();
  Frames(0.4);
  EXPECT_FALSE(advert->IsLoaded()) << "the load takes its latency";
  // 24 frames were too few and 36 are enough, so the default latency lies between 0.4 and 0.6 s.
  Frames(0.2);
  ASSERT_TRUE(advert->IsLoaded());
  EXPECT_EQ(events, Events{"loaded"});

  advert->Show();
  // Showing spends the loaded advert at once, before any frame runs.
  EXPECT_FALSE(advert->IsLoaded());
  auto overlay = service.Overlay();
  ASSERT_TRUE(overlay);
  EXPECT_NE(overlay->label.find("rewarded"), std::string::npos);
  // The end is an absolute time on the service's clock, not a remaining duration.
  EXPECT_NEAR(overlay->untilTime, service.Now() + 3.0, 1e-9);
  Frames(2.9);
  EXPECT_TRUE(service.Overlay()) << "still showing before its time";
  EXPECT_EQ(events, (Events{"loaded", "opening"}));
  // 174 + 12 frames make 3.1 s, just past the 3 s showing time. The reward must come before the
  // close, so a close handler can already know whether it was earned.
  Frames(0.2);
  EXPECT_FALSE(service.Overlay());
  EXPECT_EQ(events, (Events{"loaded", "opening", "earned reward", "closed"}));
}

TEST_F(AdvertsTest, EarlyCloseGrantsNoReward) {
  service.switches.closeEarly = true;
  service.switches.earlyCloseSeconds = 1.0;
  auto advert = Rewarded();
  advert->LoadAd();
  Frames(1.0);
  advert->Show();
  // 66 frames pass the 1 s early close but stay well short of the full 3 s.
  Frames(1.1);
  EXPECT_FALSE(service.Overlay());
  EXPECT_EQ(events, (Events{"loaded", "opening", "closed"}));
}

TEST_F(AdvertsTest, NoFillFailsTheLoadAndShowWaitsInVain) {
  service.switches.noFill = true;
  auto advert = Rewarded();
  advert->LoadAd();
  Frames(1.0);
  EXPECT_FALSE(advert->IsLoaded());
  EXPECT_EQ(events, Events{"failed to load"});
  advert->Show();  // nothing loaded: refused, nothing drawn
  Frames(0.1);
  EXPECT_FALSE(service.Overlay());
  EXPECT_EQ(events, (Events{"failed to load", "failed to show"}));
}

TEST_F(AdvertsTest, ShowFailureSpendsTheAdvert) {
  service.switches.showFails = true;
  auto advert = Rewarded();
  advert->LoadAd();
  Frames(1.0);
  advert->Show();
  // Waiting longer than a full view would catch a late opening or close. A failed show sends
  // neither, so a caller can't rely on the close alone to resume.
  Frames(5.0);
  EXPECT_FALSE(service.Overlay());
  EXPECT_FALSE(advert->IsLoaded());
  EXPECT_EQ(events, (Events{"loaded", "failed to show"}));
}

TEST_F(AdvertsTest, InterstitialFullViewAndLeavingTheApplication) {
  service.switches.leaveApplication = true;
  service.switches.loadLatencySeconds = 0;
  auto advert = service.CreateInterstitialAd(service.Settings().interstitialUnitId);
  Record(*advert);
  advert->OnAdLeavingApplication = [this] { events.push_back("left application"); };
  advert->LoadAd();
  // Only the queue is drained, without a tick, so the clock has not moved.
  queue.RunPending();
  ASSERT_TRUE(advert->IsLoaded()) << "no latency: answered at the next drain";
  advert->Show();
  Frames(3.1);
  EXPECT_EQ(events, (Events{"loaded", "opening", "left application", "closed"}));
}

TEST_F(AdvertsTest, OnlyOneFullScreenAdvertAtATime) {
  auto first = Rewarded();
  auto second = service.CreateInterstitialAd("second");
  int secondFailures = 0;
  // The second advert bypasses Record and counts its own refusals, keeping them apart from the
  // first one's events.
  second->OnAdFailedToShow = [&](const AdError&) { ++secondFailures; };
  first->LoadAd();
  second->LoadAd();
  Frames(1.0);
  first->Show();
  second->Show();
  Frames(0.1);
  EXPECT_EQ(secondFailures, 1);
  EXPECT_NE(service.Overlay()->label.find("rewarded"), std::string::npos);
}

TEST_F(AdvertsTest, DestroyedAdvertsDeliverNothing) {
  auto advert = Rewarded();
  advert->LoadAd();
  Frames(1.0);
  advert->Show();
  advert->Destroy();
  Frames(4.0);
  EXPECT_FALSE(service.Overlay());
  // Even the opening is missing, although Show was called: its callback was still undelivered when
  // Destroy came.
  EXPECT_EQ(events, Events{"loaded"});

  auto released = Rewarded();
  released->LoadAd();
  // This drops the test's only reference while the load is pending, so the answer has to cope with
  // an advert that is gone.
  released.reset();  // dropped before its answer
  Frames(1.0);
  EXPECT_EQ(events, Events{"loaded"});
}

TEST_F(AdvertsTest, BannerShowsOnceLoadedAndFollowsShowAndHide) {
  bool initialised = false;
  service.Initialize([&] { initialised = true; });
  queue.RunPending();
  EXPECT_TRUE(initialised);

  auto banner = service.CreateBanner(service.Settings().bannerUnitId, AdSize::SmartBanner, AdPosition::Bottom);
  int loads = 0;
  banner->OnAdLoaded = [&] { ++loads; };
  banner->LoadAd();
  banner->Hide();
  Frames(1.0);
  EXPECT_EQ(loads, 1);
  // Hide is remembered while loading: the load still reports success, but no banner appears until
  // Show.
  EXPECT_FALSE(service.Banner()) << "hidden before it loaded";
  banner->Show();
  ASSERT_TRUE(service.Banner());
  EXPECT_EQ(service.Banner()->position, AdPosition::Bottom);
  banner->Hide();
  EXPECT_FALSE(service.Banner());
  // Shown again first, so that Destroy has a visible banner to remove.
  banner->Show();
  banner->Destroy();
  EXPECT_FALSE(service.Banner());
}

TEST_F(AdvertsTest, NewerLoadReplacesAnOlderOne) {
  auto advert = Rewarded();
  advert->LoadAd();
  // 15 frames is still inside the latency, so both loads are pending together and only one may
  // answer.
  Frames(0.25);
  advert->LoadAd();
  Frames(1.0);
  EXPECT_EQ(events, Events{"loaded"});
}

TEST(AdvertSettingsTest, DefaultUnitIdsAreOurOwn) {
  platform::AdvertSettings settings;
  for (const std::string& id : {settings.bannerUnitId, settings.rewardedUnitId, settings.interstitialUnitId}) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(id.rfind("catcafe-test-", 0), 0u) << id;
  }
}

}  // namespace
