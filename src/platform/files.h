#pragma once
// Files in the app's data folder (save file, key-value store, screenshots). Callers name
// files by a relative path inside the folder; absolute paths and ".." are refused.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace platform {

// The whole file at a full path, or nullopt when it is missing or unreadable.
std::optional<std::string> ReadWholeFile(const std::string& path);
// Replaces the file at a full path atomically: the bytes go to "<path>.tmp", are synced, and the
// temporary is renamed over the file (the folder is synced too). On failure (false) the old file is
// untouched. The folder must exist.
bool ReplaceFileAtomically(const std::string& path, std::string_view bytes);
// Bytes a program may still write in the folder, or nullopt when the system cannot say.
std::optional<unsigned long long> FreeBytesIn(const std::string& folder);

// $XDG_DATA_HOME/catcafe, or ~/.local/share/catcafe when that is unset or relative.
std::string DefaultDataFolder();

class DataFolder {
 public:
  // The folder itself is created on first write (or by EnsureExists).
  explicit DataFolder(std::string root);

  const std::string& Root() const { return root_; }
  bool EnsureExists() const;

  // Full path of a file in the folder, or nullopt when the relative path is refused
  // (empty, absolute, a ".." part, or a NUL character).
  std::optional<std::string> Resolve(std::string_view relativePath) const;

  bool Exists(std::string_view relativePath) const;
  // The whole file, or nullopt when it is missing, unreadable or the path is refused.
  std::optional<std::string> ReadAllText(std::string_view relativePath) const;
  // Replaces the file atomically (ReplaceFileAtomically); the file it replaces is first kept as
  // "<name>.bak". On failure (false) the previous file is untouched.
  bool WriteAllText(std::string_view relativePath, std::string_view text) const;

  // Name of the kept previous version of a file: "<relativePath>.bak".
  static std::string BackupName(std::string_view relativePath) { return std::string(relativePath) + ".bak"; }

 private:
  std::string root_;
};

// Writes one file of a data folder on a thread of its own, so the caller never waits for the disk.
// The newest text wins: one handed over while an older one still waits takes its place. Each write is
// WriteAllText's (the kept previous copy, then the atomic replace), so a kill loses at most the text
// not yet written, never the file on disk nor its kept copy.
class BackgroundFileWriter {
 public:
  // `failureNote` goes to stderr once, at the first write that fails. The folder must outlive the writer.
  BackgroundFileWriter(const DataFolder& folder, std::string relativePath, std::string failureNote);
  // Writes what still waits, then stops.
  ~BackgroundFileWriter();
  BackgroundFileWriter(const BackgroundFileWriter&) = delete;
  BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

  // Starts the writer's thread (else the first Write does).
  void Start();
  // Hands the file's next text over; never waits for the disk.
  void Write(std::string text);
  // Waits until every text handed over is on disk or has failed; false when a write has failed since
  // the writer was made.
  bool Wait();
  // A write has failed since the writer was made (some progress may not be on disk).
  bool Failed() const { return failed_.load(); }

 private:
  void Loop();

  const DataFolder& folder_;
  const std::string path_;
  const std::string failureNote_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::string> waiting_;  // under mutex_
  bool writing_ = false;                // under mutex_
  bool stop_ = false;                   // under mutex_
  std::atomic<bool> failed_{false};
  std::thread thread_;  // under mutex_; started by Start or the first Write
};

}  // namespace platform
