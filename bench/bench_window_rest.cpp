// The window at rest: the late game (every room working) restored and shown in a window, frames drawn at
// the game's rate with no tap; prints the processor time the process took over a stretch after the
// start, as a share of one core. The cafe floor as a start shows it (its start windows up), then each
// place with no window open. Needs a display (xvfb-run -s "-screen 0 1080x1920x24").
//
//   bench_bench_window_rest [--seconds 10] [--settle 4] [--place ComicBook]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "frame/CameraResolution.h"
#include "late_game.h"
#include "platform/render/render.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

double ProcessorSeconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(use.ru_utime) + seconds(use.ru_stime);
}

// Frames at 60 a second for `seconds` of real time, each stepped, drawn and presented as the game's
// window loop does.
void Show(game::GameHarness& h, platform::Window& window, double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto interval = std::chrono::duration<double>(1.0 / 60);
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  for (auto next = Clock::now(); next < end;) {
    window.PumpEvents(h.engine.input);
    h.Frames(1);
    platform::FrameExtras extras;
    extras.viewport = h.scene->cameraResolution->rect;
    window.Present(h.engine.objects, extras);
    next += std::chrono::duration_cast<Clock::duration>(interval);
    std::this_thread::sleep_until(next);
  }
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 10, settle = 4;
  std::string only;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
    else if (std::strcmp(argv[i], "--settle") == 0) settle = std::atof(argv[i + 1]);
    else if (std::strcmp(argv[i], "--place") == 0) only = argv[i + 1];
  }
  const std::string save = bench::TempFolder("windowrest");
  bench::PlayLateGame(save)->Quit();
  // "" is the cafe floor with its start windows up.
  const std::vector<std::string> places = {"", "BookCafe", "Kitchen", "ComicBook", "GroupRoom", "Garret", "SilverVine",
                                           "Launderette"};
  for (const std::string& place : places) {
    if (!only.empty() && only != place && !(only == "start" && place.empty())) continue;
    const std::string data = bench::TempFolder("windowrest");
    std::error_code ec;
    fs::copy(save, data, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    auto h = bench::RestoreLateGame(data);
    if (!place.empty()) {
      bench::CloseStartWindows(*h);
      h->scene->uIManager->MovePlace(place);
    }
    platform::Window window;
    if (!window.Open()) {
      std::fprintf(stderr, "no window: start a display (xvfb-run -s \"-screen 0 1080x1920x24\")\n");
      return 1;
    }
    Show(*h, window, settle);
    const double before = ProcessorSeconds();
    Show(*h, window, seconds);
    const double used = ProcessorSeconds() - before;
    std::printf("%-26s %.3f core\n", place.empty() ? "cafe floor, start windows" : place.c_str(), used / seconds);
    std::fflush(stdout);
    window.Close();
    fs::remove_all(data, ec);
  }
  std::error_code ec;
  fs::remove_all(save, ec);
  return 0;
}
