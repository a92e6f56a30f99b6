// The language the player picks is the game's at once and at the next start; a run's flag still wins.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "platform/kv_store.h"
#include "platform/localization.h"

namespace game {
namespace {

// Several runs of the game share one SQLite file, so a choice made in one harness can be read by
// the next. Each block of the test is one run, which ends when its harness is destroyed at the
// closing brace. An empty language stands for a run without the flag.
class LanguageChoice : public ::testing::Test {
 protected:
  GameHarness::Options On(const std::string& language) {
    GameHarness::Options o;
    o.language = language;
    const std::string path = file;
    o.store = [path] { return platform::SqliteKeyValueStore::Open(path); };
    return o;
  }
  void TearDown() override { std::filesystem::remove(file); }

  std::string file = ::testing::TempDir() + "language_choice.sqlite";
};

TEST_F(LanguageChoice, TheMenusChoiceSurvivesARestartAndTheFlagWinsForOneRun) {
  // A file left behind by an aborted run could hold a stored choice and spoil the Korean start.
  std::filesystem::remove(file);
  {
    GameHarness game(On(""));
    EXPECT_EQ(game.owned.localization->CurrentLanguage(), "Korean");
    game.scene->uIManager->ApplyLanguage("English");
    EXPECT_EQ(game.owned.localization->CurrentLanguage(), "English");
  }
  {
    GameHarness game(On(""));
    EXPECT_EQ(game.owned.localization->CurrentLanguage(), "English") << "kept across the restart";
  }
  {
    GameHarness game(On("Japanese"));
    EXPECT_EQ(game.owned.localization->CurrentLanguage(), "Japanese") << "the flag wins for its run";
  }
  {
    GameHarness game(On(""));
    EXPECT_EQ(game.owned.localization->CurrentLanguage(), "English") << "and the kept choice stays";
  }
}

}  // namespace
}  // namespace game
