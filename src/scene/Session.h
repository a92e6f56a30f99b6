#pragma once
// One run of the game: the engine, the platform services, the network clock and the game scene,
// booted in that order and torn down in reverse. The executable and the test harness both run the
// game through it, with desktop services or test doubles.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/TimeServer.h"
#include "platform/engine.h"
#include "scene/GameScene.h"
#include "scene/GameServices.h"

namespace game {

struct SessionSettings {
  TimeServerSettings time;
  // The screen's size in pixels (the window, or the headless picture).
  std::function<std::pair<int, int>()> screenSize;
  // Draws the current frame into a PNG file.
  std::function<bool(const std::string& pngPath)> captureScreen;
};

class Session {
 public:
  Session(platform::MainQueue& queue, std::unique_ptr<OwnedServices> services, SessionSettings settings);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Builds the scene's screens and runs every creation step (`order` shuffles them in tests).
  void Boot(const std::vector<size_t>& creationOrder = {});
  // The start step reads the time away at once, so it waits for the network clock: it runs the
  // main-thread completions until an answer arrives or `timeout` passes, then takes the device clock.
  // Offline the clock has the device's time from the start, so this returns at once.
  void WaitForNetworkTime(std::chrono::milliseconds timeout);
  // The start steps, once the network time is known.
  bool Start() { return scene->StartWhenReady(); }
  // A change to the store has failed since the start: some of this run's progress is not kept, and
  // the run must not end as a success. The player is told once, in the notice, at the next frame.
  bool ProgressLost() const;

  platform::MainQueue& queue;
  platform::Engine engine;
  std::unique_ptr<OwnedServices> owned;
  TimeServer timeServer;
  GameServices services;
  std::unique_ptr<GameScene> scene;

 private:
  void TellPlayerIfProgressLost();
  bool toldProgressLost_ = false;
};

}  // namespace game
