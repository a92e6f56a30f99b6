#include "frame/SaveJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

#include "frame/save_rules.h"

namespace game {

namespace {

// Read into a sorted map, where each of the ~300 members is found by name without a walk along the others.
using ReadJson = nlohmann::json;

// Not-a-number and infinities never reach the file: they are written as 0.
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

// The record's text written straight, member after member, with no document built in between: the
// same characters the JSON library prints for the document pretty-printed two spaces deep (the file
// and the cloud's copy keep that form).
class RecordWriter {
 public:
  explicit RecordWriter(std::string& out) : out_(out) {}

  void Value(int64_t v) { Integer(v); }
  void Value(int32_t v) { Integer(v); }
  void Value(bool v) { out_ += v ? "true" : "false"; }
  void Value(float v) {
    // The library's own shortest form of the number as a double, as its documents hold floats.
    char buffer[64];
    const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(Finite(v)));
    out_.append(buffer, static_cast<size_t>(end - buffer));
  }
  void Value(const std::string& v) { String(v); }
  template <class E>
  void Value(const std::vector<E>& list) {
    if (list.empty()) {
      out_ += "[]";
      return;
    }
    out_ += "[\n";
    for (size_t i = 0; i < list.size(); ++i) {
      out_ += "    ";
      Value(static_cast<E>(list[i]));
      out_ += i + 1 < list.size() ? ",\n" : "\n";
    }
    out_ += "  ]";
  }

  // A text in quotes; one with anything to escape is escaped by the library itself.
  void String(std::string_view text) {
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
      const auto u = static_cast<unsigned char>(c);
      return u >= 0x20 && u < 0x7f && c != '"' && c != '\\';
    });
    if (!plain) {
      out_ += nlohmann::ordered_json(std::string(text)).dump();
      return;
    }
    out_ += '"';
    out_ += text;
    out_ += '"';
  }

 private:
  void Integer(int64_t v) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    out_.append(buffer, static_cast<size_t>(result.ptr - buffer));
  }

  std::string& out_;
};

template <class T>
bool Read(const ReadJson& j, T& out);

template <>
bool Read(const ReadJson& j, int64_t& out) {
  if (!j.is_number_integer()) return false;
  out = j.get<int64_t>();
  return true;
}

template <>
bool Read(const ReadJson& j, int32_t& out) {
  if (!j.is_number_integer()) return false;
  if (j.is_number_unsigned()) {
    if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
  } else {
    const int64_t v = j.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
  }
  out = static_cast<int32_t>(j.get<int64_t>());
  return true;
}

template <>
bool Read(const ReadJson& j, float& out) {
  if (!j.is_number()) return false;
  const double v = j.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(v);
  return true;
}

template <>
bool Read(const ReadJson& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}

template <>
bool Read(const ReadJson& j, std::string& out) {
  if (j.is_null()) {  // an unset text
    out.clear();
    return true;
  }
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}

template <class E>
bool ReadList(const ReadJson& j, std::vector<E>& out) {
  if (j.is_null()) {  // an unset array
    out.clear();
    return true;
  }
  if (!j.is_array()) return false;
  // Cut at the longest list of the game: a longer one would only grow the save.
  const size_t kept = std::min(j.size(), save_rules::kLongestList);
  std::vector<E> list;
  list.reserve(kept);
  for (size_t i = 0; i < kept; ++i) {
    E value{};
    if (!Read(j[i], value)) return false;
    list.push_back(value);
  }
  out = std::move(list);
  return true;
}

template <>
bool Read(const ReadJson& j, std::vector<bool>& out) { return ReadList(j, out); }
template <>
bool Read(const ReadJson& j, std::vector<int32_t>& out) { return ReadList(j, out); }
template <>
bool Read(const ReadJson& j, std::vector<float>& out) { return ReadList(j, out); }

}  // namespace

std::string SaveDataToJsonText(const SaveData& record, const std::vector<SaveBlock>& blocks) {
  std::string text;
  text.reserve(128 * 1024);  // a played cafe's record is about 100 KB
  RecordWriter writer(text);
  bool first = true;
  for (const SaveBlock& block : blocks) {
    for (const auto& [name, member] : block.members) {
      text += first ? "{\n  " : ",\n  ";
      first = false;
      writer.String(name);
      text += ": ";
      std::visit([&](auto pointer) { writer.Value(record.*pointer); }, member);
    }
  }
  text += first ? "{}" : "\n}";
  return text;
}

namespace {

std::optional<SaveData> Refuse(std::string* why, std::string reason) {
  if (why != nullptr) *why = std::move(reason);
  return std::nullopt;
}

// The text's JSON object, or nothing (a discarded parse) when it is not one.
ReadJson ParseObject(std::string_view text) {
  ReadJson j = ReadJson::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (!j.is_object()) return ReadJson(ReadJson::value_t::discarded);
  return j;
}

std::optional<SaveData> RecordFromObject(const ReadJson& j, const std::vector<SaveBlock>& blocks, std::string* why) {
  SaveData record;
  for (const SaveBlock& block : blocks) {
    for (const auto& [name, member] : block.members) {
      auto found = j.find(name);
      if (found == j.end()) continue;  // an older text: the field keeps its default
      const bool ok = std::visit([&](auto pointer) { return Read(*found, record.*pointer); }, member);
      if (!ok) return Refuse(why, std::string(name) + " is not a value of its kind");
    }
  }
  return record;
}

}  // namespace

std::optional<SaveData> SaveDataFromJsonText(std::string_view text, const std::vector<SaveBlock>& blocks,
                                             std::string* why) {
  const ReadJson j = ParseObject(text);
  if (j.is_discarded()) return Refuse(why, "it is not a save of this game");
  return RecordFromObject(j, blocks, why);
}

std::optional<SaveData> WholeSaveFromJsonText(std::string_view text, const std::vector<SaveBlock>& blocks,
                                              std::string* why) {
  const ReadJson j = ParseObject(text);
  if (j.is_discarded()) return Refuse(why, "it is not a save of this game");
  for (const char* name : save_rules::kMembersOfEverySave) {
    if (!j.contains(name)) return Refuse(why, std::string("it has no ") + name + ", which every save holds");
  }
  std::optional<SaveData> record = RecordFromObject(j, blocks, why);
  if (!record) return std::nullopt;
  std::string broken = save_rules::BrokenRule(*record);
  if (!broken.empty()) return Refuse(why, broken);
  return record;
}

}  // namespace game
