#include "harness/GameHarness.h"

#include <cstdlib>
#include <filesystem>

#include "platform/adverts.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/phone.h"
#include "platform/purchases.h"
#include "platform/random.h"
#include "platform/reachability.h"
#include "platform/saved_games.h"
#include "platform/sound.h"

namespace game {

namespace {
std::string MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "catcafe-harness-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  return made ? std::string(made) : std::string();
}
}  // namespace

GameHarness::GameHarness() : GameHarness(Options()) {}

GameHarness::GameHarness(Options options) : engine(&queue), options_(std::move(options)) {
  dataDir_ = MakeTempFolder();
  owned.store = platform::SqliteKeyValueStore::OpenInMemory();
  owned.dataFolder = std::make_unique<platform::DataFolder>(dataDir_);
  owned.sound = std::make_unique<platform::Sound>();
  owned.localization = std::make_unique<platform::Localization>(options_.language);
  owned.random = std::make_unique<platform::Random>(options_.seed);
  owned.zone = std::make_unique<platform::FixedOffsetZone>(options_.utcOffsetSeconds);
  owned.deviceClock = std::make_unique<platform::ManualDeviceClock>(options_.startTime.ToUniversalTime(*owned.zone));
  owned.http = std::make_unique<platform::FakeHttpClient>(queue);
  owned.reachability = std::make_unique<platform::FixedReachability>();
  owned.savedGames = std::make_unique<platform::SavedGamesService>(
      queue, platform::SavedGamesSettings{platform::DefaultCloudFolder(dataDir_), false});
  owned.adverts = std::make_unique<platform::AdvertService>(queue);
  platform::PurchaseSettings purchaseSettings;
  purchaseSettings.ledgerFolder = dataDir_;
  owned.purchases = std::make_unique<platform::PurchaseService>(queue, purchaseSettings);
  owned.phone = std::make_unique<platform::RecordingPhone>();
  services = owned.View(&engine);
  engine.AddFrameSystem([this](float dt) { owned.adverts->Tick(dt); });

  TimeServerSettings timeSettings;
  timeSettings.queryNetwork = false;  // the test sets the network time
  timeServer = std::make_unique<TimeServer>(timeSettings, &queue, owned.zone.get(), owned.deviceClock.get());
  timeServer->AttachScene(&engine.scheduler);
  timeServer->OnEnable();
  timeServer->StoreServerTime(options_.startTime);

  scene = std::make_unique<GameScene>(services, *timeServer);
  scene->Build();
  if (options_.start) Boot();
}

GameHarness::~GameHarness() {
  scene.reset();
  timeServer->OnDisable();
  timeServer->AttachScene(nullptr);
  std::error_code ec;
  if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
}

void GameHarness::Boot() {
  scene->Awake(options_.creationOrder);
  scene->StartWhenReady();
}

void GameHarness::Frames(int count) {
  for (int i = 0; i < count; ++i) engine.Step(engine.FrameInterval());
}

void GameHarness::RunFor(double seconds) { engine.RunFor(seconds); }

platform::GameObject GameHarness::Find(const std::string& name) const { return engine.objects.FindByName(name); }

bool GameHarness::Tap(const std::string& name) { return Tap(Find(name)); }

bool GameHarness::Tap(platform::GameObject object) {
  bool tapped = platform::Input::Tap(object);
  Frames(1);
  return tapped;
}

void GameHarness::Swipe(platform::Vec2 from, platform::Vec2 to, int frames) {
  engine.input.InjectTouch(platform::TouchPhase::Began, from);
  Frames(1);
  for (int i = 1; i <= frames; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(frames);
    engine.input.InjectTouch(platform::TouchPhase::Moved, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    Frames(1);
  }
  engine.input.InjectTouch(platform::TouchPhase::Ended, to);
  Frames(1);
}

void GameHarness::Pause() { scene->Pause(); }

void GameHarness::Resume(double secondsAway) {
  AdvanceNetworkTime(secondsAway);
  scene->Resume();
}

void GameHarness::Quit() { scene->Quit(); }

void GameHarness::AdvanceNetworkTime(double seconds) {
  if (seconds != 0) timeServer->StoreServerTime(timeServer->ServerTime().AddSeconds(seconds));
}

platform::RecordingPhone& GameHarness::phone() { return static_cast<platform::RecordingPhone&>(*owned.phone); }

platform::FakeHttpClient& GameHarness::http() { return static_cast<platform::FakeHttpClient&>(*owned.http); }

}  // namespace game
