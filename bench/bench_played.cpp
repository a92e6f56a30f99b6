// The game as a player runs it: `catcafe --headless --offline` for a game hour on a new game and on a
// played cafe (a save the game made itself: six tables, every machine, the first guests met and served),
// and the executable's own cost of one frame on that save (an hour less a minute, over the frames between);
// the same hour and frame on the late game (bench/late_game.h: every room open and working).
//
// `bench_bench_played --shots DIR` writes, instead, the pictures a change to the frame must leave alone:
// the cafe and the kitchen of that save as the harness draws them, on its fixed clock. `--save DIR` writes
// the played save into DIR, for running the game on it by hand (`catcafe --headless --offline --data-dir DIR`);
// `--late-save DIR` the late game's, and `--late-shots DIR` the late game's cafe and rooms after its restore.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game_process.h"
#include "late_game.h"
#include "played_cafe.h"
#include "frame/CameraResolution.h"
#include "frame/UIManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/render/render.h"
#include "root/GameScene.h"


namespace {

namespace fs = std::filesystem;

// The played cafe's and the late game's saves, each made once per program run (on first use) and removed
// at its end.
std::string g_playedSave, g_lateSave;

const std::string& PlayedSave() {
  if (g_playedSave.empty()) {
    g_playedSave = bench::TempFolder("playedbench");
    bench::PlayCafe(g_playedSave)->Quit();
  }
  return g_playedSave;
}

const std::string& LateSave() {
  if (g_lateSave.empty()) {
    g_lateSave = bench::TempFolder("playedbench");
    bench::PlayLateGame(g_lateSave)->Quit();
  }
  return g_lateSave;
}

void CopyFolder(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::remove_all(to, ec);
  fs::copy(from, to, fs::copy_options::recursive, ec);
}

bool RunGame(const std::string& dataDir, double seconds) {
  return bench::EndedWell(bench::StartQuietGame(
      {"--headless", "--offline", "--seed", "1", "--run-for", std::to_string(seconds), "--data-dir", dataDir}));
}

double TimedRun(const std::string& dataDir, double seconds, bool* ok) {
  auto begin = std::chrono::steady_clock::now();
  *ok = RunGame(dataDir, seconds) && *ok;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Game hours on the executable, each from a data folder `prepare` sets up untimed; the rate is in game
// seconds per wall second.
template <class Prepare>
void GameHours(benchmark::State& state, Prepare prepare) {
  const std::string root = bench::TempFolder("playedbench");
  bool ok = true;
  for (auto _ : state) {
    state.PauseTiming();
    prepare(root + "/game");
    state.ResumeTiming();
    ok = RunGame(root + "/game", 3600) && ok;
  }
  if (!ok) state.SkipWithError("the game did not end with 0");
  state.counters["xRealTime"] = benchmark::Counter(3600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  std::error_code ec;
  fs::remove_all(root, ec);
}

// A game hour from a new game (the intro page waits for its tap).
void BM_NewGameHour(benchmark::State& state) {
  GameHours(state, [](const std::string& game) {
    std::error_code ec;
    fs::remove_all(game, ec);
  });
}
BENCHMARK(BM_NewGameHour)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// A game hour on the played cafe: guests come, sit and wait for what they asked.
void BM_PlayedCafeHour(benchmark::State& state) {
  const std::string& save = PlayedSave();
  GameHours(state, [&save](const std::string& game) { CopyFolder(save, game); });
}
BENCHMARK(BM_PlayedCafeHour)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// A game hour on the late game: every room open and working.
void BM_LateGameHour(benchmark::State& state) {
  const std::string& save = LateSave();
  GameHours(state, [&save](const std::string& game) { CopyFolder(save, game); });
}
BENCHMARK(BM_LateGameHour)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// One frame on a save as the executable plays it: (an hour's run - a minute's run) / the frames between,
// so start-up and the quit drop out. Reported as the time per iteration, in microseconds.
void FrameOn(benchmark::State& state, const std::string& save) {
  const std::string root = bench::TempFolder("playedbench");
  bool ok = true;
  for (auto _ : state) {
    CopyFolder(save, root + "/short");
    CopyFolder(save, root + "/long");
    const double shortRun = TimedRun(root + "/short", 60, &ok);
    const double longRun = TimedRun(root + "/long", 3600, &ok);
    state.SetIterationTime((longRun - shortRun) / ((3600 - 60) * 60.0));
  }
  if (!ok) state.SkipWithError("the game did not end with 0");
  std::error_code ec;
  fs::remove_all(root, ec);
}

void BM_PlayedCafeFrame(benchmark::State& state) { FrameOn(state, PlayedSave()); }
BENCHMARK(BM_PlayedCafeFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(5);

void BM_LateGameFrame(benchmark::State& state) { FrameOn(state, LateSave()); }
BENCHMARK(BM_LateGameFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(5);

// The game's own screen at 1080 x 1920 on the played cafe, frame after frame (game time runs between two).
void BM_DrawPlayedCafe(benchmark::State& state) {
  const std::string data = bench::TempFolder("playedbench");
  auto h = bench::PlayCafe(data);
  platform::FrameExtras extras;
  extras.viewport = h->scene->cameraResolution->rect;
  platform::HeadlessScreen screen(1080, 1920);
  for (int warm = 0; warm < 5; ++warm) {  // the first frames paint the pictures
    h->Frames(1);
    screen.Draw(h->engine.objects, extras);
  }
  for (auto _ : state) {
    state.PauseTiming();
    h->Frames(1);
    state.ResumeTiming();
    screen.Draw(h->engine.objects, extras);
  }
  h.reset();
  std::error_code ec;
  fs::remove_all(data, ec);
}
BENCHMARK(BM_DrawPlayedCafe)->Unit(benchmark::kMillisecond);

// The cafe and the kitchen of the played save, as the harness draws them on its fixed clock.
int WriteShots(const std::string& folder) {
  fs::create_directories(folder);
  const std::string data = bench::TempFolder("playedbench");
  auto h = bench::PlayCafe(data);
  platform::FrameExtras extras;
  extras.viewport = h->scene->cameraResolution->rect;
  bool ok = platform::RenderToPng(h->engine.objects, 1080, 1920, folder + "/cafe.png", extras);
  h->scene->uIManager->MovePlace("Kitchen");
  h->RunFor(5);
  ok = platform::RenderToPng(h->engine.objects, 1080, 1920, folder + "/kitchen.png", extras) && ok;
  h.reset();
  std::error_code ec;
  fs::remove_all(data, ec);
  std::printf("%s %s/cafe.png %s/kitchen.png\n", ok ? "wrote" : "could not write", folder.c_str(), folder.c_str());
  return ok ? 0 : 1;
}

// The late game restored from its save, its start windows closed, then the cafe floor and every room after
// a while in each, as the harness draws them on its fixed clock.
int WriteLateShots(const std::string& folder) {
  fs::create_directories(folder);
  const std::string data = bench::TempFolder("playedbench");
  bench::PlayLateGame(data)->Quit();
  auto h = bench::RestoreLateGame(data);
  bench::CloseStartWindows(*h);
  platform::FrameExtras extras;
  extras.viewport = h->scene->cameraResolution->rect;
  bool ok = true;
  for (const char* place : {"BookCafe", "Kitchen", "ComicBook", "GroupRoom", "Garret", "SilverVine", "Launderette"}) {
    h->scene->uIManager->MovePlace(place);
    bench::late_game::PlayOn(*h, 30);
    const std::string file = folder + "/late-" + place + ".png";
    ok = platform::RenderToPng(h->engine.objects, 1080, 1920, file, extras) && ok;
    std::printf("%s %s (money %lld)\n", ok ? "wrote" : "could not write", file.c_str(),
                static_cast<long long>(h->scene->gameManager->Money()));
  }
  h.reset();
  std::error_code ec;
  fs::remove_all(data, ec);
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--shots") == 0) return WriteShots(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "--late-shots") == 0) return WriteLateShots(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "--save") == 0) {
    fs::create_directories(argv[2]);
    bench::PlayCafe(argv[2])->Quit();
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "--late-save") == 0) {
    fs::create_directories(argv[2]);
    auto h = bench::PlayLateGame(argv[2]);
    const bench::LateGameLook look = bench::LookAtLateGame(*h);
    h->Quit();
    std::printf("books out %d, group visit %s, garret stays %d, plants %d (%d resting), games open %d, hearts %s, "
                "workers %d\n",
                look.booksOut, look.visitRunning ? "running" : "none", look.garretStays, look.plantsBought,
                look.plantsResting, look.gamesOpen, look.heartsRefilling ? "refilling" : "full", look.workers);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  if (!g_playedSave.empty()) fs::remove_all(g_playedSave, ec);
  if (!g_lateSave.empty()) fs::remove_all(g_lateSave, ec);
  return 0;
}
