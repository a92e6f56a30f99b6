/*
 * Keeps files under one root folder and replaces them so that an interrupted write leaves the old
 * or the new content, not a mix. A relative name goes through Resolve before the disk is touched;
 * a write then keeps the old file as a backup and ends in ReplaceFileAtomically.
 * BackgroundFileWriter runs the same write on its own thread: callers leave text in a single slot
 * and Loop takes it out. One mutex guards the slot and the flags, and one condition variable wakes
 * both the thread and those waiting for it.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {

// HOME counts only as an absolute path; next comes the password database, and last the current
// folder.
std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  return ".";
}

bool WriteFully(int fd, std::string_view text) {
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    // write may take fewer bytes than asked: with 10 to go and 4 taken, the loop goes on from byte
    // 4 with 6 left.
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

// Makes a finished rename survive a power cut: sync the folder that holds the entry.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The XDG rules say a relative value is to be ignored.
  const std::string base = (xdg != nullptr && xdg[0] == '/') ? std::string(xdg) : HomeFolder() + "/.local/share";
  return base + "/catcafe";
}

DataFolder::DataFolder(std::string root) : root_(std::move(root)) {}

bool DataFolder::EnsureExists() const {
  std::error_code ec;
  fs::create_directories(root_, ec);
  // The disk is asked, because create_directories also returns false when the folder was already
  // there.
  return fs::is_directory(root_, ec);
}

std::optional<std::string> DataFolder::Resolve(std::string_view relativePath) const {
  // A NUL would cut the name short once it is passed on as a C string.
  if (relativePath.empty() || relativePath.find('\0') != std::string_view::npos) return std::nullopt;
  const fs::path relative{std::string(relativePath)};
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
  // Whole parts are compared, so "a/../b" is refused while "a..b" is an ordinary name.
  for (const auto& part : relative) {
    if (part == "..") return std::nullopt;
  }
  if (relative.filename().empty() || relative.filename() == ".") return std::nullopt;  // a folder, not a file
  return (fs::path(root_) / relative).string();
}

bool DataFolder::Exists(std::string_view relativePath) const {
  const auto path = Resolve(relativePath);
  std::error_code ec;
  return path && fs::is_regular_file(*path, ec);
}

std::optional<std::string> DataFolder::ReadAllText(std::string_view relativePath) const {
  const auto path = Resolve(relativePath);
  if (!path) return std::nullopt;
  return ReadWholeFile(*path);
}

bool DataFolder::WriteAllText(std::string_view relativePath, std::string_view text) const {
  const auto resolved = Resolve(relativePath);
  if (!resolved) return false;
  const fs::path target(*resolved);
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);

  // Keep the file being replaced as the backup. A second name for it is made first and
  // swapped in, so at every moment the file or its backup is whole.
  if (fs::is_regular_file(target, ec)) {
    const fs::path backup = target.string() + ".bak";
    // link fails when its new name exists, so a leftover from an interrupted write is removed
    // first.
    const fs::path backupTemp = target.string() + ".bak.tmp";
    ::unlink(backupTemp.c_str());
    // The link shares the old file's data. The final rename gives the target's name to a new file,
    // which leaves that data to the backup.
    bool kept = ::link(target.c_str(), backupTemp.c_str()) == 0;
    if (!kept) {
      // A file system without hard links: copy instead.
      kept = fs::copy_file(target, backupTemp, fs::copy_options::overwrite_existing, ec);
    }
    if (kept) kept = ::rename(backupTemp.c_str(), backup.c_str()) == 0;
    // A missing backup is only reported; the new text is still written.
    if (!kept) {
      ::unlink(backupTemp.c_str());
      std::fprintf(stderr, "data folder: could not keep a backup of %s\n", target.c_str());
    }
  }
  return ReplaceFileAtomically(target.string(), text);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string text;
  char buffer[64 * 1024];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  // fread gives 0 both at the end and on an error; ferror tells them apart, so a partly read file
  // is not returned as whole.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return text;
}

bool ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
  const fs::path target(path);
  const fs::path temp = target.string() + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // Synced before the rename; otherwise a power cut could leave the final name on a file whose
  // bytes never reached the disk.
  const bool written = WriteFully(fd, bytes) && ::fsync(fd) == 0;
  // close stands first in the test so that the descriptor is released even after a failed write.
  if (::close(fd) != 0 || !written) {
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(target.parent_path());
  return true;
}

std::optional<unsigned long long> FreeBytesIn(const std::string& folder) {
  struct statvfs info {};
  if (::statvfs(folder.c_str(), &info) != 0) return std::nullopt;
  // Widened before multiplying: 1000 free blocks of 4096 bytes give 4096000.
  return static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
}

BackgroundFileWriter::BackgroundFileWriter(const DataFolder& folder, std::string relativePath, std::string failureNote)
    : folder_(folder), path_(std::move(relativePath)), failureNote_(std::move(failureNote)) {}

BackgroundFileWriter::~BackgroundFileWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  // Joined without the mutex, which Loop needs to wake up and finish.
  if (thread_.joinable()) thread_.join();
}

void BackgroundFileWriter::Start() {
  std::lock_guard lock(mutex_);
  if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
}

void BackgroundFileWriter::Write(std::string text) {
  {
    std::lock_guard lock(mutex_);
    waiting_ = std::move(text);
    if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
  }
  changed_.notify_all();
}

bool BackgroundFileWriter::Wait() {
  std::unique_lock lock(mutex_);
  // Loop empties the slot before it writes, so an empty slot alone does not mean the text is on
  // disk.
  changed_.wait(lock, [this] { return !waiting_ && !writing_; });
  return !Failed();
}

void BackgroundFileWriter::Loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return waiting_ || stop_; });
    if (!waiting_) return;  // stopped with nothing left to write
    std::string text = std::move(*waiting_);
    // A moved-from optional still counts as filled, and the loop would take it for new text.
    waiting_.reset();
    writing_ = true;
    // The disk work runs unlocked, so Write can fill the slot meanwhile.
    lock.unlock();
    const bool written = folder_.WriteAllText(path_, text);
    if (!written && !failed_.exchange(true)) std::fprintf(stderr, "%s\n", failureNote_.c_str());
    lock.lock();
    writing_ = false;
    changed_.notify_all();
  }
}

}  // namespace platform
