// A save and a load of a full record (every list filled to its owner's size), through the file as the
// game writes it on every pause: the record filled from the managers, its JSON, Base64, the atomic
// replace with its kept previous file (on the save file's writer thread: BM_SaveToFile waits for it).
// And the game's own save and restore on a played cafe (the save the game made itself after two minutes
// of serving), booted from its data folder as a start does.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "late_game.h"
#include "played_cafe.h"
#include "frame/DataManager.h"
#include "frame/SaveJson.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "platform/kv_store.h"
#include "stories/CatStoryManager.h"

namespace {

// A new empty folder under the system's temporary one; empty if none could be made.
std::string TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "savebench-XXXXXX").string();
  return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

// Every list filled; `inTheGame`: on the store the game uses, a SQLite file in a data folder.
game::SceneRig* MakeFullRig(bool inTheGame) {
  game::TestSessionOptions options;
  if (inTheGame) {
    const std::string pattern = TempFolder();
    if (pattern.empty()) return nullptr;
    options.dataDir = pattern;
    options.store = [pattern] { return platform::SqliteKeyValueStore::Open(pattern + "/prefs.sqlite"); };
  }
  {
    auto* r = new game::SceneRig(options);
    r->scene->itemManager->MakeItemGenerate();
    r->scene->catStoryManager->Awake();
    for (const game::SaveBlock& block : r->scene->dataManager->saveBlocks) {
      (void)block;
    }
    game::DataManager& data = *r->scene->dataManager;
    data.SaveDataGenerate();
    // Every list at least a hundred entries long, as a long-played game has them.
    std::string json = game::SaveDataToJsonText(data.saveData, data.saveBlocks);
    for (size_t i = 0; i < 100; ++i) {
      data.saveData.comicBookCount.push_back(static_cast<int32_t>(i));
      data.saveData.vitaNangTime.push_back(0.5f * static_cast<float>(i));
      data.saveData.returnVisitTime.push_back(1.25f * static_cast<float>(i));
      data.saveData.dayCheckBool.push_back(i % 2 == 0);
    }
    data.LoadDataGenerate();
    return r;
  }
}

game::SceneRig& FullRig() {
  static game::SceneRig* rig = MakeFullRig(false);
  return *rig;
}

game::SceneRig& GameRig() {
  static game::SceneRig* rig = MakeFullRig(true);
  return *rig;
}

void BM_SaveToFile(benchmark::State& state) {
  game::DataManager& data = *FullRig().scene->dataManager;
  for (auto _ : state) {
    data.SaveDataToJson();
    data.WaitForSaveFile();
  }
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMicrosecond);

void BM_SaveWithoutTheDisk(benchmark::State& state) {
  game::DataManager& data = *FullRig().scene->dataManager;
  for (auto _ : state) {
    data.SaveDataGenerate();
    benchmark::DoNotOptimize(game::EncodeSaveFile(game::SaveDataToJsonText(data.saveData, data.saveBlocks)));
  }
}
BENCHMARK(BM_SaveWithoutTheDisk)->Unit(benchmark::kMicrosecond);

void BM_LoadFromFile(benchmark::State& state) {
  game::DataManager& data = *FullRig().scene->dataManager;
  data.SaveDataToJson();
  data.WaitForSaveFile();
  for (auto _ : state) benchmark::DoNotOptimize(data.LoadFromFile());
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMicrosecond);

// A pause's save as the game makes it, beside the store's file: the frame's part (the record, its
// text, the hand-over to the save file's writer; the disk is the writer's).
void BM_SaveInTheGame(benchmark::State& state) {
  game::DataManager& data = *GameRig().scene->dataManager;
  for (auto _ : state) data.SaveDataToJson();
}
BENCHMARK(BM_SaveInTheGame)->Unit(benchmark::kMicrosecond);

// A start's restore as the game makes it: the file read, every manager and every store value set.
void BM_RestoreInTheGame(benchmark::State& state) {
  game::SceneRig& rig = GameRig();
  game::DataManager& data = *rig.scene->dataManager;
  for (auto _ : state) {
    state.PauseTiming();
    data.SaveDataToJson();  // the file as new as the store, so the restore sets every value
    data.WaitForSaveFile();
    state.ResumeTiming();
    benchmark::DoNotOptimize(data.LoadFromFile());
  }
}
BENCHMARK(BM_RestoreInTheGame)->Unit(benchmark::kMicrosecond);

// A save as a start finds it: its save file and store file in a data folder (made by `make`), the game
// booted on them (the boot restores the save).
template <class Make>
game::GameHarness* BootedOn(Make make) {
  const std::string folder = TempFolder();
  make(folder)->Quit();
  game::GameHarness::Options options = bench::OnStoreFile(folder);
  options.start = true;
  return new game::GameHarness(options);
}

// The played cafe, and the late game with every room open and working.
game::GameHarness& PlayedGame() {
  static game::GameHarness* game = BootedOn([](const std::string& folder) { return bench::PlayCafe(folder); });
  return *game;
}
game::GameHarness& LateGame() {
  static game::GameHarness* game = BootedOn([](const std::string& folder) { return bench::PlayLateGame(folder); });
  return *game;
}

// A save as a pause makes it: the frame's part (the store's hand-over, the record, its text, the hand-over
// to the save file's writer). The writer's disk work is left to finish untimed.
void SaveOf(benchmark::State& state, game::GameHarness& game) {
  game::DataManager& data = *game.scene->dataManager;
  for (auto _ : state) {
    data.SaveDataToJson();
    state.PauseTiming();
    data.WaitUntilKept();
    state.ResumeTiming();
  }
}

// A restore as a start makes it: the file read, the record checked, every manager and every store value
// set, the rooms rebuilt.
void RestoreOf(benchmark::State& state, game::GameHarness& game) {
  game::DataManager& data = *game.scene->dataManager;
  for (auto _ : state) {
    state.PauseTiming();
    data.SaveDataToJson();  // the file as new as the store, so the restore sets every value
    data.WaitUntilKept();
    state.ResumeTiming();
    benchmark::DoNotOptimize(data.LoadFromFile());
  }
}

void BM_SavePlayedCafe(benchmark::State& state) { SaveOf(state, PlayedGame()); }
BENCHMARK(BM_SavePlayedCafe)->Unit(benchmark::kMicrosecond);
void BM_RestorePlayedCafe(benchmark::State& state) { RestoreOf(state, PlayedGame()); }
BENCHMARK(BM_RestorePlayedCafe)->Unit(benchmark::kMicrosecond);
void BM_SaveLateGame(benchmark::State& state) { SaveOf(state, LateGame()); }
BENCHMARK(BM_SaveLateGame)->Unit(benchmark::kMicrosecond);
void BM_RestoreLateGame(benchmark::State& state) { RestoreOf(state, LateGame()); }
BENCHMARK(BM_RestoreLateGame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
