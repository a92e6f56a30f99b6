// A save cut short by a kill: a process saving over and over is killed at random moments, and the file
// it leaves always restores a whole record, the one before or the one being written.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "frame/DataManager.h"
#include "frame/GameManager.h"
#include "harness/GameHarness.h"
#include "platform/files.h"

namespace game {
namespace {

TEST(SaveKill, AKillDuringASaveAlwaysLeavesAFileThatLoads) {
  char pattern[] = "/tmp/catcafe-kill-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  TestSessionOptions options;
  options.dataDir = folder;
  uint32_t seed = 7;
  int64_t lastSeen = -1;
  for (int round = 0; round < 25; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SceneRig rig(options);
      DataManager& data = *rig.scene->dataManager;
      data.LoadFromFile();
      for (int64_t money = rig.scene->gameManager->Money() + 1;; ++money) {
        rig.scene->gameManager->SetMoney(money);
        data.SaveDataToJson();
      }
    }
    seed = seed * 1664525u + 1013904223u;
    // Long enough for the child to be saving even in a sanitizer build, short enough to cut a save.
    std::this_thread::sleep_for(std::chrono::microseconds(150'000 + (seed >> 16) % 250'000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    SceneRig rig(options);
    if (!rig.owned.dataFolder->Exists(DataManager::kFileName)) continue;  // killed before its first save
    ASSERT_TRUE(rig.scene->dataManager->LoadFromFile()) << "round " << round;
    const int64_t money = rig.scene->gameManager->Money();
    EXPECT_GE(money, lastSeen) << "round " << round;  // never an older state than one seen before
    lastSeen = money;
  }
  EXPECT_GT(lastSeen, 0);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace
}  // namespace game
