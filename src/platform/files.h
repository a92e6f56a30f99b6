#pragma once
// Files in the app's data folder (save file, key-value store, screenshots). Callers name
// files by a relative path inside the folder; absolute paths and ".." are refused.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The whole file at a full path, or nullopt when it is missing or unreadable.
std::optional<std::string> ReadWholeFile(const std::string& path);
// Replaces the file at a full path atomically: the bytes go to "<path>.tmp", are synced, and the
// temporary is renamed over the file (the folder is synced too). On failure (false) the old file is
// untouched. The folder must exist.
bool ReplaceFileAtomically(const std::string& path, std::string_view bytes);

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

}  // namespace platform
