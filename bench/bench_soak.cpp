// A long soak of the game on the harness's clock: a new game and the late game (every room working,
// restored from its save), each played for game hours with the cafe's wishes served, printing after each
// hour the process's resident size and the live objects. Memory that climbs hour after hour is a leak.
//
//   bench_bench_soak [--hours 168] [--only new|late] [--place ComicBook] [--serve 0]
//
// `--place` plays the soak in that place instead of the cafe floor; `--serve 0` leaves the wishes to the
// worker cats, `--serve wishes` serves them but never empties a money box.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "late_game.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::unique_ptr<game::GameHarness> OnFolder(const std::string& dataDir) {
  auto h = bench::RestoreLateGame(dataDir);
  bench::CloseStartWindows(*h);
  return h;
}

struct SoakPlan {
  int hours = 168;
  std::string place;  // empty: the cafe floor
  bool serve = true;
  bool collect = true;
};

void ServeWishes(game::BookCafeManager& cafe) {
  for (size_t seat = 0; seat < 6; ++seat) {
    if (cafe.guestCatAskBookItem[seat].activeSelf()) cafe.GuestCatAskBookItemClick(static_cast<int>(seat));
    if (cafe.guestCatAskCookItem[seat].activeSelf()) cafe.GuestCatAskCookItemClick(static_cast<int>(seat));
  }
}

// Plays the plan's hours, wishes served every half second; returns the growth after the first hour, in MB.
double Soak(game::GameHarness& h, const char* label, const SoakPlan& plan) {
  const int hours = plan.hours;
  if (!plan.place.empty()) h.scene->uIManager->MovePlace(plan.place);
  double afterFirst = 0, last = 0;
  for (int hour = 1; hour <= hours; ++hour) {
    for (int half = 0; half < 7200; ++half) {
      if (plan.serve && plan.collect) bench::ServeEverything(*h.scene->bookCafeManager, *h.scene->kitchenManager);
      if (plan.serve && !plan.collect) ServeWishes(*h.scene->bookCafeManager);
      h.RunFor(0.5);
    }
    last = ResidentMegabytes();
    if (hour == 1) afterFirst = last;
    std::printf("%s hour %d: resident %.2f MB, %zu objects, money %lld\n", label, hour, last, h.engine.objects.LiveCount(),
                static_cast<long long>(h.scene->gameManager->Money()));
    std::fflush(stdout);
  }
  std::printf("%s: growth after the first hour %.2f MB over %d hours\n", label, last - afterFirst, hours);
  return last - afterFirst;
}

}  // namespace

int main(int argc, char** argv) {
  SoakPlan plan;
  std::string only;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--hours") == 0) plan.hours = std::atoi(argv[i + 1]);
    else if (std::strcmp(argv[i], "--place") == 0) plan.place = argv[i + 1];
    else if (std::strcmp(argv[i], "--serve") == 0) {
      plan.serve = std::strcmp(argv[i + 1], "0") != 0;
      plan.collect = std::strcmp(argv[i + 1], "wishes") != 0;
    }
    else if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
  }
  for (const char* label : {"new", "late"}) {
    if (!only.empty() && only != label) continue;
    const std::string data = bench::TempFolder("soak");
    if (std::strcmp(label, "late") == 0) bench::PlayLateGame(data)->Quit();
    Soak(*OnFolder(data), label, plan);
    std::error_code ec;
    fs::remove_all(data, ec);
  }
  return 0;
}
