/*
 * Keeps saved games on disk as numbered versions, each a content file paired with a JSON metadata
 * file, and serves sign-in, open, read and commit over them. A caller signs in first, then opens a
 * game, which settles on one version and hands out a token; reads and commits are accepted only
 * while openGames_ still holds that token. The requests do their file work before they return and
 * post just the completion to the queue. ListVersions rebuilds its view from disk on each call, so
 * versions added from outside are noticed without any cache to refresh.
 */
#include "platform/saved_games.h"

#include "platform/files.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/main_queue.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr const char* kDataSuffix = ".data";
constexpr const char* kMetaSuffix = ".meta.json";

// Wall-clock time, because the value is stored and later compared with times from other runs; a
// steady clock has no meaning across them.
int64_t NowUnixMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Pads to 20 digits, enough for the largest uint64_t, so ids sort as text in the same order as
// their numbers: 7 becomes "00000000000000000007". With the terminating null that takes 21 of the
// 24 bytes.
std::string SequenceId(uint64_t sequence) {
  char text[24];
  std::snprintf(text, sizeof text, "%020llu", static_cast<unsigned long long>(sequence));
  return text;
}

}  // namespace

const char* ToString(SavedGameRequestStatus status) {
  switch (status) {
    case SavedGameRequestStatus::Success: return "Success";
    case SavedGameRequestStatus::TimeoutError: return "TimeoutError";
    case SavedGameRequestStatus::InternalError: return "InternalError";
    case SavedGameRequestStatus::AuthenticationError: return "AuthenticationError";
    case SavedGameRequestStatus::BadInputError: return "BadInputError";
  }
  // Reached only for a value outside the enumerators, such as one cast from an integer.
  return "InternalError";
}

std::string DefaultCloudFolder(const std::string& dataFolder) { return (fs::path(dataFolder) / "cloud").string(); }

// One stored version as ListVersions finds it. The id comes from the file name and locates the
// files; the sequence comes from inside the metadata and gives the order, oldest lowest.
struct SavedGamesService::Version {
  uint64_t sequence = 0;
  std::string id;
  SavedGameMetadata metadata;
};

SavedGamesService::SavedGamesService(MainQueue& queue, SavedGamesSettings settings)
    : queue_(queue), settings_(std::move(settings)) {}

void SavedGamesService::Configure(bool enableSavedGames, bool debugLog) {
  enabled_ = enableSavedGames;
  settings_.debugLog = debugLog;
}

void SavedGamesService::Log(const std::string& line) const {
  if (settings_.debugLog) std::cerr << "[saved games stand-in] " << line << "\n";
}

// The name becomes a folder below the cloud folder, so path separators are excluded, and barring a
// leading dot also rules out "." and "..".
bool SavedGamesService::IsSafeName(const std::string& filename) {
  if (filename.empty() || filename.size() > 100 || filename[0] == '.') return false;
  return std::all_of(filename.begin(), filename.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
  });
}

// signInFails defeats both kinds of sign-in, silentSignInFails only the silent one. A failed
// attempt leaves authenticated_ as it was; only SignOut clears it.
void SavedGamesService::Authenticate(bool silent, SignInDone done) {
  bool success = !switches.signInFails && !(silent && switches.silentSignInFails);
  if (success) authenticated_ = true;
  Log(std::string(silent ? "silent" : "interactive") + " sign-in: " + (success ? "success" : "failed"));
  // The outcome is captured by value, so flipping a switch before the queue runs does not change
  // what is reported.
  queue_.Post([done = std::move(done), success] {
    if (done) done(success);
  });
}

std::vector<SavedGamesService::Version> SavedGamesService::ListVersions(const std::string& filename) const {
  std::vector<Version> versions;
  fs::path folder = fs::path(settings_.cloudFolder) / filename;
  std::error_code error;
  // With the error_code overload a missing folder yields an empty range instead of throwing, which
  // is how a game that was never saved comes back as an empty list.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    std::string name = entry.path().filename().string();
    const std::string suffix = kMetaSuffix;
    // A name equal to the bare suffix is skipped too, as it would leave an empty id.
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
      continue;
    }
    auto text = ReadWholeFile(entry.path().string());
    if (!text) continue;
    // Exceptions are turned off for the parse: malformed text gives a discarded value, which fails
    // the object test below.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) continue;  // a broken version does not count
    Version version;
    version.id = name.substr(0, name.size() - suffix.size());
    version.sequence = json.value("sequence", uint64_t{0});
    version.metadata.filename = filename;
    version.metadata.description = json.value("description", std::string());
    version.metadata.totalTimePlayedSeconds = json.value("totalTimePlayedSeconds", 0.0);
    version.metadata.lastModifiedUnixMs = json.value("lastModifiedUnixMs", int64_t{0});
    // Metadata without its content file is no version; choosing it at open would make the later
    // read fail.
    if (!fs::exists(folder / (version.id + kDataSuffix), error)) continue;
    versions.push_back(std::move(version));
  }
  // Directory order is unspecified. Callers rely on front() being the oldest version and back()
  // holding the highest sequence.
  std::sort(versions.begin(), versions.end(),
            [](const Version& a, const Version& b) { return a.sequence < b.sequence; });
  return versions;
}

// Returns false as soon as one step fails; if the content cannot be written, the metadata is not
// attempted. The game's name is not stored, since ListVersions takes it from the folder. The id
// must be decimal digits, as SequenceId makes them, because it is parsed back into the sequence.
bool SavedGamesService::WriteVersion(const std::string& filename, const std::string& versionId,
                                     const std::vector<uint8_t>& data, const SavedGameMetadata& metadata) const {
  fs::path folder = fs::path(settings_.cloudFolder) / filename;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return false;
  nlohmann::ordered_json meta;
  meta["sequence"] = std::stoull(versionId);
  meta["description"] = metadata.description;
  meta["totalTimePlayedSeconds"] = metadata.totalTimePlayedSeconds;
  meta["lastModifiedUnixMs"] = metadata.lastModifiedUnixMs;
  // The content first: a version counts only once its metadata exists.
  return ReplaceFileAtomically((folder / (versionId + kDataSuffix)).string(), std::string(data.begin(), data.end())) &&
         ReplaceFileAtomically((folder / (versionId + kMetaSuffix)).string(), meta.dump(2));
}

void SavedGamesService::OpenWithAutomaticConflictResolution(const std::string& filename, DataSource,
                                                            ConflictResolutionStrategy strategy, OpenDone done) {
  // Moves done out of the caller's parameter, so it may run only once per call; that is why every
  // use is a return or the last statement. The posted lambda holds its own copies and does not
  // refer to the service.
  auto finish = [this, &done](SavedGameRequestStatus status, SavedGameMetadata metadata) {
    Log("open: " + std::string(ToString(status)));
    queue_.Post([done = std::move(done), status, metadata = std::move(metadata)] {
      if (done) done(status, metadata);
    });
  };
  SavedGameMetadata closed;
  closed.filename = filename;
  // The name is checked before sign-in, so a bad name reports BadInputError even when signed out.
  if (!IsSafeName(filename)) return finish(SavedGameRequestStatus::BadInputError, closed);
  if (!enabled_ || !authenticated_) return finish(SavedGameRequestStatus::AuthenticationError, closed);
  if (switches.openFails) return finish(SavedGameRequestStatus::TimeoutError, closed);
  if (settings_.cloudFolder.empty()) return finish(SavedGameRequestStatus::InternalError, closed);  // never the working folder

  std::vector<Version> versions = ListVersions(filename);
  Version chosen;
  // A new game gets a real, empty version 1 on disk, so a read right after the open succeeds with
  // zero bytes.
  if (versions.empty()) {
    chosen.sequence = 1;
    chosen.id = SequenceId(chosen.sequence);
    chosen.metadata.filename = filename;
    chosen.metadata.lastModifiedUnixMs = NowUnixMs();
    if (!WriteVersion(filename, chosen.id, {}, chosen.metadata)) {
      return finish(SavedGameRequestStatus::InternalError, closed);
    }
  } else {
    // The comparisons are strict, so on a tie the older version stays: playtimes 50, 80, 80 in
    // list order select the second version.
    auto better = [strategy](const Version& a, const Version& b) {  // is b better than a?
      switch (strategy) {
        case ConflictResolutionStrategy::UseLongestPlaytime:
          return b.metadata.totalTimePlayedSeconds > a.metadata.totalTimePlayedSeconds;
        case ConflictResolutionStrategy::UseMostRecentlySaved:
          return b.metadata.lastModifiedUnixMs > a.metadata.lastModifiedUnixMs;
        case ConflictResolutionStrategy::UseOriginal:
          return false;  // the list is oldest first
      }
      return false;
    };
    chosen = versions.front();
    for (const Version& candidate : versions) {
      if (better(chosen, candidate)) chosen = candidate;
    }
    // The losers are dropped, as the real service does once a conflict is resolved.
    fs::path folder = fs::path(settings_.cloudFolder) / filename;
    for (const Version& other : versions) {
      if (other.id == chosen.id) continue;
      std::error_code error;
      fs::remove(folder / (other.id + kMetaSuffix), error);
      fs::remove(folder / (other.id + kDataSuffix), error);
    }
  }
  SavedGameMetadata opened = chosen.metadata;
  opened.isOpen = true;
  // Tokens start at 1 and are not reused, so the 0 of a closed handle never matches an entry.
  opened.openToken = nextToken_++;
  openGames_[opened.openToken] = {filename, chosen.id};
  finish(SavedGameRequestStatus::Success, opened);
}

void SavedGamesService::ReadBinaryData(const SavedGameMetadata& game, ReadDone done) {
  auto finish = [this, &done](SavedGameRequestStatus status, std::vector<uint8_t> bytes) {
    Log("read: " + std::string(ToString(status)) + ", " + std::to_string(bytes.size()) + " bytes");
    queue_.Post([done = std::move(done), status, bytes = std::move(bytes)] {
      if (done) done(status, bytes);
    });
  };
  if (!enabled_ || !authenticated_) return finish(SavedGameRequestStatus::AuthenticationError, {});
  auto open = openGames_.find(game.openToken);
  // The handle is the caller's own copy and may be stale or edited, so its token must still be
  // registered and for the same name. This also keeps an unchecked file name out of the path built
  // below.
  if (!game.isOpen || open == openGames_.end() || open->second.filename != game.filename) {
    return finish(SavedGameRequestStatus::BadInputError, {});
  }
  if (switches.readFails) return finish(SavedGameRequestStatus::TimeoutError, {});
  auto text = ReadWholeFile((fs::path(settings_.cloudFolder) / game.filename / (open->second.versionId + kDataSuffix)).string());
  if (!text) return finish(SavedGameRequestStatus::InternalError, {});
  finish(SavedGameRequestStatus::Success, std::vector<uint8_t>(text->begin(), text->end()));
}

void SavedGamesService::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                     const std::vector<uint8_t>& data, CommitDone done) {
  auto finish = [this, &done](SavedGameRequestStatus status, SavedGameMetadata metadata) {
    Log("commit: " + std::string(ToString(status)));
    queue_.Post([done = std::move(done), status, metadata = std::move(metadata)] {
      if (done) done(status, metadata);
    });
  };
  // What failures hand back: the caller's metadata, marked closed.
  SavedGameMetadata closed = game;
  closed.isOpen = false;
  closed.openToken = 0;
  if (!enabled_ || !authenticated_) return finish(SavedGameRequestStatus::AuthenticationError, closed);
  auto open = openGames_.find(game.openToken);
  if (!game.isOpen || open == openGames_.end() || open->second.filename != game.filename) {
    return finish(SavedGameRequestStatus::BadInputError, closed);
  }
  if (switches.commitFails) return finish(SavedGameRequestStatus::TimeoutError, closed);

  std::string oldId = open->second.versionId;
  // From here the handle is spent, even if the write below fails; the earlier returns leave its
  // entry in place.
  openGames_.erase(open);
  std::vector<Version> versions = ListVersions(game.filename);
  auto current = std::find_if(versions.begin(), versions.end(), [&](const Version& v) { return v.id == oldId; });
  // The stored metadata is the base, so edits made directly to the handle are ignored and changes
  // must come through update. The handle's values serve only if the opened version has since gone.
  SavedGameMetadata written = current != versions.end() ? current->metadata : game;
  if (update.description) written.description = *update.description;
  if (update.totalTimePlayedSeconds) written.totalTimePlayedSeconds = *update.totalTimePlayedSeconds;
  written.lastModifiedUnixMs = NowUnixMs();
  written.isOpen = false;
  written.openToken = 0;

  // A new version first, then the old one goes: a crash in between leaves a conflict, not a loss.
  uint64_t sequence = versions.empty() ? 1 : versions.back().sequence + 1;
  std::string newId = SequenceId(sequence);
  if (!WriteVersion(game.filename, newId, data, written)) {
    return finish(SavedGameRequestStatus::InternalError, closed);
  }
  // There is one cover per game, not per version; its name lacks the metadata suffix, so
  // ListVersions passes over it.
  if (update.coverImagePng) {
    ReplaceFileAtomically((fs::path(settings_.cloudFolder) / game.filename / "cover.png").string(),
                          std::string(update.coverImagePng->begin(), update.coverImagePng->end()));
  }
  std::error_code error;
  fs::path folder = fs::path(settings_.cloudFolder) / game.filename;
  // Removal errors are ignored. If only one of the two files goes, the remaining half is not
  // listed as a version.
  fs::remove(folder / (oldId + kMetaSuffix), error);
  fs::remove(folder / (oldId + kDataSuffix), error);
  finish(SavedGameRequestStatus::Success, written);
}

// Needs no sign-in and touches no open handle. The new version gets the highest sequence, so
// UseOriginal prefers any existing one, while the playtime and date passed in decide the other two
// strategies.
bool SavedGamesService::AddConflictingVersion(const std::string& filename, const std::vector<uint8_t>& data,
                                              double totalTimePlayedSeconds, int64_t lastModifiedUnixMs) {
  if (!IsSafeName(filename)) return false;
  std::vector<Version> versions = ListVersions(filename);
  uint64_t sequence = versions.empty() ? 1 : versions.back().sequence + 1;
  SavedGameMetadata metadata;
  metadata.filename = filename;
  metadata.totalTimePlayedSeconds = totalTimePlayedSeconds;
  metadata.lastModifiedUnixMs = lastModifiedUnixMs;
  return WriteVersion(filename, SequenceId(sequence), data, metadata);
}

int SavedGamesService::VersionCount(const std::string& filename) const {
  if (!IsSafeName(filename)) return 0;
  return static_cast<int>(ListVersions(filename).size());
}

}  // namespace platform
