#include "platform/audio/sound_bank.h"

#include <algorithm>

namespace platform::audio {

SoundBank::SoundBank(const SoundDescriptions& descriptions, Tunes tunes)
    : effects_(descriptions.effects.size()),
      effectReady_(std::make_unique<std::atomic<bool>[]>(descriptions.effects.size())),
      unrendered_(descriptions.playlists),
      tuneReady_(std::make_unique<std::atomic<bool>[]>(descriptions.playlists.size())) {
  for (const SoundDescription& d : descriptions.effects) {
    effectNames_.push_back(d.name);
    effectVoices_.push_back(d.voices);
  }
  for (const SoundDescription& d : descriptions.playlists) playlistNames_.push_back(d.name);
  playlists_.resize(playlistNames_.size());
  if (tunes == Tunes::RenderNow) {
    RenderEffects();
    RenderTunes();
  }
}

const std::vector<float>& SoundBank::EffectSamples(int index) const {
  if (effectReady_[index].load(std::memory_order_acquire)) return effects_[index];
  // Rendered outside the lock, so a first play never waits for the (lower-priority) renderer
  // thread; when both render the same effect, the first to finish keeps its samples, which are
  // the same as the other's.
  std::vector<float> samples = RenderOneShot(effectVoices_[index]);
  std::lock_guard<std::mutex> lock(effectStore_);
  if (!effectReady_[index].load(std::memory_order_relaxed)) {
    effects_[index] = std::move(samples);
    effectReady_[index].store(true, std::memory_order_release);
  }
  return effects_[index];
}

void SoundBank::RenderEffects(const std::atomic<bool>* stop) const {
  for (size_t i = 0; i < effects_.size() && !(stop && stop->load()); ++i) EffectSamples(static_cast<int>(i));
}

void SoundBank::RenderTunes(const std::atomic<bool>* stop) {
  for (size_t i = 0; i < unrendered_.size(); ++i) {
    if (stop && stop->load()) return;
    if (tuneReady_[i].load(std::memory_order_relaxed)) continue;
    std::vector<float> tune = RenderLoop(unrendered_[i].voices, unrendered_[i].loopSamples, stop);
    if (stop && stop->load()) return;  // stopped part way: the tune stays unrendered
    playlists_[i] = std::move(tune);
    unrendered_[i].voices.clear();
    tuneReady_[i].store(true, std::memory_order_release);
  }
}

int SoundBank::Find(const std::vector<std::string>& names, std::string_view name) {
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace platform::audio
