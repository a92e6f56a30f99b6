#include "platform/authored_texts.h"

#include <charconv>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/assets.h"

namespace platform {

AuthoredTexts ReadAuthoredTexts(const std::string& dataFile, const std::vector<std::string>& fields) {
  AuthoredTexts texts;
  std::optional<std::string> raw = ReadDataFile(dataFile);
  if (!raw) return texts;
  nlohmann::json doc = nlohmann::json::parse(*raw, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) return texts;
  for (const auto& [key, row] : doc.items()) {
    int id = 0;
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (!row.is_object() || error != std::errc() || end != key.data() + key.size()) continue;
    auto& out = texts[id];
    for (size_t l = 0; l < kTextLanguageKeys.size(); ++l) {
      out[l].assign(fields.size(), std::string());
      auto lang = row.find(kTextLanguageKeys[l]);
      if (lang == row.end() || !lang->is_object()) continue;
      for (size_t f = 0; f < fields.size(); ++f) {
        auto it = lang->find(fields[f]);
        if (it != lang->end() && it->is_string()) out[l][f] = it->get<std::string>();
      }
    }
  }
  return texts;
}

}  // namespace platform
