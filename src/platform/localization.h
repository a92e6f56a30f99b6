#pragma once
// The current language, held as the name the game's texts compare against.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class KeyValueStore;

// The names the game knows, in the order a region-less lookup prefers them.
inline constexpr std::string_view kLanguageKorean = "Korean";
inline constexpr std::string_view kLanguageEnglish = "English";
inline constexpr std::string_view kLanguageJapanese = "Japanese";
inline constexpr std::string_view kLanguageChinese = "Chinese";
inline constexpr std::string_view kLanguageChineseTaiwan = "Chinese(Taiwan)";
inline constexpr std::string_view kLanguageChineseHongKong = "Chinese (Hong Kong)";
inline constexpr std::array<std::string_view, 6> kKnownLanguages = {
    kLanguageKorean,  kLanguageEnglish,       kLanguageJapanese,
    kLanguageChinese, kLanguageChineseTaiwan, kLanguageChineseHongKong};

// Index of a five-language text (Korean 0, English 1, Japanese 2, simplified Chinese 3,
// traditional Chinese 4) for a language name: "Chinese" and "Chinese(Taiwan)" give 3,
// "Chinese (Hong Kong)" 4. Any other name gives -1: the caller leaves its label as it is.
int LanguageIndex(std::string_view languageName);

// The text of a five-language set for a language name, or nullptr for a name outside
// the list (leave the label unchanged).
const std::string* Pick(const std::array<std::string, 5>& texts, std::string_view languageName);
// The same for a record that keeps its five texts in separate fields.
const std::string* Pick(std::string_view languageName, const std::string& korean, const std::string& english,
                        const std::string& japanese, const std::string& simplifiedChinese,
                        const std::string& traditionalChinese);

// Known language matching a requested name: the exact name, else the first known
// name with the same language part ("Chinese (Singapore)" -> "Chinese"); the language
// part is the text before "(" without trailing spaces. nullopt when none matches.
std::optional<std::string_view> FindKnownLanguage(std::string_view requested);

class Localization {
 public:
  Localization() = default;
  explicit Localization(std::string languageName)
      : current_(std::move(languageName)), index_(LanguageIndex(current_)) {}

  const std::string& CurrentLanguage() const { return current_; }

  // Takes any name as it stands (the --language flag, tests of unknown languages).
  void SetCurrentLanguage(std::string languageName) {
    current_ = std::move(languageName);
    index_ = LanguageIndex(current_);
  }

  // The language menu's switch: makes the matching known language current
  // (FindKnownLanguage) and returns true; an unknown name changes nothing.
  bool TrySetKnownLanguage(std::string_view requested);

  // The facility keeps the menu's choice in the store, so the next start opens in it.
  static constexpr std::string_view kChosenLanguageKey = "ChosenLanguage";
  void KeepChoicesIn(KeyValueStore* store) { keeper_ = store; }
  // The language a run starts in: the --language flag, else the kept choice, else the desktop's.
  static std::string StartLanguage(const std::string& flag, const KeyValueStore& store, const std::string& desktop);

  // Kept beside the name: the screens ask for it many times a frame.
  int CurrentIndex() const { return index_; }
  const std::string* Pick(const std::array<std::string, 5>& texts) const {
    return index_ < 0 ? nullptr : &texts[static_cast<size_t>(index_)];
  }

 private:
  std::string current_{kLanguageKorean};
  int index_ = 0;  // LanguageIndex(current_)
  KeyValueStore* keeper_ = nullptr;
};

}  // namespace platform
