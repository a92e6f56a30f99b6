// What the mixer costs the audio thread: one second of output (48000 samples in device-sized
// buffers) with the music playing and a number of effects sounding at once, what the rendering
// of every sound costs, and what the speakers pay when their device opens (the sounds read, the
// bank made; the effects and tunes are rendered after, on the renderer thread) or when an effect's
// first play comes before the renderer reached it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/audio/mixer.h"

namespace {

using platform::audio::kSampleRate;
using platform::audio::Mixer;
using platform::audio::SoundBank;

std::shared_ptr<const SoundBank> Bank() {
  static auto bank = [] {
    auto descriptions = platform::audio::LoadSoundDescriptions(nullptr);
    return std::make_shared<const SoundBank>(descriptions ? *descriptions : platform::audio::SoundDescriptions{});
  }();
  return bank;
}

// Arguments: effects sounding at once; 1 when the playlist is mid-way through a change.
void BM_MixOneSecond(benchmark::State& state) {
  auto bank = Bank();
  Mixer mixer(bank);
  const int effects = static_cast<int>(state.range(0));
  const bool crossFade = state.range(1) != 0;
  int reward = bank->EffectIndex("Reward"), bgm = bank->PlaylistIndex("Bgm"), sad = bank->PlaylistIndex("SadBgm");
  std::vector<float> buffer(1024);
  for (auto _ : state) {
    state.PauseTiming();
    mixer.PlayTune(bgm);
    if (crossFade) {
      mixer.Render(buffer.data(), buffer.size());
      mixer.PlayTune(sad);
    }
    state.ResumeTiming();
    for (int frames = 0; frames < kSampleRate; frames += static_cast<int>(buffer.size())) {
      // Effects are kept sounding: a new one starts whenever one would have ended.
      if (frames % (kSampleRate / 4) < static_cast<int>(buffer.size())) {
        for (int e = 0; e < effects; ++e) mixer.PlayEffect(reward);
      }
      mixer.Render(buffer.data(), buffer.size());
    }
    benchmark::DoNotOptimize(buffer.data());
  }
  state.counters["audio_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixOneSecond)->Args({0, 0})->Args({4, 0})->Args({16, 0})->Args({16, 1})->Unit(benchmark::kMicrosecond);

void BM_RenderEverySound(benchmark::State& state) {
  auto descriptions = platform::audio::LoadSoundDescriptions(nullptr);
  for (auto _ : state) {
    SoundBank bank(*descriptions);
    benchmark::DoNotOptimize(&bank);
  }
}
BENCHMARK(BM_RenderEverySound)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadTheSounds(benchmark::State& state) {
  for (auto _ : state) {
    auto descriptions = platform::audio::LoadSoundDescriptions(nullptr);
    benchmark::DoNotOptimize(&descriptions);
  }
}
BENCHMARK(BM_ReadTheSounds)->Unit(benchmark::kMicrosecond);

void BM_MakeTheBankForLater(benchmark::State& state) {
  auto descriptions = platform::audio::LoadSoundDescriptions(nullptr);
  for (auto _ : state) {
    SoundBank bank(*descriptions, SoundBank::Tunes::RenderLater);
    benchmark::DoNotOptimize(&bank);
  }
}
BENCHMARK(BM_MakeTheBankForLater)->Unit(benchmark::kMicrosecond);

// The longest of the effects (the cost of a first play that comes before the renderer), and all of them.
void BM_RenderEffects(benchmark::State& state) {
  auto descriptions = platform::audio::LoadSoundDescriptions(nullptr);
  const bool longestOnly = state.range(0) != 0;
  size_t longest = 0;
  for (size_t i = 0; i < descriptions->effects.size(); ++i) {
    if (platform::audio::RenderOneShot(descriptions->effects[i].voices).size() >
        platform::audio::RenderOneShot(descriptions->effects[longest].voices).size()) {
      longest = i;
    }
  }
  for (auto _ : state) {
    SoundBank bank(*descriptions, SoundBank::Tunes::RenderLater);
    if (longestOnly) {
      benchmark::DoNotOptimize(bank.EffectSamples(static_cast<int>(longest)).data());
    } else {
      bank.RenderEffects();
    }
  }
  if (longestOnly) state.SetLabel(descriptions->effects[longest].name);
}
BENCHMARK(BM_RenderEffects)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
