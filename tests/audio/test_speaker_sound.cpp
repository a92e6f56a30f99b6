// The sound service on a real SDL audio device: SDL's "disk" driver plays into a file we read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/speaker_sound.h"

namespace platform::audio {
namespace {

// SDL picks its driver and output file from the environment, so these are set before a test
// creates its sound service. The tests then judge the sound by the raw float samples that reach
// the file.
class SpeakerSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed and the fixture's address go into the name to keep test runs from sharing a file.
    file_ = std::filesystem::temp_directory_path() /
            ("catcafe-sound-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             std::to_string(reinterpret_cast<uintptr_t>(this)) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
  }
  void TearDown() override {
    // Removed again so that tests running later in this process do not pick up the disk driver.
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove(file_);
  }

  size_t SamplesWritten() const {
    std::error_code ec;
    auto size = std::filesystem::file_size(file_, ec);
    // Before the device has created the file its size cannot be read, and that counts as no
    // samples. A sample that is only partly written is rounded away.
    return ec ? 0 : size / sizeof(float);
  }
  // The device plays at its own pace; this waits (with a generous limit) until it has played `count`.
  bool WaitForSamples(size_t count) const {
    // At most 2000 waits of 5 ms, about 10 s. The size is read once more afterwards, so the answer
    // reflects the file and not the number of tries.
    for (int i = 0; i < 2000 && SamplesWritten() < count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return SamplesWritten() >= count;
  }
  std::vector<float> Played() const {
    std::ifstream in(file_, std::ios::binary);
    // The buffer is sized first, so while the device is still writing this reads just what was
    // there at that moment.
    std::vector<float> samples(SamplesWritten());
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return samples;
  }

  std::filesystem::path file_;
};

TEST_F(SpeakerSoundTest, PlaysTheNamedEffectThenTheMusicOnTheDevice) {
  auto sound = std::make_unique<SpeakerSound>();
  ASSERT_TRUE(sound->Audible()) << sound->SilentReason();
  // Muted before the click, so the first sound in the file can only be the click.
  sound->SetMusicVolume(0);
  sound->PostEvent("Click");
  ASSERT_TRUE(WaitForSamples(static_cast<size_t>(0.3 * kSampleRate)));
  // The tunes render after start-up; slow builds (sanitizers) take a while.
  for (int i = 0; i < 24'000 && !sound->MusicReady(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(sound->MusicReady());
  // The starting music has been playing all along, unheard; the game has not switched it.
  size_t beforeMusic = SamplesWritten();
  sound->SetMusicVolume(1);
  ASSERT_TRUE(WaitForSamples(beforeMusic + static_cast<size_t>(2.0 * kSampleRate)));
  // Empty because it reports what the game asked for, and the game has asked for no playlist,
  // although the starting music plays.
  EXPECT_EQ(sound->CurrentPlaylist(), "");
  // The service is destroyed before the file is read, so the recording is no longer growing.
  sound.reset();

  std::vector<float> played = Played();
  size_t first = 0;
  while (first < played.size() && played[first] == 0.0f) ++first;
  ASSERT_LT(first, beforeMusic) << "the click sounded before the music began";

  // The device gets exactly the click the synthesiser made, then silence until the music.
  std::string error;
  auto descriptions = LoadSoundDescriptions(&error);
  ASSERT_TRUE(descriptions) << error;
  // A separate bank for comparison; only the click is needed, so the slow rendering of the tunes
  // is put off.
  SoundBank bank(*descriptions, SoundBank::Tunes::RenderLater);
  const std::vector<float>& click = bank.EffectSamples(bank.EffectIndex("Click"));
  size_t lead = 0;  // an envelope starts from silence
  while (lead < click.size() && click[lead] == 0.0f) ++lead;
  // first - lead is where the click's buffer began in the file. If the first sound is at 5000 and
  // the click opens with 3 zeros, it began at 4997. The whole click must lie inside the recording
  // before it is compared.
  ASSERT_LE(first - lead + click.size(), played.size());
  for (size_t i = lead; i < click.size(); ++i) ASSERT_EQ(played[first - lead + i], click[i]) << i;

  double sum = 0;
  float peak = 0;
  // Skips the first second after the music was turned up, so its start does not drag the average
  // down; the divisor below leaves out the same second.
  for (size_t i = beforeMusic + kSampleRate; i < played.size(); ++i) {
    sum += static_cast<double>(played[i]) * played[i];
    peak = std::max(peak, std::abs(played[i]));
  }
  EXPECT_GT(std::sqrt(sum / static_cast<double>(played.size() - beforeMusic - kSampleRate)), 0.01) << "the music plays";
  EXPECT_LE(peak, 1.0f);
}

TEST_F(SpeakerSoundTest, ALaterDeviceOpensWhenAskedAndKeepsWhatWasSetBefore) {
  SpeakerSound sound(SpeakerSound::DeviceStart::Later);
  sound.SetMusicVolume(0);
  sound.PostEvent("Click");  // before the device: recorded, not heard
  EXPECT_FALSE(sound.Audible());
  EXPECT_EQ(SamplesWritten(), 0u);

  sound.OpenDevice();
  ASSERT_TRUE(sound.Audible()) << sound.SilentReason();
  ASSERT_TRUE(WaitForSamples(static_cast<size_t>(0.3 * kSampleRate)));
  // Everything written so far must be exact silence, which also lets the later check search the
  // whole file for the second click.
  for (float sample : Played()) ASSERT_EQ(sample, 0.0f) << "the early click or the muted music sounded";

  sound.OpenDevice();  // once only
  sound.PostEvent("Click");
  const size_t before = SamplesWritten();
  ASSERT_TRUE(WaitForSamples(before + static_cast<size_t>(0.3 * kSampleRate)));
  std::vector<float> played = Played();
  // The file was silent up to the second click and the music is still muted, so any sample other
  // than zero comes from that click.
  EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](float s) { return s != 0.0f; })) << "the click sounds";
  // Both clicks are in the log, including the one posted before there was a device.
  EXPECT_EQ(sound.EventNames().size(), 2u);
}

TEST_F(SpeakerSoundTest, MusicSwitchedOffBeforeALaterDeviceStaysOff) {
  SpeakerSound sound(SpeakerSound::DeviceStart::Later);
  sound.ChangePlaylist("");  // no music, instead of the starting tune
  sound.OpenDevice();
  ASSERT_TRUE(sound.Audible()) << sound.SilentReason();
  // Silence proves nothing while the tune is still being rendered, so this waits for it first, for
  // up to 24,000 * 5 ms = 2 minutes.
  for (int i = 0; i < 24'000 && !sound.MusicReady(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(sound.MusicReady());
  const size_t ready = SamplesWritten();
  // Another half second with the tune ready, in which it would be heard if it had been started.
  ASSERT_TRUE(WaitForSamples(ready + static_cast<size_t>(0.5 * kSampleRate)));
  for (float sample : Played()) ASSERT_EQ(sample, 0.0f) << "the starting tune played";
}

TEST_F(SpeakerSoundTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
  // Replaces the driver set by the fixture; it must happen before the service is created, as must
  // the capture of stderr, since the constructor already tries the device.
  setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  ::testing::internal::CaptureStderr();
  SpeakerSound sound;
  for (int i = 0; i < 50; ++i) sound.PostEvent(i % 2 ? "Click" : "NoSuchEffect");
  sound.ChangePlaylist("Bgm");
  sound.SetMusicVolume(0.5f);
  sound.SetPaused(true);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(sound.Audible());
  EXPECT_FALSE(sound.SilentReason().empty());
  // One line for everything: neither the 50 posts, half of them with an unknown name, nor the
  // later calls may add another.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  // Everything asked is still in the log the game's tests read.
  EXPECT_EQ(sound.EventNames().size(), 50u);
  EXPECT_EQ(sound.CurrentPlaylist(), "Bgm");
  EXPECT_EQ(sound.MusicVolume(), 0.5f);
}

TEST(MakeSound, AHeadlessRunOnlyRecords) {
  auto recorder = MakeSound(/*playAudio=*/false);
  // A null result from the cast means the object is some other kind of sound service, so no device
  // is involved.
  EXPECT_EQ(dynamic_cast<SpeakerSound*>(recorder.get()), nullptr);
  recorder->PostEvent("Click");
  EXPECT_EQ(recorder->EventNames(), std::vector<std::string>{"Click"});
}

}  // namespace
}  // namespace platform::audio
