// A store that stops taking changes during play (a full disk), or a save file its writer cannot
// write: the player is told once, in the notice, that progress cannot be saved, and the session says
// the run lost progress.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "frame/DataManager.h"
#include "frame/UIManager.h"
#include "harness/GameHarness.h"
#include "platform/kv_store.h"

namespace game {
namespace {

// The in-memory store, until the test fills the disk: from then on every change fails.
class FillableStore final : public platform::KeyValueStore {
 public:
  int32_t GetInt(std::string_view key, int32_t d) const override { return inner_->GetInt(key, d); }
  float GetFloat(std::string_view key, float d) const override { return inner_->GetFloat(key, d); }
  std::string GetString(std::string_view key, std::string_view d) const override { return inner_->GetString(key, d); }
  bool HasKey(std::string_view key) const override { return inner_->HasKey(key); }
  bool SetInt(std::string_view key, int32_t v) override { return Change([&] { return inner_->SetInt(key, v); }); }
  bool SetFloat(std::string_view key, float v) override { return Change([&] { return inner_->SetFloat(key, v); }); }
  bool SetString(std::string_view key, std::string_view v) override {
    return Change([&] { return inner_->SetString(key, v); });
  }
  bool DeleteKey(std::string_view key) override { return Change([&] { return inner_->DeleteKey(key); }); }
  bool DeleteAll() override { return Change([&] { return inner_->DeleteAll(); }); }

  bool full = false;
  int failedChanges = 0;

 private:
  template <class F>
  bool Change(F change) {
    if (!full) return change();
    ++failedChanges;
    ReportWriteFailure("database or disk is full");
    return false;
  }
  std::unique_ptr<platform::SqliteKeyValueStore> inner_ = platform::SqliteKeyValueStore::OpenInMemory();
};

struct Language {
  const char* name;
  const char* lineStart;
};

TEST(ProgressLost, TheNoticeTellsThePlayerOnceInTheirLanguage) {
  const Language languages[] = {
      {"Korean", "기기에 기록할 수 없어서"},
      {"English", "Your progress cannot be saved"},
      {"Japanese", "端末に書き込めないので"},
      {"Chinese", "无法写入设备"},
      {"Chinese (Hong Kong)", "無法寫入裝置"},
  };
  for (const Language& language : languages) {
    SCOPED_TRACE(language.name);
    FillableStore* store = nullptr;
    GameHarness::Options options;
    options.language = language.name;
    options.store = [&store] {
      auto made = std::make_unique<FillableStore>();
      store = made.get();
      return made;
    };
    GameHarness game(options);
    UIManager& ui = *game.scene->uIManager;
    game.RunFor(6);
    EXPECT_FALSE(game.session->ProgressLost());
    EXPECT_FALSE(ui.noticeSet.activeSelf());
    EXPECT_FALSE(ui.saveFailTxt.activeSelf());

    store->full = true;
    game.RunFor(6);  // the 5-s stamp fails
    ASSERT_GT(store->failedChanges, 0);
    EXPECT_TRUE(game.session->ProgressLost());
    EXPECT_TRUE(ui.noticeSet.activeSelf());
    EXPECT_TRUE(ui.saveFailTxt.activeSelf());
    EXPECT_EQ(ui.saveFailTxt.text().rfind(language.lineStart, 0), 0u) << ui.saveFailTxt.text();

    // Closed, it stays closed while later changes fail too.
    EXPECT_TRUE(game.Tap("NoticeExitBtn"));
    EXPECT_FALSE(ui.noticeSet.activeSelf());
    const int failedBefore = store->failedChanges;
    game.RunFor(12);
    EXPECT_GT(store->failedChanges, failedBefore);
    EXPECT_FALSE(ui.noticeSet.activeSelf());
  }
}

// The save file is written off the frame: its writer's failure reaches the notice at the next frame,
// once, and later saves that land again do not clear it.
TEST(ProgressLost, ASaveFileItsWriterCannotWriteIsToldOnceToo) {
  GameHarness game;
  UIManager& ui = *game.scene->uIManager;
  DataManager& data = *game.scene->dataManager;
  const std::filesystem::path blocker = std::filesystem::path(game.dataDir()) / (std::string(DataManager::kFileName) + ".tmp");
  game.Pause();
  game.Resume();
  data.WaitForSaveFile();
  game.Frames(1);
  EXPECT_FALSE(game.session->ProgressLost());
  EXPECT_FALSE(ui.noticeSet.activeSelf());

  std::filesystem::create_directories(blocker);
  game.Pause();
  game.Resume();
  data.WaitForSaveFile();
  EXPECT_TRUE(data.SaveWriteFailed());
  game.Frames(1);
  EXPECT_TRUE(game.session->ProgressLost());
  EXPECT_TRUE(ui.noticeSet.activeSelf());
  EXPECT_TRUE(ui.saveFailTxt.activeSelf());

  EXPECT_TRUE(game.Tap("NoticeExitBtn"));
  std::filesystem::remove_all(blocker);
  game.Pause();
  game.Resume();
  data.WaitForSaveFile();
  game.Frames(2);
  EXPECT_TRUE(game.session->ProgressLost());
  EXPECT_FALSE(ui.noticeSet.activeSelf());
}

}  // namespace
}  // namespace game
