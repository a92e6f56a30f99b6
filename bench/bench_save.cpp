// A save and a load of a full record (every list filled to its owner's size), through the file as the
// game writes it on every pause: the record filled from the managers, its JSON, Base64, the atomic
// replace with its kept previous file.
#include <benchmark/benchmark.h>

#include "frame/DataManager.h"
#include "frame/SaveJson.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "stories/CatStoryManager.h"

namespace {

game::SceneRig& FullRig() {
  static game::SceneRig* rig = [] {
    auto* r = new game::SceneRig();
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
  }();
  return *rig;
}

void BM_SaveToFile(benchmark::State& state) {
  game::DataManager& data = *FullRig().scene->dataManager;
  for (auto _ : state) data.SaveDataToJson();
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
  for (auto _ : state) benchmark::DoNotOptimize(data.LoadFromFile());
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
