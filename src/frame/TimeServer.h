#pragma once
// The game's clock for everything that outlives a run (tip jar, offline catch-ups, daily and weekly
// resets): the time of a public time server, asked over SNTP every 10 s on a worker thread and moved
// on by one second every second on the main thread between answers.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/datetime.h"
#include "platform/scheduler.h"

namespace platform {
class MainQueue;
}

namespace game {

// Where the clock takes its time from.
enum class TimeSource {
  Network,      // the time server; the device clock when the first query fails
  DeviceClock,  // offline: the device clock at once, and no query
  Manual,       // only StoreServerTime sets it (a clock driven by tests)
};

struct TimeServerSettings {
  std::string m_ServerUrl = "pool.ntp.org";  // any public SNTP server
  uint16_t port = 123;
  std::chrono::milliseconds receiveTimeout{3000};
  std::chrono::milliseconds queryInterval{10000};
  TimeSource source = TimeSource::Network;
};

// The worker's pause between two queries. Returns false when the worker is asked to stop meanwhile.
using TimeServerSleep = std::function<bool(std::chrono::milliseconds, std::stop_token)>;
// Sleeps on a condition variable, waking early when the worker is stopped.
bool InterruptibleSleep(std::chrono::milliseconds duration, std::stop_token stop);

// Milliseconds since 1900-01-01 00:00:00 UTC from a time server's answer, or nullopt when the answer
// is unfit for use: shorter than 48 bytes, not from a server, a kiss-o'-death (stratum 0), a server
// that says its own clock is unsynchronised, no transmit time, or an originate time that is not the
// transmit time our request carried (`sentTransmit`, so a stray or replayed packet is not believed).
// Seconds below 2^31 belong to the era that starts in 2036.
std::optional<uint64_t> ReadSntpAnswer(std::span<const uint8_t> answer, uint64_t sentTransmit);
// One SNTP exchange with the settings' host and port, the request carrying a random transmit time;
// nullopt on any failure.
std::optional<uint64_t> QuerySntp(const TimeServerSettings& settings);

// The date as yyyymmdd; the week of the month, 1-6, weeks starting on Sunday.
int32_t DateInt(platform::DateTime date);
int32_t UsWeekNumber(platform::DateTime date);

class TimeServer : public platform::Behaviour {
 public:
  // Listener deliveries go through `mainQueue`; conversions use `zone`, the fallback `deviceClock`.
  // All four must outlive the service.
  explicit TimeServer(TimeServerSettings settings = {}, platform::MainQueue* mainQueue = nullptr,
                      const platform::TimeZone* zone = nullptr, const platform::DeviceClock* deviceClock = nullptr,
                      TimeServerSleep sleep = InterruptibleSleep);
  ~TimeServer() override;

  // Starts the worker (after stopping a running one) and restarts the tick. Offline, the device
  // clock stands in at once.
  void OnEnable();
  // Stops the worker and the tick.
  void OnDisable();
  bool Enabled() const { return enabled_; }

  // The service outlives scenes; its tick runs on the current scene's scheduler. A scene hands its
  // scheduler over when it starts and calls this with nullptr before its scheduler goes away.
  void AttachScene(platform::Scheduler* scheduler);

  // Local time, or the minimum date until the first answer or the device-clock fallback.
  platform::DateTime ServerTime() const;
  // Known once an answer came or the device clock stood in. The game scene starts only then.
  bool TimeKnown() const;
  // A time server has answered this run: the game's clock and the device's are two measures.
  bool TimeFromNetwork() const { return fromNetwork_; }
  int32_t serverDateInt() const;
  std::string serverWeek() const;
  int32_t usWeekNumber() const;

  // What an answer does: sets ServerTime (made local) and the date fields. The worker's entry, the
  // device-clock stand-in's, and the way tests set the clock.
  void StoreServerTime(platform::DateTime localTime);

  // Raised on the main thread after each answer.
  std::function<void(platform::DateTime)> OnTimeUpdated;

  const TimeServerSettings& Settings() const { return settings_; }

 private:
  void WorkerLoop(std::stop_token stop, TimeServerSettings settings);
  void StoreAnswer(uint64_t millisecondsSince1900);
  void StoreFallback();
  platform::Routine TickCorutine();
  void StartTick();
  void StopTick();
  void StopWorker();

  TimeServerSettings settings_;
  platform::MainQueue* mainQueue_;
  const platform::TimeZone* zone_;
  const platform::DeviceClock* deviceClock_;
  TimeServerSleep sleep_;

  mutable std::mutex mutex_;  // guards everything below that the worker writes
  platform::DateTime serverTime_;
  int32_t serverDateInt_ = 0;
  std::string serverWeek_;
  int32_t usWeekNumber_ = 0;

  bool enabled_ = false;
  bool ticking_ = false;
  std::atomic<bool> fromNetwork_{false};
  std::jthread worker_;
  // Posted listener calls check this, so none runs after the service is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
