// The mixer, rendered straight into buffers the way the audio device asks for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio/mixer.h"

namespace platform::audio {
namespace {

// The game's own sounds, rendered once for the whole suite.
std::shared_ptr<const SoundBank> GameBank() {
  // A function-local static is initialised once, on the first call, and C++ makes other callers
  // wait for it. Every test that calls this shares the one bank, so it is handed out as const.
  static std::shared_ptr<const SoundBank> bank = [] {
    std::string error;
    auto descriptions = LoadSoundDescriptions(&error);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return void and this lambda has to
    // return a bank. A failed load therefore still yields a bank, built from empty descriptions,
    // and the failure is reported with the loader's message.
    EXPECT_TRUE(descriptions) << error;
    return std::make_shared<const SoundBank>(descriptions ? *descriptions : SoundDescriptions{});
  }();
  return bank;
}

// Renders `seconds` in device-sized buffers.
std::vector<float> Play(Mixer& mixer, double seconds, size_t buffer = 1024) {
  // The fraction of a sample is cut off, so the result may be up to one sample shorter than
  // `seconds`. Successive calls on one mixer carry on where the last one stopped, which the tests
  // rely on to skip ahead.
  std::vector<float> out(static_cast<size_t>(seconds * kSampleRate));
  // The last buffer is shortened to what is left: for 2500 samples the mixer is asked for 1024,
  // 1024 and 452.
  for (size_t at = 0; at < out.size(); at += buffer) mixer.Render(out.data() + at, std::min(buffer, out.size() - at));
  return out;
}

// `to` is clamped to the end, so the default means "up to the last sample". A range that starts
// past the end gives 0, so a check for silence needs a buffer long enough to reach the range.
float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  float peak = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(s[i]));
  return peak;
}

// Unlike Peak, this does not clamp: callers must keep from < to <= s.size(), since an empty range
// would divide by zero. The sum is held in double so that long stretches of small squares are not
// lost to float rounding.
double Rms(const std::vector<float>& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

size_t Samples(double seconds) { return static_cast<size_t>(seconds * kSampleRate); }

// However an effect comes to be rendered (the bank made at once; its first play; the renderer
// thread; both at the same moment), its samples are exactly those of the voices rendered alone.
TEST(SoundBank, EveryEffectIsTheSameSamplesHoweverItIsRendered) {
  std::string error;
  auto descriptions = LoadSoundDescriptions(&error);
  ASSERT_TRUE(descriptions) << error;
  ASSERT_FALSE(descriptions->effects.empty());
  std::vector<std::vector<float>> alone;
  // These reference samples come straight from the synthesiser, with no bank or mixer involved, in
  // the same order as the effects' indexes.
  for (const SoundDescription& d : descriptions->effects) alone.push_back(RenderOneShot(d.voices));

  auto atOnce = [&] { return std::make_shared<SoundBank>(*descriptions); };
  auto onFirstPlay = [&] {
    auto bank = std::make_shared<SoundBank>(*descriptions, SoundBank::Tunes::RenderLater);
    Mixer mixer(bank);
    // Counting down with `i-- > 0` visits 2, 1, 0 for three effects and stops without the unsigned
    // index wrapping. The reversed order also asks for the effects in a different order from the
    // list's own.
    for (size_t i = descriptions->effects.size(); i-- > 0;) mixer.PlayEffect(static_cast<int>(i));
    return bank;
  };
  auto byTheRenderer = [&] {
    auto bank = std::make_shared<SoundBank>(*descriptions, SoundBank::Tunes::RenderLater);
    bank->RenderEffects();
    return bank;
  };
  auto bothAtOnce = [&] {
    auto bank = std::make_shared<SoundBank>(*descriptions, SoundBank::Tunes::RenderLater);
    // The renderer thread works on the bank while this thread asks for the same effects from the
    // last one back, so the two can want one effect at the same moment.
    std::thread renderer([&] { bank->RenderEffects(); });
    for (size_t i = descriptions->effects.size(); i-- > 0;) bank->EffectSamples(static_cast<int>(i));
    // The thread uses the local `bank` by reference, so it must finish before the lambda returns;
    // destroying a thread that is still joinable would also end the program.
    renderer.join();
    return bank;
  };
  const std::vector<std::pair<const char*, std::function<std::shared_ptr<SoundBank>()>>> ways = {
      {"at once", atOnce}, {"on first play", onFirstPlay}, {"by the renderer", byTheRenderer}, {"both", bothAtOnce}};
  for (const auto& [way, make] : ways) {
    auto bank = make();
    for (size_t i = 0; i < alone.size(); ++i) {
      const std::vector<float>& samples = bank->EffectSamples(static_cast<int>(i));
      // The sizes must be known to match first, because the memcmp below reads that many bytes
      // from both buffers.
      ASSERT_EQ(samples.size(), alone[i].size()) << way << " " << descriptions->effects[i].name;
      // Comparing bytes is stricter than comparing floats: even 0.0 against -0.0 would count as a
      // difference.
      EXPECT_EQ(std::memcmp(samples.data(), alone[i].data(), samples.size() * sizeof(float)), 0)
          << way << " " << descriptions->effects[i].name;
    }
  }
}

TEST(Mixer, EachEffectSoundsForItsLengthThenFallsSilent) {
  auto bank = GameBank();
  ASSERT_FALSE(bank->EffectNames().empty());
  for (const std::string& name : bank->EffectNames()) {
    // A new mixer for each effect, so no tail of the previous one can leak into the measurements.
    Mixer mixer(bank);
    int index = bank->EffectIndex(name);
    size_t length = bank->EffectSamples(index).size();
    mixer.PlayEffect(index);
    // Half a second more than the effect lasts, so that there is a stretch after its end in which
    // silence can be seen.
    std::vector<float> out = Play(mixer, static_cast<double>(length) / kSampleRate + 0.5);
    EXPECT_GT(Peak(out, 0, Samples(0.005)), 0.01f) << name << " starts at once";
    // Ends up as the index of the last sample that is not exactly zero. It must lie inside the
    // effect's length, yet within 0.02 s of its end, which catches both a tail that runs on and an
    // effect cut short.
    size_t last = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      if (out[i] != 0.0f) last = i;
    }
    EXPECT_LT(last, length) << name;
    EXPECT_GT(last + Samples(0.02), length) << name << " rings to its end";
    EXPECT_GT(Rms(out, 0, length), 0.02) << name;
    EXPECT_LE(Peak(out), 1.0f) << name;
  }
}

TEST(Mixer, OverlappingEffectsSumWithoutPassingFullScale) {
  auto bank = GameBank();
  int loudest = 0;
  for (int i = 0; i < static_cast<int>(bank->EffectNames().size()); ++i) {
    // Strictly greater, so among equal peaks the first effect is kept. The loudest one is chosen
    // because its copies are the likeliest to reach the limiter.
    if (Peak(bank->EffectSamples(i)) > Peak(bank->EffectSamples(loudest))) loudest = i;
  }
  const std::vector<float>& alone = bank->EffectSamples(loudest);
  for (int copies : {2, 3, 8}) {
    Mixer mixer(bank);
    // All copies are posted before anything is rendered, so they start on the same sample and
    // their sum is simply a multiple of one copy.
    for (int c = 0; c < copies; ++c) mixer.PlayEffect(loudest);
    std::vector<float> out = Play(mixer, static_cast<double>(alone.size()) / kSampleRate);
    EXPECT_LE(Peak(out), 1.0f) << copies;
    EXPECT_GT(Peak(out), Peak(alone)) << copies << " copies are louder than one";
    for (size_t i = 0; i < alone.size(); ++i) {
      // Quiet stretches are the exact sum; only the loud peaks are bent under full scale.
      if (std::abs(alone[i] * copies) < Mixer::kLimiterKnee) {
        // With 8 copies, a sample of 0.01 must come out as 0.08, as long as 0.08 is below the
        // knee.
        ASSERT_FLOAT_EQ(out[i], alone[i] * copies) << i;
      }
    }
  }
  // A second effect started later overlaps the first rather than cutting it off.
  Mixer mixer(bank);
  int click = bank->EffectIndex("Click"), coin = bank->EffectIndex("MoneyGet");
  mixer.PlayEffect(coin);
  std::vector<float> first = Play(mixer, 0.1);
  mixer.PlayEffect(click);
  std::vector<float> both = Play(mixer, 0.02);
  // The coin has already played this many samples, so sample i of the second stretch pairs the
  // coin's sample at + i with the click's sample i. Both effects must be long enough for these
  // indexes, and their sum must stay under the knee.
  size_t at = first.size();
  for (size_t i = 0; i < both.size(); ++i) {
    ASSERT_NEAR(both[i], bank->EffectSamples(coin)[at + i] + bank->EffectSamples(click)[i], 1e-6f) << i;
  }
}

TEST(Mixer, VolumesApplyAtOnceAndZeroIsSilent) {
  auto bank = GameBank();
  int reward = bank->EffectIndex("Reward"), bgm = bank->PlaylistIndex("Bgm");
  ASSERT_GE(reward, 0);
  ASSERT_GE(bgm, 0);
  struct Case {
    float effects, music;
  } cases[] = {{0, 0}, {0, 1}, {1, 0}, {0.5f, 0.25f}};
  for (const Case& c : cases) {
    Mixer loud(bank), quiet(bank);
    // Both mixers go through the same steps, so they stand at the same point of the tune and of
    // the effect when only one of them has its volumes changed.
    for (Mixer* m : {&loud, &quiet}) {
      m->PlayTune(bgm);
      Play(*m, 1.0);  // well past the fade-in
      m->PlayEffect(reward);
      Play(*m, 0.1);
    }
    // Changed in the middle of the effect and of the tune: the very next buffer follows.
    quiet.SetEffectsVolume(c.effects);
    quiet.SetMusicVolume(c.music);
    std::vector<float> full = Play(loud, 0.3), turned = Play(quiet, 0.3);
    // With both volumes at zero the output must be exactly zero, not merely close to it, so this
    // case is checked without a tolerance and needs no comparison with the separate parts.
    if (c.effects == 0 && c.music == 0) {
      EXPECT_EQ(Peak(turned), 0.0f);
      continue;
    }
    // Below the limiter's knee the output is the two parts scaled by their volumes.
    Mixer music(bank), effect(bank);
    music.PlayTune(bgm);
    // 1.1 s is the 1.0 s and the 0.1 s the other mixers have already played, so the next stretch
    // is the same part of the tune.
    Play(music, 1.1);
    std::vector<float> tuneOnly = Play(music, 0.3);
    // The effect's first 0.1 s was heard before the volumes changed, so the comparison starts
    // after it; the effect must be at least that long.
    std::vector<float> fx(bank->EffectSamples(reward).begin() + Samples(0.1), bank->EffectSamples(reward).end());
    // Pads with silence where the effect has ended, or cuts it to the 0.3 s that is compared.
    fx.resize(tuneOnly.size(), 0.0f);
    for (size_t i = 0; i < turned.size(); ++i) {
      // For volumes 0.5 and 0.25, an effect sample of 0.2 over a tune sample of 0.4 must give 0.1
      // + 0.1 = 0.2.
      ASSERT_NEAR(turned[i], fx[i] * c.effects + tuneOnly[i] * c.music, 1e-5f) << i;
    }
    EXPECT_GT(Peak(full), Peak(turned));
  }
}

TEST(Mixer, MusicLoopsWithoutASeam) {
  auto bank = GameBank();
  for (const std::string& name : bank->PlaylistNames()) {
    Mixer mixer(bank);
    int index = bank->PlaylistIndex(name);
    size_t loop = bank->PlaylistSamples(index).size();
    mixer.PlayTune(index);
    // Two seconds beyond one pass, so every i up to about 2 s has a partner one loop later. The
    // check starts at 0.5 s because the first pass begins with a fade-in that the second does not
    // have, and looks at every 97th sample.
    std::vector<float> out = Play(mixer, static_cast<double>(loop) / kSampleRate + 2.0);
    // After the fade-in, the second pass repeats the first sample for sample.
    for (size_t i = Samples(0.5); i < out.size() - loop; i += 97) ASSERT_EQ(out[i + loop], out[i]) << name << " " << i;
    // One second centred on the join, so a gap there would pull the level down.
    EXPECT_GT(Rms(out, loop - Samples(0.5), loop + Samples(0.5)), 0.01) << name << " keeps playing across the join";
  }
}

TEST(Mixer, APlaylistChangeFadesTheOldTuneOut) {
  auto bank = GameBank();
  int bgm = bank->PlaylistIndex("Bgm"), sad = bank->PlaylistIndex("SadBgm");
  MixerSettings settings;
  // One mixer changes tune, one plays only the new tune and one stays on the old. Subtracting the
  // second from the first leaves the old tune's share, and the third shows what it would be at
  // full level.
  Mixer mixer(bank, settings), fresh(bank, settings), unchanged(bank, settings);
  mixer.PlayTune(bgm);
  unchanged.PlayTune(bgm);
  Play(mixer, 2.0);
  Play(unchanged, 2.0);
  mixer.PlayTune(sad);
  // Started at the same moment as the change, so the new tune's own fade-in is the same in both
  // and cancels out in the subtraction.
  fresh.PlayTune(sad);
  double fade = settings.fadeOutSeconds;
  std::vector<float> changed = Play(mixer, fade + 1.0), alone = Play(fresh, fade + 1.0);
  std::vector<float> bgmGoingOn = Play(unchanged, fade + 1.0);
  // What the old tune still adds is the old tune at a falling level: measure that level window by window.
  auto oldLevel = [&](double from) {
    // A least-squares fit of the remainder to the old tune. If the remainder is 0.75 times the
    // tune, dot is 0.75 times size and the ratio is 0.75. The tune must not be silent throughout
    // the window, or size would be zero.
    double dot = 0, size = 0;
    for (size_t i = Samples(from); i < Samples(from + 0.05); ++i) {
      dot += static_cast<double>(changed[i] - alone[i]) * bgmGoingOn[i];
      size += static_cast<double>(bgmGoingOn[i]) * bgmGoingOn[i];
    }
    return dot / size;
  };
  // Slightly above full level, so the first window can pass the "falling" check even if it
  // measures a touch over 1.
  double previous = 1.01;
  for (double t = 0.0; t + 0.05 < fade; t += 0.1) {
    double level = oldLevel(t);
    // The fade is a straight line, and a 0.05 s window measures it at its middle. For a fade of
    // one second, the window at t = 0.2 should read 1 - 0.225 = 0.775.
    EXPECT_NEAR(level, 1.0 - (t + 0.025) / fade, 0.03) << t;
    EXPECT_LT(level, previous) << t;
    previous = level;
  }
  for (size_t i = Samples(fade) + 1; i < changed.size(); ++i) {
    ASSERT_NEAR(changed[i], alone[i], 1e-6f) << "after the fade only the new tune plays";
  }
  EXPECT_LE(Peak(changed), 1.0f);
}

TEST(Mixer, TheSameTuneAgainCarriesOnAndNoneFadesOut) {
  auto bank = GameBank();
  int bgm = bank->PlaylistIndex("Bgm");
  Mixer again(bank), once(bank);
  again.PlayTune(bgm);
  once.PlayTune(bgm);
  Play(again, 3.0);
  Play(once, 3.0);
  again.PlayTune(bgm);
  // Whole vectors are compared for exact equality: asking for the tune already playing must
  // neither restart it nor fade it in again.
  EXPECT_EQ(Play(again, 1.0), Play(once, 1.0));

  again.PlayTune(-1);
  std::vector<float> out = Play(again, 2.0);
  // The tune is still heard just after it is dropped, so it fades rather than stops; the next
  // check requires exact silence from 1.6 s on, by when the default fade must be over.
  EXPECT_GT(Peak(out, 0, Samples(0.1)), 0.0f);
  EXPECT_EQ(Peak(out, Samples(1.6)), 0.0f);
}

TEST(Mixer, PauseHoldsTheMusicWhereItIs) {
  auto bank = GameBank();
  int bgm = bank->PlaylistIndex("Bgm"), click = bank->EffectIndex("Click");
  Mixer paused(bank), straight(bank);
  paused.PlayTune(bgm);
  straight.PlayTune(bgm);
  Play(paused, 1.0);
  Play(straight, 1.0);
  // Taken from the mixer that is never paused: the second that directly follows the point where
  // the other is paused.
  std::vector<float> expected = Play(straight, 1.0);
  paused.SetPaused(true);
  EXPECT_EQ(Peak(Play(paused, 3.0)), 0.0f);
  // An effect still plays over the paused music.
  paused.PlayEffect(click);
  EXPECT_GT(Peak(Play(paused, 0.05)), 0.0f);
  // Lets the click run out before the music resumes, since the comparison below expects the tune
  // alone.
  Play(paused, 0.05);
  paused.SetPaused(false);
  std::vector<float> resumed = Play(paused, 1.0);
  for (size_t i = 0; i < resumed.size(); i += 31) ASSERT_EQ(resumed[i], expected[i]) << i;
}

TEST(Mixer, TheGameSideNeverWaitsForTheAudioThread) {
  auto bank = GameBank();
  int click = bank->EffectIndex("Click"), sad = bank->PlaylistIndex("SadBgm");
  Mixer mixer(bank);
  // The audio thread has stalled: the requests pile up, the excess is dropped, nothing waits.
  for (size_t i = 0; i < 10 * Mixer::kQueueSize; ++i) mixer.PlayEffect(click);
  mixer.PlayTune(sad);
  mixer.SetMusicVolume(0.5f);
  // Ten queues' worth were posted and nothing was rendered, so one queue's worth is kept and the
  // other nine are counted as dropped.
  EXPECT_EQ(mixer.DroppedEffects(), 9 * Mixer::kQueueSize);
  // Once it runs again, the tune and the volume are the latest asked for.
  Mixer expected(bank);
  // The stalled mixer has a full queue of clicks, but kMaxEffects of them are enough to give the
  // same sound. The tune and the volume were asked for after the queue was full and must still get
  // through.
  for (size_t i = 0; i < Mixer::kMaxEffects; ++i) expected.PlayEffect(click);
  expected.PlayTune(sad);
  expected.SetMusicVolume(0.5f);
  EXPECT_EQ(Play(mixer, 1.0), Play(expected, 1.0));

  // And while it runs on its own thread, the game side posts freely.
  std::atomic<bool> done{false};
  std::thread audio([&] {
    std::vector<float> buffer(256);
    while (!done) mixer.Render(buffer.data(), buffer.size());
  });
  for (int i = 0; i < 20000; ++i) {
    mixer.PlayEffect(click);
    // At i = 100 this asks for the sad tune, at i = 200 for none, and so on in turn, while the
    // volume below keeps stepping from 0 to 0.9.
    if (i % 100 == 0) mixer.PlayTune(i % 200 ? sad : -1);
    mixer.SetEffectsVolume(static_cast<float>(i % 10) / 10);
  }
  // The audio thread uses the mixer and the flag by reference, so it is told to stop and joined
  // before either goes out of scope.
  done = true;
  audio.join();
}

TEST(Mixer, TunesNotYetRenderedWaitSilentlyThenStart) {
  std::string error;
  auto descriptions = LoadSoundDescriptions(&error);
  ASSERT_TRUE(descriptions) << error;
  auto bank = std::make_shared<SoundBank>(*descriptions, SoundBank::Tunes::RenderLater);
  int bgm = bank->PlaylistIndex("Bgm"), click = bank->EffectIndex("Click");
  EXPECT_FALSE(bank->PlaylistReady(bgm));
  Mixer mixer(bank), ready(GameBank());
  mixer.PlayTune(bgm);
  mixer.PlayEffect(click);
  std::vector<float> early = Play(mixer, 0.5);
  // Only the click: the tune waits for its samples.
  std::vector<float> clickOnly(early.size(), 0.0f);
  // The click must fit into the half second that was rendered; the rest of the expected buffer
  // stays silent.
  std::copy(bank->EffectSamples(click).begin(), bank->EffectSamples(click).end(), clickOnly.begin());
  EXPECT_EQ(early, clickOnly);
  bank->RenderTunes();
  ready.PlayTune(bgm);
  // The other mixer starts the tune only now, so equality means the half second of waiting did not
  // move the tune's position or use up its fade-in.
  EXPECT_EQ(Play(mixer, 1.0), Play(ready, 1.0)) << "the tune starts from its beginning once rendered";
}

}  // namespace
}  // namespace platform::audio
