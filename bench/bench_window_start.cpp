// The window's first frame: from the game's launch to its first frame shown, under the display named by
// DISPLAY (a virtual one will do: `Xvfb :91 -screen 0 720x1280x24 &` and DISPLAY=:91). Runs
// `catcafe --offline --run-for 0` with a small probe preloaded that notes when the first frame is
// presented; the reported time is that moment (median of the runs; a machine's disk and load make
// single runs vary). Skipped without a display. The late game's start runs on a copy of the late-game save
// (every room open and working) each time: with the pictures its window kept at the start before, as a
// player's later start finds them, and without (the first start after the game or its pictures changed).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game_process.h"
#include "late_game.h"

namespace {

namespace fs = std::filesystem;

// Where the window keeps its first frames' pictures, in the data folder.
constexpr const char* kPictures = "painted-pictures.cache";

int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Launch to first frame in seconds, or a negative number when the window showed none or the run failed.
double FirstFrameSeconds(const std::string& dataDir) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("LD_PRELOAD=", 0) != 0 && entry.rfind("CATCAFE_FIRST_FRAME_FD=", 0) != 0) env.push_back(entry);
  }
  env.push_back(std::string("LD_PRELOAD=") + FIRST_FRAME_PROBE);
  env.push_back("CATCAFE_FIRST_FRAME_FD=" + std::to_string(pipeEnds[1]));
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const int64_t launched = MonotonicNanoseconds();
  const pid_t child =
      bench::StartQuietGame({"--offline", "--run-for", "0", "--data-dir", dataDir}, envp.data(), pipeEnds[0]);
  close(pipeEnds[1]);
  std::string text;
  char buffer[64];
  ssize_t n = 0;
  while (child > 0 && (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(pipeEnds[0]);
  if (!bench::EndedWell(child) || text.empty()) return -1;
  return static_cast<double>(std::stoll(text) - launched) / 1e9;
}

enum class StartOn { NewGame, SameSave, LateGame, LateGameUnpainted };

void TimeFirstFrames(benchmark::State& state, StartOn on) {
  const bool fresh = on == StartOn::NewGame;
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no DISPLAY: start a virtual display (Xvfb :91 -screen 0 720x1280x24 &) and set DISPLAY=:91");
    return;
  }
  const std::string root = bench::TempFolder("windowstart");
  const std::string lateSave = root + "/late";
  const bool late = on == StartOn::LateGame || on == StartOn::LateGameUnpainted;
  if (late) {
    fs::create_directories(lateSave);
    bench::PlayLateGame(lateSave)->Quit();
  }
  auto prepare = [&] {
    if (!late) return;
    std::error_code ec;
    fs::remove_all(root + "/data", ec);
    fs::copy(lateSave, root + "/data", fs::copy_options::recursive, ec);
  };
  prepare();
  if (!fresh && FirstFrameSeconds(root + "/data") < 0) {
    state.SkipWithError("the game showed no window on this display");
    return;
  }
  if (on == StartOn::LateGame) {
    // The start above kept its pictures (once its first second was shown): every copy starts with them.
    std::error_code ec;
    fs::copy_file(root + "/data/" + kPictures, lateSave + "/" + kPictures, fs::copy_options::overwrite_existing, ec);
  }
  int run = 0;
  for (auto _ : state) {
    prepare();
    const double seconds = FirstFrameSeconds(fresh ? root + "/" + std::to_string(run++) : root + "/data");
    if (seconds < 0) {
      state.SkipWithError("the game showed no first frame, or did not end with 0");
      break;
    }
    state.SetIterationTime(seconds);
  }
  std::error_code ec;
  fs::remove_all(root, ec);
}

// A first start: the store and the save are made.
void BM_WindowFirstFrameFirstStart(benchmark::State& state) { TimeFirstFrames(state, StartOn::NewGame); }
BENCHMARK(BM_WindowFirstFrameFirstStart)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);

// A later start on the same save.
void BM_WindowFirstFrameLaterStart(benchmark::State& state) { TimeFirstFrames(state, StartOn::SameSave); }
BENCHMARK(BM_WindowFirstFrameLaterStart)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);

// A start on the late game: every room to restore, its screens and start windows.
void BM_WindowFirstFrameLateGame(benchmark::State& state) { TimeFirstFrames(state, StartOn::LateGame); }
BENCHMARK(BM_WindowFirstFrameLateGame)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);

// The same with no pictures kept from before: every picture of the first frame is painted.
void BM_WindowFirstFrameLateGameUnpainted(benchmark::State& state) { TimeFirstFrames(state, StartOn::LateGameUnpainted); }
BENCHMARK(BM_WindowFirstFrameLateGameUnpainted)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
