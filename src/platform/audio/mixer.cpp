/*
 * Sums effect and tune voices into a mono buffer on the audio thread, driven by requests the
 * game's side leaves in atomics. PlayEffect is the queue's one producer and TakeRequests its one
 * consumer, so each index has a single writer. The wanted tune is not queued: if it changes twice
 * between buffers, only the last value is acted on. Render takes requests first, adds effects,
 * then tunes unless paused, and limits the finished sum.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::audio {

namespace {

float Limit(float x) {
  float size = std::abs(x);
  if (size <= Mixer::kLimiterKnee) return x;
  constexpr float room = 1.0f - Mixer::kLimiterKnee;
  // Dividing by room gives the curve a slope of 1 at the knee, so it joins the straight part
  // without a kink. An input of 1.0 gives 0.7 + 0.3 * tanh(1), about 0.93.
  float bent = Mixer::kLimiterKnee + room * std::tanh((size - Mixer::kLimiterKnee) / room);
  return std::copysign(bent, x);
}

float StepFor(float seconds) { return seconds > 0 ? 1.0f / (seconds * kSampleRate) : 1.0f; }

}  // namespace

Mixer::Mixer(std::shared_ptr<const SoundBank> bank, MixerSettings settings)
    : bank_(std::move(bank)),
      fadeOutStep_(StepFor(settings.fadeOutSeconds)),
      fadeInStep_(StepFor(settings.fadeInSeconds)) {}

void Mixer::PlayEffect(int effectIndex) {
  if (effectIndex < 0 || effectIndex >= static_cast<int>(bank_->EffectNames().size())) return;
  // Its samples are made here, on the game's side, when this is its first play: the audio thread
  // only ever reads them.
  bank_->EffectSamples(effectIndex);
  size_t head = queueHead_.load(std::memory_order_relaxed);
  size_t tail = queueTail_.load(std::memory_order_acquire);
  // Both counters only grow and are reduced when a slot is accessed, so their difference is the
  // number waiting: 70 - 6 = 64 means full.
  if (head - tail >= kQueueSize) {
    dropped_.fetch_add(1, std::memory_order_relaxed);
    return;
  }
  queue_[head % kQueueSize] = effectIndex;
  // The release pairs with the acquire in TakeRequests: whoever sees the new head also sees the
  // slot and the samples made above.
  queueHead_.store(head + 1, std::memory_order_release);
}

void Mixer::PlayTune(int playlistIndex) {
  if (playlistIndex >= static_cast<int>(bank_->PlaylistNames().size())) playlistIndex = -1;
  wantedTune_.store(playlistIndex < 0 ? -1 : playlistIndex, std::memory_order_relaxed);
}

void Mixer::TakeRequests() {
  size_t tail = queueTail_.load(std::memory_order_relaxed);
  size_t head = queueHead_.load(std::memory_order_acquire);
  for (; tail != head; ++tail) StartEffect(queue_[tail % kQueueSize]);
  queueTail_.store(tail, std::memory_order_release);
  SwitchTune(wantedTune_.load(std::memory_order_relaxed));
}

void Mixer::StartEffect(int index) {
  EffectVoice* slot = &effects_[0];
  size_t leastLeft = SIZE_MAX;
  for (EffectVoice& v : effects_) {
    if (v.index < 0) {
      slot = &v;
      break;
    }
    size_t left = bank_->EffectSamples(v.index).size() - v.position;
    if (left < leastLeft) {
      leastLeft = left;
      slot = &v;
    }
  }
  *slot = {index, 0};
}

void Mixer::SwitchTune(int index) {
  if (index == tune_.index) return;
  if (tune_.index >= 0) {
    TuneVoice* slot = &fading_[0];
    for (TuneVoice& f : fading_) {
      if (f.index < 0) {
        slot = &f;
        break;
      }
      if (f.gain < slot->gain) slot = &f;
    }
    *slot = tune_;
  }
  // Going back to a tune that is still fading starts a fresh voice from its beginning; the old
  // voice keeps dying away.
  tune_ = {index, 0, 0.0f};
}

void Mixer::MixEffects(float* out, size_t frames, float volume) {
  for (EffectVoice& v : effects_) {
    if (v.index < 0) continue;
    const std::vector<float>& samples = bank_->EffectSamples(v.index);
    size_t count = std::min(frames, samples.size() - v.position);
    const float* from = samples.data() + v.position;
    for (size_t i = 0; i < count; ++i) out[i] += from[i] * volume;
    v.position += count;
    if (v.position >= samples.size()) v = {};
  }
}

void Mixer::MixTunes(float* out, size_t frames, float volume) {
  auto mix = [&](TuneVoice& v, float step) {
    // An unrendered tune keeps its position and gain, so its fade-in starts when its samples are
    // ready.
    if (v.index < 0 || !bank_->PlaylistReady(v.index)) return;
    const std::vector<float>& samples = bank_->PlaylistSamples(v.index);
    if (samples.empty()) return;
    for (size_t i = 0; i < frames; ++i) {
      v.gain = std::clamp(v.gain + step, 0.0f, 1.0f);
      out[i] += samples[v.position] * v.gain * volume;
      if (++v.position == samples.size()) v.position = 0;
    }
  };
  mix(tune_, fadeInStep_);
  for (TuneVoice& f : fading_) {
    mix(f, -fadeOutStep_);
    // This also frees a tune that was replaced before it ever sounded, since its gain is still 0.
    if (f.index >= 0 && f.gain <= 0.0f) f = {};
  }
}

void Mixer::Render(float* out, size_t frames) {
  TakeRequests();
  std::fill(out, out + frames, 0.0f);
  MixEffects(out, frames, effectsVolume_.load(std::memory_order_relaxed));
  if (!paused_.load(std::memory_order_relaxed)) MixTunes(out, frames, musicVolume_.load(std::memory_order_relaxed));
  for (size_t i = 0; i < frames; ++i) out[i] = Limit(out[i]);
}

}  // namespace platform::audio
