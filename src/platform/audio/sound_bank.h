#pragma once
// Every effect and tune rendered to samples, found by the names the game plays them by.
// A bank made to render later costs nothing at start-up: the tunes, which take longest, are
// rendered afterwards on another thread while the mixer already plays effects (a tune not yet
// rendered is silent and starts once it is); the effects are rendered there first, and an effect
// played before its turn is rendered on the spot. An effect is the same samples either way.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/sound_descriptions.h"

namespace platform::audio {

class SoundBank {
 public:
  enum class Tunes { RenderNow, RenderLater };
  explicit SoundBank(const SoundDescriptions& descriptions, Tunes tunes = Tunes::RenderNow);
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  // Renders the effects not yet rendered (each is then ready for the audio thread without waiting);
  // `stop` (when given) ends it early, between two effects.
  void RenderEffects(const std::atomic<bool>* stop = nullptr) const;
  // Renders the tunes not yet rendered, in order, each usable as soon as it is done. Runs once;
  // `stop` (when given) ends it early, between two voices of a tune; that tune stays unrendered.
  void RenderTunes(const std::atomic<bool>* stop = nullptr);

  // Index of the named sound, or -1 when there is none of that name.
  int EffectIndex(std::string_view name) const { return Find(effectNames_, name); }
  int PlaylistIndex(std::string_view name) const { return Find(playlistNames_, name); }
  // Every tune has been rendered.
  bool AllPlaylistsReady() const {
    for (size_t i = 0; i < playlistNames_.size(); ++i) {
      if (!PlaylistReady(static_cast<int>(i))) return false;
    }
    return true;
  }

  // The effect's samples, rendered now if neither RenderEffects nor an earlier call has yet.
  const std::vector<float>& EffectSamples(int index) const;
  bool PlaylistReady(int index) const { return tuneReady_[index].load(std::memory_order_acquire); }
  // One pass of the tune's loop; only once PlaylistReady.
  const std::vector<float>& PlaylistSamples(int index) const { return playlists_[index]; }

  const std::vector<std::string>& EffectNames() const { return effectNames_; }
  const std::vector<std::string>& PlaylistNames() const { return playlistNames_; }

 private:
  static int Find(const std::vector<std::string>& names, std::string_view name);

  std::vector<std::string> effectNames_, playlistNames_;
  std::vector<std::vector<float>> playlists_;
  std::vector<std::vector<Voice>> effectVoices_;  // what each effect is rendered from
  // Filled once per effect, by whichever thread renders it first; never changed after.
  mutable std::vector<std::vector<float>> effects_;
  std::unique_ptr<std::atomic<bool>[]> effectReady_;
  mutable std::mutex effectStore_;
  std::vector<SoundDescription> unrendered_;  // the tunes' notes until they are rendered
  std::unique_ptr<std::atomic<bool>[]> tuneReady_;
};

}  // namespace platform::audio
