// One drawn frame of a busy screen: panels, placeholder icons and labels in all five scripts, with a
// counter label that changes every frame (as the money label does).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/render.h"

namespace {

void BuildScreen(platform::World& w, int rows) {
  const char* labels[] = {"인기도증가", "Increasing popularity", "人気度アップ", "人气上升", "人氣上升"};
  for (int i = 0; i < rows; ++i) {
    platform::GameObject row = w.Create("Row" + std::to_string(i));
    row.SetLocalPosition({0, 900.0f - i * 60.0f, 0});
    row.SetSizeDelta({1000, 56});
    row.Add<platform::Image>().color = {0.9f, 0.85f, 0.75f, 1};
    platform::GameObject icon = w.Create("Icon", row);
    icon.SetLocalPosition({-450, 0, 0});
    icon.SetSizeDelta({50, 50});
    icon.Add<platform::Image>().sprite = "ItemIcon/" + std::to_string(1001 + i);
    platform::GameObject label = w.Create("Label", row);
    label.SetSizeDelta({800, 56});
    auto& t = label.Add<platform::Text>();
    t.text = std::string("<color=#E6463C>") + labels[i % 5] + "</color> " + std::to_string(i * 1000);
    t.fontSize = 36;
  }
}

void BM_DrawBusyScreen(benchmark::State& state) {
  platform::World w;
  BuildScreen(w, 30);
  platform::GameObject money = w.Create("Money");
  money.SetSizeDelta({400, 80});
  auto& moneyText = money.Add<platform::Text>();
  platform::HeadlessScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) * 16 / 9);
  int64_t coins = 0;
  for (auto _ : state) {
    moneyText.text = std::to_string(++coins);
    screen.Draw(w);
  }
}
BENCHMARK(BM_DrawBusyScreen)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
