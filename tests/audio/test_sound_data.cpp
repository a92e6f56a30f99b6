// The sounds written in data/sounds: they load, they are well formed, and every effect and
// playlist the game's code can play has one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/audio/sound_descriptions.h"

namespace platform::audio {
namespace {

// Each name keeps a single file: a later find overwrites the earlier one, which is enough to point
// to a place in a failure message.
struct NamesInCode {
  std::map<std::string, std::string> effects;    // name -> a file that plays it
  std::map<std::string, std::string> playlists;  // likewise
  std::vector<std::string> unresolved;           // calls whose names the scan cannot see
};

// A file that cannot be opened gives an empty string rather than an error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Identifier-like string literals in `text`.
std::vector<std::string> Literals(const std::string& text) {
  // The whole literal must be letters and digits, starting with a letter. "Click" is taken, while
  // "cat one", "a.png" and an empty literal are not.
  static const std::regex kLiteral("\"([A-Za-z][A-Za-z0-9]*)\"");
  std::vector<std::string> out;
  for (std::sregex_iterator it(text.begin(), text.end(), kLiteral), end; it != end; ++it) out.push_back((*it)[1]);
  return out;
}

// The literals a name table or constant called `name` holds, where this file defines it.
std::vector<std::string> Initialiser(const std::string& file, const std::string& name) {
  // The name goes into the pattern unescaped, so it must be a plain identifier, as kTableRead
  // guarantees. Group 2 is the braces or the single string: kSounds[] = {"Click", "CatOne"} yields
  // both names. The match ends at the first closing brace, so of a nested table only the part up
  // to there is read.
  std::regex definition("\\b" + name + "\\s*(\\[[^\\]]*\\])?\\s*=\\s*(\\{[^}]*\\}|\"[^\"]*\")");
  std::smatch m;
  // No definition in this file gives an empty list, which the scan then reports as a call it
  // cannot resolve.
  if (!std::regex_search(file, m, definition)) return {};
  return Literals(m[2]);
}

// Scans the game's sources the way a reader would find what they play: the names written into
// PostEvent and ChangePlaylist calls, the tables and constants such a call reads, and the names on
// lines that speak of a playlist or a sound event (tables of scenes and their music).
NamesInCode ScanSources() {
  // The argument is taken up to the next semicolon, so a call spread over several lines is still
  // caught whole.
  static const std::regex kCall("(PostEvent|ChangePlaylist)\\s*\\(([^;]*)");
  // Accepts an identifier followed by an index, a closing bracket or the end: from `kSounds[i])`
  // it captures kSounds. Anything else, such as a function call, is left unresolved.
  static const std::regex kTableRead("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*(\\[|\\)|$)");
  static const std::regex kPlaylistLine("playlist", std::regex::icase);
  static const std::regex kEventLine("sound ?event", std::regex::icase);
  NamesInCode names;
  std::filesystem::path root = std::filesystem::path(CATCAFE_SOURCE_DIR) / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    std::string ext = entry.path().extension().string();
    // Directories and other file types are skipped; only .cpp and .h files are read.
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::string where = std::filesystem::relative(entry.path(), root).string();
    // The sound facility's own code speaks of playlists in general, not of the game's.
    if (where.rfind("platform", 0) == 0) continue;
    std::string file = ReadFile(entry.path());
    for (std::sregex_iterator it(file.begin(), file.end(), kCall), end; it != end; ++it) {
      bool playlist = (*it)[1] == "ChangePlaylist";
      std::string argument = (*it)[2];
      std::vector<std::string> found = Literals(argument);
      std::smatch table;
      // Literals in the call itself win, so a choice between two strings gives both names. Only a
      // call without any is followed to a table or constant, and only within the same file.
      if (found.empty() && std::regex_search(argument, table, kTableRead)) found = Initialiser(file, table[1]);
      if (found.empty()) names.unresolved.push_back(where + ": " + (*it)[1].str() + "(" + argument);
      for (const std::string& name : found) (playlist ? names.playlists : names.effects)[name] = where;
    }
    // A second pass over the same text, line by line, for tables whose names never appear in a
    // call.
    std::istringstream lines(file);
    for (std::string line; std::getline(lines, line);) {
      // A line that speaks of both counts as a playlist line only. Every identifier-like literal
      // on it is taken for a name, and comments are read too, so a stray word in quotes there
      // would be expected to have a tune.
      if (std::regex_search(line, kPlaylistLine)) {
        for (const std::string& name : Literals(line)) names.playlists[name] = where;
      } else if (std::regex_search(line, kEventLine)) {
        for (const std::string& name : Literals(line)) names.effects[name] = where;
      }
    }
  }
  return names;
}

// A set, so lookups go by name alone and a repeated name counts once.
std::set<std::string> Names(const std::vector<SoundDescription>& sounds) {
  std::set<std::string> out;
  for (const auto& s : sounds) out.insert(s.name);
  return out;
}

TEST(SoundData, LoadsFromTheDataFolder) {
  std::string error;
  auto sounds = LoadSoundDescriptions(&error);
  ASSERT_TRUE(sounds) << error;
  EXPECT_FALSE(sounds->effects.empty());
  EXPECT_FALSE(sounds->playlists.empty());
  // A tune needs a loop length above zero, or there would be no point at which to start over.
  for (const auto& tune : sounds->playlists) EXPECT_GT(tune.loopSamples, 0u) << tune.name;
  EXPECT_EQ(sounds->startingPlaylist, "Bgm");
}

TEST(SoundData, EveryNameTheGamePlaysHasASound) {
  std::string error;
  auto sounds = LoadSoundDescriptions(&error);
  ASSERT_TRUE(sounds) << error;
  std::set<std::string> effects = Names(sounds->effects), playlists = Names(sounds->playlists);

  // The starter names checked next keep the test honest: a scan that found nothing would let the
  // loops below pass without checking a thing.
  NamesInCode used = ScanSources();
  // The scan itself must see what the game plays today.
  for (const char* name : {"Click", "MoneyGet", "CatOne", "CatTwo"}) EXPECT_TRUE(used.effects.count(name)) << name;

  for (const auto& [name, file] : used.effects) {
    // Only names the game plays but the data lacks are failures; a sound that no call uses is
    // accepted.
    EXPECT_TRUE(effects.count(name)) << "the effect \"" << name << "\" played in " << file << " has no sound";
  }
  for (const auto& [name, file] : used.playlists) {
    EXPECT_TRUE(playlists.count(name)) << "the playlist \"" << name << "\" played in " << file << " has no tune";
  }
  for (const std::string& call : used.unresolved) {
    // Only a note, not a failure: names worked out at run time cannot be read from the text.
    std::cout << "note: cannot see which names this call plays: " << call << "\n";
  }
}

TEST(SoundData, NoteNames) {
  struct Case {
    const char* note;
    // Equal temperament around A4 = 440 Hz: C4 is nine semitones lower, 440 * 2^(-9/12) = 261.63.
    // C#4 and Db4 are one pitch under two spellings. The malformed ones lack an octave, have two
    // digits or a lowercase letter, name no such note, or ask for octave 9.
    float hz;  // 0: malformed
  } cases[] = {{"A4", 440.0f}, {"A3", 220.0f}, {"C4", 261.63f}, {"C#4", 277.18f}, {"Db4", 277.18f},
               {"Bb2", 116.54f}, {"E6", 1318.51f}, {"H4", 0}, {"A", 0}, {"A44", 0}, {"a4", 0}, {"A9", 0}, {"C#", 0}};
  for (const Case& c : cases) {
    auto hz = NoteFrequency(c.note);
    if (c.hz == 0) {
      EXPECT_FALSE(hz) << c.note;
    } else {
      // ASSERT, because the next line reads the value and must not do so when there is none.
      ASSERT_TRUE(hz) << c.note;
      EXPECT_NEAR(*hz, c.hz, 0.01f) << c.note;
    }
  }
}

TEST(SoundData, TunesAreCheckedBarByBar) {
  // Two bars of four beats, so every track must fill 8 beats. The text stops inside the track
  // list; each case adds its track, and the closing brackets are appended where it is parsed.
  const std::string head = R"({"instruments": {"keys": {"wave": "sine"}}, "playlists": {"T": {"tempo": 120, "beatsPerBar": 4, "bars": 2, "tracks": [)";
  // A note without a length lasts one beat, so "C4 D4 E4 F4 G4:4" is 1+1+1+1+4 = 8 and loads
  // without bar lines. "C4:3 | E4:5 |" also adds up to 8 but fails, because its first bar line
  // falls after beat 3.
  struct Case {
    const char* tracks;
    const char* error;  // part of the error; empty: it loads
  } cases[] = {
      {R"({"instrument": "keys", "notes": "C4:4 | E4+G4:2 R:2 |"})", ""},
      {R"({"instrument": "keys", "notes": "C4 D4 E4 F4 G4:4"})", ""},
      {R"({"instrument": "keys", "notes": "C4:3 | E4:5 |"})", "not a whole bar"},
      {R"({"instrument": "keys", "notes": "C4:4 E4:2"})", "6.000000 beats, not 8"},
      {R"({"instrument": "keys", "notes": "C4:4 X4:4"})", "bad note \"X4:4\""},
      {R"({"instrument": "keys", "notes": "C4:0 C4:8"})", "bad note"},
      {R"({"instrument": "drums", "notes": "C4:8"})", "no instrument"},
      {R"({"instrument": "keys", "notes": "C4:8", "swing": 1})", "unknown field \"swing\""},
  };
  for (const Case& c : cases) {
    std::vector<SoundDescription> out;
    std::string error;
    bool ok = ParseMusic(head + c.tracks + "]}}}", out, &error);
    // An empty expected error marks a case that must load; any other text must appear somewhere in
    // the reported message.
    if (*c.error == 0) {
      ASSERT_TRUE(ok) << c.tracks << ": " << error;
      ASSERT_EQ(out.size(), 1u);
      EXPECT_EQ(out[0].loopSamples, static_cast<size_t>(4 * kSampleRate));  // 8 beats at 120 a minute
    } else {
      EXPECT_FALSE(ok) << c.tracks;
      EXPECT_NE(error.find(c.error), std::string::npos) << c.tracks << ": " << error;
    }
  }
}

TEST(SoundData, TheStartingMusicIsOneOfTheFilesPlaylists) {
  const std::string tune = R"("T": {"tempo": 60, "beatsPerBar": 1, "bars": 1, "tracks": [{"instrument": "k", "notes": "A4"}]})";
  // The starting tune may be left out, in which case the name stays empty. If given, it must be a
  // string and name one of the file's playlists: "U" and 3 both make the whole file fail.
  struct Case {
    std::string startWith;
    bool ok;
    std::string expected;
  } cases[] = {{"", true, ""}, {R"("startWith": "T",)", true, "T"}, {R"("startWith": "U",)", false, ""},
               {R"("startWith": 3,)", false, ""}};
  for (const Case& c : cases) {
    std::vector<SoundDescription> out;
    std::string error, first;
    // The fragment carries its own trailing comma, so the text is valid JSON with or without it.
    bool ok = ParseMusic("{" + c.startWith + R"("instruments": {"k": {}}, "playlists": {)" + tune + "}}", out, &error, &first);
    EXPECT_EQ(ok, c.ok) << c.startWith << ": " << error;
    if (ok) {
      // The name is compared only after a successful parse; nothing is expected of it after a
      // failure.
      EXPECT_EQ(first, c.expected);
    }
  }
}

TEST(SoundData, EffectVoicesRejectWhatTheSynthesiserCannotPlay) {
  // Besides values out of range, a misspelt field such as "pich" must be refused, since ignoring
  // it would quietly play the voice at its default pitch.
  struct Case {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"Blip": [{"wave": "sine", "pitch": [400, 800], "length": 0.1}]})", ""},
      {R"({"Blip": []})", "a list of voices"},
      {R"({"Blip": [{"wave": "organ"}]})", "bad value for \"wave\""},
      {R"({"Blip": [{"pitch": [400, -1]}]})", "bad value for \"pitch\""},
      {R"({"Blip": [{"gain": 3}]})", "bad value for \"gain\""},
      {R"({"Blip": [{"pich": 400}]})", "unknown field \"pich\""},
      {R"([1, 2])", "not a JSON object"},
  };
  for (const Case& c : cases) {
    std::vector<SoundDescription> out;
    std::string error;
    bool ok = ParseEffects(c.json, out, &error);
    // The parse must succeed exactly when no error text is expected, so one line covers both kinds
    // of case.
    EXPECT_EQ(ok, *c.error == 0) << c.json << ": " << error;
    if (!ok) {
      EXPECT_NE(error.find(c.error), std::string::npos) << c.json << ": " << error;
    }
  }
}

}  // namespace
}  // namespace platform::audio
