// The network clock against a time server on loopback, and its one-second tick on a manual clock.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "frame/TimeServer.h"
#include "harness/LoopbackTimeServer.h"
#include "platform/engine.h"
#include "platform/main_queue.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using platform::DateTime;
using platform::DateTimeKind;

// Server seconds count from 1900-01-01: 44,254 days to this date times 86,400 gives 3,823,545,600.
// In the Seoul zone the tests use, this instant reads 09:00 on the same day.
constexpr uint32_t kMonday2021March1 = 3'823'545'600u;  // 2021-03-01 00:00:00 UTC
constexpr int32_t kSeoul = 9 * 3600;

// The kind defaults to Unspecified, yet results are compared with times of Local kind. Equality
// therefore looks at the clock reading alone, and tests that care about the kind check Kind()
// separately.
DateTime Civil(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, DateTimeKind k = DateTimeKind::Unspecified) {
  return DateTime::FromCivil(y, mo, d, h, mi, s, k).value();
}

// The worker's pause between queries, opened by the test: each Release lets one more query run.
class SleepGate {
 public:
  TimeServerSleep Sleep() {
    // The closure keeps a pointer to this gate, so the gate must outlive the TimeServer that
    // sleeps on it. The pause is recorded before the wait begins, which lets WaitForSleeps see a
    // finished pass while the worker is still blocked here.
    return [this](std::chrono::milliseconds d, std::stop_token stop) {
      std::unique_lock<std::mutex> l(m_);
      asked_.push_back(d);
      cv_.notify_all();
      // The wait ends on a permit or on a stop request. With no permit left, a stop makes it
      // return false, so the worker can be joined although the test never released it.
      if (!cv_.wait(l, stop, [this] { return permits_ > 0; })) return false;
      --permits_;
      return true;
    };
  }
  // Permits add up, so a Release made before the worker reaches its pause is not lost. One
  // condition variable serves both the worker and the waiting test, hence notify_all.
  void Release() {
    std::lock_guard<std::mutex> l(m_);
    ++permits_;
    cv_.notify_all();
  }
  // Blocks until the worker has gone to sleep `count` times (it has finished that many passes).
  bool WaitForSleeps(size_t count) {
    // The count runs from the gate's creation, not from the previous call: a test waits for 1,
    // then 2, then 3. After ten seconds it returns false, so a stuck worker fails the test and
    // does not hang it.
    std::unique_lock<std::mutex> l(m_);
    return cv_.wait_for(l, 10s, [&] { return asked_.size() >= count; });
  }
  std::vector<std::chrono::milliseconds> Asked() {
    std::lock_guard<std::mutex> l(m_);
    return asked_;
  }

 private:
  // Guards permits_ and asked_, which the worker and the test thread both touch.
  std::mutex m_;
  // The _any variant is needed because the standard offers waits that take a stop_token only on
  // it.
  std::condition_variable_any cv_;
  int permits_ = 0;
  std::vector<std::chrono::milliseconds> asked_;
};

// Polls from the test thread, for cases where the worker ends without ever pausing and
// WaitForSleeps would have nothing to count. The condition runs while the worker is alive, so it
// must be something that may be read concurrently.
template <class F>
bool Eventually(F condition) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// Each server gets raw pointers to the queue, zone, device clock and gate held here. The tests
// keep the server in a local variable, so it is destroyed before these members.
class TimeServerTest : public ::testing::Test {
 protected:
  TimeServerSettings Settings() {
    TimeServerSettings s;
    s.m_ServerUrl = "127.0.0.1";
    s.port = responder.port();
    // This is real time, not simulated: each query left unanswered holds its test up for about
    // this long.
    s.receiveTimeout = 200ms;
    return s;
  }
  std::unique_ptr<TimeServer> Make(TimeServerSettings s) {
    return std::make_unique<TimeServer>(s, &queue, &zone, &deviceClock, gate.Sleep());
  }

  // The device clock stands in whole: time and every date field, as an answer would set them.
  static void ExpectDeviceClock(const TimeServer& ts) {
    // The device clock is fixed at 03:04:05 UTC, and nine hours on gives 12:04:05 the same day.
    EXPECT_EQ(ts.ServerTime(), Civil(2024, 7, 15, 12, 4, 5));  // local at UTC+9
    EXPECT_EQ(ts.ServerTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(ts.serverDateInt(), 20240715);
    EXPECT_EQ(ts.serverWeek(), "Monday");
    // July 2024 begins on a Monday, so its Sundays the 7th and 14th open weeks 2 and 3, and the
    // 15th falls in week 3.
    EXPECT_EQ(ts.usWeekNumber(), 3);
  }

  LoopbackTimeServer responder;
  SleepGate gate;
  platform::MainQueue queue;
  platform::FixedOffsetZone zone{kSeoul};
  platform::ManualDeviceClock deviceClock{Civil(2024, 7, 15, 3, 4, 5, DateTimeKind::Utc)};
};

TEST_F(TimeServerTest, AnswerGivesLocalTimeAndDateFieldsAndTellsTheListenerOnTheMainThread) {
  // Scripted before OnEnable, because the worker may send its first query as soon as it is
  // enabled.
  responder.Script(ServerAnswer(kMonday2021March1));
  auto ts = Make(Settings());
  std::vector<DateTime> heard;
  ts->OnTimeUpdated = [&](DateTime t) { heard.push_back(t); };
  EXPECT_EQ(ts->ServerTime(), DateTime::MinValue());
  EXPECT_EQ(ts->serverDateInt(), 0);
  EXPECT_EQ(ts->serverWeek(), "");
  EXPECT_EQ(ts->usWeekNumber(), 0);

  ts->OnEnable();
  // The first pause comes after the answer has been stored, so the reads below do not race with
  // the worker.
  ASSERT_TRUE(gate.WaitForSleeps(1));

  const DateTime t = ts->ServerTime();
  EXPECT_EQ(t, Civil(2021, 3, 1, 9, 0, 0));
  EXPECT_EQ(t.Kind(), DateTimeKind::Local);
  EXPECT_TRUE(ts->TimeKnown());
  EXPECT_EQ(ts->serverDateInt(), 20210301);
  EXPECT_EQ(ts->serverWeek(), "Monday");
  EXPECT_EQ(ts->usWeekNumber(), 1);
  // Settings() leaves the query interval alone, so this pins the default of ten seconds.
  EXPECT_EQ(gate.Asked().at(0), 10000ms);

  // The request is the 48-byte client packet with only its transmit time set.
  const auto requests = responder.Requests();
  ASSERT_EQ(requests.size(), 1u);
  ASSERT_EQ(requests[0].size(), 48u);
  // 0x1B is 00 011 011 in bits: no leap warning, version 3, mode 3 for a client.
  EXPECT_EQ(requests[0][0], 0x1B);
  EXPECT_EQ(std::vector<uint8_t>(requests[0].begin() + 1, requests[0].begin() + 40), std::vector<uint8_t>(39, 0));
  EXPECT_NE(ReadStamp(requests[0], 40), 0u);

  EXPECT_TRUE(heard.empty());  // not on the worker thread
  // The listener's call was queued by the worker and runs here, on the thread that drains the
  // queue.
  queue.RunPending();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], t);
  ts->OnDisable();
}

TEST_F(TimeServerTest, HalfASecondFractionAddsFiveHundredMilliseconds) {
  // The fraction counts in units of 1/2^32 second, so 2^31 is exactly half a second.
  responder.Script(ServerAnswer(kMonday2021March1, 1u << 31));
  auto ts = Make(Settings());
  ts->OnEnable();
  ASSERT_TRUE(gate.WaitForSleeps(1));
  EXPECT_EQ(DateTime::TicksBetween(Civil(2021, 3, 1, 9), ts->ServerTime()), 500 * DateTime::kTicksPerMillisecond);
}

TEST_F(TimeServerTest, EveryAnswerReplacesTheTimeAndLaterFailuresChangeNothing) {
  responder.Script(ServerAnswer(kMonday2021March1));
  responder.Script({});  // silent: times out
  // Six days after Monday the 1st is Sunday the 7th, which also opens week 2 of the month.
  responder.Script(ServerAnswer(kMonday2021March1 + 86400 * 6));
  auto ts = Make(Settings());
  ts->OnEnable();
  ASSERT_TRUE(gate.WaitForSleeps(1));
  gate.Release();
  ASSERT_TRUE(gate.WaitForSleeps(2));
  // Exact equality holds because no scene is attached, so no tick moves the time between answers.
  EXPECT_EQ(ts->ServerTime(), Civil(2021, 3, 1, 9));
  EXPECT_EQ(ts->serverDateInt(), 20210301);
  gate.Release();
  ASSERT_TRUE(gate.WaitForSleeps(3));
  EXPECT_EQ(ts->ServerTime(), Civil(2021, 3, 7, 9));
  EXPECT_EQ(ts->serverDateInt(), 20210307);
  EXPECT_EQ(ts->serverWeek(), "Sunday");
  EXPECT_EQ(ts->usWeekNumber(), 2);
  // Each pass waits the full interval before the next, failed or not.
  EXPECT_EQ(gate.Asked(), (std::vector<std::chrono::milliseconds>{10000ms, 10000ms, 10000ms}));
  EXPECT_EQ(responder.Requests().size(), 3u);
}

TEST_F(TimeServerTest, FirstQueryTimingOutFallsBackToTheDeviceClockAndStopsAsking) {
  responder.Script({});
  auto ts = Make(Settings());
  ts->OnEnable();
  ASSERT_TRUE(Eventually([&] { return ts->TimeKnown(); }));
  ts->OnDisable();  // joins the worker: had it looped, it would have asked the gate for a pause

  ExpectDeviceClock(*ts);
  EXPECT_TRUE(gate.Asked().empty());
  EXPECT_EQ(responder.Requests().size(), 1u);
}

TEST_F(TimeServerTest, FailedLookupFallsBackToo) {
  auto s = Settings();
  s.m_ServerUrl = "";
  auto ts = Make(s);
  ts->OnEnable();
  ASSERT_TRUE(Eventually([&] { return ts->TimeKnown(); }));
  ExpectDeviceClock(*ts);
}

struct BadAnswer {
  const char* what;
  std::vector<uint8_t> bytes;
};

std::vector<BadAnswer> BadAnswers() {
  std::vector<BadAnswer> cases;
  // Each case spoils one property of this otherwise acceptable answer, so a refusal can be traced
  // to that property.
  auto good = ServerAnswer(kMonday2021March1);
  cases.push_back({"47 bytes", std::vector<uint8_t>(good.begin(), good.end() - 1)});
  auto client = good;
  // The low three bits hold the mode: 3 is a client's, while a server answers with 4.
  client[0] = 0x1B;
  cases.push_back({"client mode", client});
  auto kiss = good;
  kiss[1] = 0;
  cases.push_back({"stratum 0", kiss});
  auto unsynced = good;
  // 0xDC is 11 011 100 in bits: version 3 and server mode stay valid, and only the leap bits say
  // the clock is not synchronised.
  unsynced[0] = 0xDC;  // leap 3
  cases.push_back({"unsynchronised", unsynced});
  cases.push_back({"no transmit time", ServerAnswer(0, 0)});
  return cases;
}

TEST_F(TimeServerTest, MalformedFirstAnswersAreRefusedLikeAFailedQuery) {
  for (const auto& bad : BadAnswers()) {
    SCOPED_TRACE(bad.what);
    responder.Script(bad.bytes);
    // A new server for each case, since the fallback makes the time known and ends the asking.
    auto ts = Make(Settings());
    ts->OnEnable();
    ASSERT_TRUE(Eventually([&] { return ts->TimeKnown(); }));
    ts->OnDisable();
    ExpectDeviceClock(*ts);
  }
}

TEST_F(TimeServerTest, FirstAnswerWithAnotherOriginateIsRefusedLikeAFailedQuery) {
  // None of these is the transmit time the worker really sent: kSentTransmit is a fixed constant,
  // and the other two are the extremes of the 64-bit range. AsGiven sends them back unchanged.
  const uint64_t others[] = {0, kSentTransmit, ~uint64_t{0}};
  for (const uint64_t originate : others) {
    SCOPED_TRACE(originate);
    responder.Script(ServerAnswer(kMonday2021March1, 0, originate), Originate::AsGiven);
    auto ts = Make(Settings());
    ts->OnEnable();
    ASSERT_TRUE(Eventually([&] { return ts->TimeKnown(); }));
    ts->OnDisable();
    ExpectDeviceClock(*ts);
  }
}

TEST_F(TimeServerTest, OnlyTheAnswerToThisRequestIsBelieved) {
  responder.Script(ServerAnswer(kMonday2021March1));
  auto ts = Make(Settings());
  ts->OnEnable();
  ASSERT_TRUE(gate.WaitForSleeps(1));
  EXPECT_EQ(ts->ServerTime(), Civil(2021, 3, 1, 9));

  // The first request's answer comes again (a replay, or a late duplicate) with another time.
  const uint64_t firstTransmit = ReadStamp(responder.Requests().at(0), 40);
  // One hour ahead on purpose: if this answer were believed, the clock would read 10:00 and not
  // 9:00.
  responder.Script(ServerAnswer(kMonday2021March1 + 3600, 0, firstTransmit), Originate::AsGiven);
  gate.Release();
  ASSERT_TRUE(gate.WaitForSleeps(2));
  EXPECT_EQ(ts->ServerTime(), Civil(2021, 3, 1, 9));

  // A proper answer after the refused one shows that the worker is still asking and still accepts
  // a match.
  responder.Script(ServerAnswer(kMonday2021March1 + 7200));
  gate.Release();
  ASSERT_TRUE(gate.WaitForSleeps(3));
  EXPECT_EQ(ts->ServerTime(), Civil(2021, 3, 1, 11));
  ts->OnDisable();

  // Every request carries a transmit time of its own.
  const auto requests = responder.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_NE(ReadStamp(requests[0], 40), ReadStamp(requests[1], 40));
  EXPECT_NE(ReadStamp(requests[1], 40), ReadStamp(requests[2], 40));
}

TEST_F(TimeServerTest, OfflineTakesTheDeviceClockAtOnceAndNeverAsks) {
  auto s = Settings();
  s.source = TimeSource::DeviceClock;
  auto ts = Make(s);
  EXPECT_FALSE(ts->TimeKnown());
  ts->OnEnable();
  // No polling is needed here: the device clock is taken inside OnEnable itself.
  EXPECT_TRUE(ts->TimeKnown());
  ExpectDeviceClock(*ts);
  ts->OnDisable();
  EXPECT_TRUE(responder.Requests().empty());
  EXPECT_TRUE(gate.Asked().empty());
}

TEST_F(TimeServerTest, MalformedAnswerAfterAKnownTimeChangesNothing) {
  // Only the stratum is wrong, and the time is an hour ahead, so accepting it would show as 10:00.
  auto kiss = ServerAnswer(kMonday2021March1 + 3600);
  kiss[1] = 0;
  responder.Script(ServerAnswer(kMonday2021March1));
  responder.Script(kiss);
  responder.Script(ServerAnswer(kMonday2021March1 + 7200));
  auto ts = Make(Settings());
  ts->OnEnable();
  ASSERT_TRUE(gate.WaitForSleeps(1));
  gate.Release();
  ASSERT_TRUE(gate.WaitForSleeps(2));
  EXPECT_EQ(ts->ServerTime(), Civil(2021, 3, 1, 9));
  gate.Release();
  ASSERT_TRUE(gate.WaitForSleeps(3));
  EXPECT_EQ(ts->ServerTime(), Civil(2021, 3, 1, 11));
}

TEST(SntpAnswer, SecondsAreReadInTheirEra) {
  struct Case {
    uint32_t seconds;
    uint32_t fraction;
    DateTime utc;
  };
  // The seconds field wraps after 2^32. Values with the top bit set count from 1900; the others
  // count from the wrap at 2036-02-07 06:28:16, so 1 reads as 06:28:17.
  const Case cases[] = {
      {kMonday2021March1, 0, Civil(2021, 3, 1)},
      {2'147'483'648u, 0, Civil(1968, 1, 20, 3, 14, 8)},     // top bit set: read unsigned
      {4'294'967'295u, 0, Civil(2036, 2, 7, 6, 28, 15)},     // last second of era 0
      {1u, 0, Civil(2036, 2, 7, 6, 28, 17)},                 // era 1
      {2'147'483'647u, 0, Civil(2104, 2, 26, 9, 42, 23)},    // last second read in era 1
  };
  const DateTime epoch = Civil(1900, 1, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    const auto ms = ReadSntpAnswer(ServerAnswer(c.seconds, c.fraction), kSentTransmit);
    ASSERT_TRUE(ms.has_value());
    // The answer is read as milliseconds since 1900, including the added era, so it needs more
    // than 32 bits.
    EXPECT_EQ(epoch.AddTicks(static_cast<int64_t>(*ms) * DateTime::kTicksPerMillisecond), c.utc);
  }
  // The fraction is cut to whole milliseconds.
  EXPECT_EQ(ReadSntpAnswer(ServerAnswer(kMonday2021March1, 0xFFFFFFFFu), kSentTransmit),
            uint64_t{kMonday2021March1} * 1000 + 999);
  // A longer answer (extension fields) is fine.
  auto longer = ServerAnswer(kMonday2021March1);
  longer.resize(68, 0);
  EXPECT_TRUE(ReadSntpAnswer(longer, kSentTransmit).has_value());
  // Only an answer to the request that carried this transmit time.
  EXPECT_FALSE(ReadSntpAnswer(ServerAnswer(kMonday2021March1), kSentTransmit + 1).has_value());
}

TEST(SntpDateFields, WeekOfTheMonthStartsOnSunday) {
  struct Case {
    DateTime date;
    int32_t dateInt;
    int32_t week;
  };
  // Week 1 runs from the 1st to the first Saturday, however short that is. May 2021 starts on a
  // Saturday, so week 1 is a single day, the Sundays 2, 9, 16, 23 and 30 open weeks 2 to 6, and
  // the 31st lands in week 6.
  const Case cases[] = {
      {Civil(2021, 5, 1), 20210501, 1},  // Saturday
      {Civil(2021, 5, 2), 20210502, 2},  // Sunday
      {Civil(2021, 5, 31), 20210531, 6},
      {Civil(2021, 3, 1), 20210301, 1},
      {Civil(2022, 1, 1), 20220101, 1},   // Saturday, first day of the year
      {Civil(2022, 1, 2), 20220102, 2},
      {Civil(2020, 12, 31), 20201231, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dateInt);
    EXPECT_EQ(DateInt(c.date), c.dateInt);
    EXPECT_EQ(UsWeekNumber(c.date), c.week);
  }
}

TEST(TimeServerTick, MovesTheTimeOnBySecondsOfGameTimeOnlyOnceItIsKnown) {
  platform::MainQueue queue;
  platform::Engine engine(&queue);
  platform::FixedOffsetZone zone(kSeoul);
  TimeServerSettings s;
  // With the manual source the time comes only from StoreServerTime, so the tick can be tested
  // without a worker or a network.
  s.source = TimeSource::Manual;
  TimeServer ts(s, &queue, &zone);
  ts.AttachScene(&engine.scheduler);
  ts.OnEnable();

  engine.RunFor(5);
  EXPECT_EQ(ts.ServerTime(), DateTime::MinValue());

  ts.StoreServerTime(Civil(2021, 3, 1, 9));
  // The value was stored with Unspecified kind and comes back as Local.
  EXPECT_EQ(ts.ServerTime().Kind(), DateTimeKind::Local);
  EXPECT_EQ(ts.serverDateInt(), 20210301);
  // Three whole seconds pass, so three ticks; the remaining half second does not show in the time.
  engine.RunFor(3.5);
  EXPECT_EQ(ts.ServerTime(), Civil(2021, 3, 1, 9, 0, 3));

  // An answer replaces the ticked value; the tick goes on from it.
  ts.StoreServerTime(Civil(2021, 3, 1, 8, 0, 0));
  engine.RunFor(1.0);
  EXPECT_EQ(ts.ServerTime(), Civil(2021, 3, 1, 8, 0, 1));

  // Paused game time does not tick.
  engine.Pause();
  engine.RunFor(10);
  engine.Resume();
  EXPECT_EQ(ts.ServerTime(), Civil(2021, 3, 1, 8, 0, 1));

  ts.OnDisable();
  // Game time still runs here, so it is OnDisable that stops the tick.
  engine.RunFor(3);
  EXPECT_EQ(ts.ServerTime(), Civil(2021, 3, 1, 8, 0, 1));
  ts.AttachScene(nullptr);
}

TEST(TimeServerTick, FollowsTheServiceIntoTheNextScene) {
  platform::MainQueue queue;
  platform::FixedOffsetZone zone(kSeoul);
  TimeServerSettings s;
  s.source = TimeSource::Manual;
  TimeServer ts(s, &queue, &zone);
  ts.StoreServerTime(Civil(2021, 3, 1, 9));
  ts.OnEnable();
  {
    platform::Engine loading(&queue);
    ts.AttachScene(&loading.scheduler);
    loading.RunFor(2.5);
    // Detached before the block ends, because the scheduler is destroyed there with its engine.
    ts.AttachScene(nullptr);
  }
  platform::Engine game(&queue);
  ts.AttachScene(&game.scheduler);
  game.RunFor(1.5);
  // Two ticks from 2.5 seconds and one from 1.5 make three. The half second left over in the first
  // scene is not carried on, or the 4.0 seconds in total would have given four.
  EXPECT_EQ(ts.ServerTime(), Civil(2021, 3, 1, 9, 0, 3));
  // This engine was declared after the server and so is destroyed first; detaching keeps the
  // server from holding a scheduler that is gone.
  ts.AttachScene(nullptr);
}

}  // namespace
}  // namespace game
