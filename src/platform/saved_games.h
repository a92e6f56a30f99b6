#pragma once
// Stand-in for the phone's game-services sign-in and saved games. This machine has no such
// service, so the "cloud" is a folder (a setting). Each saved game is a sub-folder holding one
// or more versions; more than one version is a conflict, resolved when the game is opened.
// Every completion runs on the main thread through the MainQueue.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class MainQueue;

enum class SavedGameRequestStatus {
  Success,
  TimeoutError,
  InternalError,
  AuthenticationError,
  BadInputError,
};
const char* ToString(SavedGameRequestStatus status);

enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };

enum class ConflictResolutionStrategy {
  UseLongestPlaytime,
  UseMostRecentlySaved,
  UseOriginal,  // the version that was there first
};

struct SavedGameMetadata {
  std::string filename;
  std::string description;
  double totalTimePlayedSeconds = 0;
  int64_t lastModifiedUnixMs = 0;
  bool isOpen = false;
  uint64_t openToken = 0;  // which open this handle belongs to; 0 when closed
};

// Fields left empty keep their previous value, as the real service does.
struct SavedGameMetadataUpdate {
  std::optional<std::string> description;
  std::optional<double> totalTimePlayedSeconds;
  std::optional<std::vector<uint8_t>> coverImagePng;
};

struct SavedGamesSettings {
  std::string cloudFolder;  // default: "<data folder>/cloud" (see DefaultCloudFolder)
  bool debugLog = false;    // log every call to stderr
};
std::string DefaultCloudFolder(const std::string& dataFolder);

// Switches that make the stand-in fail like the real service can.
struct SavedGamesSwitches {
  bool silentSignInFails = false;  // a player who never signed in: only interactive works
  bool signInFails = false;        // every sign-in fails
  bool openFails = false;
  bool readFails = false;
  bool commitFails = false;
};

class SavedGamesService {
 public:
  using SignInDone = std::function<void(bool success)>;
  using OpenDone = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
  using ReadDone = std::function<void(SavedGameRequestStatus, const std::vector<uint8_t>&)>;
  using CommitDone = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;

  SavedGamesService(MainQueue& queue, SavedGamesSettings settings);

  // Client set-up: saved games enabled or not, debug log on or off.
  void Configure(bool enableSavedGames, bool debugLog);

  // Silent sign-in shows nothing; the interactive one stands for the sign-in screen.
  // The switches decide whether either succeeds.
  void Authenticate(bool silent, SignInDone done);
  bool IsAuthenticated() const { return authenticated_; }
  void SignOut() { authenticated_ = false; }

  // Opens (or creates, empty) the saved game `filename`. Names are 1-100 characters of
  // letters, digits, '.', '_' and '-', not starting with '.'; others are BadInputError.
  void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                           ConflictResolutionStrategy strategy, OpenDone done);
  void ReadBinaryData(const SavedGameMetadata& game, ReadDone done);
  // Replaces the content; the handle is closed afterwards (open again for another commit).
  void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                    const std::vector<uint8_t>& data, CommitDone done);

  SavedGamesSwitches switches;

  // For tests and tools: writes a version beside the current ones, as another phone would.
  bool AddConflictingVersion(const std::string& filename, const std::vector<uint8_t>& data,
                             double totalTimePlayedSeconds, int64_t lastModifiedUnixMs);
  // Number of versions stored for a name (0 when it does not exist).
  int VersionCount(const std::string& filename) const;
  const std::string& CloudFolder() const { return settings_.cloudFolder; }

  static bool IsSafeName(const std::string& filename);

 private:
  struct Version;
  std::vector<Version> ListVersions(const std::string& filename) const;
  bool WriteVersion(const std::string& filename, const std::string& versionId, const std::vector<uint8_t>& data,
                    const SavedGameMetadata& metadata) const;
  void Log(const std::string& line) const;

  MainQueue& queue_;
  SavedGamesSettings settings_;
  bool enabled_ = true;
  bool authenticated_ = false;
  uint64_t nextToken_ = 1;
  struct OpenGame {
    std::string filename;
    std::string versionId;
  };
  std::map<uint64_t, OpenGame> openGames_;  // by open token
};

}  // namespace platform
