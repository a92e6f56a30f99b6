#include "frame/SaveJson.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "frame/save_rules.h"

namespace game {

namespace {

// Written in the record's order; read into a sorted map, where each of the ~300 members is found by
// name without a walk along the others.
using Json = nlohmann::ordered_json;
using ReadJson = nlohmann::json;

// Not-a-number and infinities never reach the file: they are written as 0.
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

Json ToJson(const SaveData& d, const RecordMember& member) {
  return std::visit(
      [&d](auto pointer) -> Json {
        using T = std::remove_cvref_t<decltype(d.*pointer)>;
        if constexpr (std::is_same_v<T, float>) {
          return Finite(d.*pointer);
        } else if constexpr (std::is_same_v<T, std::vector<float>>) {
          Json list = Json::array();
          for (float v : d.*pointer) list.push_back(Finite(v));
          return list;
        } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
          Json list = Json::array();
          for (bool v : d.*pointer) list.push_back(v);
          return list;
        } else {
          return Json(d.*pointer);
        }
      },
      member);
}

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
  Json j = Json::object();
  for (const SaveBlock& block : blocks) {
    for (const auto& [name, member] : block.members) j[name] = ToJson(record, member);
  }
  return j.dump(2);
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
