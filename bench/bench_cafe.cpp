// The cafe at full stretch: one frame's game logic with six seated guests, every machine cooking, boxes
// filling and coins flying; and an hour of headless play with a busy floor served as fast as it asks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "played_cafe.h"
#include "serve_everything.h"
#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "cafe/cafe_rules.h"
#include "frame/GameManager.h"
#include "harness/GameHarness.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/engine.h"
#include "platform/kv_store.h"
#include "platform/tween.h"

namespace game {
namespace {

std::unique_ptr<GameHarness> OpenCafe() {
  GameHarness::Options options;
  options.start = false;
  auto h = std::make_unique<GameHarness>(options);
  bench::FurnishCafe(*h);
  h->Boot();
  return h;
}

void BM_FullCafeFrame(benchmark::State& state) {
  std::unique_ptr<GameHarness> h = OpenCafe();
  BookCafeManager& cafe = *h->scene->bookCafeManager;
  KitchenManager& kitchen = *h->scene->kitchenManager;
  h->RunFor(16);  // six guests seated, reading or waiting for their books
  for (int m = 0; m < 7; ++m)
    kitchen.MakeCook({m % 6, 5001, 1e6f, m});
  // Every box fills and its coins fly for the whole run.
  platform::Tweens& tweens = h->engine.tweens;
  for (int box = 0; box < 7; ++box) {
    cafe.boxMoney[static_cast<size_t>(box)] = 500;
    for (int coin = 0; coin < 6; ++coin) {
      platform::GameObject c = h->engine.objects.Clone(cafe.guestCatTableMoney, cafe.guestCatTableMoneyBox[static_cast<size_t>(box)]);
      c.SetActive(true);
      tweens.DOLocalJump(c, {20.0f * coin, 0, 0}, 150, 1, 1e6f);
    }
  }
  for (auto _ : state) h->Frames(1);
  state.counters["guests"] = static_cast<double>(std::count(cafe.tableSetBool.begin(), cafe.tableSetBool.end(), true));
}
BENCHMARK(BM_FullCafeFrame)->Unit(benchmark::kMicrosecond);

void BM_HeadlessGameHour(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<GameHarness> h = OpenCafe();
    BookCafeManager& cafe = *h->scene->bookCafeManager;
    KitchenManager& kitchen = *h->scene->kitchenManager;
    double sinceServe = 0;
    h->engine.AddFrameSystem([&](float dt) {
      sinceServe += dt;
      if (sinceServe < 0.5) return;
      sinceServe = 0;
      bench::ServeEverything(cafe, kitchen);
    });
    state.ResumeTiming();
    h->RunFor(3600);
    state.PauseTiming();
    state.counters["visits"] = h->scene->missionManager->TotalCatVisitCnt();
    state.counters["money"] = static_cast<double>(h->scene->gameManager->Money());
    h.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HeadlessGameHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace game

BENCHMARK_MAIN();
