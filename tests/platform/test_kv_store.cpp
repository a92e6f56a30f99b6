#include "platform/kv_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

  // Runs `work` in a child process and returns its exit status. `fileSizeLimit` stands in for a
  // full disk: no file may grow past it. `unprivileged` drops root's rights, so file permissions
  // hold for the child as they do for a player. A child that could not drop them exits 77.
  int RunInChild(const std::function<int()>& work, bool unprivileged = false, rlim_t fileSizeLimit = RLIM_INFINITY) {
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
      if (unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(77);
      if (fileSizeLimit != RLIM_INFINITY) {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing the process
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(78);
      }
      const int code = work();
      std::fflush(stderr);
      _exit(code);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
    return ok && store->Flush();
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
    return store != nullptr && store->GetInt("Money") == 5 && store->DeleteAll() && store->SetInt("QuestIndex", 1) &&
           store->Flush();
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

// What the hook sets goes with the changes it was run for, through each way a commit is made, and a
// hand-over with no change runs no hook.
TEST_F(KvStoreFileTest, TheHookBeforeACommitSetsWhatGoesInTheSameCommit) {
  int calls = 0;
  RunAndKill([&] {
    auto* store = SqliteKeyValueStore::Open(path_).release();  // never closed
    store->SetBeforeCommit([&] { store->SetInt("copy", store->GetInt("money")); ++calls; });
    store->Commit();  // nothing to hand over
    if (calls != 0) return false;
    store->SetInt("money", 1);
    store->Commit();
    store->SetInt("money", 2);
    store->StartSync();
    store->SetInt("money", 3);
    return store->Flush() && calls == 3;
  });
  auto store = OpenOrFail();
  EXPECT_EQ(store->GetInt("money"), 3);
  EXPECT_EQ(store->GetInt("copy"), 3);
}

// A damaged store is moved aside with its log, under a name not taken, and made anew.
TEST_F(KvStoreFileTest, ADamagedStoreIsSetAsideAndMadeAgain) {
  for (int time = 1; time <= 2; ++time) {
    { std::ofstream(path_, std::ios::binary | std::ios::trunc) << std::string(4096, 'x'); }
    { std::ofstream(path_ + "-wal", std::ios::binary | std::ios::trunc) << "log"; }
    std::string setAside;
    auto store = SqliteKeyValueStore::OpenSettingDamagedAside(path_, &setAside);
    ASSERT_NE(store, nullptr) << "time " << time;
    EXPECT_EQ(setAside, path_ + ".damaged" + (time == 1 ? "" : "-2"));
    EXPECT_TRUE(fs::exists(setAside + "-wal")) << setAside;
    EXPECT_FALSE(store->HasKey("money"));
  }
  std::string setAside = "left over";
  EXPECT_NE(SqliteKeyValueStore::OpenSettingDamagedAside(path_, &setAside), nullptr);  // a sound store: opened
  EXPECT_EQ(setAside, "");
}

TEST_F(KvStoreFileTest, AStoreFromANewerGameIsRefusedUnchanged) {
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE kv (key TEXT PRIMARY KEY, type INTEGER, value); "
                               "INSERT INTO kv VALUES ('Money', 2, '5'); PRAGMA user_version = 3;",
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

TEST_F(KvStoreFileTest, AStoreOfTheFirstLayoutKeepsItsValues) {
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID; "
                               "INSERT INTO kv VALUES ('Money', 2, '5'); PRAGMA user_version = 1;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  {
    auto store = OpenOrFail();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString("Money"), "5");
    EXPECT_EQ(store->Generation(), 0);
    store->SetString("Money", "6");
  }
  auto store = OpenOrFail();
  EXPECT_EQ(store->GetString("Money"), "6");
  EXPECT_EQ(store->Generation(), 1);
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

// A frame's changes land together: a kill before the commit leaves none of them, one after leaves
// all, and the file counts the states it has held.
TEST_F(KvStoreFileTest, EachCommitIsOneWholeStateOfTheFile) {
  int64_t before = 0;
  {
    auto store = OpenOrFail();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Generation(), 0);
    store->SetInt("CashMoney", 1);
    store->SetString("Money", "100");
    EXPECT_EQ(store->Generation(), 1);
    store->Commit();
    store->SetInt("CashMoney", 2);
    store->SetInt("Popularity", 3);
    EXPECT_EQ(store->Generation(), 2);
    ASSERT_TRUE(store->Flush());
    before = store->Generation();
  }
  RunAndKill([this] {
    SqliteKeyValueStore* store = SqliteKeyValueStore::Open(path_).release();
    if (store == nullptr) return false;
    store->SetInt("CashMoney", 50);
    store->SetString("Money", "5000");
    return true;  // killed before the frame's commit
  });
  {
    auto store = OpenOrFail();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("CashMoney"), 2);
    EXPECT_EQ(store->GetString("Money"), "100");
    EXPECT_EQ(store->Generation(), before);
    store->RaiseGeneration(40);
    EXPECT_EQ(store->Generation(), 41);
    store->RaiseGeneration(7);  // never back
    EXPECT_EQ(store->Generation(), 41);
  }
  EXPECT_EQ(OpenOrFail()->Generation(), 41);
}

// The quit's sync puts the whole store into its file while the game goes on: after it, even a kill
// leaves a file that holds every change on its own, without the log beside it.
TEST_F(KvStoreFileTest, ASyncPutsEveryChangeIntoTheFileItself) {
  RunAndKill([this] {
    SqliteKeyValueStore* store = SqliteKeyValueStore::Open(path_).release();
    if (store == nullptr) return false;
    store->SetInt("CashMoney", 7);
    store->Commit();
    store->SetString("Money", "1250");
    store->StartSync();
    return store->Flush();
  });
  EXPECT_EQ(fs::file_size(path_ + "-wal"), 0u);  // and its log emptied
  const std::string alone = (folder_ / "alone.db").string();
  fs::copy_file(path_, alone);
  std::string error;
  const auto copy = SqliteKeyValueStore::Open(alone, &error);
  ASSERT_NE(copy, nullptr) << error;
  EXPECT_EQ(copy->GetInt("CashMoney"), 7);
  EXPECT_EQ(copy->GetString("Money"), "1250");
  EXPECT_EQ(copy->Generation(), 2);
}

// Another program holds the write lock: the game's changes wait for it off the frame's path and
// land once it goes, none lost and none reported as failed.
TEST_F(KvStoreFileTest, AForeignLockDelaysChangesWithoutLosingThem) {
  auto store = OpenOrFail();
  ASSERT_NE(store, nullptr);
  store->SetInt("CashMoney", 10);
  ASSERT_TRUE(store->Flush());

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  for (int frame = 0; frame < 20; ++frame) {
    store->SetInt("CashMoney", 11 + frame);
    store->Commit();  // returns at once: the lock is held by this very thread
  }
  EXPECT_EQ(store->GetInt("CashMoney"), 30);
  EXPECT_FALSE(store->WriteFailed());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store->Flush());
  store.reset();
  EXPECT_EQ(OpenOrFail()->GetInt("CashMoney"), 30);
}

// A lock held past the retries: the change counts as failed, once, and still lands when the lock goes.
TEST_F(KvStoreFileTest, ALockHeldPastTheRetriesIsReportedOnce) {
  std::string error;
  platform::StoreWriterSettings quick;
  quick.lockedOutFor = std::chrono::milliseconds(200);
  quick.retryEvery = std::chrono::milliseconds(10);
  auto store = SqliteKeyValueStore::Open(path_, &error, nullptr, quick);
  ASSERT_NE(store, nullptr) << error;
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->SetInt("CashMoney", 99);
  EXPECT_FALSE(store->Flush());
  EXPECT_TRUE(store->WriteFailed());
  const std::string first = store->WriteFailure();
  EXPECT_NE(first.find("locked"), std::string::npos) << first;
  store->DeleteKey("Popularity");
  EXPECT_FALSE(store->Flush());
  EXPECT_EQ(store->WriteFailure(), first);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // Progress was lost once; a later good change does not undo that, but nothing waits forever.
  store->SetInt("Popularity", 11);
  EXPECT_FALSE(store->Flush());
  EXPECT_TRUE(store->WriteFailed());
  store.reset();
  auto reopened = OpenOrFail();
  EXPECT_EQ(reopened->GetInt("CashMoney"), 99);
  EXPECT_EQ(reopened->GetInt("Popularity"), 11);
}

TEST_F(KvStoreFileTest, AReadOnlyFileIsRefusedAtOpenAndLeftAlone) {
  {
    auto store = OpenOrFail();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetString("Money", "5000"));
  }
  const std::string before = ReadBytes();
  fs::permissions(folder_, fs::perms::all);
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  const int status = RunInChild(
      [this] {
        std::string error;
        if (SqliteKeyValueStore::Open(path_, &error) != nullptr) return 1;
        return error.find(path_) != std::string::npos && error.find("read-only") != std::string::npos ? 0 : 2;
      },
      /*unprivileged=*/true);
  if (status == 77) GTEST_SKIP() << "cannot drop root's rights here";
  EXPECT_EQ(status, 0) << "1: the read-only file was opened; 2: the reason did not say so";
  EXPECT_EQ(ReadBytes(), before);
}

// A store is refused at open on a full disk, whether it is there already or to be made: a new one is
// written without waiting for the disk, but each of its writes is still made and checked at open.
TEST_F(KvStoreFileTest, AFullDiskIsRefusedAtOpen) {
  for (const bool existing : {true, false}) {
    SCOPED_TRACE(existing ? "an existing store" : "a new store");
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path_ + suffix, ec);
    if (existing) {
      ASSERT_NE(OpenOrFail(), nullptr);
    }
    const std::string before = ReadBytes();
    const int status = RunInChild(
        [this] {
          std::string error;
          return SqliteKeyValueStore::Open(path_, &error) == nullptr && !error.empty() ? 0 : 1;
        },
        false, /*fileSizeLimit=*/0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(), before);
  }
}

// The disk fills during play: the game reads its new value on, the store says a change failed,
// and the log has one line however many changes fail.
TEST_F(KvStoreFileTest, AWriteThatFailsDuringPlayIsReportedOnce) {
  const std::string logPath = (folder_ / "stderr.txt").string();
  const int status = RunInChild(
      [&] {
        if (!std::freopen(logPath.c_str(), "w", stderr)) return 10;
        std::string error;
        auto store = SqliteKeyValueStore::Open(path_, &error);
        if (store == nullptr) return 11;
        if (store->WriteFailed()) return 12;
        int failed = 0;
        for (int i = 0; i < 200; ++i) {
          store->SetString("Money", std::string(2000, 'a' + i % 26));
          if (!store->Flush()) ++failed;
        }
        if (failed == 0) return 13;
        if (!store->WriteFailed() || store->WriteFailure().empty()) return 14;
        return store->GetString("Money").size() == 2000 ? 0 : 15;
      },
      false, /*fileSizeLimit=*/256 * 1024);
  EXPECT_EQ(status, 0);

  std::ifstream log(logPath);
  int lines = 0;
  for (std::string line; std::getline(log, line);) ++lines;
  EXPECT_EQ(lines, 1);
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
