#pragma once
// Command-line settings of the executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct AppOptions {
  std::string dataDir;     // empty: the user's data folder
  std::string language;    // empty: the saved or default language
  std::string timeServer;  // empty: the default time server
  uint16_t timeServerPort = 0;  // 0: the SNTP port
  std::string versionUrl;  // empty: the version text shipped with the game
  bool offline = false;
  bool headless = false;
  double runFor = -1;  // seconds of game time; below 0 runs until the window closes
  std::string screenshot;
  std::optional<uint32_t> seed;
  bool help = false;
};

struct ParsedOptions {
  AppOptions options;
  std::string error;  // non-empty: a usage error
};

// The longest headless run: its frames at 60 a second must fit the 64-bit frame counter
// (1.5e17 s), with room to spare.
inline constexpr double kMaxRunForSeconds = 1e15;

// Refuses what would run wrongly rather than run: a run time that is no finite number of seconds
// or too long to count, and a language the game has no texts for.
ParsedOptions ParseAppOptions(const std::vector<std::string>& args);
const char* AppUsage();

}  // namespace game
