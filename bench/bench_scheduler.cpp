// One frame of the scheduler with many live routines.
#include <benchmark/benchmark.h>

#include "platform/engine.h"

namespace {

struct Owner : platform::Behaviour {
  using Behaviour::Behaviour;
};

platform::Routine Ticker(int* counter, float wait) {
  while (true) {
    co_await platform::Wait(wait);
    ++*counter;
  }
}

void BM_SchedulerFrame(benchmark::State& state) {
  platform::Engine engine;
  Owner owner(&engine.scheduler);
  int counter = 0;
  const int routines = static_cast<int>(state.range(0));
  for (int i = 0; i < routines; ++i) owner.StartCoroutine(Ticker(&counter, 0.05f + 0.01f * (i % 50)));
  for (auto _ : state) engine.Step(1.0 / 60);
  benchmark::DoNotOptimize(counter);
  state.SetItemsProcessed(state.iterations() * routines);
}
BENCHMARK(BM_SchedulerFrame)->Arg(1000);

platform::Routine EveryFrame(int* counter) {
  while (true) {
    co_await platform::NextFrame();
    ++*counter;
  }
}

platform::Routine Gate(const bool* open, int* counter) {
  co_await platform::Until([open] { return *open; });
  ++*counter;
}

// A sleeper whose length is worked out anew at every wait, as a guest's stay is.
platform::Routine Wanderer(int* counter) {
  for (int n = 0;; ++n) {
    co_await platform::Wait(0.2f + 0.05f * static_cast<float>(n % 7));
    ++*counter;
  }
}

// The routines of a new game's cafe: about sixty live, nine of them stepping every frame, the rest
// sleeping from a tenth of a second to half a minute (a dozen on the lengths the game's loops share,
// one on a length worked out each time), two repeating invokes and a condition that holds off.
void BM_SchedulerCafeMix(benchmark::State& state) {
  platform::Engine engine;
  Owner owner(&engine.scheduler);
  int counter = 0;
  bool open = false;
  for (int i = 0; i < 9; ++i) owner.StartCoroutine(EveryFrame(&counter));
  for (int i = 0; i < 42; ++i) owner.StartCoroutine(Ticker(&counter, 0.1f + 0.7f * static_cast<float>(i)));
  for (float wait : {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 0.1f})
    owner.StartCoroutine(Ticker(&counter, wait));
  owner.StartCoroutine(Wanderer(&counter));
  owner.StartCoroutine(Gate(&open, &counter));
  owner.RegisterMethod("Stamp", [&counter] { ++counter; });
  owner.RegisterMethod("Refresh", [&counter] { ++counter; });
  owner.InvokeRepeating("Stamp", 5, 5);
  owner.InvokeRepeating("Refresh", 0.1f, 0.1f);
  for (auto _ : state) engine.Step(1.0 / 60);
  benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_SchedulerCafeMix);

}  // namespace

BENCHMARK_MAIN();
