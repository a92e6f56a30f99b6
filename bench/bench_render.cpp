// One drawn frame of a busy screen: a place's backdrop, panels, icons and labels in all five scripts, with a
// counter label that changes every frame (as the money label does). The icons are plain boxes, pictures of
// the sprite table (colour glyphs over shapes) or labelled boxes for missing sprites; the backdrop is the
// place's floor colour or its room picture.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/render/canvas_renderer.h"
#include "platform/render/sprite_painter.h"
#include "platform/sprite_table.h"

#include "platform/render/render.h"

namespace {

enum Icons { kPlainBoxes = 0, kTablePictures = 1, kLabelledBoxes = 2 };

void BuildScreen(platform::World& w, int rows, int icons, bool room) {
  platform::GameObject place = w.Create("Place");
  place.SetSizeDelta({1080, 1920});
  auto& backdrop = place.Add<platform::Image>();
  backdrop.color = {0.93f, 0.84f, 0.70f, 1};
  if (room) {
    backdrop.sprite = "Place/BookCafe";
    backdrop.color = {1, 1, 1, 1};
  }
  const char* labels[] = {"인기도증가", "Increasing popularity", "人気度アップ", "人气上升", "人氣上升"};
  for (int i = 0; i < rows; ++i) {
    platform::GameObject row = w.Create("Row" + std::to_string(i));
    row.SetLocalPosition({0, 900.0f - i * 60.0f, 0});
    row.SetSizeDelta({1000, 56});
    row.Add<platform::Image>().color = {0.9f, 0.85f, 0.75f, 1};
    platform::GameObject icon = w.Create("Icon", row);
    icon.SetLocalPosition({-450, 0, 0});
    icon.SetSizeDelta({50, 50});
    auto& image = icon.Add<platform::Image>();
    if (icons == kPlainBoxes) image.color = {0.95f, 0.6f, 0.3f, 1};
    if (icons == kTablePictures) image.sprite = "ItemIcon/" + std::to_string(5001 + i);
    if (icons == kLabelledBoxes) image.sprite = "Missing/" + std::to_string(5001 + i);
    platform::GameObject label = w.Create("Label", row);
    label.SetSizeDelta({800, 56});
    auto& t = label.Add<platform::Text>();
    t.text = std::string("<color=#E6463C>") + labels[i % 5] + "</color> " + std::to_string(i * 1000);
    t.fontSize = 36;
  }
}

void BM_DrawBusyScreen(benchmark::State& state) {
  platform::World w;
  BuildScreen(w, 30, static_cast<int>(state.range(1)), state.range(2) != 0);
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
BENCHMARK(BM_DrawBusyScreen)
    ->ArgNames({"width", "icons", "room"})
    ->ArgsProduct({{540, 1080}, {kPlainBoxes, kTablePictures, kLabelledBoxes}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The window's first sprite: the intro's first page painted from the sprite table at the size the
// window's first frame shows it (450 x 800 window), by a new painter (the emoji font opened and the
// glyphs decoded) or by one that holds them.
void BM_PaintIntroPage(benchmark::State& state) {
  const platform::SpriteDrawing* drawing = platform::SpriteTable::ShippedDrawing("Intro/Page0");
  if (!drawing) {
    state.SkipWithError("the sprite table has no Intro/Page0");
    return;
  }
  platform::EnsureRenderLibraries();
  const bool fresh = state.range(0) != 0;
  auto held = std::make_unique<platform::SpritePainter>();
  for (auto _ : state) {
    if (fresh) held = std::make_unique<platform::SpritePainter>();
    SDL_FreeSurface(held->Paint(*drawing, 360, 431));
  }
}
BENCHMARK(BM_PaintIntroPage)->ArgName("newPainter")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
