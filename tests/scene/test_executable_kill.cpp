// The game itself killed at random moments during play, many times over one data folder: every start
// finds the money and the items as the last completed save left them.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "frame/DataManager.h"
#include "frame/GameManager.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/kv_store.h"

// Saves a known state into a fresh folder, then starts the game executable on that folder again
// and again, killing it after varying delays. One run left to finish by itself follows, and the
// test then reads the same values back through the scene and straight from the store. The folder
// is the only thing the runs share, so whatever survives has come through the files.
extern char** environ;

namespace game {
namespace {

pid_t StartGame(const std::string& dataDir, const std::string& runFor) {
  std::vector<std::string> args = {CATCAFE_EXE, "--headless", "--time-server", "127.0.0.1", "--run-for", runFor,
                                   "--data-dir", dataDir, "--seed", "3"};
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must stay unchanged until the spawn call
  // returns.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  return pid;
}

TEST(ExecutableKill, EveryStartAfterAKillFindsTheLastSave) {
  // mkdtemp writes the chosen name over the X's, so this must be a writable array, copied only
  // afterwards.
  char pattern[] = "/tmp/catcafe-exe-kill-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  {
    TestSessionOptions options;
    options.dataDir = folder;
    SceneRig rig(options);
    rig.scene->gameManager->SetMoney(123'456);
    rig.scene->questManager->tutorialClearBool = true;
    rig.scene->itemManager->MakeItemGenerate();
    rig.scene->itemManager->bookCafeItemBuyBool[3] = true;
    rig.scene->dataManager->SaveDataToJson();
  }
  uint32_t seed = 11;
  for (int round = 0; round < 12; ++round) {
    pid_t game = StartGame(folder, round % 3 == 0 ? "0.5" : "30");
    ASSERT_GT(game, 0);
    seed = seed * 1664525u + 1013904223u;
    // The wait is 50 to 749 ms and repeats from run to run: the first seed becomes 1032213998,
    // whose upper half 15750 leaves 350, giving 400 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(50 + (seed >> 16) % 700));
    kill(game, SIGKILL);
    int status = 0;
    // Reaps the child, even one that ended before the signal, so no two games use the folder at
    // once.
    waitpid(game, &status, 0);
  }
  // A last, whole run, past the loading scene into the game, that quits and saves as a player's would.
  pid_t game = StartGame(folder, "10");
  int status = 0;
  waitpid(game, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  TestSessionOptions options;
  options.dataDir = folder;
  SceneRig rig(options);
  ASSERT_TRUE(rig.scene->dataManager->LoadFromFile());
  EXPECT_EQ(rig.scene->gameManager->Money(), 123'456);
  EXPECT_TRUE(rig.scene->itemManager->bookCafeItemBuyBool[3]);
  std::string error;
  auto store = platform::SqliteKeyValueStore::Open(folder + "/" + platform::SqliteKeyValueStore::kDefaultFileName, &error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->GetString("Money"), "123456");
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace
}  // namespace game
