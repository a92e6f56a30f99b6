#pragma once
// The sound facility. This class is the recorder: every event, playlist change and volume
// change lands in a log that tests (and a debug overlay) read. A service that plays real audio
// derives from it and hears every request through the hooks below, so the game's code sees one
// interface whether or not anything is audible.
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
  virtual ~Sound() = default;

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

  // A paused game holds its music where it is; resuming carries on from there. Not logged.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }

  // The log keeps the latest kMaxLogEntries entries (older halves are dropped, so a
  // game left running for days does not grow without end).
  static constexpr size_t kMaxLogEntries = 8192;
  const std::vector<SoundLogEntry>& Log() const { return log_; }
  // Names of the events posted so far, in order (the common question of a test).
  std::vector<std::string> EventNames() const;
  void ClearLog() { log_.clear(); }

 protected:
  // Called after each request is recorded, with the values already clamped.
  virtual void OnEvent(std::string_view /*eventName*/) {}
  virtual void OnPlaylist(std::string_view /*playlistName*/) {}
  virtual void OnVolumes(float /*effectsVolume*/, float /*musicVolume*/) {}
  virtual void OnPaused(bool /*paused*/) {}

 private:
  void Record(SoundLogEntry entry);

  bool paused_ = false;
  float effectsVolume_ = 1.0f;
  float musicVolume_ = 1.0f;
  std::string currentPlaylist_;
  std::vector<SoundLogEntry> log_;
};

}  // namespace platform
