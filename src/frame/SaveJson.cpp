#include "frame/SaveJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "frame/save_rules.h"

namespace game {

namespace {

// Read from the parser's events: the record's members picked from them by name.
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

// One value of the text as reading a member needs it: its kind and, for a scalar, its value. A list's
// entries are kept as scalars (a list or an object inside a list is of no kind a member takes).
struct Scalar {
  enum Kind : uint8_t { kNull, kBoolean, kInteger, kUnsigned, kFloat, kString, kOther } kind = kNull;
  bool boolean = false;
  int64_t integer = 0;
  uint64_t unsignedInteger = 0;
  double number = 0;
};

struct Captured {
  Scalar value;           // kOther for a list or an object
  std::string text;       // a text's characters
  bool isList = false;
  size_t listSize = 0;    // every entry, kept or not
  std::vector<Scalar> entries;  // the first kLongestList of them
};

bool IsInteger(const Scalar& s) { return s.kind == Scalar::kInteger || s.kind == Scalar::kUnsigned; }
bool IsNumber(const Scalar& s) { return IsInteger(s) || s.kind == Scalar::kFloat; }
int64_t AsInt64(const Scalar& s) {
  return s.kind == Scalar::kUnsigned ? static_cast<int64_t>(s.unsignedInteger) : s.integer;
}
double AsDouble(const Scalar& s) {
  if (s.kind == Scalar::kUnsigned) return static_cast<double>(s.unsignedInteger);
  if (s.kind == Scalar::kInteger) return static_cast<double>(s.integer);
  return s.number;
}

bool Read(const Scalar& s, int64_t& out) {
  if (!IsInteger(s)) return false;
  out = AsInt64(s);
  return true;
}

bool Read(const Scalar& s, int32_t& out) {
  if (!IsInteger(s)) return false;
  if (s.kind == Scalar::kUnsigned) {
    if (s.unsignedInteger > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
  } else if (s.integer < std::numeric_limits<int32_t>::min() || s.integer > std::numeric_limits<int32_t>::max()) {
    return false;
  }
  out = static_cast<int32_t>(AsInt64(s));
  return true;
}

bool Read(const Scalar& s, float& out) {
  if (!IsNumber(s)) return false;
  const double v = AsDouble(s);
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(v);
  return true;
}

bool Read(const Scalar& s, bool& out) {
  if (s.kind != Scalar::kBoolean) return false;
  out = s.boolean;
  return true;
}

template <class T>
bool ReadMember(const Captured& c, T& out) {
  return !c.isList && Read(c.value, out);
}

template <>
bool ReadMember(const Captured& c, std::string& out) {
  if (c.isList) return false;
  if (c.value.kind == Scalar::kNull) {  // an unset text
    out.clear();
    return true;
  }
  if (c.value.kind != Scalar::kString) return false;
  out = c.text;
  return true;
}

template <class E>
bool ReadList(const Captured& c, std::vector<E>& out) {
  if (!c.isList) {
    if (c.value.kind != Scalar::kNull) return false;
    out.clear();  // an unset array
    return true;
  }
  // Cut at the longest list of the game: a longer one would only grow the save.
  std::vector<E> list;
  list.reserve(c.entries.size());
  for (const Scalar& entry : c.entries) {
    E value{};
    if (!Read(entry, value)) return false;
    list.push_back(value);
  }
  out = std::move(list);
  return true;
}

template <>
bool ReadMember(const Captured& c, std::vector<bool>& out) { return ReadList(c, out); }
template <>
bool ReadMember(const Captured& c, std::vector<int32_t>& out) { return ReadList(c, out); }
template <>
bool ReadMember(const Captured& c, std::vector<float>& out) { return ReadList(c, out); }

// Takes the record's members from the parser's events, with no document built: the text's top-level
// object, each member the record knows captured as it comes (a later one of the same name replaces
// it, as in a document), everything else passed over.
class MemberCapture final : public nlohmann::json_sax<ReadJson> {
 public:
  explicit MemberCapture(const std::vector<SaveBlock>& blocks) {
    size_t place = 0;
    for (const SaveBlock& block : blocks)
      for (const auto& [name, member] : block.members) index_.emplace(name, place++);
    captured_.resize(place);
    present_.assign(place, false);
  }

  bool IsObject() const { return wasObject_; }
  // The first member the object holds twice (empty: none).
  const std::string& Twice() const { return twice_; }
  // Forgets every member taken so far, for a new reading of the text.
  void Reset() {
    for (Captured& c : captured_) c = Captured{};
    present_.assign(present_.size(), false);
    otherKeys_.clear();
    twice_.clear();
    current_ = nullptr;
    depth_ = 0;
    wasObject_ = false;
  }
  // The member of that place in the blocks' order, when the text has it.
  const Captured* Member(size_t place) const { return present_[place] ? &captured_[place] : nullptr; }
  bool Has(std::string_view name) const {
    const auto found = index_.find(name);
    return found != index_.end() ? present_[found->second] : otherKeys_.count(name) > 0;
  }

  bool null() override { return Value({}); }
  bool boolean(bool v) override {
    Scalar s;
    s.kind = Scalar::kBoolean;
    s.boolean = v;
    return Value(s);
  }
  bool number_integer(number_integer_t v) override {
    Scalar s;
    s.kind = Scalar::kInteger;
    s.integer = v;
    return Value(s);
  }
  bool number_unsigned(number_unsigned_t v) override {
    Scalar s;
    s.kind = Scalar::kUnsigned;
    s.unsignedInteger = v;
    return Value(s);
  }
  bool number_float(number_float_t v, const string_t&) override {
    Scalar s;
    s.kind = Scalar::kFloat;
    s.number = v;
    return Value(s);
  }
  bool string(string_t& v) override {
    Scalar s;
    s.kind = Scalar::kString;
    if (depth_ == 1 && current_ != nullptr) current_->text = std::move(v);
    return Value(s);
  }
  bool binary(binary_t&) override { return Value(Other()); }

  bool start_object(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    if (depth_ != 1) return true;
    const auto found = index_.find(name);
    if (found == index_.end()) {
      if (!otherKeys_.insert(name).second && twice_.empty()) twice_ = name;
      current_ = nullptr;
      return true;
    }
    if (present_[found->second] && twice_.empty()) twice_ = name;
    present_[found->second] = true;
    current_ = &captured_[found->second];
    *current_ = Captured{};
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  static Scalar Other() {
    Scalar s;
    s.kind = Scalar::kOther;
    return s;
  }

  // A scalar at the member's own level, or as an entry of the member's list.
  bool Value(const Scalar& s) {
    if (depth_ == 0) return true;  // the text is no object
    if (current_ == nullptr) return true;
    if (depth_ == 1) {
      current_->value = s;
    } else if (depth_ == 2 && current_->isList) {
      if (current_->listSize++ < save_rules::kLongestList) current_->entries.push_back(s);
    }
    return true;
  }

  bool Open(bool list) {
    if (depth_ == 0) {
      wasObject_ = !list;
    } else if (current_ != nullptr) {
      if (depth_ == 1) {
        current_->value = Other();
        current_->isList = list;
      } else if (depth_ == 2 && current_->isList) {
        Value(Other());
      }
    }
    ++depth_;
    return true;
  }

  bool Close() {
    --depth_;
    return true;
  }

  std::unordered_map<std::string_view, size_t> index_;
  std::vector<Captured> captured_;
  std::vector<bool> present_;
  std::set<std::string, std::less<>> otherKeys_;
  std::string twice_;
  Captured* current_ = nullptr;
  int depth_ = 0;
  bool wasObject_ = false;
};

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

// The save's own text as the game writes it, read in one pass: an object of members whose values are
// plain numbers, true, false, null, texts of printable ASCII with nothing escaped, and lists of those.
// It hands the capture the very events the JSON library's parser would. At anything else (an escape,
// a character beyond ASCII, an object inside, a number out of range, a fault) it gives up, and the
// library reads the text from the start.
class PlainTextReader {
 public:
  PlainTextReader(std::string_view text, MemberCapture& capture) : text_(text), capture_(capture) {}

  bool Read() {
    Layout();
    if (!Take('{') || !capture_.start_object(std::size_t(-1))) return false;
    Layout();
    if (!Take('}')) {
      do {
        Layout();
        std::string name;
        if (!Text(&name) || !capture_.key(name)) return false;
        Layout();
        if (!Take(':')) return false;
        Layout();
        if (!Value(0)) return false;
        Layout();
      } while (Take(','));
      if (!Take('}')) return false;
    }
    if (!capture_.end_object()) return false;
    Layout();
    return at_ == text_.size();
  }

 private:
  static constexpr int kDeepestList = 4;

  void Layout() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
      ++at_;
  }
  bool Take(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  bool Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return Ends();
  }
  // A number or a word ends where the JSON's next part (or its layout, or the end) begins.
  bool Ends() const {
    if (at_ >= text_.size()) return true;
    const char c = text_[at_];
    return c == ',' || c == ']' || c == '}' || c == ' ' || c == '\n' || c == '\r' || c == '\t';
  }

  bool Text(std::string* out) {
    if (!Take('"')) return false;
    const size_t begin = at_;
    while (at_ < text_.size() && text_[at_] != '"') {
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c < 0x20 || c > 0x7e || c == '\\') return false;
      ++at_;
    }
    if (at_ >= text_.size()) return false;
    out->assign(text_.substr(begin, at_ - begin));
    ++at_;
    return true;
  }

  bool Value(int depth) {
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    if (c == '"') {
      std::string value;
      return Text(&value) && capture_.string(value);
    }
    if (c == '[') return List(depth);
    if (c == 't') return Word("true") && capture_.boolean(true);
    if (c == 'f') return Word("false") && capture_.boolean(false);
    if (c == 'n') return Word("null") && capture_.null();
    return Number();
  }

  bool List(int depth) {
    if (depth >= kDeepestList) return false;
    ++at_;
    if (!capture_.start_array(std::size_t(-1))) return false;
    Layout();
    if (!Take(']')) {
      do {
        Layout();
        if (!Value(depth + 1)) return false;
        Layout();
      } while (Take(','));
      if (!Take(']')) return false;
    }
    return capture_.end_array();
  }

  // JSON's number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?. A whole one is unsigned unless it has a
  // minus, and a float when it does not fit 64 bits, as the library reads it.
  bool Number() {
    const size_t begin = at_;
    Take('-');
    if (!Digits(/*leadingZero=*/false)) return false;
    bool whole = true;
    if (Take('.')) {
      whole = false;
      if (!Digits(true)) return false;
    }
    if (Take('e') || Take('E')) {
      whole = false;
      if (!Take('+')) Take('-');
      if (!Digits(true)) return false;
    }
    if (!Ends()) return false;
    const char* first = text_.data() + begin;
    const char* last = text_.data() + at_;
    if (whole) {
      if (*first == '-') {
        int64_t v = 0;
        if (std::from_chars(first, last, v).ec == std::errc()) return capture_.number_integer(v);
      } else {
        uint64_t v = 0;
        if (std::from_chars(first, last, v).ec == std::errc()) return capture_.number_unsigned(v);
      }
    }
    double v = 0;
    const auto result = std::from_chars(first, last, v);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(v)) return false;
    return capture_.number_float(v, std::string(first, last));
  }
  // Digits: any when `leadingZero`, else a lone 0 or digits not starting with 0.
  bool Digits(bool leadingZero) {
    const size_t begin = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    if (at_ == begin) return false;
    return leadingZero || text_[begin] != '0' || at_ - begin == 1;
  }

  std::string_view text_;
  size_t at_ = 0;
  MemberCapture& capture_;
};

// The text's members, when it is one JSON object.
bool Capture(std::string_view text, MemberCapture& capture) {
  if (PlainTextReader(text, capture).Read() && capture.IsObject()) return true;
  capture.Reset();
  return ReadJson::sax_parse(text.begin(), text.end(), &capture) && capture.IsObject();
}

std::optional<SaveData> RecordFromCapture(const MemberCapture& capture, const std::vector<SaveBlock>& blocks,
                                          std::string* why) {
  SaveData record;
  size_t place = 0;
  for (const SaveBlock& block : blocks) {
    for (const auto& [name, member] : block.members) {
      const Captured* found = capture.Member(place++);
      if (found == nullptr) continue;  // an older text: the field keeps its default
      const bool ok = std::visit([&](auto pointer) { return ReadMember(*found, record.*pointer); }, member);
      if (!ok) return Refuse(why, std::string(name) + " is not a value of its kind");
    }
  }
  return record;
}

}  // namespace

std::optional<SaveData> SaveDataFromJsonText(std::string_view text, const std::vector<SaveBlock>& blocks,
                                             std::string* why) {
  MemberCapture capture(blocks);
  if (!Capture(text, capture)) return Refuse(why, "it is not a save of this game");
  return RecordFromCapture(capture, blocks, why);
}

std::optional<SaveData> WholeSaveFromJsonText(std::string_view text, const std::vector<SaveBlock>& blocks,
                                              std::string* why, std::vector<std::string>* repaired) {
  MemberCapture capture(blocks);
  if (!Capture(text, capture)) return Refuse(why, "it is not a save of this game");
  // The game writes each member once: which of two the player's game is cannot be told.
  if (!capture.Twice().empty()) return Refuse(why, "it holds " + capture.Twice() + " twice");
  for (const char* name : save_rules::kMembersOfEverySave) {
    if (!capture.Has(name)) return Refuse(why, std::string("it has no ") + name + ", which every save holds");
  }
  std::optional<SaveData> record = RecordFromCapture(capture, blocks, why);
  if (!record) return std::nullopt;
  std::string broken = save_rules::BrokenRule(*record);
  if (!broken.empty()) return Refuse(why, broken);
  std::vector<std::string> fixed = save_rules::RepairRoomValues(*record);
  if (repaired != nullptr) *repaired = std::move(fixed);
  return record;
}

}  // namespace game
