#include "platform/audio/speaker_sound.h"

#include <SDL.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

namespace platform::audio {

namespace {

// About 21 ms of sound per buffer: short enough that a tap's click follows the tap, long enough
// that a slow moment of the machine does not starve the device.
constexpr int kBufferFrames = 1024;
// How much the tune renderer gives way to the game's thread (a nice value, 0-19).
constexpr int kTuneNice = 10;

}  // namespace

SpeakerSound::SpeakerSound(DeviceStart start) {
  if (start == DeviceStart::Now) OpenDevice();
}

bool SpeakerSound::LoadSounds() {
  auto descriptions = LoadSoundDescriptions(&silentReason_);
  if (!descriptions) {
    GoSilent(silentReason_);
    return false;
  }
  bank_ = std::make_shared<SoundBank>(*descriptions, SoundBank::Tunes::RenderLater);
  mixer_ = std::make_unique<Mixer>(bank_);
  // What the game asked for before the device opened holds from its first buffer.
  const std::string& tune = playlistChosen_ ? CurrentPlaylist() : descriptions->startingPlaylist;
  mixer_->PlayTune(bank_->PlaylistIndex(tune));
  mixer_->SetEffectsVolume(EffectsVolume());
  mixer_->SetMusicVolume(MusicVolume());
  mixer_->SetPaused(Paused());
  return true;
}

void SpeakerSound::OpenDevice() {
  if (deviceTried_) return;
  deviceTried_ = true;
  // The sounds are read only now: nothing is heard before the device opens, and a window's first
  // frame does not wait for them.
  if (!LoadSounds()) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    GoSilent(std::string("no audio: ") + SDL_GetError());
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kBufferFrames;
  wanted.callback = &SpeakerSound::Fill;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  // No changes allowed: SDL converts our mono floats to whatever the device wants.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (device_ == 0) {
    // SDL's audio stays started until the speakers go: stopping it waits for its watch of the devices
    // (about 0.1 s), and this runs between the window's first two frames.
    audioStarted_ = true;
    GoSilent(std::string("no audio device: ") + SDL_GetError());
    return;
  }
  tuneRenderer_ = std::thread([bank = bank_, stop = &stopRendering_] {
    // Behind the game's own thread: the first frames come before the music.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kTuneNice);
    // The effects first (short, and what a tap wants to hear), then the music.
    bank->RenderEffects(stop);
    bank->RenderTunes(stop);
  });
  SDL_PauseAudioDevice(device_, 0);
}

void SpeakerSound::GoSilent(std::string reason) {
  silentReason_ = std::move(reason);
  std::fprintf(stderr, "sound: playing silent: %s\n", silentReason_.c_str());
  mixer_.reset();
  bank_.reset();
}

SpeakerSound::~SpeakerSound() {
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (device_ == 0) return;
  stopRendering_ = true;
  tuneRenderer_.join();
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SpeakerSound::Fill(void* self, uint8_t* stream, int bytes) {
  auto* sound = static_cast<SpeakerSound*>(self);
  sound->mixer_->Render(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
}

void SpeakerSound::OnEvent(std::string_view eventName) {
  if (mixer_ && device_ != 0) mixer_->PlayEffect(mixer_->Bank().EffectIndex(eventName));
}

void SpeakerSound::OnPlaylist(std::string_view playlistName) {
  playlistChosen_ = true;
  if (mixer_) mixer_->PlayTune(mixer_->Bank().PlaylistIndex(playlistName));
}

void SpeakerSound::OnVolumes(float effectsVolume, float musicVolume) {
  if (!mixer_) return;
  mixer_->SetEffectsVolume(effectsVolume);
  mixer_->SetMusicVolume(musicVolume);
}

void SpeakerSound::OnPaused(bool paused) {
  if (mixer_) mixer_->SetPaused(paused);
}

std::unique_ptr<Sound> MakeSound(bool playAudio) {
  if (!playAudio) return std::make_unique<Sound>();
  return std::make_unique<SpeakerSound>();
}

}  // namespace platform::audio
