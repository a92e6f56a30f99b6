/*
 * Keeps the game's local time and the date fields derived from it. OnEnable starts a worker thread
 * that queries the server and stores its answers, while a routine on the scene's scheduler adds a
 * second at a time in between; if the first query fails, the device clock is stored instead.
 * Worker and main thread share the time fields under one mutex, and listeners are reached through
 * the main queue. The worker has to be joined before the object goes away, and the tick stopped
 * before its scheduler does.
 */
#include "frame/TimeServer.h"

#include <array>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <random>

#include "platform/main_queue.h"
#include "platform/udp.h"

namespace game {

namespace {

constexpr size_t kPacketSize = 48;
// An answer this far from the device clock is logged: one of the two clocks is wrong.
constexpr double kFarFromDeviceSeconds = 86400.0;
constexpr uint64_t kEraLength = uint64_t{1} << 32;  // seconds of one NTP era (136 years)
constexpr uint32_t kHalfEra = uint32_t{1} << 31;

// Byte offsets in the packet. Each timestamp takes eight bytes, 32 bits of seconds followed by 32
// bits of fraction, most significant byte first.
constexpr size_t kOriginateAt = 24;
constexpr size_t kTransmitAt = 40;

uint32_t ReadBigEndian32(std::span<const uint8_t> bytes, size_t at) {
  // Widened before shifting: a plain uint8_t is promoted to a signed int, whose sign bit a shift
  // by 24 can reach.
  return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
         uint32_t{bytes[at + 3]};
}

uint64_t ReadBigEndian64(std::span<const uint8_t> bytes, size_t at) {
  return (uint64_t{ReadBigEndian32(bytes, at)} << 32) | ReadBigEndian32(bytes, at + 4);
}

void WriteBigEndian64(std::span<uint8_t> bytes, size_t at, uint64_t value) {
  // The shift runs from 56 down to 0, so the highest byte is written first, the order
  // ReadBigEndian64 expects when the stamp comes back.
  for (size_t i = 0; i < 8; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (56 - 8 * i));
}

// A fresh, unguessable transmit time for each request; never 0, which an empty field would match.
uint64_t RandomTransmitStamp() {
  std::random_device device;
  uint64_t stamp = 0;
  while (stamp == 0) stamp = (uint64_t{device()} << 32) | device();
  return stamp;
}

platform::DateTime NtpEpochUtc() {
  return platform::DateTime::FromCivil(1900, 1, 1, 0, 0, 0, platform::DateTimeKind::Utc).value();
}

// W(d): week of the year, weeks from Sunday, week 1 holding 1 January.
int32_t WeekOfYear(platform::DateTime date) {
  const auto firstOfYear = platform::DateTime::FromCivil(date.Year(), 1, 1).value();
  // Needs DayOfWeek to count Sunday as 0. In 2025, 1 January is a Wednesday (3): Saturday the 4th
  // gives (3 + 3) / 7 + 1 = 1, and Sunday the 5th gives (4 + 3) / 7 + 1 = 2.
  return (date.DayOfYear() - 1 + firstOfYear.DayOfWeek()) / 7 + 1;
}

}  // namespace

bool InterruptibleSleep(std::chrono::milliseconds duration, std::stop_token stop) {
  std::mutex mutex;
  std::condition_variable_any wake;
  std::unique_lock<std::mutex> lock(mutex);
  // The predicate is never true, so a spurious wake-up goes back to waiting; only the timeout or a
  // stop request ends the sleep.
  wake.wait_for(lock, stop, duration, [] { return false; });
  return !stop.stop_requested();
}

std::optional<uint64_t> ReadSntpAnswer(std::span<const uint8_t> answer, uint64_t sentTransmit) {
  // The length is checked first because the readers below index the bytes without a check of their
  // own.
  if (answer.size() < kPacketSize) return std::nullopt;
  if (ReadBigEndian64(answer, kOriginateAt) != sentTransmit) return std::nullopt;
  // The first byte packs leap (2 bits), version (3) and mode (3). 0x24 is leap 0, version 4, mode
  // 4 and passes; 0xE4 has leap 3 and is refused.
  const int leap = answer[0] >> 6;
  const int mode = answer[0] & 0x7;
  const int stratum = answer[1];
  if (mode != 4 || stratum == 0 || leap == 3) return std::nullopt;
  const uint32_t seconds = ReadBigEndian32(answer, kTransmitAt);
  const uint32_t fraction = ReadBigEndian32(answer, kTransmitAt + 4);
  if (seconds == 0 && fraction == 0) return std::nullopt;
  // The 32-bit seconds wrap in 2036. A small value such as 5 is read as 4294967296 + 5, while one
  // with the top bit set stays in the first era.
  const uint64_t wholeSeconds = seconds < kHalfEra ? uint64_t{seconds} + kEraLength : uint64_t{seconds};
  // The fraction counts 1/2^32 seconds: 0x80000000 * 1000 >> 32 is 500 ms. The product is taken in
  // 64 bits, since it would overflow 32.
  return wholeSeconds * 1000 + ((uint64_t{fraction} * 1000) >> 32);
}

std::optional<uint64_t> QuerySntp(const TimeServerSettings& settings) {
  std::array<uint8_t, kPacketSize> request{};
  request[0] = 0x1B;  // leap 0, version 3, client
  // The server echoes this as its answer's originate time: that is how we know the answer is ours.
  const uint64_t transmit = RandomTransmitStamp();
  WriteBigEndian64(request, kTransmitAt, transmit);
  platform::UdpSocket socket;
  if (socket.Connect(settings.m_ServerUrl, settings.port) != platform::UdpStatus::Ok) return std::nullopt;
  if (socket.Send(request) != platform::UdpStatus::Ok) return std::nullopt;
  std::array<uint8_t, 512> answer{};
  size_t received = 0;
  if (socket.Receive(answer, settings.receiveTimeout, &received) != platform::UdpStatus::Ok) return std::nullopt;
  // The span below must not reach past the buffer, so a larger reported size counts as a failure.
  if (received > answer.size()) return std::nullopt;
  return ReadSntpAnswer(std::span<const uint8_t>(answer.data(), received), transmit);
}

// 9 March 2025 becomes 20250309, so later dates compare greater.
int32_t DateInt(platform::DateTime date) { return date.Year() * 10000 + date.Month() * 100 + date.Day(); }

int32_t UsWeekNumber(platform::DateTime date) {
  const auto firstOfMonth = platform::DateTime::FromCivil(date.Year(), date.Month(), 1).value();
  // 9 March 2025 is in week 11 of the year and 1 March in week 9, so the result is 11 - 9 + 1 = 3.
  return WeekOfYear(date) - WeekOfYear(firstOfMonth) + 1;
}

TimeServer::TimeServer(TimeServerSettings settings, platform::MainQueue* mainQueue, const platform::TimeZone* zone,
                       const platform::DeviceClock* deviceClock, TimeServerSleep sleep)
    : settings_(std::move(settings)),
      mainQueue_(mainQueue ? mainQueue : &platform::DefaultMainQueue()),
      zone_(zone ? zone : &platform::DefaultTimeZone()),
      deviceClock_(deviceClock ? deviceClock : &platform::DefaultDeviceClock()),
      sleep_(sleep ? std::move(sleep) : TimeServerSleep(InterruptibleSleep)) {}

TimeServer::~TimeServer() {
  *alive_ = false;
  // The worker uses this object's members, so it is joined while they still exist.
  StopWorker();
  StopTick();
}

void TimeServer::OnEnable() {
  // Joining the old worker first means two workers never run at once.
  StopWorker();
  enabled_ = true;
  if (settings_.source == TimeSource::Network) {
    // The thread gets its own copy of the settings, so its loop shares nothing with settings_.
    worker_ = std::jthread([this, settings = settings_](std::stop_token stop) { WorkerLoop(stop, settings); });
  } else if (settings_.source == TimeSource::DeviceClock && !TimeKnown()) {
    // Reached only while no time is known, so enabling again does not overwrite a time already
    // set.
    StoreFallback();
  }
  StopTick();
  StartTick();
}

// The stored time is kept, so ServerTime still answers while disabled, but the tick no longer
// advances it.
void TimeServer::OnDisable() {
  enabled_ = false;
  StopWorker();
  StopTick();
}

void TimeServer::AttachScene(platform::Scheduler* scheduler) {
  // The running tick belongs to the old scheduler, so it is stopped before the new one is
  // attached.
  StopTick();
  AttachScheduler(scheduler);
  if (enabled_) StartTick();
}

platform::DateTime TimeServer::ServerTime() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return serverTime_;
}

bool TimeServer::TimeKnown() const { return ServerTime() != platform::DateTime::MinValue(); }

int32_t TimeServer::serverDateInt() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return serverDateInt_;
}

std::string TimeServer::serverWeek() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return serverWeek_;
}

int32_t TimeServer::usWeekNumber() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return usWeekNumber_;
}

void TimeServer::StoreServerTime(platform::DateTime localTime) {
  const platform::DateTime local = localTime.WithKind(platform::DateTimeKind::Local);
  const int32_t dateInt = DateInt(local);
  const std::string week(local.DayOfWeekName());
  const int32_t weekNumber = UsWeekNumber(local);
  // The derived values are worked out beforehand, so the lock covers just the four assignments.
  std::lock_guard<std::mutex> lock(mutex_);
  serverTime_ = local;
  serverDateInt_ = dateInt;
  serverWeek_ = week;
  usWeekNumber_ = weekNumber;
}

void TimeServer::StoreAnswer(uint64_t millisecondsSince1900) {
  // Counts from 1900 in ticks; the 64-bit cast matters because the millisecond count is far beyond
  // 32 bits.
  const auto utc = NtpEpochUtc().AddTicks(static_cast<int64_t>(millisecondsSince1900) *
                                          platform::DateTime::kTicksPerMillisecond);
  const platform::DateTime local = utc.ToLocalTime(*zone_);
  // Believed, but never alone: the time away also counts the device clock's measure.
  const double fromDevice = platform::DateTime::SecondsBetween(deviceClock_->NowUtc(), utc);
  if (std::fabs(fromDevice) > kFarFromDeviceSeconds) {
    std::fprintf(stderr, "catcafe: the time server's answer is %.1f days %s the device clock\n",
                 std::fabs(fromDevice) / 86400.0, fromDevice > 0 ? "ahead of" : "behind");
  }
  StoreServerTime(local);
  // Set after the time is stored, so whoever sees true can already read a known time.
  fromNetwork_ = true;
  // The listener runs on the main thread, and never after the service is gone.
  mainQueue_->Post([this, alive = std::weak_ptr<bool>(alive_), local] {
    // The weak pointer and the flag are checked before `this` is touched, because the call may
    // wait in the queue until after the destructor.
    const auto token = alive.lock();
    if (token && *token && OnTimeUpdated) OnTimeUpdated(local);
  });
}

void TimeServer::StoreFallback() {
  // The device clock stands in for an answer, date fields and all: the daily rules and the saved
  // exit dates must never see day 0.
  StoreServerTime(deviceClock_->NowLocal(*zone_));
}

void TimeServer::WorkerLoop(std::stop_token stop, TimeServerSettings settings) {
  while (!stop.stop_requested()) {
    const std::optional<uint64_t> answer = QuerySntp(settings);
    // A stop may arrive while the query blocks; its answer is then dropped. StopWorker waits for
    // that query to return.
    if (stop.stop_requested()) return;
    if (answer) {
      StoreAnswer(*answer);
    } else if (!TimeKnown()) {
      // No time at all yet: run on the device clock and stop asking until enabled again.
      StoreFallback();
      return;
    }
    // Also reached after a failed query once a time is known: the tick carries the clock on and
    // the server is asked again after the pause.
    if (!sleep_(settings.queryInterval, stop)) return;
  }
}

platform::Routine TimeServer::TickCorutine() {
  // Adding seconds to the minimum date would make TimeKnown report true without a real time, so
  // the tick waits for the first stored one.
  co_await platform::Until([this] { return TimeKnown(); });
  while (true) {
    co_await platform::Wait(1.0f);
    // One read-add-write under the lock, so an answer stored meanwhile is never overwritten.
    std::lock_guard<std::mutex> lock(mutex_);
    serverTime_ = serverTime_.AddTicks(platform::DateTime::kTicksPerSecond);
  }
}

void TimeServer::StartTick() {
  // Without a scheduler there is no tick yet; AttachScene starts it later if the service is
  // enabled.
  if (!GetScheduler()) return;
  StartCoroutine(TickCorutine());
  ticking_ = true;
}

void TimeServer::StopTick() {
  // Stops only a tick that StartTick really launched, so a service that never had a scheduler
  // skips the call.
  if (ticking_) StopAllCoroutines();
  ticking_ = false;
}

void TimeServer::StopWorker() {
  // Not joinable before the first start or after a join, so calling this repeatedly does nothing
  // more.
  if (worker_.joinable()) {
    worker_.request_stop();
    worker_.join();
  }
}

}  // namespace game
