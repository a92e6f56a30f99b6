// The saved-games stand-in on a temporary folder.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/main_queue.h"
#include "platform/saved_games.h"

namespace {

namespace fs = std::filesystem;
using platform::ConflictResolutionStrategy;
using platform::DataSource;
using platform::MainQueue;
using platform::SavedGameMetadata;
using platform::SavedGameMetadataUpdate;
using platform::SavedGameRequestStatus;
using platform::SavedGamesService;
using platform::SavedGamesSettings;
using Bytes = std::vector<uint8_t>;

// Turns text into bytes one character at a time with no terminator, so B("one") is three bytes and
// an empty string gives an empty vector.
Bytes B(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The helpers turn the callback interface into plain calls: start a request, drain the queue,
// return what the completion stored. Completions write to the helper's locals by reference, so the
// queue has to run before the helper returns.
class SavedGamesTest : public ::testing::Test {
 protected:
  SavedGamesTest() {
    static std::atomic<int> counter{0};
    folder = fs::temp_directory_path() / ("catcafe-cloud-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Clears anything left under this name by an earlier process that had the same id and never
    // reached its destructor.
    fs::remove_all(folder);
  }
  ~SavedGamesTest() override { fs::remove_all(folder); }

  // Each call gives a new service on the same folder, which is how a later run of the app is
  // imitated. A new service starts signed out, so tests sign in again.
  SavedGamesService MakeService() {
    SavedGamesSettings settings;
    settings.cloudFolder = folder.string();
    return SavedGamesService(queue, settings);
  }
  bool SignIn(SavedGamesService& service, bool silent = true) {
    // Starts as false, so a completion that never arrives counts as a failed sign-in.
    bool result = false;
    service.Authenticate(silent, [&](bool ok) { result = ok; });
    queue.RunPending();
    return result;
  }
  std::pair<SavedGameRequestStatus, SavedGameMetadata> Open(
      SavedGamesService& service, const std::string& name,
      ConflictResolutionStrategy strategy = ConflictResolutionStrategy::UseLongestPlaytime) {
    // Starts as a failure so that a completion that never ran cannot pass for a success.
    std::pair<SavedGameRequestStatus, SavedGameMetadata> out{SavedGameRequestStatus::InternalError, {}};
    bool called = false;
    service.OpenWithAutomaticConflictResolution(name, DataSource::ReadCacheOrNetwork, strategy,
                                                [&](SavedGameRequestStatus s, const SavedGameMetadata& m) {
                                                  out = {s, m};
                                                  called = true;
                                                });
    EXPECT_FALSE(called) << "completions wait for the main thread";
    queue.RunPending();
    // InternalError is also a real answer that a test expects, so the flag is what tells it apart
    // from the starting value.
    EXPECT_TRUE(called);
    return out;
  }
  std::pair<SavedGameRequestStatus, Bytes> Read(SavedGamesService& service, const SavedGameMetadata& game) {
    // There is no separate flag here: a missing completion shows up as InternalError with no
    // bytes.
    std::pair<SavedGameRequestStatus, Bytes> out{SavedGameRequestStatus::InternalError, {}};
    service.ReadBinaryData(game, [&](SavedGameRequestStatus s, const Bytes& b) { out = {s, b}; });
    queue.RunPending();
    return out;
  }
  std::pair<SavedGameRequestStatus, SavedGameMetadata> Commit(SavedGamesService& service,
                                                             const SavedGameMetadata& game, const Bytes& data,
                                                             SavedGameMetadataUpdate update = {}) {
    std::pair<SavedGameRequestStatus, SavedGameMetadata> out{SavedGameRequestStatus::InternalError, {}};
    service.CommitUpdate(game, update, data, [&](SavedGameRequestStatus s, const SavedGameMetadata& m) { out = {s, m}; });
    queue.RunPending();
    return out;
  }

  MainQueue queue;
  fs::path folder;
};

TEST_F(SavedGamesTest, CommitThenReadBackInALaterRun) {
  {
    auto service = MakeService();
    ASSERT_TRUE(SignIn(service));
    auto [status, game] = Open(service, "Brindlewick.bin");
    ASSERT_EQ(status, SavedGameRequestStatus::Success);
    // Opening a name that does not exist yet succeeds, and reading it gives no bytes rather than
    // an error.
    EXPECT_EQ(Read(service, game).second, Bytes{}) << "a never-committed game reads empty";
    SavedGameMetadataUpdate update;
    update.totalTimePlayedSeconds = 3600;
    auto committed = Commit(service, game, B("{\n  \"money\": 5\n}"), update);
    EXPECT_EQ(committed.first, SavedGameRequestStatus::Success);
    // The metadata returned by a commit is already closed; further work on the game needs another
    // Open.
    EXPECT_FALSE(committed.second.isOpen);
  }
  auto service = MakeService();
  ASSERT_TRUE(SignIn(service));
  auto [status, game] = Open(service, "Brindlewick.bin");
  ASSERT_EQ(status, SavedGameRequestStatus::Success);
  // The played time comes back with Open itself, before any data is read.
  EXPECT_DOUBLE_EQ(game.totalTimePlayedSeconds, 3600);
  auto [readStatus, bytes] = Read(service, game);
  EXPECT_EQ(readStatus, SavedGameRequestStatus::Success);
  EXPECT_EQ(bytes, B("{\n  \"money\": 5\n}"));
  // An ordinary open and commit leaves one version and creates no conflict.
  EXPECT_EQ(service.VersionCount("Brindlewick.bin"), 1);
}

TEST_F(SavedGamesTest, EmptyMetadataUpdateKeepsThePlayedTime) {
  auto service = MakeService();
  SignIn(service);
  SavedGameMetadataUpdate update;
  update.totalTimePlayedSeconds = 120;
  Commit(service, Open(service, "a.bin").second, B("one"), update);
  // Commits new data with no metadata update, so the bytes change to "two" while the played time
  // stays at 120. The game is opened again first because the earlier commit used up its handle.
  Commit(service, Open(service, "a.bin").second, B("two"));
  auto [status, game] = Open(service, "a.bin");
  EXPECT_DOUBLE_EQ(game.totalTimePlayedSeconds, 120);
  EXPECT_EQ(Read(service, game).second, B("two"));
}

// Gives each policy a different winner among the same three versions, so a policy that was mixed
// up with another would fail its row.
TEST_F(SavedGamesTest, ConflictsResolveByThePolicy) {
  struct Case {
    ConflictResolutionStrategy strategy;
    std::string expected;
  };
  for (const Case& c : {Case{ConflictResolutionStrategy::UseLongestPlaytime, "long"},
                        Case{ConflictResolutionStrategy::UseMostRecentlySaved, "recent"},
                        Case{ConflictResolutionStrategy::UseOriginal, "first"}}) {
    // Opening settles the conflict and leaves one version behind, which would otherwise add to the
    // three of the next pass.
    fs::remove_all(folder);
    auto service = MakeService();
    SignIn(service);
    // The numbers are played time and then save time. Longest playtime picks "long" with 900, most
    // recent picks "recent" with 3000, and the original is the version added first.
    service.AddConflictingVersion("save.bin", B("first"), 10, 1000);
    service.AddConflictingVersion("save.bin", B("long"), 900, 2000);
    service.AddConflictingVersion("save.bin", B("recent"), 50, 3000);
    ASSERT_EQ(service.VersionCount("save.bin"), 3);
    auto [status, game] = Open(service, "save.bin", c.strategy);
    ASSERT_EQ(status, SavedGameRequestStatus::Success);
    EXPECT_EQ(Read(service, game).second, B(c.expected));
    EXPECT_EQ(service.VersionCount("save.bin"), 1) << "the conflict is settled";
  }
}

TEST_F(SavedGamesTest, SignInSwitches) {
  auto service = MakeService();
  // Affects the silent attempt alone; the interactive sign-in on the same service still succeeds.
  service.switches.silentSignInFails = true;
  EXPECT_FALSE(SignIn(service, true));
  EXPECT_FALSE(service.IsAuthenticated());
  EXPECT_TRUE(SignIn(service, false));
  EXPECT_TRUE(service.IsAuthenticated());

  // Switches and sign-in state belong to one service, so the successful sign-in above does not
  // help this one.
  auto other = MakeService();
  other.switches.signInFails = true;
  EXPECT_FALSE(SignIn(other, false));
  EXPECT_EQ(Open(other, "a.bin").first, SavedGameRequestStatus::AuthenticationError);
}

// Turns on one failure at a time and off again before the next step, so each result has a single
// cause. The checks accept any status but Success, leaving the exact failure code open.
TEST_F(SavedGamesTest, FailureSwitchesEndEachStepWithAFailureStatus) {
  auto service = MakeService();
  SignIn(service);
  service.switches.openFails = true;
  EXPECT_NE(Open(service, "a.bin").first, SavedGameRequestStatus::Success);
  service.switches.openFails = false;

  // Opened while no switch is on, so the failures of the read and the commit below cannot come
  // from a bad handle.
  auto game = Open(service, "a.bin").second;
  service.switches.readFails = true;
  EXPECT_NE(Read(service, game).first, SavedGameRequestStatus::Success);
  service.switches.readFails = false;

  service.switches.commitFails = true;
  EXPECT_NE(Commit(service, game, B("lost")).first, SavedGameRequestStatus::Success);
  service.switches.commitFails = false;
  // Nothing was written by the failed commit.
  EXPECT_EQ(Read(service, Open(service, "a.bin").second).second, Bytes{});
}

TEST_F(SavedGamesTest, UnsafeNamesAreRefusedAndWriteNothingOutside) {
  auto service = MakeService();
  SignIn(service);
  // Covers a parent path, a subfolder, an empty name, a leading dot, the parent folder itself,
  // spaces and a length of 101 characters. The vector type is spelled out because literals and a
  // std::string cannot be deduced as one list.
  for (const std::string& name : std::vector<std::string>{"../escape.bin", "a/b.bin", "", ".hidden", "..", "name with space", std::string(101, 'a')}) {
    EXPECT_EQ(Open(service, name).first, SavedGameRequestStatus::BadInputError) << name;
  }
  // Joined to the cloud folder, "../escape.bin" would land in its parent, so that is where a stray
  // file is looked for, both under the plain name and with ".data" added.
  EXPECT_FALSE(fs::exists(folder.parent_path() / "escape.bin"));
  EXPECT_FALSE(fs::exists(folder.parent_path() / "escape.bin.data"));
}

TEST_F(SavedGamesTest, NoCloudFolderSetNeverWritesIntoTheWorkingFolder) {
  SavedGamesService service(queue, SavedGamesSettings{});
  SignIn(service);
  EXPECT_EQ(Open(service, "Brindlewick.bin").first, SavedGameRequestStatus::InternalError);
  // A relative path is resolved against the working folder, which is where a save would end up if
  // an empty folder setting were joined with the name.
  EXPECT_FALSE(fs::exists("Brindlewick.bin"));
}

TEST_F(SavedGamesTest, ClosedOrForeignHandlesAreRefused) {
  auto service = MakeService();
  SignIn(service);
  auto game = Open(service, "a.bin").second;
  auto closed = Commit(service, game, B("x")).second;
  EXPECT_EQ(Commit(service, closed, B("y")).first, SavedGameRequestStatus::BadInputError);
  // The first commit took this handle by const reference and could not mark it closed, so the
  // service itself has to remember that it was spent.
  EXPECT_EQ(Commit(service, game, B("y")).first, SavedGameRequestStatus::BadInputError)
      << "a handle is spent by its commit";
  SavedGameMetadata forged = Open(service, "a.bin").second;
  // The handle is freshly opened and otherwise unchanged, so the altered file name alone must get
  // it refused.
  forged.filename = "../a.bin";
  EXPECT_EQ(Read(service, forged).first, SavedGameRequestStatus::BadInputError);
}

}  // namespace
