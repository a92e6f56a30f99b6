#pragma once
// The game's session on test doubles: in-memory store, temporary data folder, a network clock the
// test sets (no network query), a fixed time zone, seeded random, recorded sound, a recording phone
// and a fake HTTP client. The harness and the rig both stand on it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/datetime.h"
#include "platform/engine.h"
#include "root/Session.h"

namespace platform {
class KeyValueStore;
class RecordingPhone;
class FakeHttpClient;
}  // namespace platform

namespace game {

// A local date and time, as the network clock reports it.
platform::DateTime LocalDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

struct TestSessionOptions {
  std::string language = "Korean";
  uint32_t seed = 1;
  int32_t utcOffsetSeconds = 9 * 3600;
  // A zone of the test's own (daylight saving, say) in place of the fixed offset.
  std::function<std::unique_ptr<platform::TimeZone>()> zone;
  // A store of the test's own in place of the in-memory SQLite one.
  std::function<std::unique_ptr<platform::KeyValueStore>()> store;
  // The network time (local) when the test begins.
  platform::DateTime startTime = LocalDate(2026, 3, 2, 10, 0, 0);
  // A data folder of the test's own, kept afterwards; empty: a temporary folder, removed afterwards.
  std::string dataDir;
  std::string versionUrl;  // the loading scene's latest-version address (empty: the shipped text)
  bool realHttp = false;  // a real HTTP client (requests to a loopback server) in place of the fake
};

class TestSession {
 public:
  explicit TestSession(const TestSessionOptions& options);
  ~TestSession();
  TestSession(const TestSession&) = delete;
  TestSession& operator=(const TestSession&) = delete;

  // Moves the network clock on without running frames (time passing while the app is closed).
  void AdvanceNetworkTime(double seconds);
  platform::RecordingPhone& phone();
  platform::FakeHttpClient& http();
  const std::string& dataDir() const { return dataDir_; }

 private:
  std::string dataDir_;
  bool removeDataDir_;

 public:
  platform::MainQueue queue;
  std::unique_ptr<Session> session;
  platform::Engine& engine;
  OwnedServices& owned;
  const GameServices& services;
  TimeServer* timeServer;
  GameScene* scene;
};

}  // namespace game
