#pragma once
// Texts we author for the game's tables, read from data/ files laid out as
// {"<id>": {"<language key>": {"<field>": "text", ...}, ...}, ...}.
#include <array>
#include <future>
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

struct AuthoredTextsRequest {
  std::string dataFile;
  std::vector<std::string> fields;
};

// Texts read ahead of their use, on another thread: the start reads the tables it is about to build while
// its main thread waits on the disk. Made on the main thread, it marks each request as coming; from then
// on ReadAuthoredTexts of the same file and fields takes that reading (waiting for Read to reach it)
// instead of reading the file itself.
class AuthoredTextsAhead {
 public:
  explicit AuthoredTextsAhead(const std::vector<AuthoredTextsRequest>& requests);
  AuthoredTextsAhead(AuthoredTextsAhead&&) = default;
  // Reads every request in order, handing each over as it is done. On any thread, once.
  void Read();

 private:
  struct Pending {
    AuthoredTextsRequest request;
    std::promise<AuthoredTexts> reading;
  };
  std::vector<Pending> pending_;
};

// The files of readings made ahead that no ReadAuthoredTexts has taken yet.
std::vector<std::string> UntakenAuthoredTextsAhead();

}  // namespace platform
