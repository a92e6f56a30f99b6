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

}  // namespace

BENCHMARK_MAIN();
