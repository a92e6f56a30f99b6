#include "platform/authored_texts.h"

#include <charconv>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/assets.h"
#include "platform/json_scan.h"
#include "platform/readings_ahead.h"

namespace platform {

namespace {

// The game reads ~800 KB of these files on every start: they are read in one pass straight into the
// table (a general JSON reader building the whole document first spent a quarter of a start here).
// Keeps, per row, what a reading of the whole document would give: the last of repeated keys counts,
// a value of the wrong kind counts as missing.
class TextsBuilder {
 public:
  using Row = std::array<std::vector<std::string>, 5>;

  explicit TextsBuilder(const std::vector<std::string>& fields) : fields_(fields) {}

  void StartObject(size_t depth) {
    if (depth == 0) {
      topIsObject_ = true;
    } else if (depth == 1 && rowKey_) {
      Row& row = rows_[*rowKey_].emplace();
      for (auto& language : row) language.assign(fields_.size(), std::string());
      row_ = &row;
    } else if (depth == 2 && row_ && language_ >= 0) {
      inLanguage_ = true;
    } else if (depth == 3 && inLanguage_) {
      SetField(nullptr);
    }
  }

  void EndObject(size_t depth) {
    if (depth == 1) row_ = nullptr;
    if (depth == 2) inLanguage_ = false;
  }

  void Key(size_t depth, const std::string& key) {
    if (depth == 1) {
      int id = 0;
      auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
      rowKey_.reset();
      if (error == std::errc() && end == key.data() + key.size()) rowKey_ = key;
    } else if (depth == 2 && row_) {
      language_ = -1;
      for (size_t l = 0; l < kTextLanguageKeys.size(); ++l) {
        if (key == kTextLanguageKeys[l]) language_ = static_cast<int>(l);
      }
      // A repeated language key replaces the earlier one, even with something that is no text set.
      if (language_ >= 0) (*row_)[language_].assign(fields_.size(), std::string());
    } else if (depth == 3 && inLanguage_) {
      field_ = key;
    }
  }

  // A value that is no object: a text (`text` set), a number, true, false, null or a list.
  void Value(size_t depth, const std::string* text) {
    if (depth == 1 && rowKey_) {
      rows_[*rowKey_].reset();  // a row that is no object has no texts
    } else if (depth == 3 && inLanguage_) {
      SetField(text);
    }
  }

  AuthoredTexts Take() {
    AuthoredTexts texts;
    if (!topIsObject_) return texts;
    // In key order, as the rows' keys sort as text: of two keys naming the same id ("7", "07") the later wins.
    for (auto& [key, row] : rows_) {
      if (!row) continue;
      int id = 0;
      std::from_chars(key.data(), key.data() + key.size(), id);
      texts[id] = std::move(*row);
    }
    return texts;
  }

 private:
  // The current field of the current language: its text, or nothing when the value is no text.
  void SetField(const std::string* text) {
    auto& out = (*row_)[language_];
    for (size_t f = 0; f < fields_.size(); ++f) {
      if (fields_[f] == field_) out[f] = text ? *text : std::string();
    }
  }

  const std::vector<std::string>& fields_;
  bool topIsObject_ = false;
  std::optional<std::string> rowKey_;      // the current row's key, when it names an id
  std::map<std::string, std::optional<Row>> rows_;
  Row* row_ = nullptr;                     // inside a row object
  int language_ = -1;                      // the current language key of the row, -1 for another key
  bool inLanguage_ = false;                // inside a language object of a row
  std::string field_;
};

}  // namespace

AuthoredTexts ReadAuthoredTextsFrom(std::string_view json, const std::vector<std::string>& fields) {
  TextsBuilder builder(fields);
  JsonScanner scanner(json);
  if (!scanner.Scan(builder)) return {};
  return builder.Take();
}

namespace {

// Readings made ahead, by the file's whole path (the content root may differ between two readings) and
// the asked fields.
using AheadKey = std::pair<std::string, std::vector<std::string>>;

using AheadReadings = ReadingsAhead<std::map<AheadKey, std::future<AuthoredTexts>>>;

AheadReadings& Ahead() {
  static AheadReadings readings;
  return readings;
}

AheadKey KeyOf(const std::string& dataFile, const std::vector<std::string>& fields) {
  return {ContentRoot() + "/data/" + dataFile, fields};
}

AuthoredTexts ReadFile(const std::string& dataFile, const std::vector<std::string>& fields) {
  std::optional<std::string> raw = ReadDataFile(dataFile);
  if (!raw) return {};
  return ReadAuthoredTextsFrom(*raw, fields);
}

}  // namespace

AuthoredTextsAhead::AuthoredTextsAhead(const std::vector<AuthoredTextsRequest>& requests) {
  AheadReadings& ahead = Ahead();
  std::lock_guard<std::mutex> hold(ahead.lock);
  for (const AuthoredTextsRequest& request : requests) {
    std::promise<AuthoredTexts> reading;
    if (ahead.coming.try_emplace(KeyOf(request.dataFile, request.fields), reading.get_future()).second) {
      pending_.push_back({request, std::move(reading)});
    }
  }
}

void AuthoredTextsAhead::Read() {
  for (Pending& pending : pending_) pending.reading.set_value(ReadFile(pending.request.dataFile, pending.request.fields));
  pending_.clear();
}

std::vector<std::string> UntakenAuthoredTextsAhead() {
  AheadReadings& ahead = Ahead();
  std::lock_guard<std::mutex> hold(ahead.lock);
  std::vector<std::string> files;
  for (const auto& [key, reading] : ahead.coming) files.push_back(key.first);
  return files;
}

AuthoredTexts ReadAuthoredTexts(const std::string& dataFile, const std::vector<std::string>& fields) {
  return Ahead().TakeOr(KeyOf(dataFile, fields), [&] { return ReadFile(dataFile, fields); });
}

}  // namespace platform
