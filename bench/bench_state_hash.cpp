// The state checker: a seeded run through every room, on a new game and on the late game (restored from its
// save), hashing every object's active flag, position, label and picture each game second. Run it on two
// builds and compare the lines: equal lines, equal behaviour.
//
//   bench_bench_state_hash [--seconds N] [--seed S] [--only new|late] [--dump SECOND]
//
// Prints `new <second> <hash>` and `late <second> <hash>` lines, then one `total` line per run; `--dump`
// writes every object's line at that second to stderr, to find where two runs part.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "late_game.h"
#include "state_hash.h"
#include "temp_folder.h"
#include "platform/input.h"

namespace {

namespace fs = std::filesystem;

const char* const kPlaces[] = {"BookCafe", "Kitchen", "ComicBook", "GroupRoom", "Garret", "SilverVine", "Launderette"};

// Every shown button a finger could reach, in draw order.
std::vector<platform::GameObject> TappableButtons(const platform::World& world) {
  std::vector<platform::GameObject> buttons;
  world.ForEachInDrawOrder([&buttons](platform::GameObject o, bool shown) {
    const platform::Button* button = o.GetButton();
    if (shown && button && button->interactable) buttons.push_back(o);
  });
  return buttons;
}

// Plays `seconds` of game time: a new place every 20 s, a seeded tap on a shown button every 3 s, the cafe's
// wishes served every half second; prints the world's hash each game second.
int g_dumpSecond = -1;

uint64_t EveryRoomRun(game::GameHarness& h, const char* label, int seconds, uint32_t seed) {
  std::mt19937 taps(seed);
  bench::StateHash total;
  for (int second = 1; second <= seconds; ++second) {
    if (second % 20 == 1) h.scene->uIManager->MovePlace(kPlaces[(second / 20) % std::size(kPlaces)]);
    if (second % 3 == 0) {
      const std::vector<platform::GameObject> buttons = TappableButtons(h.engine.objects);
      if (!buttons.empty()) h.Tap(buttons[taps() % buttons.size()]);
    }
    bench::ServeEverything(*h.scene->bookCafeManager, *h.scene->kitchenManager);
    h.RunFor(0.5);
    bench::ServeEverything(*h.scene->bookCafeManager, *h.scene->kitchenManager);
    h.RunFor(0.5);
    if (second == g_dumpSecond) bench::DumpWorld(h.engine.objects, stderr);
    const uint64_t hash = bench::HashWorld(h.engine.objects);
    total.Bytes(&hash, sizeof hash);
    std::printf("%s %d %016llx\n", label, second, static_cast<unsigned long long>(hash));
  }
  std::printf("%s total %016llx\n", label, static_cast<unsigned long long>(total.value()));
  return total.value();
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = 600;
  uint32_t seed = 1;
  std::string only;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atoi(argv[i + 1]);
    else if (std::strcmp(argv[i], "--seed") == 0) seed = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
    else if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
    else if (std::strcmp(argv[i], "--dump") == 0) g_dumpSecond = std::atoi(argv[i + 1]);
  }
  if (only.empty() || only == "new") {
    const std::string data = bench::TempFolder("statehash");
    EveryRoomRun(*bench::RestoreLateGame(data, seed), "new", seconds, seed);
    std::error_code ec;
    fs::remove_all(data, ec);
  }
  if (only.empty() || only == "late") {
    const std::string data = bench::TempFolder("statehash");
    bench::PlayLateGame(data)->Quit();
    EveryRoomRun(*bench::RestoreLateGame(data, seed), "late", seconds, seed);
    std::error_code ec;
    fs::remove_all(data, ec);
  }
  return 0;
}
