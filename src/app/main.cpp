// catcafe: the game in a portrait window, or headless for a given stretch of game time.
#include <fcntl.h>
#include <locale.h>
#include <malloc.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "frame/CameraResolution.h"
#include "frame/DataManager.h"
#include "frame/TimeServer.h"
#include "frame/UIManager.h"
#include "frame/shell_tables.h"
#include "root/AppOptions.h"
#include "root/ReadAhead.h"
#include "root/Session.h"
#include "platform/adverts.h"
#include "platform/datetime.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/phone.h"
#include "platform/purchases.h"
#include "shop/cash_shop_tables.h"
#include "platform/random.h"
#include "platform/reachability.h"
#include "platform/render/display.h"
#include "platform/saved_games.h"
#include "platform/sound.h"
#include "platform/sprite_table.h"

namespace {

// Set by SIGTERM, SIGINT, SIGHUP or SIGQUIT: the frame loops stop and the quit runs (stamp and save), as
// when the player quits, so a logout, a Ctrl-C, a Ctrl-\ or a closed terminal keeps the session's progress.
volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void OnStopSignal(int signal) { g_stopSignal = signal; }

// Before the window opens, so the window's library leaves these handlers as they are. Each is caught
// whatever the game was started with: a script's background job begins with SIGINT and SIGQUIT ignored.
void InstallStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
  sigaction(SIGQUIT, &action, nullptr);
}

// Held for the whole run: a second game on the same data folder would write over this one's
// progress. The lock goes with the process, however it ends.
bool LockDataFolder(const std::string& dataDir) {
  const std::string path = dataDir + "/catcafe.lock";
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    std::fprintf(stderr, "catcafe: cannot use the data folder %s: %s\n", dataDir.c_str(), std::strerror(errno));
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    std::fprintf(stderr, "catcafe: the data folder %s is in use by another run of the game; close it first\n",
                 dataDir.c_str());
    ::close(fd);
    return false;
  }
  return true;  // the descriptor stays open until the process ends
}

// While it lives, the calling thread reads and writes numbers in the C locale (as the whole game does)
// even when another thread switches the process's locale meanwhile.
class CNumbersOnThisThread {
 public:
  CNumbersOnThisThread() : c_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))) {
    if (c_) previous_ = uselocale(c_);
  }
  ~CNumbersOnThisThread() {
    if (!c_) return;
    uselocale(previous_);
    freelocale(c_);
  }
  CNumbersOnThisThread(const CNumbersOnThisThread&) = delete;
  CNumbersOnThisThread& operator=(const CNumbersOnThisThread&) = delete;

 private:
  locale_t c_;
  locale_t previous_ = LC_GLOBAL_LOCALE;
};

// The heap below the start's large pages, held for good (see GrowHeapForTheStart).
void* g_heapBelowLargePages = nullptr;
// The stretch of the heap given large pages for the start, until the game runs (see SmallPagesFromNowOn).
uintptr_t g_largePagesFrom = 0, g_largePagesTo = 0;

// A start makes its screens' ~9,000 objects in small pieces, ~8 MB of the heap, which the system hands
// over 4 KB at a time: ~1,800 page faults, a sixth of a start. The heap grows once instead, by enough for
// the start, in 2 MB pages where the system gives them (one fault each). It keeps what it has (big texts
// such as the save's record come from it as well), so the pages are not given back and taken again.
void GrowHeapForTheStart() {
  constexpr size_t kStartHeap = size_t{16} << 20;
  constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  mallopt(M_TOP_PAD, static_cast<int>(kStartHeap));
  constexpr size_t kStep = size_t{1} << 20;
  void* step = std::malloc(kStep);  // more than the heap has left: it grows by the pad
  const auto stepAt = reinterpret_cast<uintptr_t>(step);
  const auto end = reinterpret_cast<uintptr_t>(sbrk(0));
  // Above the step, whose end the heap has already written to (a page touched there keeps its stretch in
  // small pages).
  const auto from = (stepAt + kStep + 64 + kLargePage - 1) & ~(kLargePage - 1);
  const auto to = end & ~(kLargePage - 1);
  // Only where the step came from the heap's growth (not under another allocator, a sanitizer's).
  const bool grown = step != nullptr && stepAt < end && end - stepAt <= kStartHeap + (2u << 20) && to > from;
  if (grown && madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0) {
    g_largePagesFrom = from;
    g_largePagesTo = to;
  }
  std::free(step);
  mallopt(M_TOP_PAD, 128 << 10);  // later growth in the usual steps
  // The stretch of the heap below the first large page is held for good, never used, so the start's
  // pieces all come from above it.
  if (grown && from - stepAt > 64) g_heapBelowLargePages = std::malloc(from - stepAt - 64);
}

// Once the start is made, the rest of that stretch is met in small pages again: a large page met later
// (the quit's save record reaches into it) can keep the game waiting milliseconds while the system frees
// one up. The large pages the start has touched stay as they are.
void SmallPagesFromNowOn() {
  if (g_largePagesTo <= g_largePagesFrom) return;
  madvise(reinterpret_cast<void*>(g_largePagesFrom), g_largePagesTo - g_largePagesFrom, MADV_NOHUGEPAGE);
  g_largePagesFrom = g_largePagesTo = 0;
}

bool StopAsked(const platform::Engine& engine) { return g_stopSignal != 0 || engine.QuitRequested(); }

// The device refused a write and the player has been told: playing on would only earn what cannot be
// kept. A window waits until the player has closed the notice.
bool StopForLostProgress(const game::Session& session, bool window) {
  return session.ToldProgressLost() && (!window || !session.scene->uIManager->noticeSet.activeSelf());
}

// The game stops before it starts: the player's save could not be read, and nothing may be saved
// over it.
int RefuseStart(const game::Session& session) {
  std::fprintf(stderr,
               "catcafe: the saved game in %s could not be read (%s). Nothing was changed: make the file readable "
               "again (or move it away to begin a new game) and start once more.\n",
               session.owned->dataFolder->Root().c_str(), session.scene->dataManager->unreadableReason.c_str());
  return 1;
}

// How long a start waits for the first network-time answer before it takes the device clock.
constexpr auto kTimeWait = std::chrono::milliseconds(5000);
// The screenshot of a headless run, in pixels (the reference canvas).
constexpr int kShotWidth = 1080, kShotHeight = 1920;

// The player's language from the desktop's settings, when no flag names one.
std::string DesktopLanguage() {
  const char* lang = std::getenv("LC_ALL");
  if (!lang || !*lang) lang = std::getenv("LANG");
  std::string l = lang ? lang : "";
  if (l.rfind("ko", 0) == 0) return "Korean";
  if (l.rfind("ja", 0) == 0) return "Japanese";
  if (l.rfind("zh_TW", 0) == 0) return "Chinese(Taiwan)";
  if (l.rfind("zh_HK", 0) == 0) return "Chinese (Hong Kong)";
  if (l.rfind("zh", 0) == 0) return "Chinese";
  if (l.rfind("en", 0) == 0) return "English";
  return "Korean";
}

// The desktop's services: the SQLite store and files in the data folder, the real network, the
// stand-ins for the phone's services.
// The sound is left to the caller (the window's speakers come with the display module).
bool MakeDesktopServices(const game::AppOptions& o, platform::MainQueue& queue, game::OwnedServices& s) {
  std::string dataDir = o.dataDir.empty() ? platform::DefaultDataFolder() : o.dataDir;
  s.dataFolder = std::make_unique<platform::DataFolder>(dataDir);
  if (!s.dataFolder->EnsureExists()) {
    std::fprintf(stderr, "catcafe: cannot create the data folder %s\n", dataDir.c_str());
    return false;
  }
  if (!LockDataFolder(dataDir)) return false;
  std::string error;
  const std::string storePath = dataDir + "/" + platform::SqliteKeyValueStore::kDefaultFileName;
  // A damaged store is moved aside and made again from the save file.
  auto store = platform::SqliteKeyValueStore::OpenSettingDamagedAside(storePath, &s.storeSetAside, &error);
  if (!s.storeSetAside.empty()) {
    std::fprintf(stderr, "catcafe: the saved values could not be read; the file is kept as %s and a new one is made "
                 "from the save file\n", s.storeSetAside.c_str());
  }
  if (!store) {
    // Never start on an empty store over a file we could not read: the player's progress is in it.
    // Nor on one we cannot write: the session would be played and then lost.
    std::fprintf(stderr, "catcafe: cannot use the saved values: %s\n", error.c_str());
    return false;
  }
  s.store = std::move(store);
  s.localization =
      std::make_unique<platform::Localization>(platform::Localization::StartLanguage(o.language, *s.store, DesktopLanguage()));
  s.localization->KeepChoicesIn(s.store.get());
  uint32_t seed = o.seed ? *o.seed : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  s.random = std::make_unique<platform::Random>(seed);
  s.zone = std::make_unique<platform::DeviceTimeZone>();
  s.deviceClock = std::make_unique<platform::SystemDeviceClock>();
  s.http = std::make_unique<platform::CurlHttpClient>(queue);
  // Played offline on purpose: no loading check runs and the watch for a lost connection has nothing to
  // report, so the game is not covered by the no-internet notice.
  if (o.offline) s.reachability = std::make_unique<platform::FixedReachability>();
  else s.reachability = std::make_unique<platform::SystemReachability>();
  s.savedGames = std::make_unique<platform::SavedGamesService>(
      queue, platform::SavedGamesSettings{platform::DefaultCloudFolder(dataDir), false});
  s.adverts = std::make_unique<platform::AdvertService>(queue);
  platform::PurchaseSettings purchases;
  purchases.ledgerFolder = dataDir;
  // The stand-in store prices the packs as a store of the player's country would.
  for (int row = 1; row < game::cash_shop_tables::kCashRows; ++row) {
    purchases.priceTexts[game::cash_shop_tables::ProductId(row)] =
        game::cash_shop_tables::CulturePrice(row, s.localization->CurrentLanguage());
  }
  s.purchases = std::make_unique<platform::PurchaseService>(queue, purchases);
  platform::PhoneSettings phone;
  phone.outboxFolder = platform::DefaultOutboxFolder(dataDir);
  phone.windowShown = !o.headless;
  s.phone = std::make_unique<platform::DesktopPhone>(phone);
  return true;
}

platform::FrameExtras Extras(const game::GameScene& scene, const platform::AdvertService& adverts) {
  platform::FrameExtras extras;
  extras.adverts = &adverts;
  extras.viewport = scene.cameraResolution->rect;
  return extras;
}

// A picture of the frame in a PNG file. A headless run opens the display libraries only for this.
bool WritePng(const platform::World& world, const std::string& path, const platform::FrameExtras& extras) {
  std::string error;
  platform::Display* display = platform::LoadDisplay(&error);
  if (!display) {
    std::fprintf(stderr, "catcafe: cannot draw a picture: %s\n", error.c_str());
    return false;
  }
  return display->RenderToPng(world, kShotWidth, kShotHeight, path, extras);
}

int RunHeadless(const game::AppOptions& o, game::Session& session, const platform::AdvertService& adverts) {
  platform::Engine& engine = session.engine;
  game::GameScene& scene = *session.scene;
  // Frame by frame as the engine's own run would, so a stop between two frames is heard. The loading
  // scene waits on the version fetch, which answers in real time: until the game scene is in, each
  // frame leaves the answer a moment to arrive.
  const double interval = engine.FrameInterval();
  const int64_t frames = static_cast<int64_t>(std::llround(o.runFor / interval));
  for (int64_t i = 0; i < frames && !StopAsked(engine) && !StopForLostProgress(session, false); ++i) {
    engine.Step(interval);
    if (session.StartRefused()) return RefuseStart(session);
    if (session.LoadingSceneShown()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  int status = 0;
  if (!o.screenshot.empty() &&
      !WritePng(engine.objects, o.screenshot, Extras(scene, adverts))) {
    std::fprintf(stderr, "catcafe: could not write the screenshot %s\n", o.screenshot.c_str());
    status = 1;
  }
  scene.Quit();
  return status;
}

int RunWindow(const game::AppOptions& o, platform::DisplayWindow& window, game::Session& session,
              const platform::AdvertService& adverts) {
  platform::Engine& engine = session.engine;
  game::GameScene& scene = *session.scene;
  auto last = std::chrono::steady_clock::now();
  double played = 0;
  std::string title;  // the window's title as last set: it follows the language chosen in the options
  while (!StopAsked(engine) && window.PumpEvents(engine.input)) {
    if (const std::string& wanted = game::shell_tables::WindowTitle(session.services.localization->CurrentLanguage());
        wanted != title) {
      title = wanted;
      window.SetTitle(title);
    }
    auto now = std::chrono::steady_clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    engine.Step(dt);
    if (session.StartRefused()) return RefuseStart(session);
    played += engine.scheduler.DeltaTime();
    window.Present(engine.objects, Extras(scene, adverts));
    if (o.runFor >= 0 && played >= o.runFor) break;
    if (StopAsked(engine) || StopForLostProgress(session, true)) break;
    std::this_thread::sleep_until(last + std::chrono::duration<double>(engine.FrameInterval()));
  }
  if (!o.screenshot.empty()) window.SaveScreenshot(engine.objects, o.screenshot, Extras(scene, adverts));
  scene.Quit();
  return 0;
}

// Every change of the run on disk (the store's and the save file's) before the status says how it went.
int KeptRunStatus(game::Session& session, int status) {
  session.scene->dataManager->WaitUntilKept();
  if (session.ProgressLost()) {
    const std::string& storeFailure = session.owned->store->WriteFailure();
    std::fprintf(stderr, "catcafe: this session's progress could not all be saved: %s\n",
                 !storeFailure.empty() ? storeFailure.c_str() : "the save file could not be written");
    return 1;
  }
  // Stopped by a signal: the quit ran; the status still says how the run ended.
  if (g_stopSignal != 0) return 128 + g_stopSignal;
  return status;
}

// A headless run ends once everything is kept: the store closes (its file complete on the disk) and the
// process ends there. Taking the session's ~9,000 objects and its services apart one by one would only
// give back memory, which the process's end gives back at once. (A window's run takes its window and
// speakers down in order, as their libraries expect.)
[[noreturn]] void EndHeadlessRun(game::Session& session, int status) {
  session.owned->store.reset();
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace

int main(int argc, char** argv) {
  GrowHeapForTheStart();
  std::vector<std::string> args(argv + 1, argv + argc);
  game::ParsedOptions parsed = game::ParseAppOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "catcafe: %s\n%s", parsed.error.c_str(), game::AppUsage());
    return 2;
  }
  const game::AppOptions& o = parsed.options;
  if (o.help) {
    std::printf("%s", game::AppUsage());
    return 0;
  }

  InstallStopSignals();
  // The scene's tables are read on other threads while this one opens the store and the services.
  std::optional<game::StartReadAhead> readAhead(std::in_place);
  platform::MainQueue& queue = platform::DefaultMainQueue();
  // A window's display module (its libraries are a good share of a start) loads, and makes the
  // speakers' sounds, while the store opens and the other services are made. Nothing in either sets
  // the process's locale (the window's opening does, later), so neither reads numbers under another.
  platform::Display* display = nullptr;
  std::unique_ptr<platform::Sound> speakers;
  std::string displayError;
  std::thread displayLoader;
  if (!o.headless) {
    displayLoader = std::thread([&display, &speakers, &displayError] {
      display = platform::LoadDisplay(&displayError);
      if (display) speakers = display->MakeSpeakerSound();
    });
  }
  auto owned = std::make_unique<game::OwnedServices>();
  const bool servicesMade = MakeDesktopServices(o, queue, *owned);
  if (displayLoader.joinable()) displayLoader.join();
  if (!servicesMade) return 1;
  if (!o.headless && !display) {
    std::fprintf(stderr, "catcafe: cannot open a window: %s\n", displayError.c_str());
    return 1;
  }
  // The window's sound plays on the speakers; a headless run, which races through game time, only records.
  owned->sound = speakers ? std::move(speakers) : std::make_unique<platform::Sound>();
  const platform::AdvertService& adverts = *owned->adverts;

  std::unique_ptr<platform::DisplayWindow> window;
  // A window run connects to the display on a thread (the keyboard's input method is the longest part
  // of a window's opening) while this one makes the session and builds the game's screens, which need
  // no window. Connecting switches the process's locale for a moment, and no table's numbers may be
  // read under another decimal point: the start's readings end first (they have ended by now on any
  // start measured; this only makes it certain), and this thread keeps to the C locale meanwhile.
  std::thread videoStarter;
  bool videoStarted = false;
  std::optional<CNumbersOnThisThread> cNumbers;
  if (display) {
    readAhead.reset();
    cNumbers.emplace();
    videoStarter = std::thread([display, &videoStarted] { videoStarted = display->StartVideo(); });
  }

  game::SessionSettings settings;
  if (!o.timeServer.empty()) settings.time.m_ServerUrl = o.timeServer;
  if (o.timeServerPort != 0) settings.time.port = o.timeServerPort;
  settings.time.source = o.offline ? game::TimeSource::DeviceClock : game::TimeSource::Network;
  game::Session* running = nullptr;
  settings.screenSize = [&window]() -> std::pair<int, int> {
    if (window) return {window->Width(), window->Height()};
    return {kShotWidth, kShotHeight};
  };
  settings.captureScreen = [&](const std::string& path) {
    platform::FrameExtras extras = Extras(*running->scene, adverts);
    if (window) return window->SaveScreenshot(running->engine.objects, path, extras);
    return WritePng(running->engine.objects, path, extras);
  };
  settings.versionUrl = o.versionUrl;
  settings.couponCode = o.couponCode;
  settings.timeWait = kTimeWait;
  game::Session session(queue, std::move(owned), std::move(settings));
  running = &session;
  if (videoStarter.joinable()) {
    if (o.offline) session.BuildScreens();
    // The first frame's sprites are read from the table's entries; where they lie is known before it.
    platform::SpriteTable::IndexShipped();
    videoStarter.join();
    cNumbers.reset();
    window = display->MakeWindow(session.owned->dataFolder->Root() + "/painted-pictures.cache");
    if (!videoStarted || !window->Open()) {
      std::fprintf(stderr, "catcafe: cannot open a window (is a display available? try --headless)\n");
      return 1;
    }
  }
  if (o.offline) {
    // Played offline on purpose: no version to check, so no loading scene; the game scene starts at once.
    session.Boot();
    if (!session.StartRefused()) {
      session.WaitForNetworkTime(kTimeWait);
      session.Start();
    }
  } else {
    session.BootLoading();
  }
  if (session.StartRefused()) return RefuseStart(session);
  SmallPagesFromNowOn();
  const int status = window ? RunWindow(o, *window, session, adverts) : RunHeadless(o, session, adverts);
  if (session.StartRefused()) return status;
  const int endStatus = KeptRunStatus(session, status);
  if (!window) EndHeadlessRun(session, endStatus);
  return endStatus;
}
