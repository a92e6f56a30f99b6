// Wall time from launch to exit of `catcafe --headless --offline --run-for 0`: boot, the offline
// clock, the start steps, the quit's stamp and save. A first start creates the store and the
// save; a later one opens them.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

bool RunOffline(const std::string& dataDir) {
  std::vector<std::string> args = {CATCAFE_EXE, "--headless", "--offline", "--run-for", "0", "--data-dir", dataDir};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int rc = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (rc != 0) return false;
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "startbench-XXXXXX").string();
  return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

void BM_FirstOfflineStart(benchmark::State& state) {
  const std::string root = TempFolder();
  int run = 0;
  for (auto _ : state) {
    if (!RunOffline(root + "/" + std::to_string(run++))) state.SkipWithError("the game did not end with 0");
  }
  std::error_code ec;
  fs::remove_all(root, ec);
}
BENCHMARK(BM_FirstOfflineStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_LaterOfflineStart(benchmark::State& state) {
  const std::string root = TempFolder();
  RunOffline(root);
  for (auto _ : state) {
    if (!RunOffline(root)) state.SkipWithError("the game did not end with 0");
  }
  std::error_code ec;
  fs::remove_all(root, ec);
}
BENCHMARK(BM_LaterOfflineStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
