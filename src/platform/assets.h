#pragma once
// Sprites and other files shipped in assets/ and data/, found by resource path.
#include <optional>
#include <string>

namespace platform {

// Folder that holds assets/ and data/ (the source tree by default; CATCAFE_ROOT overrides).
std::string ContentRoot();

// Loads a sprite by resource path: "ItemIcon/1001" comes back as itself when there is a picture for it
// (a file assets/ItemIcon/1001.png, or an entry of the sprite table in data/sprites.json), else empty.
std::string FindSprite(const std::string& resourcePath);

// "ItemIcon/1001" -> the path of assets/ItemIcon/1001.png when that file exists, else empty.
std::string SpriteFile(const std::string& resourcePath);

// Whole text of data/<relativePath>, or nothing when the file is missing.
std::optional<std::string> ReadDataFile(const std::string& relativePath);

}  // namespace platform
