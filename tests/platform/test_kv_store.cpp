#include "platform/kv_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::SqliteKeyValueStore;

class KvStoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kvstore-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    path_ = (folder_ / "prefs.db").string();
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  std::unique_ptr<SqliteKeyValueStore> OpenOrFail() {
    std::string error;
    auto store = SqliteKeyValueStore::Open(path_, &error);
    EXPECT_NE(store, nullptr) << error;
    return store;
  }

  // Runs `work` in a child process that is killed right after it: no destructor, no
  // close, exactly what a phone does to a backgrounded game.
  void RunAndKill(const std::function<bool()>& work) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (!work()) _exit(1);
      kill(getpid(), SIGKILL);
      _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed before it was killed (exit " << WEXITSTATUS(status) << ")";
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
  }

  std::string ReadBytes() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path folder_;
  std::string path_;
};

const std::string kUnicode = "고양이 카페 ☕ ねこ 貓咪 🐈";
const std::string kHostileKey = "it's\"; DROP TABLE kv; --";

TEST_F(KvStoreFileTest, EverySetSurvivesAKilledProcess) {
  RunAndKill([this] {
    std::string error;
    SqliteKeyValueStore* store = SqliteKeyValueStore::Open(path_, &error).release();  // never closed
    if (store == nullptr) return false;
    bool ok = store->SetInt("CashMoney", std::numeric_limits<int32_t>::max());
    ok &= store->SetInt("Popularity", std::numeric_limits<int32_t>::min());
    ok &= store->SetInt("QuestIndex", 0);
    ok &= store->SetFloat("CookOrderLevel", 3.5f);
    ok &= store->SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
    ok &= store->SetFloat("NegativeZero", -0.0f);
    ok &= store->SetFloat("NotANumber", std::numeric_limits<float>::quiet_NaN());
    ok &= store->SetString("Money", "9223372036854775807");
    ok &= store->SetString("Unicode", kUnicode);
    ok &= store->SetString("Empty", "");
    ok &= store->SetString(kHostileKey, "still just a key");
    ok &= store->SetString("Gone", "about to be deleted");
    ok &= store->DeleteKey("Gone");
    ok &= store->SetInt("Replaced", 1);
    ok &= store->SetString("Replaced", "now a string");
    return ok;
  });

  const auto store = OpenOrFail();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("CashMoney"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(store->GetInt("Popularity"), std::numeric_limits<int32_t>::min());
  EXPECT_TRUE(store->HasKey("QuestIndex"));
  EXPECT_EQ(store->GetInt("QuestIndex", 7), 0);
  EXPECT_EQ(store->GetFloat("CookOrderLevel"), 3.5f);
  EXPECT_EQ(store->GetFloat("Tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("NegativeZero", 1.0f)), 0x80000000u);
  EXPECT_TRUE(std::isnan(store->GetFloat("NotANumber")));
  EXPECT_EQ(store->GetString("Money"), "9223372036854775807");
  EXPECT_EQ(store->GetString("Unicode"), kUnicode);
  EXPECT_TRUE(store->HasKey("Empty"));
  EXPECT_EQ(store->GetString("Empty", "default"), "");
  EXPECT_EQ(store->GetString(kHostileKey), "still just a key");
  EXPECT_FALSE(store->HasKey("Gone"));
  EXPECT_EQ(store->GetString("Gone", "none"), "none");
  EXPECT_EQ(store->GetString("Replaced"), "now a string");
  EXPECT_EQ(store->GetInt("Replaced", -1), -1);
}

TEST_F(KvStoreFileTest, DeleteAllSurvivesAKilledProcess) {
  {
    auto store = OpenOrFail();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("Money", 5));
    ASSERT_TRUE(store->SetString("Time", "-8585870500854775808"));
  }
  RunAndKill([this] {
    SqliteKeyValueStore* store = SqliteKeyValueStore::Open(path_).release();
    return store != nullptr && store->GetInt("Money") == 5 && store->DeleteAll() && store->SetInt("QuestIndex", 1);
  });
  const auto store = OpenOrFail();
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->HasKey("Money"));
  EXPECT_FALSE(store->HasKey("Time"));
  EXPECT_EQ(store->GetInt("QuestIndex"), 1);
}

TEST_F(KvStoreFileTest, AFileThatIsNoStoreIsReportedAndLeftAlone) {
  const std::string garbage = "this is somebody's notes, not a database\n" + std::string(4096, 'x');
  { std::ofstream(path_, std::ios::binary) << garbage; }
  std::string error;
  EXPECT_EQ(SqliteKeyValueStore::Open(path_, &error), nullptr);
  EXPECT_NE(error.find(path_), std::string::npos) << error;
  EXPECT_TRUE(ReadBytes() == garbage) << "the file was changed";
}

TEST_F(KvStoreFileTest, AStoreFromANewerGameIsRefusedUnchanged) {
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE kv (key TEXT PRIMARY KEY, type INTEGER, value); "
                               "INSERT INTO kv VALUES ('Money', 2, '5'); PRAGMA user_version = 2;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  const std::string before = ReadBytes();
  std::string error;
  EXPECT_EQ(SqliteKeyValueStore::Open(path_, &error), nullptr);
  EXPECT_NE(error.find("newer"), std::string::npos) << error;
  EXPECT_TRUE(ReadBytes() == before) << "the file was changed";
}

TEST_F(KvStoreFileTest, SomeOtherDatabaseIsRefusedUnchanged) {
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE photos (id INTEGER PRIMARY KEY, name TEXT)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  const std::string before = ReadBytes();
  std::string error;
  EXPECT_EQ(SqliteKeyValueStore::Open(path_, &error), nullptr);
  EXPECT_TRUE(ReadBytes() == before) << "the file was changed";
}

TEST_F(KvStoreFileTest, ReopeningKeepsTheStore) {
  ASSERT_TRUE(OpenOrFail()->SetInt("QuestIndex", 3));
  ASSERT_TRUE(OpenOrFail()->SetInt("BestScore", 120));
  const auto store = OpenOrFail();
  EXPECT_EQ(store->GetInt("QuestIndex"), 3);
  EXPECT_EQ(store->GetInt("BestScore"), 120);
}

TEST_F(KvStoreFileTest, MissingFolderIsReported) {
  std::string error;
  EXPECT_EQ(SqliteKeyValueStore::Open((folder_ / "no" / "such" / "prefs.db").string(), &error), nullptr);
  EXPECT_FALSE(error.empty());
}

TEST_F(KvStoreFileTest, AFailedWriteIsReportedAndKeepsTheOldValue) {
  auto store = OpenOrFail();
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->SetInt("CashMoney", 10));

  // Another connection holds the write lock past the store's busy wait.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(store->SetInt("CashMoney", 99));
  EXPECT_FALSE(store->LastError().empty());
  EXPECT_FALSE(store->DeleteAll());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_EQ(store->GetInt("CashMoney"), 10);
  store.reset();
  EXPECT_EQ(OpenOrFail()->GetInt("CashMoney"), 10);
}

// The in-memory store behaves as the file one; tests of the game use it.
TEST(KvStoreMemory, MissingAndMistypedKeysReadTheCallersDefault) {
  const auto store = SqliteKeyValueStore::OpenInMemory();
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->HasKey("MoneyRamassageLevel"));
  EXPECT_EQ(store->GetInt("MoneyRamassageCnt"), 0);
  EXPECT_EQ(store->GetFloat("MoneyRamassageLevel", 1.0f), 1.0f);
  EXPECT_EQ(store->GetString("ExitDate", "20210301"), "20210301");

  ASSERT_TRUE(store->SetInt("AdViewCnt", 3));
  ASSERT_TRUE(store->SetFloat("AdViewCntLevel", 2.0f));
  ASSERT_TRUE(store->SetString("Money", "12"));
  EXPECT_EQ(store->GetString("AdViewCnt", "x"), "x");
  EXPECT_EQ(store->GetFloat("AdViewCnt", -1.0f), -1.0f);
  EXPECT_EQ(store->GetInt("AdViewCntLevel", -1), -1);
  EXPECT_EQ(store->GetInt("Money", -1), -1);
  EXPECT_TRUE(store->HasKey("AdViewCnt"));

  ASSERT_TRUE(store->SetFloat("AdViewCnt", 4.5f));  // a set of another type replaces
  EXPECT_EQ(store->GetFloat("AdViewCnt"), 4.5f);
  EXPECT_EQ(store->GetInt("AdViewCnt", -1), -1);

  ASSERT_TRUE(store->DeleteKey("AdViewCnt"));
  ASSERT_TRUE(store->DeleteKey("NeverThere"));
  EXPECT_FALSE(store->HasKey("AdViewCnt"));
  ASSERT_TRUE(store->DeleteAll());
  EXPECT_FALSE(store->HasKey("Money"));
  EXPECT_EQ(store->GetFloat("AdViewCntLevel", 1.0f), 1.0f);
}

TEST(KvStoreMemory, EachInMemoryStoreIsItsOwn) {
  const auto a = SqliteKeyValueStore::OpenInMemory();
  const auto b = SqliteKeyValueStore::OpenInMemory();
  ASSERT_TRUE(a->SetInt("QuestIndex", 4));
  EXPECT_FALSE(b->HasKey("QuestIndex"));
}

}  // namespace
