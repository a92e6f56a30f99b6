// One frame of a busy screen: many idle widgets, a few cats walking through trigger zones.
#include <benchmark/benchmark.h>

#include "platform/engine.h"

namespace {

using namespace platform;

// Two benchmarks time one engine step of 1/60 s on a screen of idle widgets with walkers crossing
// trigger zones. Each builds the widgets and the floor first, untimed, then steps the engine and
// turns round the walkers that have arrived. The second also creates a widget before each step and
// destroys it after, so the difference between the two is the price of a changing object tree.
constexpr int kPanels = 40;
constexpr int kWidgetsPerPanel = 49;  // 40 panels of 49 widgets and the panels: about 2,000 idle objects
constexpr int kWalkers = 5;
constexpr int kZones = 3;

void BuildIdleScreen(World& world) {
  GameObject canvas = world.Create("Canvas");
  for (int p = 0; p < kPanels; ++p) {
    GameObject panel = world.Create("Panel", canvas);
    panel.Add<Image>();
    for (int w = 0; w < kWidgetsPerPanel; ++w) {
      GameObject widget = world.Create("Widget", panel);
      widget.SetLocalPosition({static_cast<float>(w * 10), 0, 0});
      if (w % 2 == 0) {
        // Even w gives 25 images and odd w 24 labels per panel; the seven buttons (w = 0, 7, ...
        // 42) land on both kinds.
        widget.Add<Image>();
      } else {
        widget.Add<Text>().text = "99";
      }
      if (w % 7 == 0) widget.Add<Button>();
    }
  }
}

std::vector<GameObject> BuildFloor(World& world) {
  GameObject floor = world.Create("Floor");
  for (int z = 0; z < kZones; ++z) {
    GameObject zone = world.Create("Zone", floor);
    // Zone centres are x = 100, 300 and 500, all inside the walkers' 0 to 600 path.
    zone.SetPosition({100.0f + 200.0f * z, 0, 0});
    zone.Add<Collider2D>() = Collider2D::Box({80, 400}, true);
  }
  std::vector<GameObject> walkers;
  for (int i = 0; i < kWalkers; ++i) {
    GameObject cat = world.Create("GuestCat", floor);
    cat.SetPosition({0, 60.0f * i, 0});
    cat.Add<Collider2D>() = Collider2D::Box({40, 40});
    cat.Add<Rigidbody2D>().bodyType = BodyType::Kinematic;
    // Every path is equally long, so the differing speeds keep the walkers from turning together.
    cat.Add<PathAgent>().speed = 150.0f + 10.0f * i;
    cat.Get<PathAgent>()->SetDestination({600, 60.0f * i, 0});
    walkers.push_back(cat);
  }
  return walkers;
}

void BM_FrameWithIdleObjects(benchmark::State& state) {
  Engine engine;
  BuildIdleScreen(engine.objects);
  std::vector<GameObject> walkers = BuildFloor(engine.objects);
  int contacts = 0;
  engine.physics.AddContactCallback([&](const ContactEvent&) { ++contacts; });
  for (auto _ : state) {
    engine.Step(1.0 / 60);
    // Back and forth across the floor, so every frame has walking to do.
    for (GameObject cat : walkers) {
      PathAgent* agent = cat.Get<PathAgent>();
      // 300 is the midpoint: a walker sent to 600 goes back to 0, and one sent to 0 goes to 600,
      // keeping its own y.
      if (agent->Arrived()) agent->SetDestination({agent->destination().x > 300 ? 0.0f : 600.0f, cat.position().y, 0});
    }
  }
  benchmark::DoNotOptimize(contacts);
  // The two builders account for 2,010: canvas 1, panels 40, widgets 1,960, floor 1, zones 3,
  // walkers 5.
  state.counters["objects"] = static_cast<double>(engine.objects.LiveCount());
}
BENCHMARK(BM_FrameWithIdleObjects);

// The same frame while the screen changes: a widget comes and goes every frame (a coin, a pop-up).
void BM_FrameWhileTheScreenChanges(benchmark::State& state) {
  Engine engine;
  BuildIdleScreen(engine.objects);
  std::vector<GameObject> walkers = BuildFloor(engine.objects);
  // All 40 panels share this name; any one will do as the coin's parent.
  GameObject panel = engine.objects.FindByName("Panel");
  for (auto _ : state) {
    GameObject coin = engine.objects.Create("Coin", panel);
    coin.Add<Image>();
    engine.Step(1.0 / 60);
    // Destroyed in the same iteration, or the object count would grow with the iterations and
    // later frames would cost more.
    engine.objects.Destroy(coin);
    for (GameObject cat : walkers) {
      PathAgent* agent = cat.Get<PathAgent>();
      if (agent->Arrived()) agent->SetDestination({agent->destination().x > 300 ? 0.0f : 600.0f, cat.position().y, 0});
    }
  }
  state.counters["objects"] = static_cast<double>(engine.objects.LiveCount());
}
BENCHMARK(BM_FrameWhileTheScreenChanges);

}  // namespace

BENCHMARK_MAIN();
