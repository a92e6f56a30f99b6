#pragma once
// Texts we author for the game's tables, read from data/ files laid out as
// {"<id>": {"<language key>": {"<field>": "text", ...}, ...}, ...}.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The language keys of those files, in the order of a five-language text set.
inline constexpr std::array<const char*, 5> kTextLanguageKeys = {"ko", "en", "ja", "zh_hans", "zh_hant"};

// Per row id, per language of kTextLanguageKeys, the asked fields in their order (empty where missing).
// A missing or broken file gives no rows: the tables still work and show no words rather than stop.
using AuthoredTexts = std::map<int, std::array<std::vector<std::string>, 5>>;
AuthoredTexts ReadAuthoredTexts(const std::string& dataFile, const std::vector<std::string>& fields);
// The same from the text of such a file.
AuthoredTexts ReadAuthoredTextsFrom(std::string_view json, const std::vector<std::string>& fields);

}  // namespace platform
