#pragma once
// Mixes the playing effects and the music into the output, on the audio device's own thread.
// The game's side only posts requests: nothing it calls ever waits for the audio thread (effects
// go through a fixed queue that drops a request rather than wait when it is full; the tune, the
// volumes and the pause are single values the audio thread reads at its next buffer).
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>

#include "platform/audio/sound_bank.h"

namespace platform::audio {

struct MixerSettings {
  float fadeOutSeconds = 1.5f;  // the old tune dies away over this when the playlist changes
  float fadeInSeconds = 0.4f;   // while the new one comes up from its beginning
};

class Mixer {
 public:
  // Effects that sound at once; a further one replaces the one nearest its end.
  static constexpr size_t kMaxEffects = 16;
  // Effect requests that may wait for the audio thread's next buffer.
  static constexpr size_t kQueueSize = 64;
  // Outputs up to this level pass unchanged; above it they bend smoothly towards full scale.
  static constexpr float kLimiterKnee = 0.7f;

  explicit Mixer(std::shared_ptr<const SoundBank> bank, MixerSettings settings = {});

  // The game's side.
  void PlayEffect(int effectIndex);
  // -1: no music (the playing tune fades out). The same tune again carries on where it is.
  void PlayTune(int playlistIndex);
  void SetEffectsVolume(float volume) { effectsVolume_.store(volume, std::memory_order_relaxed); }
  void SetMusicVolume(float volume) { musicVolume_.store(volume, std::memory_order_relaxed); }
  // The music holds where it is; effects already sounding play out.
  void SetPaused(bool paused) { paused_.store(paused, std::memory_order_relaxed); }
  // Effect requests dropped because the audio thread had not caught up.
  size_t DroppedEffects() const { return dropped_.load(std::memory_order_relaxed); }

  // The audio thread: the next `frames` mono samples.
  void Render(float* out, size_t frames);

  const SoundBank& Bank() const { return *bank_; }

 private:
  struct EffectVoice {
    int index = -1;  // -1: free
    size_t position = 0;
  };
  struct TuneVoice {
    int index = -1;  // -1: free
    size_t position = 0;
    float gain = 0.0f;
  };

  void TakeRequests();
  void StartEffect(int index);
  void SwitchTune(int index);
  void MixEffects(float* out, size_t frames, float volume);
  void MixTunes(float* out, size_t frames, float volume);

  std::shared_ptr<const SoundBank> bank_;
  float fadeOutStep_, fadeInStep_;

  std::array<int, kQueueSize> queue_{};
  std::atomic<size_t> queueHead_{0};  // written by the game's side
  std::atomic<size_t> queueTail_{0};  // written by the audio thread
  std::atomic<size_t> dropped_{0};
  std::atomic<int> wantedTune_{-1};
  std::atomic<float> effectsVolume_{1.0f};
  std::atomic<float> musicVolume_{1.0f};
  std::atomic<bool> paused_{false};

  // The audio thread's own.
  std::array<EffectVoice, kMaxEffects> effects_{};
  TuneVoice tune_;                   // the tune asked for, coming up or at full level
  std::array<TuneVoice, 3> fading_;  // tunes dying away
};

}  // namespace platform::audio
