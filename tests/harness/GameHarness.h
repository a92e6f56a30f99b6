#pragma once
// The whole game scene, headless, on a manual clock: in-memory store, temporary data folder, a network
// clock the test sets, seeded random and recorded sound. Tests tap, swipe, pause, resume and quit it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/GameScene.h"
#include "frame/GameServices.h"
#include "frame/TimeServer.h"
#include "platform/datetime.h"
#include "platform/engine.h"

namespace platform {
class RecordingPhone;
class FakeHttpClient;
}  // namespace platform

namespace game {

class GameHarness {
 public:
  struct Options {
    std::string language = "Korean";
    uint32_t seed = 1;
    int32_t utcOffsetSeconds = 9 * 3600;
    // The network time (local) when the scene starts.
    platform::DateTime startTime = *platform::DateTime::FromCivil(2026, 3, 2, 10, 0, 0, platform::DateTimeKind::Local);
    std::vector<size_t> creationOrder;  // empty: the scene's own order
    bool start = true;                  // run the creation and start steps at once
  };

  GameHarness();
  explicit GameHarness(Options options);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Creation and start steps (done by the constructor unless options.start is false).
  void Boot();

  void Frames(int count);
  void RunFor(double seconds);

  platform::GameObject Find(const std::string& name) const;
  // A tap as a player would make it: only an active, interactable button answers.
  bool Tap(const std::string& name);
  bool Tap(platform::GameObject object);
  void Swipe(platform::Vec2 from, platform::Vec2 to, int frames = 6);

  void Pause();
  // Comes back after `secondsAway` of network time.
  void Resume(double secondsAway = 0);
  void Quit();
  // Moves the network clock on without running frames (time passing while the app is closed).
  void AdvanceNetworkTime(double seconds);

  platform::Engine engine;
  platform::MainQueue queue;
  OwnedServices owned;
  GameServices services;
  std::unique_ptr<TimeServer> timeServer;
  std::unique_ptr<GameScene> scene;
  platform::RecordingPhone& phone();
  platform::FakeHttpClient& http();
  const std::string& dataDir() const { return dataDir_; }

 private:
  Options options_;
  std::string dataDir_;
};

}  // namespace game
