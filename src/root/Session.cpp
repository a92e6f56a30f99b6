/*
 * Ties the engine, the services, the clock and the game scene into one run. Frame systems tick the
 * adverts, commit the store, report save trouble and advance the background load. On the loading
 * path, one frame builds and wakes the game scene, and a later one, once the loader allows
 * activation, removes the loading screen, waits for the time and starts the game. Without a
 * loading scene, the caller goes through Boot, WaitForNetworkTime and Start in that order.
 */
#include "root/Session.h"

#include <thread>

#include "frame/DataManager.h"
#include "frame/GameManager.h"
#include "frame/LoadingManager.h"
#include "frame/LoadingScreens.h"
#include "frame/SceneMoveManager.h"
#include "frame/UIManager.h"
#include "platform/adverts.h"
#include "platform/assets.h"
#include "platform/phone.h"
#include "platform/render/viewport.h"
#include "platform/datetime.h"
#include "platform/kv_store.h"

namespace game {

// The time server is given the zone and the device clock out of the owned services, so owned must
// stay declared before timeServer: members are initialised in declaration order, not in the order
// of this list.
Session::Session(platform::MainQueue& mainQueue, std::unique_ptr<OwnedServices> ownedServices, SessionSettings settings)
    : queue(mainQueue),
      engine(&mainQueue),
      owned(std::move(ownedServices)),
      timeServer(settings.time, &mainQueue, owned->zone.get(), owned->deviceClock.get()),
      versionUrl_(std::move(settings.versionUrl)),
      timeWait_(settings.timeWait) {
  timeServer.AttachScene(&engine.scheduler);
  timeServer.OnEnable();
  engine.AddFrameSystem([this](float dt) { owned->adverts->Tick(dt); });
  // The frame's changes to the store go to its file together, off the frame's path.
  engine.AddFrameSystem([this](float) {
    owned->store->Commit();
    TellPlayerOfSaveTrouble();
  });
  services = owned->View(&engine);
  services.screenSize = std::move(settings.screenSize);
  services.captureScreen = std::move(settings.captureScreen);
  // The scene copies the services, so the screen size and capture functions have to be in place
  // before this line.
  scene = std::make_unique<GameScene>(services, timeServer);
  if (!settings.couponCode.empty()) scene->gameManager->couponCode = settings.couponCode;
  // The game scene's own loader starts the game afresh.
  scene->sceneMoveManager->loadSceneAsync = [this](int) {
    reload_ = std::make_shared<platform::SceneLoadOperation>();
    reload_->progress = 0.9f;
    return reload_;
  };
  engine.AddFrameSystem([this](float) { AdvanceGameLoad(); });
}

Session::~Session() {
  // The scene goes first because it holds pointers to the time server and the engine, both still
  // whole at this point.
  scene.reset();
  timeServer.OnDisable();
  timeServer.AttachScene(nullptr);
  // The store's close waits on the disk (its last pages go into the file): it runs beside the rest of
  // the teardown, which no longer needs it, and the session's end waits for it.
  storeClosing_ = std::jthread([store = std::move(owned->store)]() mutable { store.reset(); });
}

bool Session::ProgressLost() const { return owned->store->WriteFailed() || scene->dataManager->SaveWriteFailed(); }

bool Session::StartRefused() const { return scene->Awoken() && scene->dataManager->saveFileUnreadable; }

void Session::TellPlayerOfSaveTrouble() {
  if (!scene->Awoken()) return;  // the notice is on the game scene's screens
  UIManager& ui = *scene->uIManager;
  // Each flag is raised before its notice, and the three cases are independent, so one frame may
  // bring more than one notice.
  if (!toldStoreSetAside_ && !owned->storeSetAside.empty()) {
    toldStoreSetAside_ = true;
    ui.SaveNoticeCall(UIManager::SaveNotice::kStoreSetAside);
  }
  if (!toldFileSetAside_ && !scene->dataManager->SetAsideName().empty()) {
    toldFileSetAside_ = true;
    ui.SaveNoticeCall(UIManager::SaveNotice::kFileSetAside);
  }
  if (!toldProgressLost_ && ProgressLost()) {
    toldProgressLost_ = true;
    ui.SaveNoticeCall(UIManager::SaveNotice::kCannotWrite);
  }
}

void Session::BuildScreens() {
  if (screensBuilt_) return;
  screensBuilt_ = true;
  scene->Build();
}

void Session::Boot(const std::vector<size_t>& creationOrder) {
  BuildScreens();
  scene->Awake(creationOrder);
}

void Session::BootLoading() {
  LoadingManager& loader = *scene->loadingManager;
  loadingCanvas = engine.objects.Create("LoadingCanvas");
  loadingCanvas.SetSizeDelta({platform::kCanvasWidth, platform::kCanvasHeight});
  BuildLoadingScreens(engine.objects, loadingCanvas, loader);
  loader.URL = versionUrl_.empty() ? "file://" + platform::ContentRoot() + "/data/frame/version.txt" : versionUrl_;
  loader.loadSceneAsync = [this](int) { return LoadGameScene(); };
  loader.LoadingSceneAwake();
  loader.LoadingSceneStart();
}

std::shared_ptr<platform::SceneLoadOperation> Session::LoadGameScene() {
  if (!gameLoad_) gameLoad_ = std::make_shared<platform::SceneLoadOperation>();
  return gameLoad_;
}

void Session::AdvanceGameLoad() {
  // Marked done before the relaunch, so later frames do not ask for it again. The relaunch comes
  // only after the data manager's wait for its save.
  if (reload_ && reload_->allowSceneActivation && !reload_->isDone) {
    reload_->isDone = true;
    scene->dataManager->WaitUntilKept();
    services.phone->Relaunch();
  }
  if (!gameLoad_ || gameLoad_->isDone) return;
  // Building takes this whole step and returns; activation is looked at from the next call on,
  // even if the loader already allows it.
  if (!gameBuilt_) {
    gameBuilt_ = true;
    Boot();
    gameLoad_->progress = 0.9f;  // held back until the loader lets it activate
    return;
  }
  if (!gameLoad_->allowSceneActivation) return;
  engine.objects.Destroy(loadingCanvas);
  WaitForNetworkTime(timeWait_);
  Start();
  gameLoad_->progress = 1.0f;
  gameLoad_->isDone = true;
}

void Session::WaitForNetworkTime(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!timeServer.TimeKnown() && std::chrono::steady_clock::now() < deadline) {
    // This loop holds the main thread, so queued answers are run here rather than by a frame. With
    // a 5000 ms timeout and 10 ms sleeps it goes round at most about 500 times.
    queue.RunPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The device's local time stands in when no answer came, since Start refuses to run while the
  // time is unknown.
  if (!timeServer.TimeKnown()) timeServer.StoreServerTime(owned->deviceClock->NowLocal(*owned->zone));
}

}  // namespace game
