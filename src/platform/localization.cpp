/*
 * Turns a language name into an index from 0 to 4 and uses it to choose among five texts. Index
 * lookup compares whole names exactly, so a loosely written name has to pass through
 * FindKnownLanguage first. TrySetKnownLanguage does that, then updates name and index together and
 * writes the name to the keeper, if set, under the key StartLanguage reads.
 */
#include "platform/localization.h"

#include <algorithm>

#include "platform/kv_store.h"

namespace platform {

int LanguageIndex(std::string_view languageName) {
  if (languageName == kLanguageKorean) return 0;
  if (languageName == kLanguageEnglish) return 1;
  if (languageName == kLanguageJapanese) return 2;
  if (languageName == kLanguageChinese || languageName == kLanguageChineseTaiwan) return 3;
  if (languageName == kLanguageChineseHongKong) return 4;
  return -1;
}

const std::string* Pick(const std::array<std::string, 5>& texts, std::string_view languageName) {
  const int index = LanguageIndex(languageName);
  if (index < 0) return nullptr;
  return &texts[static_cast<size_t>(index)];
}

const std::string* Pick(std::string_view languageName, const std::string& korean, const std::string& english,
                        const std::string& japanese, const std::string& simplifiedChinese,
                        const std::string& traditionalChinese) {
  switch (LanguageIndex(languageName)) {
    case 0: return &korean;
    case 1: return &english;
    case 2: return &japanese;
    case 3: return &simplifiedChinese;
    case 4: return &traditionalChinese;
    default: return nullptr;
  }
}

namespace {

std::string_view LanguagePart(std::string_view name) {
  // Without a parenthesis find gives npos, and substr then takes the whole name.
  const size_t paren = name.find('(');
  std::string_view part = name.substr(0, paren);
  while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
  return part;
}

}  // namespace

std::optional<std::string_view> FindKnownLanguage(std::string_view requested) {
  // Exact names go first: cut to its language part, "Chinese (Hong Kong)" would match "Chinese"
  // and get index 3 instead of 4.
  for (const std::string_view known : kKnownLanguages) {
    if (known == requested) return known;
  }
  const std::string_view wanted = LanguagePart(requested);
  if (wanted.empty()) return std::nullopt;
  for (const std::string_view known : kKnownLanguages) {
    if (LanguagePart(known) == wanted) return known;
  }
  return std::nullopt;
}

bool Localization::TrySetKnownLanguage(std::string_view requested) {
  const auto known = FindKnownLanguage(requested);
  if (!known) return false;
  // `known` views a constant, not `requested`, so this assignment is sound even when `requested`
  // views current_.
  current_ = std::string(*known);
  index_ = LanguageIndex(current_);
  if (keeper_) keeper_->SetString(kChosenLanguageKey, current_);
  return true;
}

std::string Localization::StartLanguage(const std::string& flag, const KeyValueStore& store, const std::string& desktop) {
  if (!flag.empty()) return flag;
  const std::string kept = store.GetString(kChosenLanguageKey);
  // Only an exact known name counts as a kept choice; the flag and the desktop name are returned
  // unchecked.
  if (std::find(kKnownLanguages.begin(), kKnownLanguages.end(), kept) != kKnownLanguages.end()) return kept;
  return desktop;
}

}  // namespace platform
