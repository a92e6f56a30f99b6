#pragma once
// The game's sounds as written in data/sounds: effects as lists of synthesiser voices
// (effects.json), playlists as short looping tunes written in notes (music.json).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/synth.h"

namespace platform::audio {

struct SoundDescription {
  std::string name;
  std::vector<Voice> voices;
  size_t loopSamples = 0;  // tunes: the loop's length; effects: 0 (they play once)
};

struct SoundDescriptions {
  std::vector<SoundDescription> effects;
  std::vector<SoundDescription> playlists;
  // The music that plays from start-up until the game first switches the playlist.
  std::string startingPlaylist;
};

// {"Click": [voice, ...], ...}. A voice: {"wave", "pitch", "formant", "q", "overtones", "vibrato",
// "start", "length", "attack", "decay", "sustain", "release", "gain", "seed"}; unknown keys are errors.
bool ParseEffects(std::string_view json, std::vector<SoundDescription>& out, std::string* error);

// {"startWith": "Bgm", "instruments": {"keys": {voice fields}, ...}, "playlists": {"Bgm": {"tempo",
// "beatsPerBar", "bars", "tracks": [{"instrument", "notes", "gate", "gain"}]}}}; "startWith" (optional,
// a playlist of the file) goes to `startWith`. Notes: "C4:1 Eb4+G4:0.5 R:2 |": name with
// sharp (#) or flat (b) and octave, "+" for a chord, ":" then beats (1 if left out), "R" a rest, "|" a
// bar line that must fall on a whole bar. Every track fills exactly the tune's bars.
bool ParseMusic(std::string_view json, std::vector<SoundDescription>& out, std::string* error,
                std::string* startWith = nullptr);

// Frequency in Hz of a note name such as "A4" (440) or "Eb3"; nothing for a malformed name.
std::optional<float> NoteFrequency(std::string_view note);

// data/sounds/effects.json and data/sounds/music.json.
std::optional<SoundDescriptions> LoadSoundDescriptions(std::string* error);

}  // namespace platform::audio
