/*
 * Checks the platform services through their public calls: random draws, language choice, the
 * sound log, the data folder with its background writer, and Base64. Each test builds its own
 * objects, so no service state passes from one to the next. The file tests get a fresh temporary
 * folder from a fixture, and the one that changes environment variables puts them back. Much of
 * the checking is about refusals: a null pointer, an empty optional or false must come back while
 * the earlier state stays as it was.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <climits>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base64.h"
#include "platform/files.h"
#include "platform/localization.h"
#include "platform/random.h"
#include "platform/sound.h"

namespace {

namespace fs = std::filesystem;

// ---- Random ----

TEST(Random, SameSeedSameRun) {
  // Integer and float draws alternate, so the runs agree only if both overloads advance the
  // generator identically. Seeding again in mid-run must discard the old state.
  platform::Random a(42), b(42);
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    ASSERT_EQ(a.Range(-3.0f, 3.0f), b.Range(-3.0f, 3.0f));
  }
  a.Seed(7);
  b.Seed(7);
  EXPECT_EQ(a.Range(0, 1 << 30), b.Range(0, 1 << 30));
}

TEST(Random, IntRangeExcludesMaxAndCoversTheRest) {
  platform::Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    const int value = random.Range(-2, 3);
    ASSERT_GE(value, -2);
    ASSERT_LT(value, 3);
    seen.insert(value);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  // The distance from INT_MIN to INT_MAX is 4294967295, which does not fit in an int, so the width
  // of a range has to be worked out in a wider or unsigned type.
  for (int i = 0; i < 1000; ++i) {
    const int value = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
  }
}

// The integer overload does not swap its ends: Range(5, 3) is 5, the first argument. Code that
// picks an index from an empty list therefore gets 0 and must check the size before using it.
TEST(Random, EmptyOrReversedIntRangeGivesMin) {
  platform::Random random(1);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 3), 5);
  EXPECT_EQ(random.Range(0, 0), 0);  // an empty list picks index 0
  EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
  platform::Random random(3);
  // Both start outside the range on the far side, so the first draw replaces them.
  float low = 10, high = -10;
  for (int i = 0; i < 5000; ++i) {
    const float value = random.Range(-1.0f, 1.0f);
    ASSERT_GE(value, -1.0f);
    ASSERT_LE(value, 1.0f);
    low = std::min(low, value);
    high = std::max(high, value);
    // Unlike the integer overload, the float one accepts its ends in either order and still draws
    // between them.
    const float reversed = random.Range(2.0f, 1.0f);
    ASSERT_GE(reversed, 1.0f);
    ASSERT_LE(reversed, 2.0f);
  }
  EXPECT_LT(low, -0.99f);
  EXPECT_GT(high, 0.99f);
  EXPECT_EQ(random.Range(0.8f, 0.8f), 0.8f);
}

// ---- Localisation ----

TEST(Localization, LanguageIndexOfEveryName) {
  struct Case {
    const char* name;
    int index;
  };
  // Names match exactly, case and spaces included. "Chinese(Taiwan)" shares index 3 with
  // "Chinese", while the same name with a space before the bracket is unknown and gives -1.
  const Case cases[] = {{"Korean", 0},  {"English", 1},         {"Japanese", 2},  {"Chinese", 3},
                        {"Chinese(Taiwan)", 3}, {"Chinese (Hong Kong)", 4}, {"French", -1}, {"korean", -1},
                        {"Chinese (Taiwan)", -1}, {"", -1}};
  for (const Case& c : cases) EXPECT_EQ(platform::LanguageIndex(c.name), c.index) << c.name;
}

TEST(Localization, PickReportsNoneOutsideTheList) {
  // The order of the texts is the language index: Korean 0, English 1, Japanese 2, Chinese 3, Hong
  // Kong 4.
  const std::array<std::string, 5> tip = {"팁: ", "Tip: ", "チップ: ", "小费: ", "小費: "};
  platform::Localization localization;
  EXPECT_EQ(localization.CurrentLanguage(), "Korean");
  ASSERT_NE(localization.Pick(tip), nullptr);
  EXPECT_EQ(*localization.Pick(tip), "팁: ");
  localization.SetCurrentLanguage("Chinese(Taiwan)");
  EXPECT_EQ(*localization.Pick(tip), "小费: ");
  localization.SetCurrentLanguage("Chinese (Hong Kong)");
  EXPECT_EQ(*localization.Pick(tip), "小費: ");
  EXPECT_EQ(localization.CurrentIndex(), 4);
  // The plain setter stores a name without checking it, so an unknown language shows up only
  // later, as a null from Pick. Callers must test the pointer before reading it.
  localization.SetCurrentLanguage("Klingon");
  EXPECT_EQ(localization.CurrentLanguage(), "Klingon");
  EXPECT_EQ(localization.Pick(tip), nullptr);
  // Comparing addresses shows that Pick points into the caller's array and makes no copy, so the
  // array must outlive the result.
  EXPECT_EQ(platform::Pick(tip, "English"), &tip[1]);
}

TEST(Localization, LanguageMenuAcceptsKnownNamesAndRegionVariants) {
  platform::Localization localization("English");
  EXPECT_TRUE(localization.TrySetKnownLanguage("Japanese"));
  EXPECT_EQ(localization.CurrentLanguage(), "Japanese");
  EXPECT_TRUE(localization.TrySetKnownLanguage("Chinese (Hong Kong)"));
  EXPECT_EQ(localization.CurrentLanguage(), "Chinese (Hong Kong)");
  // An exact name wins, which is why Hong Kong kept its own entry above. Otherwise the bracketed
  // region is dropped and the rest looked up: "Chinese (Singapore)" becomes "Chinese". "(Taiwan)"
  // leaves no name before the bracket and is refused.
  EXPECT_TRUE(localization.TrySetKnownLanguage("Chinese (Singapore)"));
  EXPECT_EQ(localization.CurrentLanguage(), "Chinese");
  EXPECT_TRUE(localization.TrySetKnownLanguage("English (United Kingdom)"));
  EXPECT_EQ(localization.CurrentLanguage(), "English");
  EXPECT_FALSE(localization.TrySetKnownLanguage("French"));
  EXPECT_FALSE(localization.TrySetKnownLanguage("(Taiwan)"));
  EXPECT_EQ(localization.CurrentLanguage(), "English");
}

// ---- Sound ----

TEST(Sound, RecordsEventsPlaylistsAndVolumesInOrder) {
  using Kind = platform::SoundLogEntry::Kind;
  platform::Sound sound;
  EXPECT_EQ(sound.EffectsVolume(), 1.0f);
  EXPECT_EQ(sound.MusicVolume(), 1.0f);
  EXPECT_EQ(sound.CurrentPlaylist(), "");

  sound.PostEvent("Click");
  sound.ChangePlaylist("Tutorial");
  sound.SetEffectsVolume(0.0f);
  sound.PostEvent("MoneyGet");
  sound.SetMusicVolume(2.5f);
  sound.ChangePlaylist("Bgm");

  // The number in an entry is the volume in force when it was logged. MoneyGet carries 0 because
  // effects were muted just before, yet it is still recorded. Bgm carries 1 because playlists take
  // the music volume, which was clamped from 2.5.
  const std::vector<platform::SoundLogEntry> expected = {
      {Kind::Event, "Click", 1.0f},         {Kind::Playlist, "Tutorial", 1.0f}, {Kind::EffectsVolume, "", 0.0f},
      {Kind::Event, "MoneyGet", 0.0f},      {Kind::MusicVolume, "", 1.0f},      {Kind::Playlist, "Bgm", 1.0f}};
  EXPECT_EQ(sound.Log(), expected);
  EXPECT_EQ(sound.EventNames(), (std::vector<std::string>{"Click", "MoneyGet"}));
  EXPECT_EQ(sound.CurrentPlaylist(), "Bgm");
  EXPECT_EQ(sound.MusicVolume(), 1.0f);
  sound.SetMusicVolume(-1.0f);
  EXPECT_EQ(sound.MusicVolume(), 0.0f);
  sound.ClearLog();
  EXPECT_TRUE(sound.Log().empty());
}

TEST(Sound, LogKeepsTheLatestEntries) {
  platform::Sound sound;
  // Indexes run from 0 to kMaxLogEntries + 9, so that last name must survive while older ones are
  // dropped. The size is checked only as an upper limit, which leaves the log free to trim in
  // batches.
  for (size_t i = 0; i < platform::Sound::kMaxLogEntries + 10; ++i) sound.PostEvent(std::to_string(i));
  EXPECT_LE(sound.Log().size(), platform::Sound::kMaxLogEntries);
  EXPECT_EQ(sound.Log().back().name, std::to_string(platform::Sound::kMaxLogEntries + 9));
}

// ---- Files ----

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "datafolder-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so it needs a writable buffer, and the real
    // folder name is known only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload does not throw on file system errors, so a failed cleanup does not
    // fail the test.
    fs::remove_all(base_, ec);
  }
  fs::path base_;
};

TEST_F(DataFolderTest, DefaultFolderFollowsXdgDataHome) {
  // The values are copied into strings because a pointer from getenv may become invalid once
  // setenv changes the variable.
  const char* savedXdg = getenv("XDG_DATA_HOME");
  const std::optional<std::string> xdg = savedXdg ? std::optional<std::string>(savedXdg) : std::nullopt;
  const char* savedHome = getenv("HOME");
  const std::optional<std::string> home = savedHome ? std::optional<std::string>(savedHome) : std::nullopt;

  setenv("HOME", "/home/tester", 1);
  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  EXPECT_EQ(platform::DefaultDataFolder(), "/data/xdg/catcafe");
  // A relative XDG_DATA_HOME is treated as if it were unset, and the path falls back to HOME.
  setenv("XDG_DATA_HOME", "relative/xdg", 1);
  EXPECT_EQ(platform::DefaultDataFolder(), "/home/tester/.local/share/catcafe");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(platform::DefaultDataFolder(), "/home/tester/.local/share/catcafe");

  // No else is needed here: the variable was already removed above. HOME is still set to the test
  // value, so it needs both branches.
  if (xdg) setenv("XDG_DATA_HOME", xdg->c_str(), 1);
  if (home) {
    setenv("HOME", home->c_str(), 1);
  } else {
    unsetenv("HOME");
  }
}

TEST_F(DataFolderTest, PathsStayInsideTheFolder) {
  const platform::DataFolder folder((base_ / "catcafe").string());
  // Besides absolute and climbing paths, names that denote a folder and not a file are refused,
  // such as "saves/" and "saves/..". Each entry point is tried, since a check in Resolve alone
  // would not prove that the others use it.
  const char* refused[] = {"", "/etc/passwd", "../outside.json", "saves/../../outside", "saves/..", ".",
                           "saves/", ".."};
  for (const char* path : refused) {
    EXPECT_FALSE(folder.Resolve(path)) << path;
    EXPECT_FALSE(folder.WriteAllText(path, "x")) << path;
    EXPECT_FALSE(folder.ReadAllText(path)) << path;
    EXPECT_FALSE(folder.Exists(path)) << path;
  }
  // The explicit length keeps the NUL in the view; built from the bare literal it would end after
  // "a".
  EXPECT_FALSE(folder.Resolve(std::string_view("a\0b", 3)));
  EXPECT_FALSE(fs::exists(base_ / "outside.json"));
  EXPECT_EQ(folder.Resolve("morvelinData.json"), (base_ / "catcafe" / "morvelinData.json").string());
  EXPECT_TRUE(folder.Resolve("shots/frame.png"));
  // Only a whole ".." component climbs; a file name that merely begins with two dots is allowed.
  EXPECT_TRUE(folder.Resolve("..hidden"));
}

TEST_F(DataFolderTest, WriteReplacesAtomicallyAndKeepsThePreviousFile) {
  const platform::DataFolder folder((base_ / "catcafe").string());
  EXPECT_FALSE(folder.Exists("morvelinData.json"));
  EXPECT_FALSE(folder.ReadAllText("morvelinData.json"));

  ASSERT_TRUE(folder.WriteAllText("morvelinData.json", "first"));
  EXPECT_TRUE(folder.Exists("morvelinData.json"));
  EXPECT_EQ(folder.ReadAllText("morvelinData.json"), "first");
  EXPECT_FALSE(folder.Exists(platform::DataFolder::BackupName("morvelinData.json")));

  // The length is given because the text holds a NUL: 6 + 1 + 15 bytes, then 9 for three Korean
  // letters in UTF-8, makes 31.
  const std::string second("second\0with a NUL and 고양이", 31);
  ASSERT_TRUE(folder.WriteAllText("morvelinData.json", second));
  EXPECT_EQ(folder.ReadAllText("morvelinData.json"), second);
  EXPECT_EQ(folder.ReadAllText("morvelinData.json.bak"), "first");

  // An empty text is a real write, not a skipped one. The backup moves on by one step, so "first"
  // is now gone.
  ASSERT_TRUE(folder.WriteAllText("morvelinData.json", ""));
  EXPECT_EQ(folder.ReadAllText("morvelinData.json"), "");
  EXPECT_EQ(folder.ReadAllText("morvelinData.json.bak"), second);

  for (const auto& entry : fs::directory_iterator(base_ / "catcafe")) {
    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
  }
  ASSERT_TRUE(folder.WriteAllText("shots/deep/frame.txt", "made the folders"));
  EXPECT_EQ(folder.ReadAllText("shots/deep/frame.txt"), "made the folders");
}

TEST_F(DataFolderTest, AFailedWriteLeavesTheFileAsItWas) {
  const platform::DataFolder folder((base_ / "catcafe").string());
  ASSERT_TRUE(folder.WriteAllText("morvelinData.json", "good"));
  // The temporary name is taken by a folder, so the new text cannot be written.
  fs::create_directories(base_ / "catcafe" / "morvelinData.json.tmp");
  // The new text goes to the temporary name first, so a failure there comes before the real file
  // is touched.
  EXPECT_FALSE(folder.WriteAllText("morvelinData.json", "new"));
  EXPECT_EQ(folder.ReadAllText("morvelinData.json"), "good");
  // A folder in the file's place is not overwritten either.
  fs::create_directories(base_ / "catcafe" / "album");
  EXPECT_FALSE(folder.WriteAllText("album", "text"));
  EXPECT_TRUE(fs::is_directory(base_ / "catcafe" / "album"));
}

TEST_F(DataFolderTest, TheBackgroundWriterKeepsTheNewestTextAndReportsAFailureUntilTheEnd) {
  const platform::DataFolder folder((base_ / "catcafe").string());
  {
    platform::BackgroundFileWriter writer(folder, "morvelinData.json", "test: could not write");
    for (int i = 0; i <= 200; ++i) writer.Write("text " + std::to_string(i));
    EXPECT_TRUE(writer.Wait());
    EXPECT_EQ(folder.ReadAllText("morvelinData.json"), "text 200");
    // Texts handed over while one was written went unwritten; a kept copy is one written before, whole.
    if (const auto kept = folder.ReadAllText("morvelinData.json.bak")) {
      // rfind with position 0 is a prefix test. It is an ASSERT so that stoi below is not reached
      // with text that has no number where it expects one.
      ASSERT_EQ(kept->rfind("text ", 0), 0u) << *kept;
      EXPECT_LT(std::stoi(kept->substr(5)), 200);
    }

    // A folder at the temporary name: the write fails and the file stays as it was.
    fs::create_directories(base_ / "catcafe" / "morvelinData.json.tmp");
    writer.Write("lost");
    EXPECT_FALSE(writer.Wait());
    EXPECT_TRUE(writer.Failed());
    EXPECT_EQ(folder.ReadAllText("morvelinData.json"), "text 200");
    // Later writes land again, but the run has lost one: that stays known.
    fs::remove_all(base_ / "catcafe" / "morvelinData.json.tmp");
    writer.Write("after");
    // The result covers the writer's whole life, not the latest text: "after" reaches the disk and
    // Wait still returns false.
    EXPECT_FALSE(writer.Wait());
    EXPECT_EQ(folder.ReadAllText("morvelinData.json"), "after");
    // A text still waiting when the writer goes is written first.
    writer.Write("last words");
  }
  // Read after the block has closed, so this holds only if the writer's destructor finishes the
  // pending write before it returns.
  EXPECT_EQ(folder.ReadAllText("morvelinData.json"), "last words");
}

// ---- Base64 ----

TEST(Base64, Rfc4648Vectors) {
  // Lengths 0 to 6 cover each remainder by three, and so no, one and two padding signs. Empty text
  // decodes to an empty string, which is a success and differs from the empty optional of a
  // refusal.
  const std::pair<const char*, const char*> vectors[] = {{"", ""},         {"f", "Zg=="},        {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},  {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (const auto& [bytes, text] : vectors) {
    EXPECT_EQ(platform::Base64Encode(bytes), text);
    EXPECT_EQ(platform::Base64Decode(text), bytes);
  }
}

TEST(Base64, EveryByteAndUtf8RoundTrip) {
  std::string all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  // The lengths 256, 255, 254 and 253 leave remainders 1, 0, 2 and 1, so the bytes meet each
  // padding case and shift position within their groups.
  for (size_t cut = 0; cut <= 3; ++cut) {
    const std::string bytes = all.substr(cut);
    EXPECT_EQ(platform::Base64Decode(platform::Base64Encode(bytes)), bytes);
  }
  const std::string json = "{\n  \"catName\": \"고양이\",\n  \"Money\": 150000\n}";
  EXPECT_EQ(platform::Base64Decode(platform::Base64Encode(json)), json);
  // The bits 11111111 11111110 split into 63, 63 and 56, giving two slashes and a 4. This fixes
  // the standard alphabet, not the URL one with an underscore.
  EXPECT_EQ(platform::Base64Encode("\xFF\xFE"), "//4=");
}

TEST(Base64, SkipsLineBreaksButRejectsBadText) {
  EXPECT_EQ(platform::Base64Decode("Zm9v\r\nYmFy\n"), "foobar");
  EXPECT_EQ(platform::Base64Decode(" Zm9v YmE= "), "fooba");
  // Padding is required, exact and last: "Zg" lacks it, "Zm=v" has it inside and "Zg==Zg==" goes
  // on after it. The \x80 byte is negative where char is signed, so a decoder must not index a
  // table with it directly.
  const char* bad[] = {"Zg=", "Zg", "Z===", "====", "Zm9v!", "Zm=v", "Zg==Zg==", "Zm9vY", "-_8=", "Zm9v\x80", "{\"a\":1}"};
  for (const char* text : bad) EXPECT_FALSE(platform::Base64Decode(text)) << text;
}

}  // namespace
