/*
 * Ties one run together: the constructor sets up the clock and the scene over the owned services,
 * then Boot builds the screens, WaitForNetworkTime settles the time and Start follows. Two frame
 * systems tick the adverts and watch the store for failed writes.
 */
#include "scene/Session.h"

#include <thread>

#include "frame/UIManager.h"
#include "platform/adverts.h"
#include "platform/datetime.h"
#include "platform/kv_store.h"

namespace game {

// Members are initialised in the order the class declares them, so `owned` is filled before
// timeServer takes its zone and device clock from it.
Session::Session(platform::MainQueue& mainQueue, std::unique_ptr<OwnedServices> ownedServices, SessionSettings settings)
    : queue(mainQueue),
      engine(&mainQueue),
      owned(std::move(ownedServices)),
      timeServer(settings.time, &mainQueue, owned->zone.get(), owned->deviceClock.get()) {
  timeServer.AttachScene(&engine.scheduler);
  timeServer.OnEnable();
  engine.AddFrameSystem([this](float dt) { owned->adverts->Tick(dt); });
  // This reads `scene`, which is made last in the constructor, so no frame may run before then.
  engine.AddFrameSystem([this](float) { TellPlayerIfProgressLost(); });
  services = owned->View(&engine);
  services.screenSize = std::move(settings.screenSize);
  services.captureScreen = std::move(settings.captureScreen);
  scene = std::make_unique<GameScene>(services, timeServer);
}

Session::~Session() {
  // The scene goes first, while the clock and the services it was given still exist. The clock is
  // then detached while the engine's scheduler is still alive.
  scene.reset();
  timeServer.OnDisable();
  timeServer.AttachScene(nullptr);
}

bool Session::ProgressLost() const { return owned->store->WriteFailed(); }

void Session::TellPlayerIfProgressLost() {
  if (toldProgressLost_ || !ProgressLost()) return;
  // Set before the call, so later frames stop at the first test and the notice is not repeated.
  toldProgressLost_ = true;
  scene->uIManager->SaveFailNoticeCall();
}

void Session::Boot(const std::vector<size_t>& creationOrder) {
  scene->Build();
  scene->Awake(creationOrder);
}

void Session::WaitForNetworkTime(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  // Pumping the queue here lets the clock's answer arrive while this thread waits. A timeout of 0
  // skips the loop and goes straight to the fallback below.
  while (!timeServer.TimeKnown() && std::chrono::steady_clock::now() < deadline) {
    queue.RunPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!timeServer.TimeKnown()) timeServer.StoreServerTime(owned->deviceClock->NowLocal(*owned->zone));
}

}  // namespace game
