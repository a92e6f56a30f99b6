#pragma once
// The small synthesiser the game's sounds are made with: one oscillator (or noise) per voice,
// an attack-decay-sustain-release envelope, pitch and band-pass glides through breakpoints,
// optional vibrato and overtones. Every sound is rendered once at start-up into mono samples.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::audio {

// Samples per second of everything the game renders and plays.
constexpr int kSampleRate = 48000;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Envelope {
  float attack = 0.005f;  // seconds to full level
  float decay = 0.05f;    // seconds from full level down to the sustain level
  float sustain = 0.7f;   // level held until the voice's length ends (0..1)
  float release = 0.05f;  // seconds from there down to silence
};

struct Voice {
  Wave wave = Wave::Sine;
  // Pitch in Hz: one value holds it, several glide through them evenly over the held length.
  std::vector<float> pitch{440.0f};
  // Centre of a band-pass filter in Hz, gliding the same way (vowel-like sweeps); empty: no filter.
  std::vector<float> formant;
  float formantQ = 4.0f;
  // Gains of the 2nd, 3rd, ... partials over the fundamental (sine voices).
  std::vector<float> overtones;
  float vibratoRate = 0.0f;   // Hz
  float vibratoDepth = 0.0f;  // semitones
  float start = 0.0f;         // seconds after the sound begins
  float length = 0.1f;        // seconds held before the release
  Envelope envelope;
  float gain = 0.5f;
  uint32_t seed = 1;  // the noise of a voice is the same at every start-up
};

// Seconds from the sound's beginning until this voice has fully died away.
double VoiceEnd(const Voice& voice);

// Adds the voice into `out`, which must reach at least VoiceEnd(voice) seconds.
void AddVoice(const Voice& voice, std::vector<float>& out);

// A one-shot sound: all voices mixed, exactly as long as its last voice.
std::vector<float> RenderOneShot(const std::vector<Voice>& voices);

// A looping tune of `loopSamples`: what rings past the end is folded onto the beginning, so the
// loop joins without a seam.
// Stops between two voices once `stop` is set, and then hands back nothing.
std::vector<float> RenderLoop(const std::vector<Voice>& voices, size_t loopSamples,
                              const std::atomic<bool>* stop = nullptr);

}  // namespace platform::audio
