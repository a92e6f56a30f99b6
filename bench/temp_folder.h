// A scratch folder for a benchmark's game data.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace bench {

// A new empty folder under the system's temporary one, named after `what`; empty if none could be made.
inline std::string TempFolder(const std::string& what) {
  std::string pattern = (std::filesystem::temp_directory_path() / (what + "-XXXXXX")).string();
  return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

}  // namespace bench
