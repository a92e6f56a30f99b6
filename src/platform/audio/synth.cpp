/*
 * Renders voices into mono float samples, either as a one-shot sound or as a loop. Both renderers
 * first size a buffer to the latest voice end, then AddVoice sums each voice into it, so voices
 * can overlap in any order. Within a voice, an oscillator sample passes through the optional
 * band-pass, then is scaled by gain and envelope. Oscillator and filter state is created afresh
 * for each voice, so nothing carries over between voices, and the same input gives the same
 * samples. The sum is not limited, so loud overlapping voices can exceed 1.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::audio {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Pitch and band-pass glides move in steps this many samples apart (cheap, and inaudible).
constexpr size_t kControlStep = 16;

// Rounds up, so a sound's last partial sample still gets a place; negative times count as 0.
size_t ToSamples(double seconds) { return static_cast<size_t>(std::ceil(std::max(0.0, seconds) * kSampleRate)); }

// Level of the envelope `t` seconds in, for a voice held `length` seconds.
double HeldLevel(const Envelope& e, double t) {
  double attack = std::max(0.001, static_cast<double>(e.attack));
  if (t < attack) return t / attack;
  t -= attack;
  if (e.decay > 0 && t < e.decay) return 1.0 - (1.0 - e.sustain) * (t / e.decay);
  return e.sustain;
}

// The release fades from whatever level was reached when the hold ended, which avoids a jump. With
// attack 0.1, length 0.05 and release 0.1, the level is 0.5 at 0.05 s and 0.25 at 0.1 s.
double EnvelopeLevel(const Envelope& e, double length, double t) {
  if (t <= length) return HeldLevel(e, t);
  double release = std::max(0.001, static_cast<double>(e.release));
  double into = t - length;
  if (into >= release) return 0.0;
  return HeldLevel(e, length) * (1.0 - into / release);
}

// A breakpoint glide, even in pitch (exponential in Hz), through `points` over `length` seconds.
double Glide(const std::vector<float>& points, double length, double t) {
  // `points` must not be empty. For 220, 440, 880 over 1 s, t = 0.25 gives u = 0.5, so i = 0 and
  // the result is 220 * 2^0.5, about 311 Hz.
  if (points.size() == 1 || length <= 0) return points.front();
  double u = std::clamp(t / length, 0.0, 1.0) * static_cast<double>(points.size() - 1);
  // At or past the end u equals the last index; stepping back one keeps i + 1 in range and yields
  // the last point, which holds through the release.
  size_t i = std::min(static_cast<size_t>(u), points.size() - 2);
  double frac = u - static_cast<double>(i);
  double a = std::max(1.0f, points[i]), b = std::max(1.0f, points[i + 1]);
  return a * std::pow(b / a, frac);
}

// Softens the jump of a square or saw edge, so high notes do not fold back as whistles.
double PolyBlep(double phase, double step) {
  if (phase < step) {
    double x = phase / step;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - step) {
    double x = (phase - 1.0) / step;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

class Oscillator {
 public:
  // Keeps a reference, so the voice must outlive the oscillator.
  explicit Oscillator(const Voice& v) : voice_(v), noise_(v.seed ? v.seed : 1) {}

  // Pitch changes arrive at the control rate, not every sample.
  void SetFrequency(double frequency) {
    step_ = std::min(0.5, frequency / kSampleRate);
    // The sine turns by a fixed rotation per sample: no sine call per sample.
    rotateCos_ = std::cos(kTwoPi * step_);
    rotateSin_ = std::sin(kTwoPi * step_);
    // Repeated rotation lets rounding errors build up; scaling back to unit length keeps the
    // sine's amplitude steady.
    double size = std::sqrt(cos_ * cos_ + sin_ * sin_);
    cos_ /= size;
    sin_ /= size;
  }

  double Next() {
    double out = 0.0;
    switch (voice_.wave) {
      case Wave::Sine: {
        double s1 = sin_;
        out = s1;
        if (!voice_.overtones.empty()) {
          // sin((k+1)a) = 2 cos(a) sin(ka) - sin((k-1)a): every partial from one sine and cosine.
          double twoCos = 2.0 * cos_, s0 = 0.0, partial = 2.0;
          for (float gain : voice_.overtones) {
            double s2 = twoCos * s1 - s0;
            // Partials at or above half the sample rate would alias, so they are left out. At 10
            // kHz the 2nd partial sounds and the 3rd does not.
            if (partial * step_ < 0.5) out += gain * s2;
            s0 = s1;
            s1 = s2;
            partial += 1.0;
          }
        }
        double c = cos_ * rotateCos_ - sin_ * rotateSin_;
        sin_ = sin_ * rotateCos_ + cos_ * rotateSin_;
        cos_ = c;
        break;
      }
      case Wave::Triangle:
        out = 4.0 * std::abs(phase_ - 0.5) - 1.0;
        break;
      case Wave::Square:
        // The second correction is shifted half a cycle to soften the falling edge at phase 0.5.
        out = (phase_ < 0.5 ? 1.0 : -1.0) + PolyBlep(phase_, step_) - PolyBlep(std::fmod(phase_ + 0.5, 1.0), step_);
        break;
      case Wave::Saw:
        out = 2.0 * phase_ - 1.0 - PolyBlep(phase_, step_);
        break;
      case Wave::Noise:
        noise_ = noise_ * 1664525u + 1013904223u;
        // The top 24 bits, divided by 2^23, span 0 to just under 2, giving noise from -1 to just
        // under 1.
        out = static_cast<double>(noise_ >> 8) / static_cast<double>(1u << 23) - 1.0;
        break;
    }
    phase_ += step_;
    // One subtraction is enough because the step is at most 0.5.
    if (phase_ >= 1.0) phase_ -= 1.0;
    return out;
  }

 private:
  const Voice& voice_;
  double step_ = 0.0, phase_ = 0.0;
  double cos_ = 1.0, sin_ = 0.0, rotateCos_ = 1.0, rotateSin_ = 0.0;
  uint32_t noise_;
};

// Band-pass with a peak gain of one at its centre.
class BandPass {
 public:
  void Tune(double centre, double q) {
    double w0 = kTwoPi * std::clamp(centre, 20.0, 0.45 * kSampleRate) / kSampleRate;
    double alpha = std::sin(w0) / (2.0 * std::max(0.1, q));
    double a0 = 1.0 + alpha;
    b0_ = alpha / a0;
    a1_ = -2.0 * std::cos(w0) / a0;
    a2_ = (1.0 - alpha) / a0;
  }
  double Next(double x) {
    // The input one sample back has a zero coefficient here; x1_ is kept to become x2_.
    double y = b0_ * x - b0_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace

// Uses the same 1 ms release floor as EnvelopeLevel, so the buffer covers the whole fade.
double VoiceEnd(const Voice& voice) {
  return voice.start + voice.length + std::max(0.001, static_cast<double>(voice.envelope.release));
}

void AddVoice(const Voice& voice, std::vector<float>& out) {
  if (voice.pitch.empty()) return;
  size_t first = ToSamples(voice.start);
  size_t count = ToSamples(VoiceEnd(voice)) - first;
  // A voice that overruns the buffer is cut off, and one that starts past its end adds nothing.
  if (first + count > out.size()) count = out.size() > first ? out.size() - first : 0;
  Oscillator osc(voice);
  BandPass filter;
  bool filtered = !voice.formant.empty();
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // True at i = 0 too, so pitch and filter are set before the first sample.
    if (i % kControlStep == 0) {
      double frequency = Glide(voice.pitch, voice.length, t);
      if (voice.vibratoDepth > 0) {
        frequency *= std::pow(2.0, voice.vibratoDepth / 12.0 * std::sin(kTwoPi * voice.vibratoRate * t));
      }
      osc.SetFrequency(frequency);
      if (filtered) filter.Tune(Glide(voice.formant, voice.length, t), voice.formantQ);
    }
    double x = osc.Next();
    if (filtered) x = filter.Next(x);
    out[first + i] += static_cast<float>(x * voice.gain * EnvelopeLevel(voice.envelope, voice.length, t));
  }
}

std::vector<float> RenderOneShot(const std::vector<Voice>& voices) {
  double end = 0.0;
  for (const Voice& v : voices) end = std::max(end, VoiceEnd(v));
  std::vector<float> out(ToSamples(end), 0.0f);
  for (const Voice& v : voices) AddVoice(v, out);
  return out;
}

std::vector<float> RenderLoop(const std::vector<Voice>& voices, size_t loopSamples, const std::atomic<bool>* stop) {
  if (loopSamples == 0) return {};
  size_t end = loopSamples;
  for (const Voice& v : voices) end = std::max(end, ToSamples(VoiceEnd(v)));
  std::vector<float> out(end, 0.0f);
  for (const Voice& v : voices) {
    if (stop && stop->load(std::memory_order_relaxed)) return {};
    AddVoice(v, out);
  }
  // With a loop of 100 samples, sample 230 lands on 30, so a tail longer than the loop wraps
  // several times.
  for (size_t i = loopSamples; i < out.size(); ++i) out[i % loopSamples] += out[i];
  out.resize(loopSamples);
  return out;
}

}  // namespace platform::audio
