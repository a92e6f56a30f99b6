#pragma once
// One run of the game: the engine, the platform services, the network clock and the game scene,
// booted in that order and torn down in reverse. The executable and the test harness both run the
// game through it, with desktop services or test doubles.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "frame/TimeServer.h"
#include "platform/engine.h"
#include "platform/scene_load.h"
#include "root/GameScene.h"
#include "scene/GameServices.h"

namespace game {

struct SessionSettings {
  TimeServerSettings time;
  // The screen's size in pixels (the window, or the headless picture).
  std::function<std::pair<int, int>()> screenSize;
  // Draws the current frame into a PNG file.
  std::function<bool(const std::string& pngPath)> captureScreen;
  // The latest-version text the loading scene fetches; empty: the text shipped with the game.
  std::string versionUrl;
  // The notice window's coupon code; empty: the game's own.
  std::string couponCode;
  // How long the game scene's activation waits for the first network-time answer.
  std::chrono::milliseconds timeWait{5000};
};

class Session {
 public:
  Session(platform::MainQueue& queue, std::unique_ptr<OwnedServices> services, SessionSettings settings);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Builds the scene's screens; they need no window, so a start may build them while its window opens.
  // Boot does it when this was not called first.
  void BuildScreens();
  // Builds the scene's screens and runs every creation step (`order` shuffles them in tests).
  void Boot(const std::vector<size_t>& creationOrder = {});
  // The start step reads the time away at once, so it waits for the network clock: it runs the
  // main-thread completions until an answer arrives or `timeout` passes, then takes the device clock.
  // Offline the clock has the device's time from the start, so this returns at once.
  void WaitForNetworkTime(std::chrono::milliseconds timeout);
  // The start steps, once the network time is known.
  bool Start() { return scene->StartWhenReady(); }
  // The loading scene: its screen, its creation and start steps. When its loader activates the game
  // scene, the game scene is built, created and started (Boot, the time wait, Start) and the loading
  // screen goes.
  void BootLoading();
  bool GameSceneLoaded() const { return gameLoad_ && gameLoad_->isDone; }
  // The loading scene is on screen (booted, the game scene not yet activated).
  bool LoadingSceneShown() const { return loadingCanvas.IsValid(); }
  // The save file and its kept copy are there but neither could be read: the game must not start
  // (known once the game scene is booted).
  bool StartRefused() const;
  // A change to the store or a write of the save file has failed since the start: some of this
  // run's progress is not kept, and the run must not end as a success. The player is told once, in
  // the notice, at the next frame.
  bool ProgressLost() const;
  // The player has been shown that this session's progress cannot all be kept.
  bool ToldProgressLost() const { return toldProgressLost_; }

  platform::MainQueue& queue;

 private:
  // Ends last, after everything below is torn down: the store closing beside that teardown.
  std::jthread storeClosing_;

 public:
  platform::Engine engine;
  std::unique_ptr<OwnedServices> owned;
  TimeServer timeServer;
  GameServices services;
  std::unique_ptr<GameScene> scene;
  platform::GameObject loadingCanvas;

 private:
  // Tells the player once of each trouble with their saved progress: lost changes, a save file or
  // a store kept aside.
  void TellPlayerOfSaveTrouble();
  bool toldProgressLost_ = false;
  bool toldFileSetAside_ = false;
  bool toldStoreSetAside_ = false;
  std::shared_ptr<platform::SceneLoadOperation> LoadGameScene();
  // One frame of the game scene's background load, after the frame's routines.
  void AdvanceGameLoad();

  std::string versionUrl_;
  std::chrono::milliseconds timeWait_;
  std::shared_ptr<platform::SceneLoadOperation> gameLoad_;
  std::shared_ptr<platform::SceneLoadOperation> reload_;  // the game scene loaded again
  bool gameBuilt_ = false;
  bool screensBuilt_ = false;
};

}  // namespace game
