// The game while another program holds the store's write lock: `catcafe --headless --offline` for twelve
// game hours on a played save, alone and with a second process holding the lock for 8 s from the run's
// first stamp. The frames never wait for the store, so the two wall times stay close (counters: the run
// alone, the run beside the lock, and their ratio; the run must end with status 0 both times).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game_process.h"
#include "frame/DataManager.h"
#include "frame/GameManager.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/kv_store.h"


namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kGameSeconds = 12 * 3600;
constexpr auto kLockHeld = std::chrono::seconds(8);

// A cafe in play on its own store file: money, an income, the tutorial done.
void MakePlayedFolder(const std::string& dataDir) {
  game::TestSessionOptions options;
  options.dataDir = dataDir;
  const std::string file = dataDir + "/" + platform::SqliteKeyValueStore::kDefaultFileName;
  options.store = [file]() -> std::unique_ptr<platform::KeyValueStore> {
    return platform::SqliteKeyValueStore::Open(file, nullptr);
  };
  game::SceneRig rig(options);
  rig.scene->gameManager->SetMoney(123'456);
  rig.scene->gameManager->SetMoneyPerSec(600);
  rig.scene->gameManager->SetMoneyPerSecMax(1'000'000);
  rig.scene->questManager->tutorialClearBool = true;
  rig.scene->itemManager->MakeItemGenerate();
  rig.scene->dataManager->SaveDataToJson();
  rig.scene->dataManager->WaitUntilKept();
}

pid_t StartGame(const std::string& dataDir) {
  return bench::StartQuietGame({"--headless", "--offline", "--seed", "1", "--run-for", std::to_string(kGameSeconds),
                                "--data-dir", dataDir});
}

// The last-play stamp as another program reads it beside the game.
std::optional<std::string> StoredStamp(const std::string& storePath) {
  sqlite3* db = nullptr;
  std::optional<std::string> value;
  if (sqlite3_open_v2(storePath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 1000);
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = 'Time'", -1, &query, nullptr) == SQLITE_OK &&
        sqlite3_step(query) == SQLITE_ROW)
      value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    sqlite3_finalize(query);
  }
  sqlite3_close(db);
  return value;
}

// Another program: takes the store's write lock, holds it, lets go. Returns the holder's pid.
pid_t HoldWriteLock(const std::string& storePath) {
  const pid_t child = fork();
  if (child != 0) return child;
  sqlite3* db = nullptr;
  if (sqlite3_open(storePath.c_str(), &db) != SQLITE_OK) _exit(2);
  sqlite3_busy_timeout(db, 5000);
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) _exit(3);
  std::this_thread::sleep_for(kLockHeld);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  _exit(0);
}

// One run's wall seconds; with `lock`, the lock is taken once the run has stamped its first play.
double TimedRun(const std::string& played, const std::string& dataDir, bool lock, bool* ok) {
  std::error_code ec;
  fs::remove_all(dataDir, ec);
  fs::copy(played, dataDir, fs::copy_options::recursive, ec);
  const std::string store = dataDir + "/" + platform::SqliteKeyValueStore::kDefaultFileName;
  const std::optional<std::string> before = StoredStamp(store);
  const auto begin = Clock::now();
  const pid_t game = StartGame(dataDir);
  if (game < 0) {
    *ok = false;
    return 0;
  }
  pid_t holder = -1;
  if (lock) {
    while (StoredStamp(store) == before && Clock::now() - begin < std::chrono::seconds(30))
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    holder = HoldWriteLock(store);
  }
  *ok = bench::EndedWell(game) && *ok;
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  if (holder > 0) *ok = bench::EndedWell(holder) && *ok;
  return seconds;
}

void BM_TwelveGameHoursBesideAnEightSecondLock(benchmark::State& state) {
  const std::string played = bench::TempFolder("lockbench");
  const std::string run = bench::TempFolder("lockbench");
  MakePlayedFolder(played);
  bool ok = true;
  double alone = 0, locked = 0;
  for (auto _ : state) {
    alone = TimedRun(played, run, false, &ok);
    locked = TimedRun(played, run, true, &ok);
    state.SetIterationTime(locked);
  }
  state.counters["alone_s"] = alone;
  state.counters["locked_s"] = locked;
  state.counters["ratio"] = alone > 0 ? locked / alone : 0;
  if (!ok) state.SkipWithError("a run did not end with status 0");
  std::error_code ec;
  fs::remove_all(played, ec);
  fs::remove_all(run, ec);
}
BENCHMARK(BM_TwelveGameHoursBesideAnEightSecondLock)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
