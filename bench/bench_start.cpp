// Wall time from launch to exit of `catcafe --headless --offline --run-for 0`: boot, the offline
// clock, the start steps, the quit's stamp and save. A first start creates the store and the
// save; a later one opens them; a played cafe's start restores a save the game made itself (six
// tables, every machine, guests met and served).
#include <benchmark/benchmark.h>

#include "game_process.h"
#include "played_cafe.h"
#include "platform/authored_texts.h"
#include "root/ReadAhead.h"
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>


namespace {

namespace fs = std::filesystem;

bool RunOffline(const std::string& dataDir) {
  return bench::EndedWell(bench::StartQuietGame({"--headless", "--offline", "--run-for", "0", "--data-dir", dataDir}));
}

void BM_FirstOfflineStart(benchmark::State& state) {
  const std::string root = bench::TempFolder("startbench");
  int run = 0;
  for (auto _ : state) {
    if (!RunOffline(root + "/" + std::to_string(run++))) state.SkipWithError("the game did not end with 0");
  }
  std::error_code ec;
  fs::remove_all(root, ec);
}
BENCHMARK(BM_FirstOfflineStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_LaterOfflineStart(benchmark::State& state) {
  const std::string root = bench::TempFolder("startbench");
  RunOffline(root);
  for (auto _ : state) {
    if (!RunOffline(root)) state.SkipWithError("the game did not end with 0");
  }
  std::error_code ec;
  fs::remove_all(root, ec);
}
BENCHMARK(BM_LaterOfflineStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// Each start on a fresh copy of the played save (the copy is not timed), so every run restores the same.
void BM_PlayedCafeStart(benchmark::State& state) {
  const std::string root = bench::TempFolder("startbench");
  const std::string played = root + "/played";
  fs::create_directories(played);
  bench::PlayCafe(played)->Quit();
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string copy = root + "/" + std::to_string(run++);
    std::error_code ec;
    fs::copy(played, copy, fs::copy_options::recursive, ec);
    state.ResumeTiming();
    if (ec || !RunOffline(copy)) state.SkipWithError("the game did not end with 0");
  }
  std::error_code ec;
  fs::remove_all(root, ec);
}
BENCHMARK(BM_PlayedCafeStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The authored texts every start reads (on the start's reading-ahead thread), read one after the other.
void BM_ReadSceneTexts(benchmark::State& state) {
  const std::vector<platform::AuthoredTextsRequest> requests = game::SceneAuthoredTexts();
  for (auto _ : state) {
    size_t rows = 0;
    for (const platform::AuthoredTextsRequest& r : requests) rows += platform::ReadAuthoredTexts(r.dataFile, r.fields).size();
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_ReadSceneTexts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
