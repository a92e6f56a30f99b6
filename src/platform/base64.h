#pragma once
// Base64 (RFC 4648, standard alphabet, "=" padding) for the save file.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Bytes in, text out (always padded to a multiple of 4, no line breaks).
std::string Base64Encode(std::string_view bytes);

// Text in, bytes out. Spaces, tabs and line breaks are skipped; any other character
// outside the alphabet, a length that is not a multiple of 4, or "=" anywhere but
// the last one or two places gives nullopt. Empty text decodes to empty bytes.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace platform
