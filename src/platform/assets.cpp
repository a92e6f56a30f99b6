/*
 * Resolves resource paths to files below one content root, which is worked out again on each call,
 * and reports a sprite without a picture as an empty string.
 */
#include "platform/assets.h"

#include "platform/files.h"
#include "platform/sprite_table.h"

#include <cstdlib>
#include <filesystem>

namespace platform {

std::string ContentRoot() {
  if (const char* root = std::getenv("CATCAFE_ROOT"); root && *root) return root;
  return CATCAFE_SOURCE_DIR;
}

std::string FindSprite(const std::string& resourcePath) {
  if (SpriteTable::ShippedDraws(resourcePath) || !SpriteFile(resourcePath).empty()) return resourcePath;
  return {};
}

std::string SpriteFile(const std::string& resourcePath) {
  // An absolute path would replace the root when joined to it, and ".." could climb out of assets,
  // so both are refused.
  if (resourcePath.empty() || resourcePath[0] == '/' || resourcePath.find("..") != std::string::npos) return {};
  std::filesystem::path file = std::filesystem::path(ContentRoot()) / "assets" / (resourcePath + ".png");
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) ? file.string() : std::string();
}

std::optional<std::string> ReadDataFile(const std::string& relativePath) {
  return ReadWholeFile((std::filesystem::path(ContentRoot()) / "data" / relativePath).string());
}

}  // namespace platform
