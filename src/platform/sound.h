#pragma once
// The sound facility. This build plays no audio: it is a recorder. Every event, playlist
// change and volume change lands in a log that tests (and a debug overlay) read.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SoundLogEntry {
  enum class Kind { Event, Playlist, EffectsVolume, MusicVolume };
  Kind kind;
  std::string name;  // event or playlist name; empty for volume changes
  float volume;      // the volume that applied: effects for events, music for playlists,
                     // the new value for volume changes
  bool operator==(const SoundLogEntry&) const = default;
};

class Sound {
 public:
  // A named sound effect ("Click", "MoneyGet", ...), played once.
  void PostEvent(std::string_view eventName);
  // Switches the background music to a playlist, starting its first clip at once.
  void ChangePlaylist(std::string_view playlistName);

  // Master volumes, 0..1 (values outside are clamped). Both start at 1.
  void SetEffectsVolume(float volume);
  void SetMusicVolume(float volume);
  float EffectsVolume() const { return effectsVolume_; }
  float MusicVolume() const { return musicVolume_; }

  // Playlist most recently switched to; empty before the first switch.
  const std::string& CurrentPlaylist() const { return currentPlaylist_; }

  // The log keeps the latest kMaxLogEntries entries (older halves are dropped, so a
  // game left running for days does not grow without end).
  static constexpr size_t kMaxLogEntries = 8192;
  const std::vector<SoundLogEntry>& Log() const { return log_; }
  // Names of the events posted so far, in order (the common question of a test).
  std::vector<std::string> EventNames() const;
  void ClearLog() { log_.clear(); }

 private:
  void Record(SoundLogEntry entry);

  float effectsVolume_ = 1.0f;
  float musicVolume_ = 1.0f;
  std::string currentPlaylist_;
  std::vector<SoundLogEntry> log_;
};

}  // namespace platform
