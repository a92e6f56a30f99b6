// The executable as a player or a script starts it: bad flags, a store it must refuse, a stop
// signal mid-run, a disk that fills during play, an offline start, and a played folder that keeps
// its progress through kills, hang-ups, bad files, failed writes and a second game on it.
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cafe/BookCafeManager.h"
#include "frame/DataManager.h"
#include "frame/GameManager.h"
#include "harness/GameHarness.h"
#include "harness/LoopbackTimeServer.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/purchases.h"
#include "shop/cash_shop_tables.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The exit status of a run, or the signal that ended it.
struct Ended {
  bool exited = false;
  int status = -1;
  int signal = 0;
};

struct ChildOptions {
  bool unprivileged = false;             // drop root's rights, so file permissions hold
  rlim_t fileSizeLimit = RLIM_INFINITY;  // no file may grow past this: a disk that fills
  bool asScriptJob = false;              // started as a script's background job: SIGINT and SIGQUIT ignored
};

class CatcafeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "catcafe-app-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    dataDir_ = (root_ / "data").string();
    outPath_ = (root_ / "output.txt").string();
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // Starts the game with `args`; its stdout and stderr go to one file. 77: rights not dropped, or the
  // game out of reach without them.
  pid_t Start(const std::vector<std::string>& args, ChildOptions options = {}) {
    std::vector<std::string> all = {CATCAFE_EXE};
    all.insert(all.end(), args.begin(), args.end());
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      if (!std::freopen(outPath_.c_str(), "w", stdout)) _exit(76);
      dup2(fileno(stdout), fileno(stderr));
      if (options.unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(77);
      // Without rights the game may be out of reach (a tree under /root): that too is rights not dropped.
      if (options.unprivileged && access(CATCAFE_EXE, X_OK) != 0) _exit(77);
      if (options.asScriptJob) {
        signal(SIGINT, SIG_IGN);
        signal(SIGQUIT, SIG_IGN);
      }
      if (options.fileSizeLimit != RLIM_INFINITY) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(78);
      }
      std::vector<char*> argv;
      for (auto& a : all) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(75);
    }
    return child;
  }

  // Waits for the run to end; kills it after `limit` (a hang is a failure, not a timing).
  Ended Wait(pid_t child, std::chrono::seconds limit = 60s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ADD_FAILURE() << "the game did not end";
        return {};
      }
      std::this_thread::sleep_for(10ms);
    }
    Ended e;
    e.exited = WIFEXITED(status);
    e.status = e.exited ? WEXITSTATUS(status) : -1;
    e.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return e;
  }

  Ended Run(const std::vector<std::string>& args, ChildOptions options = {}) { return Wait(Start(args, options)); }

  std::string Output() const {
    std::ifstream in(outPath_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string StorePath() const { return dataDir_ + "/prefs.sqlite"; }
  std::string SavePath() const { return dataDir_ + "/morvelinData.json"; }

  // A value of the store, read the way another program would (read-only, beside a running game).
  std::optional<std::string> Stored(const std::string& key) const {
    sqlite3* db = nullptr;
    std::optional<std::string> value;
    if (sqlite3_open_v2(StorePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(db, 2000);
      sqlite3_stmt* query = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &query, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(query) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
      }
      sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return value;
  }

  std::string ReadBytes(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void WriteBytes(const std::string& path, const std::string& bytes) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  int64_t StoredNumber(const std::string& key) const { return std::stoll(Stored(key).value_or("-1")); }

  // A cafe in play: money, an income that fills the tip jar, the tutorial done, the items known.
  void MakePlayedFolder() {
    fs::create_directories(dataDir_);
    game::TestSessionOptions options;
    options.dataDir = dataDir_;
    game::SceneRig rig(options);
    game::GameManager& gm = *rig.scene->gameManager;
    gm.SetMoney(123'456);
    gm.SetMoneyPerSec(600);
    gm.SetMoneyPerSecMax(1'000'000);
    rig.scene->questManager->tutorialClearBool = true;
    rig.scene->itemManager->MakeItemGenerate();
    rig.scene->itemManager->bookCafeItemBuyBool[3] = true;
    rig.scene->dataManager->SaveDataToJson();
  }

  std::vector<std::string> Headless(std::string runFor = "0") const {
    return {"--headless", "--offline", "--run-for", runFor, "--data-dir", dataDir_, "--language", "English"};
  }

  fs::path root_;
  std::string dataDir_;
  std::string outPath_;
};

TEST_F(CatcafeTest, BadFlagsPrintTheUsageAndExitTwo) {
  const std::vector<std::vector<std::string>> bad = {
      {"--run-for", "nan"},  {"--run-for", "inf"},     {"--run-for", "1e300"},
      {"--run-for", "-1"},   {"--language", "French"}, {"--language", "english"},
      {"--seed", "x"},       {"--no-such-flag"},        {"--data-dir", ""},
      {"--data-dir", "--run-for", "0"},
  };
  for (const auto& args : bad) {
    SCOPED_TRACE(args[0] + " " + (args.size() > 1 ? args[1] : ""));
    std::vector<std::string> all = {"--headless", "--offline", "--data-dir", dataDir_};
    all.insert(all.end(), args.begin(), args.end());
    const Ended e = Run(all);
    EXPECT_TRUE(e.exited);
    EXPECT_EQ(e.status, 2);
    EXPECT_NE(Output().find("usage: catcafe"), std::string::npos) << Output();
    EXPECT_FALSE(fs::exists(StorePath()));  // refused before anything is touched
  }
}

TEST_F(CatcafeTest, OfflineStartSavesTheDeviceClocksDate) {
  const Ended e = Run(Headless());
  ASSERT_TRUE(e.exited);
  EXPECT_EQ(e.status, 0) << Output();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char today[16];
  std::strftime(today, sizeof today, "%Y%m%d", &local);
  // The run ends with the store's file holding everything (its log left empty) and what it printed written out.
  EXPECT_EQ(fs::file_size(StorePath() + "-wal"), 0u);
  EXPECT_NE(Output().find("[saved games stand-in] interactive sign-in: success\n"), std::string::npos) << Output();
  EXPECT_EQ(Stored("ExitDate").value_or("missing"), today);
}

// A purchase the store still holds as pending is delivered by the shortest run, which plays no frame.
TEST_F(CatcafeTest, ARunOfNoTimeStillTakesThePendingPurchase) {
  MakePlayedFolder();
  const std::string pack = game::cash_shop_tables::ProductId(1);
  const nlohmann::json ledger = {
      {"nextTransaction", 2},
      {"pending", {{{"transactionId", "standin-00000001"}, {"productId", pack}, {"receipt", "{}"}}}},
      {"completed", nlohmann::json::array()},
      {"ownedProducts", nlohmann::json::array()}};
  WriteBytes(dataDir_ + "/" + platform::PurchaseService::kLedgerFile, ledger.dump(2));
  ASSERT_EQ(Run(Headless("0")).status, 0) << Output();
  EXPECT_GT(StoredNumber("CashMoney"), 0) << Output();
  EXPECT_NE(Stored("PurchaseGrants").value_or("").find("standin-00000001"), std::string::npos);
  const nlohmann::json after = nlohmann::json::parse(ReadBytes(dataDir_ + "/" + platform::PurchaseService::kLedgerFile));
  EXPECT_TRUE(after["pending"].empty()) << after.dump();
  EXPECT_EQ(after["completed"], nlohmann::json::array({"standin-00000001"}));
  // The next run has nothing more to give.
  const int64_t cash = StoredNumber("CashMoney");
  ASSERT_EQ(Run(Headless("0")).status, 0) << Output();
  EXPECT_EQ(StoredNumber("CashMoney"), cash);
}

TEST_F(CatcafeTest, AReadOnlyStoreIsRefusedAtStartWithAClearMessage) {
  ASSERT_EQ(Run(Headless()).status, 0) << Output();
  ASSERT_TRUE(fs::exists(StorePath()));
  std::ifstream before(StorePath(), std::ios::binary);
  const std::string bytesBefore(std::istreambuf_iterator<char>(before), {});
  fs::permissions(root_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(dataDir_, fs::perms::all);
  for (const auto& entry : fs::directory_iterator(dataDir_)) fs::permissions(entry.path(), fs::perms::all);
  fs::permissions(StorePath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  ChildOptions unprivileged;
  unprivileged.unprivileged = true;
  const Ended e = Run(Headless(), unprivileged);
  if (e.status == 77) GTEST_SKIP() << "cannot drop root's rights here";
  EXPECT_TRUE(e.exited);
  EXPECT_EQ(e.status, 1);
  const std::string out = Output();
  EXPECT_NE(out.find(StorePath()), std::string::npos) << out;
  EXPECT_NE(out.find("read-only"), std::string::npos) << out;
  std::ifstream after(StorePath(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), bytesBefore);
}

// Started from a terminal or as a script's background job (which begins with SIGINT and SIGQUIT
// ignored), every stop signal ends the run through the quit.
TEST_F(CatcafeTest, StopSignalsEndTheRunThroughTheQuit) {
  const struct {
    int stop;
    bool asScriptJob;
  } cases[] = {{SIGTERM, false}, {SIGINT, false}, {SIGHUP, false}, {SIGQUIT, false}, {SIGINT, true}, {SIGQUIT, true}};
  for (const auto& [stop, asScriptJob] : cases) {
    SCOPED_TRACE(std::to_string(stop) + (asScriptJob ? " to a script's job" : ""));
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
    ChildOptions options;
    options.asScriptJob = asScriptJob;
    const pid_t child = Start(Headless("1e9"), options);
    // Running: the 5-s stamp is in the store.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    std::optional<std::string> running;
    while (!(running = Stored("Time")) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(running.has_value()) << Output();
    ASSERT_FALSE(fs::exists(SavePath()));  // only the quit saves in a headless run

    std::this_thread::sleep_for(200ms);  // some game time passes
    ASSERT_EQ(kill(child, stop), 0);
    const Ended e = Wait(child);
    EXPECT_TRUE(e.exited) << "ended by signal " << e.signal;
    EXPECT_EQ(e.status, 128 + stop);
    EXPECT_TRUE(fs::exists(SavePath()));
    // The quit's stamp: the clock has moved on since the stamp seen while running.
    const std::optional<std::string> stamped = Stored("Time");
    ASSERT_TRUE(stamped.has_value());
    EXPECT_GT(std::stoll(*stamped), std::stoll(*running));
  }
}

TEST_F(CatcafeTest, ADiskThatFillsDuringPlayEndsTheRunWithStatusOne) {
  ChildOptions fills;
  fills.fileSizeLimit = 512 * 1024;
  // A run that would never end by itself: it ends at the first refused write, once the player is told,
  // rather than playing on (a sanitizer build takes minutes to fill the disk).
  const Ended e = Wait(Start(Headless("1e9"), fills), 600s);
  EXPECT_TRUE(e.exited);
  EXPECT_EQ(e.status, 1);
  const std::string out = Output();
  EXPECT_NE(out.find("progress could not all be saved"), std::string::npos) << out;
  // One line from the store, however many changes failed.
  size_t lines = 0;
  for (size_t at = out.find("key-value store:"); at != std::string::npos; at = out.find("key-value store:", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1u) << out;
}

}  // namespace

namespace {

// Progress earned before a kill is there at the next start: the store's values never go back, over
// many kills at random moments, a hang-up, a start from the kept copy and a save file that cannot
// be written.
TEST_F(CatcafeTest, ProgressNeverGoesBackAcrossKillsHangUpsAndBadFiles) {
  MakePlayedFolder();
  int64_t money = 123'456, tips = 0;
  int grew = 0;
  auto expectNoLoss = [&](const std::string& when) {
    const int64_t nowMoney = StoredNumber("Money"), nowTips = StoredNumber("AutoMoney");
    EXPECT_GE(nowMoney, money) << when;
    EXPECT_GE(nowTips, tips) << when;
    if (nowMoney > money || nowTips > tips) ++grew;
    money = std::max(money, nowMoney);
    tips = std::max(tips, nowTips);
  };
  // Until the run has stamped its play: past its start, into play. The device clock's stamp moves at
  // every stamp; the last-play stamp may not (a fast headless run leaves it ahead of the clock).
  auto waitForPlay = [&] {
    const std::optional<std::string> before = Stored("DeviceTime");
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (Stored("DeviceTime") == before && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(5ms);
  };
  uint32_t seed = 17;
  for (int round = 0; round < 50; ++round) {
    const pid_t game = Start(Headless("3600"));
    seed = seed * 1664525u + 1013904223u;
    if (round % 5 == 0) {
      // Most kills land at random; some surely after the run has earned (a sanitizer build is slow to).
      waitForPlay();
      const auto deadline = std::chrono::steady_clock::now() + 30s;
      while (StoredNumber("Money") <= money && StoredNumber("AutoMoney") <= tips &&
             std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + (seed >> 16) % 160));
    kill(game, SIGKILL);
    Wait(game);
    if (round == 0) {
      ASSERT_TRUE(Stored("Money")) << Output();  // the first run restored the save into the store
    }
    expectNoLoss("after kill " + std::to_string(round));
  }
  EXPECT_GT(grew, 0) << "the runs earned nothing before their kills";

  // A closed terminal quits as a quit does: the save file holds what the store holds.
  const pid_t hungUp = Start(Headless("1e9"));  // never ends by itself before the signal
  waitForPlay();
  kill(hungUp, SIGHUP);
  const Ended e = Wait(hungUp);
  EXPECT_EQ(e.status, 128 + SIGHUP) << Output();
  expectNoLoss("after a hang-up");

  // The save file is damaged: the game goes on from the kept copy, with the store's newer values.
  const std::string damaged = "not a save at all";
  WriteBytes(SavePath(), damaged);
  EXPECT_EQ(Run(Headless("30")).status, 0) << Output();
  expectNoLoss("after a start from the kept copy");
  EXPECT_EQ(ReadBytes(SavePath() + ".unreadable"), damaged);

  // The save file cannot be written: the run says so and ends with status 1, the store keeps all.
  fs::create_directories(SavePath() + ".tmp");
  const Ended failed = Run(Headless("30"));
  EXPECT_EQ(failed.status, 1) << Output();
  EXPECT_NE(Output().find("could not write the save file"), std::string::npos) << Output();
  expectNoLoss("after a failed save-file write");
  fs::remove_all(SavePath() + ".tmp");
  EXPECT_EQ(Run(Headless("30")).status, 0) << Output();
  expectNoLoss("after a good run");
}

// A file that is JSON but not a whole game is refused like a damaged one: the kept copy and the
// player's values stay as they were, and the refused file is kept aside as it came.
TEST_F(CatcafeTest, ThinRecordsLeaveTheGameAndTheKeptCopyAsTheyWere) {
  MakePlayedFolder();
  ASSERT_EQ(Run(Headless("1")).status, 0) << Output();
  ASSERT_EQ(Run(Headless("1")).status, 0) << Output();  // a kept copy now beside the file
  const std::string kept = ReadBytes(SavePath() + ".bak");
  ASSERT_FALSE(kept.empty());
  const auto json = game::DecodeSaveFile(ReadBytes(SavePath()));
  ASSERT_TRUE(json);
  nlohmann::ordered_json noLists = nlohmann::ordered_json::parse(*json);
  for (auto& [name, value] : noLists.items()) {
    if (value.is_array()) value = nlohmann::ordered_json::array();
  }
  for (const std::string& thin : {std::string("{}"), std::string(R"({"Money":5})"), noLists.dump()}) {
    SCOPED_TRACE(thin.substr(0, 40));
    const int64_t money = StoredNumber("Money");
    WriteBytes(SavePath(), thin);
    EXPECT_EQ(Run(Headless("1")).status, 0) << Output();
    EXPECT_EQ(ReadBytes(SavePath() + ".bak"), kept);
    EXPECT_EQ(ReadBytes(SavePath() + ".unreadable"), thin);
    EXPECT_GE(StoredNumber("Money"), money);
    EXPECT_GE(money, 123'456);
    fs::remove(SavePath() + ".unreadable");
  }
}

// A save the game may not read is never deleted nor written over: it is kept aside with its bytes
// and its mode, and the game goes on from the kept copy; with neither readable it does not start.
TEST_F(CatcafeTest, ASaveTheGameMayNotReadIsKeptAsItWas) {
  MakePlayedFolder();
  ASSERT_EQ(Run(Headless("1")).status, 0) << Output();
  ASSERT_EQ(Run(Headless("1")).status, 0) << Output();
  const std::string bytes = ReadBytes(SavePath());
  fs::permissions(root_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  for (const auto& entry : fs::directory_iterator(dataDir_)) {
    if (chown(entry.path().c_str(), 65534, 65534) != 0 && geteuid() == 0) GTEST_SKIP() << "cannot hand the files over";
  }
  if (chown(dataDir_.c_str(), 65534, 65534) != 0 && geteuid() == 0) GTEST_SKIP() << "cannot hand the folder over";
  fs::permissions(SavePath(), fs::perms::none);
  ChildOptions unprivileged;
  unprivileged.unprivileged = true;

  const Ended e = Run(Headless("1"), unprivileged);
  if (e.status == 77) GTEST_SKIP() << "cannot drop root's rights here";
  EXPECT_EQ(e.status, 0) << Output();
  const std::string aside = SavePath() + ".unreadable";
  ASSERT_TRUE(fs::exists(aside)) << Output();
  EXPECT_EQ(fs::status(aside).permissions() & fs::perms::all, fs::perms::none);
  EXPECT_EQ(ReadBytes(aside), bytes);
  EXPECT_GE(StoredNumber("Money"), 123'456);

  // Neither the file nor its kept copy can be read: no start, status 1, nothing moved or written.
  fs::permissions(SavePath() + ".bak", fs::perms::none);
  fs::permissions(SavePath(), fs::perms::none);
  const std::string file = ReadBytes(SavePath()), keptCopy = ReadBytes(SavePath() + ".bak");
  const Ended refused = Run(Headless("1"), unprivileged);
  EXPECT_EQ(refused.status, 1) << Output();
  EXPECT_NE(Output().find(dataDir_), std::string::npos) << Output();
  EXPECT_EQ(ReadBytes(SavePath()), file);
  EXPECT_EQ(ReadBytes(SavePath() + ".bak"), keptCopy);
}

TEST_F(CatcafeTest, ASecondGameOnAFolderInUseIsRefused) {
  const pid_t first = Start(Headless("1e9"));
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!Stored("Time") && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(20ms);
  ASSERT_TRUE(Stored("Time"));
  const std::string firstOutput = outPath_;
  outPath_ = (root_ / "second.txt").string();
  const Ended second = Run(Headless("1"));
  EXPECT_EQ(second.status, 1);
  EXPECT_NE(Output().find(dataDir_), std::string::npos) << Output();
  EXPECT_NE(Output().find("in use"), std::string::npos) << Output();
  outPath_ = firstOutput;
  kill(first, SIGTERM);
  EXPECT_EQ(Wait(first).status, 128 + SIGTERM);
}

// A damaged store is kept aside and made again from the save file; the player is told once.
TEST_F(CatcafeTest, ADamagedStoreIsKeptAsideAndMadeAgainFromTheSave) {
  MakePlayedFolder();
  ASSERT_EQ(Run(Headless("1")).status, 0) << Output();
  for (const char* part : {"-wal", "-shm"}) fs::remove(StorePath() + part);
  const std::string garbage(8192, 'x');
  WriteBytes(StorePath(), garbage);
  const Ended e = Run(Headless("1"));
  EXPECT_EQ(e.status, 0) << Output();
  EXPECT_EQ(ReadBytes(StorePath() + ".damaged"), garbage);
  EXPECT_GE(StoredNumber("Money"), 123'456) << Output();
}

// A time server answering a wrong time pays nothing by itself: a run told 2100 (then one told the correct
// time) gains at most what the device clock's time away pays, and a run told 1970 (then the correct time)
// never has the span since 1970 paid.
TEST_F(CatcafeTest, AWrongNetworkClockNeverPaysTheTipJarOnItsOwn) {
  MakePlayedFolder();  // 600 a minute, the cap a million
  // The span for the first run told a wrong time counts from the start of this one, as for the others.
  auto previousStart = std::chrono::steady_clock::now();
  ASSERT_EQ(Run(Headless("1")).status, 0) << Output();  // both stamps from the device clock
  game::LoopbackTimeServer server;
  ASSERT_NE(server.port(), 0);
  constexpr int64_t kUnixToNtp = 2'208'988'800;
  std::mutex m;
  std::optional<uint32_t> fixedAnswer;  // unset: the correct time
  server.AnswerWith([&] {
    std::lock_guard lock(m);
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch()).count();
    return game::ServerAnswer(fixedAnswer.value_or(static_cast<uint32_t>(now + kUnixToNtp)));
  });
  const std::vector<std::string> online = {"--headless", "--time-server", "127.0.0.1:" + std::to_string(server.port()),
                                           "--run-for", "30", "--data-dir", dataDir_, "--language", "English"};
  struct Step {
    const char* told;
    std::optional<uint32_t> answer;  // in NTP seconds; 2100 is in the era after 2036
  };
  const Step steps[] = {
      {"2100", 2'016'466'304u},  // 2100-01-01
      {"the correct time", std::nullopt},
      {"1970", static_cast<uint32_t>(kUnixToNtp + 86'400)},  // 1970-01-02
      {"the correct time", std::nullopt},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.told);
    {
      std::lock_guard lock(m);
      fixedAnswer = step.answer;
    }
    const size_t asked = server.Requests().size();
    const int64_t before = StoredNumber("AutoMoney");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Run(online).status, 0) << Output();
    const auto end = std::chrono::steady_clock::now();
    EXPECT_GT(server.Requests().size(), asked) << "the run did not ask the time server";
    if (step.answer) {
      EXPECT_NE(Output().find("the time server's answer is"), std::string::npos) << Output();
    }
    // The device clock's time away is at most the span since the previous run began: 10 coins a second.
    const double span = std::chrono::duration<double>(end - previousStart).count() + 2.0;
    const int64_t gained = StoredNumber("AutoMoney") - before;
    EXPECT_GE(gained, 0);
    EXPECT_LE(gained, static_cast<int64_t>(10.0 * span)) << "over " << span << " s";
    previousStart = start;
    // The group room's list date follows the answer ahead, and comes back with the correct time.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int64_t today = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
    if (!step.answer) {
      EXPECT_EQ(StoredNumber("ExitDate"), today);
    } else if (std::string(step.told) == "2100") {
      EXPECT_EQ(StoredNumber("ExitDate"), 21000101);
    }
  }
}

}  // namespace
