/*
 * Keeps volumes, playlist and pause flag, and passes requests on through the On... calls. State
 * and log are updated before each such call, so it runs with the new values. Pause changes are not
 * logged.
 */
#include "platform/sound.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace platform {

namespace {

float ClampVolume(float volume) {
  // Clamping would let NaN through, since its comparisons are all false.
  if (std::isnan(volume)) return 0.0f;
  return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

void Sound::PostEvent(std::string_view eventName) {
  Record({SoundLogEntry::Kind::Event, std::string(eventName), effectsVolume_});
  OnEvent(eventName);
}

void Sound::ChangePlaylist(std::string_view playlistName) {
  currentPlaylist_ = std::string(playlistName);
  Record({SoundLogEntry::Kind::Playlist, currentPlaylist_, musicVolume_});
  OnPlaylist(currentPlaylist_);
}

void Sound::SetEffectsVolume(float volume) {
  effectsVolume_ = ClampVolume(volume);
  Record({SoundLogEntry::Kind::EffectsVolume, {}, effectsVolume_});
  OnVolumes(effectsVolume_, musicVolume_);
}

void Sound::SetMusicVolume(float volume) {
  musicVolume_ = ClampVolume(volume);
  Record({SoundLogEntry::Kind::MusicVolume, {}, musicVolume_});
  OnVolumes(effectsVolume_, musicVolume_);
}

void Sound::SetPaused(bool paused) {
  // Repeats stop here, so OnPaused runs only on a change.
  if (paused == paused_) return;
  paused_ = paused;
  OnPaused(paused_);
}

void Sound::Record(SoundLogEntry entry) {
  if (log_.size() >= kMaxLogEntries) {
    // Dropping the oldest half at once keeps most appends free of shifting: with a limit of 10,
    // the eleventh entry leaves six.
    log_.erase(log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(kMaxLogEntries / 2));
  }
  log_.push_back(std::move(entry));
}

// Oldest first, repeats included; trimmed entries are absent.
std::vector<std::string> Sound::EventNames() const {
  std::vector<std::string> names;
  for (const auto& entry : log_) {
    if (entry.kind == SoundLogEntry::Kind::Event) names.push_back(entry.name);
  }
  return names;
}

}  // namespace platform
