#pragma once
// The sound facility that plays: the recorder's interface and log, with every request also sent
// to the mixer on the computer's audio output. The sounds are read from data/sounds when the
// device opens and synthesised after that, off the game's thread (an effect played before its
// turn is synthesised on the spot). Without an audio device (or without the sound data) it stays
// silent and says so once, never once per effect.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "platform/audio/mixer.h"
#include "platform/sound.h"

namespace platform::audio {

class SpeakerSound : public Sound {
 public:
  // A window opens the device after its first frame is shown: finding the computer's sound server can
  // take longer than everything else before that frame.
  enum class DeviceStart { Now, Later };
  explicit SpeakerSound(DeviceStart start = DeviceStart::Now);
  ~SpeakerSound() override;
  SpeakerSound(const SpeakerSound&) = delete;
  SpeakerSound& operator=(const SpeakerSound&) = delete;

  // Opens the audio device and starts playing (once; nothing when already open or silent). Effects
  // asked for before are not heard; the tune, the volumes and the pause are kept.
  void OpenDevice();
  // True when an audio device is open and the sounds are loaded.
  bool Audible() const { return device_ != 0; }
  // Every tune is rendered and can play (they are rendered after start-up, off the game's thread).
  bool MusicReady() const { return bank_ && bank_->AllPlaylistsReady(); }
  // Why it is silent; empty while audible.
  const std::string& SilentReason() const { return silentReason_; }

 protected:
  void OnEvent(std::string_view eventName) override;
  void OnPlaylist(std::string_view playlistName) override;
  void OnVolumes(float effectsVolume, float musicVolume) override;
  void OnPaused(bool paused) override;

 private:
  static void Fill(void* self, uint8_t* stream, int bytes);
  // Reads the sounds and makes the mixer with what the game has set so far; false when silent.
  bool LoadSounds();
  // Says once why nothing will be heard; every request after this is only recorded.
  void GoSilent(std::string reason);

  std::shared_ptr<SoundBank> bank_;
  std::unique_ptr<Mixer> mixer_;
  uint32_t device_ = 0;
  // Renders the tunes after start-up, so the game does not wait for them.
  std::thread tuneRenderer_;
  std::atomic<bool> stopRendering_{false};
  std::string silentReason_;
  bool deviceTried_ = false;
  bool audioStarted_ = false;  // SDL's audio started though no device opened
  bool playlistChosen_ = false;  // the game has switched the music (else the starting tune plays)
};

// The window's sound plays on the speakers; a headless run, which races through game time, only
// records.
std::unique_ptr<Sound> MakeSound(bool playAudio);

}  // namespace platform::audio
