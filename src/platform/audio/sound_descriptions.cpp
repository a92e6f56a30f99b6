/*
 * Turns the JSON text of effects and music into lists of voices, checking fields as it goes and
 * stopping at the first problem. LoadSoundDescriptions reads both files and hands them to
 * ParseEffects and ParseMusic. Effects spell out their voices directly, while music defines
 * instruments as template voices, which ReadTrack copies for each note with pitch, start and
 * length filled in. Failure travels up as false or an empty optional, with the message written
 * where the place in the file is known. Positions in a tune are counted in beats and become
 * seconds only when a voice is made.
 */
#include "platform/audio/sound_descriptions.h"

#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/assets.h"

namespace platform::audio {

namespace {

using Json = nlohmann::ordered_json;

// Share of a note's written length that it is held before its release.
constexpr float kDefaultGate = 0.9f;

// Returns false so that a caller can record the message and fail in one statement. A null error
// means the text is not wanted.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

std::optional<Wave> WaveNamed(const std::string& name) {
  static const std::map<std::string, Wave> kWaves = {
      {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
      {"saw", Wave::Saw},   {"noise", Wave::Noise}};
  auto it = kWaves.find(name);
  if (it == kWaves.end()) return std::nullopt;
  return it->second;
}

// A number or a list of numbers, all positive.
bool ReadPoints(const Json& value, std::vector<float>& out) {
  // Clearing first makes the field replace the points the voice already had rather than add to
  // them.
  out.clear();
  if (value.is_number()) {
    out.push_back(value.get<float>());
  } else if (value.is_array() && !value.empty()) {
    for (const Json& v : value) {
      if (!v.is_number()) return false;
      out.push_back(v.get<float>());
    }
  } else {
    return false;
  }
  for (float f : out) {
    if (!(f > 0)) return false;
  }
  return true;
}

bool ReadNumber(const Json& value, float& out, float low, float high) {
  if (!value.is_number()) return false;
  float v = value.get<float>();
  // Both bounds are allowed, and the negated form also refuses NaN. On failure out keeps its
  // earlier value.
  if (!(v >= low && v <= high)) return false;
  out = v;
  return true;
}

// Reads the voice fields of `object` over `voice`. `where` names it in errors.
bool ReadVoice(const Json& object, Voice& voice, const std::string& where, std::string* error) {
  if (!object.is_object()) return Fail(error, where + ": not an object");
  // Only fields that are present are written, so whatever the caller put in the voice beforehand
  // serves as the default.
  for (const auto& [key, value] : object.items()) {
    bool ok = true;
    if (key == "wave") {
      auto wave = value.is_string() ? WaveNamed(value.get<std::string>()) : std::nullopt;
      ok = wave.has_value();
      if (ok) voice.wave = *wave;
    } else if (key == "pitch") {
      ok = ReadPoints(value, voice.pitch);
    } else if (key == "formant") {
      ok = ReadPoints(value, voice.formant);
    } else if (key == "q") {
      ok = ReadNumber(value, voice.formantQ, 0.1f, 100.0f);
    } else if (key == "overtones") {
      ok = value.is_array();
      voice.overtones.clear();
      for (const Json& v : value) {
        ok = ok && v.is_number();
        if (ok) voice.overtones.push_back(v.get<float>());
      }
    } else if (key == "vibrato") {
      // The size is checked before the elements are read; the first number is the rate and the
      // second the depth.
      ok = value.is_array() && value.size() == 2 && ReadNumber(value[0], voice.vibratoRate, 0.0f, 50.0f) &&
           ReadNumber(value[1], voice.vibratoDepth, 0.0f, 12.0f);
    } else if (key == "start") {
      ok = ReadNumber(value, voice.start, 0.0f, 60.0f);
    } else if (key == "length") {
      ok = ReadNumber(value, voice.length, 0.0f, 60.0f);
    } else if (key == "attack") {
      ok = ReadNumber(value, voice.envelope.attack, 0.0f, 10.0f);
    } else if (key == "decay") {
      ok = ReadNumber(value, voice.envelope.decay, 0.0f, 10.0f);
    } else if (key == "sustain") {
      ok = ReadNumber(value, voice.envelope.sustain, 0.0f, 1.0f);
    } else if (key == "release") {
      ok = ReadNumber(value, voice.envelope.release, 0.0f, 10.0f);
    } else if (key == "gain") {
      ok = ReadNumber(value, voice.gain, 0.0f, 1.0f);
    } else if (key == "seed") {
      // A negative or fractional seed is refused here rather than converted.
      ok = value.is_number_unsigned();
      if (ok) voice.seed = value.get<uint32_t>();
    } else {
      // Unknown fields are errors, so a misspelt name is reported instead of leaving a default
      // silently in place.
      return Fail(error, where + ": unknown field \"" + key + "\"");
    }
    if (!ok) return Fail(error, where + ": bad value for \"" + key + "\"");
  }
  return true;
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  // The last argument turns exceptions off: malformed text comes back as a discarded value, which
  // the next test catches.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Fail(error, "not a JSON object");
    return std::nullopt;
  }
  return json;
}

// One written note, rest or chord: "C4", "Eb4+G4", "R", each with an optional ":beats".
bool ReadNoteToken(std::string_view token, std::vector<float>& pitches, float& beats) {
  beats = 1.0f;
  pitches.clear();
  if (size_t colon = token.find(':'); colon != std::string_view::npos) {
    std::string_view number = token.substr(colon + 1);
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), beats);
    // The number must use up everything after the colon, so "C4:1.5" gives 1.5 beats but "C4:1.5x"
    // is refused.
    if (ec != std::errc() || end != number.data() + number.size() || !(beats > 0)) return false;
    token = token.substr(0, colon);
  }
  // A rest succeeds with no pitches, so ReadTrack adds no voice but still moves on by its beats.
  if (token == "R") return true;
  while (!token.empty()) {
    size_t plus = token.find('+');
    // For "Eb4+G4" the first pass takes "Eb4" and the second "G4". Without a plus sign, substr
    // takes the whole remainder.
    auto frequency = NoteFrequency(token.substr(0, plus));
    if (!frequency) return false;
    pitches.push_back(*frequency);
    if (plus == std::string_view::npos) break;
    token = token.substr(plus + 1);
  }
  return !pitches.empty();
}

bool ReadTrack(const Json& track, const std::map<std::string, Voice>& instruments, double beatSeconds,
               int beatsPerBar, int bars, const std::string& where, std::vector<Voice>& out, std::string* error) {
  // Presence is tested before each lookup because reading a missing key from a const JSON object
  // is not allowed.
  if (!track.is_object() || !track.contains("instrument") || !track["instrument"].is_string() ||
      !track.contains("notes") || !track["notes"].is_string()) {
    return Fail(error, where + ": a track needs \"instrument\" and \"notes\"");
  }
  for (const auto& [key, value] : track.items()) {
    if (key != "instrument" && key != "notes" && key != "gate" && key != "gain") {
      return Fail(error, where + ": unknown field \"" + key + "\"");
    }
  }
  auto instrument = instruments.find(track["instrument"].get<std::string>());
  if (instrument == instruments.end()) return Fail(error, where + ": no instrument " + track["instrument"].dump());
  float gate = kDefaultGate, gain = 1.0f;
  if (track.contains("gate") && !ReadNumber(track["gate"], gate, 0.05f, 1.0f)) return Fail(error, where + ": bad gate");
  if (track.contains("gain") && !ReadNumber(track["gain"], gain, 0.0f, 4.0f)) return Fail(error, where + ": bad gain");

  const std::string notes = track["notes"].get<std::string>();
  double beat = 0.0, barStart = 0.0;
  size_t pos = 0;
  while (pos < notes.size()) {
    size_t begin = notes.find_first_not_of(" \t\n", pos);
    if (begin == std::string::npos) break;
    size_t end = notes.find_first_of(" \t\n", begin);
    if (end == std::string::npos) end = notes.size();
    std::string_view token(notes.data() + begin, end - begin);
    pos = end;
    if (token == "|") {
      // The tolerance absorbs rounding in the summed lengths. With four beats to a bar and the
      // last line at beat 4, a line at 8 passes and one at 7.5 fails.
      if (std::abs(beat - barStart - beatsPerBar) > 1e-6) {
        return Fail(error, where + ": the bar ending at beat " + std::to_string(beat) + " is not a whole bar");
      }
      barStart = beat;
      continue;
    }
    std::vector<float> pitches;
    float beats = 1.0f;
    if (!ReadNoteToken(token, pitches, beats)) return Fail(error, where + ": bad note \"" + std::string(token) + "\"");
    for (float frequency : pitches) {
      Voice v = instrument->second;
      v.pitch = {frequency};
      v.start = static_cast<float>(beat * beatSeconds);
      // The gate shortens the held sound, not the note's place in time. At tempo 120 a beat is 0.5
      // s, so a two-beat note at beat 4 starts at 2 s and is held for 0.9 s with the default gate.
      v.length = static_cast<float>(beats * gate * beatSeconds);
      v.gain *= gain;
      out.push_back(std::move(v));
    }
    // Advanced once per token, after the loop, so the notes of a chord share one start.
    beat += beats;
  }
  // Bar lines are optional, so the total is checked as well; it keeps each track as long as the
  // bars the loop length is computed from.
  if (std::abs(beat - static_cast<double>(beatsPerBar) * bars) > 1e-6) {
    return Fail(error, where + ": the notes last " + std::to_string(beat) + " beats, not " +
                           std::to_string(beatsPerBar * bars));
  }
  return true;
}

}  // namespace

std::optional<float> NoteFrequency(std::string_view note) {
  static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return std::nullopt;
  int semitone = kSemitones[note[0] - 'A'];
  size_t i = 1;
  if (note[i] == '#') {
    ++semitone;
    ++i;
  } else if (note[i] == 'b') {
    // The result may leave the octave: Cb4 becomes semitone -1, which gives 59, the same key as
    // B3.
    --semitone;
    ++i;
  }
  // Exactly one octave digit must remain. The length test comes first, so "C#" is refused before a
  // character past its end is read.
  if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') return std::nullopt;
  // A4 gives 12 * 5 + 9 = 69 and so exactly 440 Hz; C4 gives 60, about 261.6 Hz.
  int midi = 12 * (note[i] - '0' + 1) + semitone;
  return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

bool ParseEffects(std::string_view text, std::vector<SoundDescription>& out, std::string* error) {
  auto json = ParseJson(text, error);
  if (!json) return false;
  // Text that is not a JSON object leaves out untouched, but a later failure leaves it holding the
  // sounds read so far.
  out.clear();
  // The ordered JSON type keeps the file's order, so a sound's index in out follows its place in
  // the file.
  for (const auto& [name, voices] : json->items()) {
    if (!voices.is_array() || voices.empty()) return Fail(error, name + ": a list of voices is needed");
    SoundDescription d{name, {}, 0};
    for (size_t i = 0; i < voices.size(); ++i) {
      Voice v;
      // Set before ReadVoice, so a written "seed" wins; otherwise the first voice gets 1, the
      // second 2, and so on.
      v.seed = static_cast<uint32_t>(i + 1);
      if (!ReadVoice(voices[i], v, name + " voice " + std::to_string(i), error)) return false;
      d.voices.push_back(std::move(v));
    }
    out.push_back(std::move(d));
  }
  return true;
}

bool ParseMusic(std::string_view text, std::vector<SoundDescription>& out, std::string* error,
                std::string* startWith) {
  auto json = ParseJson(text, error);
  if (!json) return false;
  if (!json->contains("instruments") || !(*json)["instruments"].is_object() || !json->contains("playlists") ||
      !(*json)["playlists"].is_object()) {
    return Fail(error, "\"instruments\" and \"playlists\" are needed");
  }
  std::map<std::string, Voice> instruments;
  // Instruments are all read before any playlist, because ReadTrack looks them up by name; their
  // order in the file does not matter.
  for (const auto& [name, fields] : (*json)["instruments"].items()) {
    Voice v;
    if (!ReadVoice(fields, v, "instrument " + name, error)) return false;
    instruments[name] = std::move(v);
  }
  out.clear();
  for (const auto& [name, tune] : (*json)["playlists"].items()) {
    float tempo = 0, beatsPerBar = 0, bars = 0;
    if (!tune.is_object() || !tune.contains("tempo") || !ReadNumber(tune["tempo"], tempo, 20, 300) ||
        !tune.contains("beatsPerBar") || !ReadNumber(tune["beatsPerBar"], beatsPerBar, 1, 16) ||
        !tune.contains("bars") || !ReadNumber(tune["bars"], bars, 1, 64) || !tune.contains("tracks") ||
        !tune["tracks"].is_array() || tune["tracks"].empty()) {
      return Fail(error, name + ": needs \"tempo\", \"beatsPerBar\", \"bars\" and \"tracks\"");
    }
    double beatSeconds = 60.0 / tempo;
    SoundDescription d{name, {}, 0};
    // Rounded to the nearest whole sample. Tempo 120 with 4 beats and 8 bars lasts 0.5 * 4 * 8 =
    // 16 seconds, so 16 * kSampleRate samples.
    d.loopSamples = static_cast<size_t>(std::lround(beatSeconds * beatsPerBar * bars * kSampleRate));
    for (size_t i = 0; i < tune["tracks"].size(); ++i) {
      // Every track appends to the same voice list, so a tune's tracks sound together, each
      // counted from beat 0.
      if (!ReadTrack(tune["tracks"][i], instruments, beatSeconds, static_cast<int>(beatsPerBar),
                     static_cast<int>(bars), name + " track " + std::to_string(i), d.voices, error)) {
        return false;
      }
    }
    out.push_back(std::move(d));
  }
  // The field is optional; without it the caller's startWith keeps its value.
  if (json->contains("startWith")) {
    const Json& first = (*json)["startWith"];
    if (!first.is_string() || !(*json)["playlists"].contains(first.get<std::string>())) {
      return Fail(error, "\"startWith\" names no playlist of the file");
    }
    if (startWith) *startWith = first.get<std::string>();
  }
  return true;
}

std::optional<SoundDescriptions> LoadSoundDescriptions(std::string* error) {
  SoundDescriptions d;
  auto effects = ReadDataFile("sounds/effects.json");
  auto music = ReadDataFile("sounds/music.json");
  if (!effects || !music) {
    Fail(error, "data/sounds/effects.json or music.json is missing");
    return std::nullopt;
  }
  // The parsers do not know which file they read, so their message is collected here and prefixed
  // with the file name.
  std::string why;
  if (!ParseEffects(*effects, d.effects, &why)) {
    Fail(error, "effects.json: " + why);
    return std::nullopt;
  }
  if (!ParseMusic(*music, d.playlists, &why, &d.startingPlaylist)) {
    Fail(error, "music.json: " + why);
    return std::nullopt;
  }
  return d;
}

}  // namespace platform::audio
