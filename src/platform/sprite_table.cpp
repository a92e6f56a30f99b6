#include "platform/sprite_table.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <set>
#include <stdexcept>

#include "platform/assets.h"
#include "platform/json_scan.h"

namespace platform {

using Json = nlohmann::json;

std::optional<Color> ParseHexColour(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data() + 1 + i, text.data() + 3 + i, value, 16);
    if (ec != std::errc() || end != text.data() + 3 + i) return std::nullopt;
    channels[i / 2] = static_cast<float>(value) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

namespace {

bool WholeNumber(const std::string& text, long* out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
  return ec == std::errc() && end == text.data() + text.size();
}

// "Family/12-34" (or "Kitchen/Sink1005_0-3") is a range entry: one drawing per number, the number
// written after the same prefix.
bool RangeOf(const std::string& key, std::string* prefix, long* low, long* high) {
  size_t dash = key.rfind('-');
  size_t digits = dash;
  while (digits != std::string::npos && digits > 0 && std::isdigit(static_cast<unsigned char>(key[digits - 1]))) --digits;
  bool range = dash != std::string::npos && digits < dash && key.rfind('/', digits) != std::string::npos &&
               WholeNumber(key.substr(digits, dash - digits), low) && WholeNumber(key.substr(dash + 1), high);
  if (range) *prefix = key.substr(0, digits);
  return range;
}

// The paths the table draws, read off its keys without building a drawing: the entries of "sprites"
// (ranges counted out) and every cat's face and figure. It only looks at keys and texts, so the
// one-pass reader feeds it (every start asks, before the first screen is built).
class SpritePathReader {
 public:
  explicit SpritePathReader(std::set<std::string>& paths) : paths_(paths) {}

  void StartObject(size_t) {}
  void EndObject(size_t) {}
  void Key(size_t depth, const std::string& k) {
    if (depth == 1) section_ = k;
    if (depth == 2) entry_ = k;
    if (depth == 3) field_ = k;
    if (depth == 2 && k.rfind("//", 0) != 0) {
      if (section_ == "cats") paths_.insert(k);
      if (section_ == "sprites") AddEntry(k);
    }
  }
  void Value(size_t depth, const std::string* text) {
    if (text && depth == 3 && section_ == "cats" && field_ == "figure" && entry_.rfind("//", 0) != 0) {
      paths_.insert(*text);
    }
  }

 private:
  void AddEntry(const std::string& key) {
    std::string prefix;
    long low = 0, high = 0;
    if (!RangeOf(key, &prefix, &low, &high)) {
      paths_.insert(key);
      return;
    }
    if (high < low || high - low > 10000) return;
    for (long n = low; n <= high; ++n) paths_.insert(prefix + std::to_string(n));
  }

  std::set<std::string>& paths_;
  std::string section_, entry_, field_;
};

}  // namespace

// Builds drawings from the JSON entries: shorthands become layers, "like" copies another entry first.
class SpriteTableReader {
 public:
  // Called when a drawing names a path the reader holds no entry for yet: brings in what draws it
  // (an entry through Put, or the cats). A whole table is read without one.
  using Fetch = std::function<void(SpriteTableReader&, const std::string& path)>;

  explicit SpriteTableReader(SpriteTable& table, Fetch fetch = nullptr) : table_(table), fetch_(std::move(fetch)) {}

  void Read(const Json& root) {
    if (!root.is_object()) Fail("the table is not a JSON object");
    if (root.contains("palettes")) SetPalettes(root["palettes"]);
    if (root.contains("cats")) ReadCats(root.value("catLooks", Json::object()), root["cats"]);
    if (root.contains("sprites")) {
      const Json& sprites = root["sprites"];
      if (!sprites.is_object()) Fail("\"sprites\" is not an object");
      for (auto it = sprites.begin(); it != sprites.end(); ++it)
        if (it.key().rfind("//", 0) != 0) AddEntry(it.key(), it.value());  // "// ..." keys are the table's notes
    }
    for (const auto& [path, entry] : pending_) Build(path, 0);
  }

  [[noreturn]] static void Fail(const std::string& why) { throw std::runtime_error(why); }

  // Each place's colours by their part ("wall", "floor", "skirting", ...): a layer of an entry that names
  // its "palette" may write a part's name for a colour.
  void SetPalettes(const Json& palettes) {
    if (!palettes.is_object()) Fail("\"palettes\" is not an object");
    palettes_ = palettes;
  }

  // The drawing of one path, built (with what it is "like") on first ask.
  const SpriteDrawing& Drawing(const std::string& path) { return Build(path, 0); }

  // "Family/12-34" (or "Kitchen/Sink1005_0-3") is a range entry: one drawing per number, the number
  // written after the same prefix; "like" is numbered from "first" when given. With `only`, just the
  // drawing of that one number is put.
  void AddEntry(const std::string& key, const Json& entry, std::optional<long> only = std::nullopt) {
    if (!entry.is_object()) Fail(key + ": an entry is an object");
    std::string prefix;
    long low = 0, high = 0;
    if (!RangeOf(key, &prefix, &low, &high)) {
      Put(key, entry);
      return;
    }
    if (high < low || high - low > 10000) Fail(key + ": a range runs upwards and covers at most 10000 numbers");
    for (long n = only.value_or(low); n <= (only ? *only : high); ++n) {
      Json one = entry;
      if (entry.contains("first")) {
        if (!entry["first"].is_number_integer() || !entry.contains("like")) Fail(key + ": \"first\" needs a \"like\" family");
        one["like"] = entry["like"].get<std::string>() + std::to_string(entry["first"].get<long>() + (n - low));
        one.erase("first");
      }
      Put(prefix + std::to_string(n), std::move(one));
    }
  }

  // Every cat: a face (catalogue card, portrait, quest icon) and, where it has one, a figure for its seat.
  // Where the accessory and the coat marks sit on each glyph is written once in "catLooks".
  void ReadCats(const Json& looks, const Json& cats) {
    if (!cats.is_object()) Fail("\"cats\" is not an object");
    for (auto it = cats.begin(); it != cats.end(); ++it) {
      const std::string& path = it.key();
      if (path.rfind("//", 0) == 0) continue;
      const Json& cat = it.value();
      if (!cat.is_object()) Fail(path + ": a cat is an object");
      Color card = ColourOf(path, cat, "card", {0.98f, 0.9f, 0.8f, 1});
      Claim(path);
      table_.drawings_.emplace(path, CatDrawing(path, looks, "face", cat, &card));
      if (cat.contains("figure")) {
        std::string body = cat["figure"].get<std::string>();
        Claim(body);
        table_.drawings_.emplace(body, CatDrawing(path, looks, "body", cat, nullptr));
      }
    }
  }

 private:

  void Claim(const std::string& path) const {
    if (pending_.count(path) || table_.drawings_.count(path)) Fail(path + ": two entries draw this path");
  }

  void Put(const std::string& path, Json entry) {
    Claim(path);
    pending_.emplace(path, std::move(entry));
  }

  const SpriteDrawing& Build(const std::string& path, int depth) {
    if (auto done = table_.drawings_.find(path); done != table_.drawings_.end()) return done->second;
    auto it = pending_.find(path);
    if (it == pending_.end() && fetch_) {
      fetch_(*this, path);
      if (auto done = table_.drawings_.find(path); done != table_.drawings_.end()) return done->second;
      it = pending_.find(path);
    }
    if (it == pending_.end()) Fail("\"like\" names " + path + ", which the table does not draw");
    if (depth > 8) Fail(path + ": \"like\" runs in a circle");
    const Json& e = it->second;
    SpriteDrawing d;
    if (e.contains("like")) d = Build(e["like"].get<std::string>(), depth + 1);
    const Json* outerPalette = palette_;
    if (e.contains("palette")) {
      const std::string name = e["palette"].is_string() ? e["palette"].get<std::string>() : std::string();
      if (!palettes_.contains(name)) Fail(path + ": no palette \"" + name + "\"");
      palette_ = &palettes_[name];
    }
    bool backed = false;
    if (e.contains("back") && e["back"] != "none") {
      SpriteLayer back;
      back.shape = ShapeOf(path, e["back"]);
      back.w = back.h = 0.94f;
      back.fill = ColourOf(path, e, "fill", {0.96f, 0.92f, 0.84f, 1});
      back.line = ColourOf(path, e, "line", Darker(back.fill));
      d.layers.push_back(back);
      backed = true;
    }
    AddContactShadow(path, e, d);
    AppendLayers(path, e, "layers", d);
    if (e.contains("glyph")) {
      SpriteLayer g = GlyphLayer(path, e, e.value("size", backed ? 0.72f : 0.92f));
      if (e.contains("at")) {
        const Json& at = e["at"];
        if (!at.is_array() || at.size() != 2) Fail(path + ": \"at\" is [x, y]");
        g.x = at[0].get<float>();
        g.y = at[1].get<float>();
      }
      d.layers.push_back(g);
    }
    if (e.contains("mark")) d.layers.push_back(SmallGlyph(path, e["mark"], 0.75f, 0.75f, 0.44f));
    if (e.contains("badge")) d.layers.push_back(SmallGlyph(path, e["badge"], 0.8f, 0.2f, 0.36f));
    if (e.contains("tier")) {
      int tier = e["tier"].get<int>();
      if (tier < 1 || tier > 5) Fail(path + ": \"tier\" is 1 to 5");
      // "tierY": where the row stands, a fraction of the height (a piece whose top is hidden); else the top.
      if (e.contains("tierY") && !e["tierY"].is_number()) Fail(path + ": \"tierY\" is a number");
      for (int i = 0; i < tier; ++i) {
        SpriteLayer star = SmallGlyph(path, "\u2B50", 0.5f, e.value("tierY", 0.13f), 0.22f);
        star.rowCount = tier;
        star.rowIndex = i;
        star.rowYOfHeight = e.contains("tierY");
        d.layers.push_back(star);
      }
    }
    AppendLayers(path, e, "over", d);
    palette_ = outerPalette;
    return table_.drawings_.emplace(path, std::move(d)).first->second;
  }

  // A standing piece's soft shadow on the floor under it: "shadow" is its width (a fraction of the
  // sprite), "shadowAt" the height of its middle (default near the bottom, where the feet are).
  static void AddContactShadow(const std::string& path, const Json& e, SpriteDrawing& d) {
    if (!e.contains("shadow")) return;
    if (!e["shadow"].is_number() || e["shadow"].get<float>() <= 0 || e["shadow"].get<float>() > 1)
      Fail(path + ": \"shadow\" is a width from 0 to 1");
    const float w = e["shadow"].get<float>();
    const float y = e.value("shadowAt", 0.92f);
    // Two stacked ellipses under everything else: a wide faint one and a darker core, so the edge fades.
    auto at = d.layers.begin();
    for (const auto& [k, alpha] : {std::pair{1.0f, 0.16f}, std::pair{0.68f, 0.22f}}) {
      SpriteLayer s;
      s.shape = SpriteShape::Circle;
      s.x = 0.5f;
      s.y = y;
      s.w = w * k;
      s.h = w * k * 0.2f;
      s.fill = {0.16f, 0.10f, 0.05f, alpha};
      at = d.layers.insert(at, s) + 1;
    }
  }

  static SpriteShape ShapeOf(const std::string& path, const Json& name) {
    if (name == "box") return SpriteShape::Box;
    if (name == "circle") return SpriteShape::Circle;
    if (name == "plate") return SpriteShape::Plate;
    Fail(path + ": a shape is \"box\", \"circle\" or \"plate\"");
  }

  static Color ColourOf(const std::string& path, const Json& e, const char* key, Color fallback) {
    if (!e.contains(key)) return fallback;
    std::optional<Color> c = e[key].is_string() ? ParseHexColour(e[key].get<std::string>()) : std::nullopt;
    if (!c) Fail(path + ": \"" + key + "\" is a colour such as \"#a0522d\"");
    return *c;
  }

  static Color Darker(Color c) { return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1}; }

  static SpriteLayer SmallGlyph(const std::string& path, const Json& glyph, float x, float y, float size) {
    if (!glyph.is_string() || glyph.get<std::string>().empty()) Fail(path + ": a glyph is a text");
    SpriteLayer g;
    g.glyph = glyph.get<std::string>();
    g.x = x;
    g.y = y;
    g.w = g.h = size;
    return g;
  }

  static SpriteLayer GlyphLayer(const std::string& path, const Json& e, float size) {
    SpriteLayer g = SmallGlyph(path, e["glyph"], e.value("x", 0.5f), e.value("y", 0.5f), size);
    g.tint = ColourOf(path, e, "tint", g.tint);
    if (e.contains("coat")) g.coat = ColourOf(path, e, "coat", {});
    g.flip = e.value("flip", false);
    return g;
  }

  void AppendLayers(const std::string& path, const Json& e, const char* key, SpriteDrawing& d) {
    if (!e.contains(key)) return;
    if (!e[key].is_array()) Fail(path + ": \"" + key + "\" is a list of layers");
    for (const Json& l : e[key]) d.layers.push_back(LayerOf(path, l));
  }

  // A layer's colour: "#rrggbb[aa]", or the name of a part of the entry's palette.
  Color LayerColour(const std::string& path, const Json& l, const char* key, Color fallback) const {
    if (palette_ && l.contains(key) && l[key].is_string()) {
      const std::string name = l[key].get<std::string>();
      if (!name.empty() && name[0] != '#') {
        if (!palette_->contains(name)) Fail(path + ": the palette has no \"" + name + "\"");
        return ColourOf(path, *palette_, name.c_str(), fallback);
      }
    }
    return ColourOf(path, l, key, fallback);
  }

  SpriteLayer LayerOf(const std::string& path, const Json& l) const {
    if (!l.is_object()) Fail(path + ": a layer is an object");
    SpriteLayer layer;
    if (l.contains("glyph")) {
      layer = GlyphLayer(path, l, l.value("size", 1.0f));
    } else if (l.contains("shape")) {
      layer.shape = ShapeOf(path, l["shape"]);
      layer.fill = LayerColour(path, l, "fill", layer.fill);
      layer.line = LayerColour(path, l, "line", layer.line);
      layer.lineWidth = l.value("lineWidth", layer.lineWidth);
      layer.round = l.value("round", layer.round);
    } else {
      Fail(path + ": a layer has a \"glyph\" or a \"shape\"");
    }
    layer.x = l.value("x", layer.x);
    layer.y = l.value("y", layer.y);
    float size = l.value("size", 1.0f);
    layer.w = l.value("w", size);
    layer.h = l.value("h", size);
    return layer;
  }

  static SpriteDrawing CatDrawing(const std::string& path, const Json& looks, const char* view, const Json& cat,
                                  const Color* card) {
    if (!looks.contains(view)) Fail(std::string("\"catLooks\" has no \"") + view + "\"");
    const Json& look = looks[view];
    SpriteDrawing d;
    if (card) {
      SpriteLayer back;
      back.shape = SpriteShape::Circle;
      back.w = back.h = 0.96f;
      back.fill = *card;
      back.line = Darker(*card);
      d.layers.push_back(back);
    }
    Json glyph = look;
    if (card && cat.contains("glyph")) glyph["glyph"] = cat["glyph"];  // a face of its own ("😸")
    if (!card) AddContactShadow(path, look, d);  // a figure stands on the floor
    SpriteLayer g = GlyphLayer(path, glyph, look.value("size", 0.9f));
    g.coat = ColourOf(path, cat, "coat", {1, 0.8f, 0.3f, 1});
    if (cat.contains("mark")) {
      std::string mark = cat["mark"].get<std::string>();
      if (!look.contains("marks") || !look["marks"].contains(mark)) Fail(path + ": no coat mark \"" + mark + "\"");
      Color colour = ColourOf(path, cat, "markColour", {0.3f, 0.25f, 0.2f, 1});
      for (const Json& m : look["marks"][mark]) {
        CoatMark cm;
        cm.shape = ShapeOf(path, m.value("shape", std::string("circle")));
        cm.x = m.value("x", cm.x);
        cm.y = m.value("y", cm.y);
        cm.w = m.value("w", cm.w);
        cm.h = m.value("h", cm.h);
        cm.colour = colour;
        g.marks.push_back(cm);
      }
    }
    d.layers.push_back(g);
    if (cat.contains("wear")) {
      std::string at = cat.value("at", std::string("head"));
      if (!look.contains("wear") || !look["wear"].contains(at)) Fail(path + ": no place \"" + at + "\" to wear things");
      const Json& slot = look["wear"][at];
      SpriteLayer w = SmallGlyph(path, cat["wear"], slot.value("x", 0.5f), slot.value("y", 0.2f), slot.value("size", 0.4f));
      w.flip = slot.value("flip", false);
      d.layers.push_back(w);
    }
    return d;
  }

  SpriteTable& table_;
  Fetch fetch_;
  std::map<std::string, Json> pending_;
  Json palettes_ = Json::object();
  const Json* palette_ = nullptr;  // of the entry being built
};

SpriteTable SpriteTable::Parse(const std::string& json, std::string* error) {
  SpriteTable table;
  try {
    Json root = Json::parse(json);
    SpriteTableReader(table).Read(root);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return {};
  }
  if (error) error->clear();
  return table;
}

namespace {

// Where the table's sections and the entries of "sprites" lie in its text, found by their brackets
// without reading the entries themselves.
constexpr size_t kNoEnd = std::string_view::npos;

size_t SkipSpace(std::string_view t, size_t i) {
  while (i < t.size() && (t[i] == ' ' || t[i] == '\n' || t[i] == '\r' || t[i] == '\t')) ++i;
  return i;
}

// One past the string that starts at t[i] (a quote).
size_t SkipString(std::string_view t, size_t i) {
  for (++i; i < t.size(); ++i) {
    if (t[i] == '\\') ++i;
    else if (t[i] == '"') return i + 1;
  }
  return kNoEnd;
}

// One past the value that starts at t[i].
size_t SkipValue(std::string_view t, size_t i) {
  if (i >= t.size()) return kNoEnd;
  if (t[i] == '"') return SkipString(t, i);
  if (t[i] == '{' || t[i] == '[') {
    int depth = 0;
    while (i < t.size()) {
      const char c = t[i];
      if (c == '"') {
        i = SkipString(t, i);
        if (i == kNoEnd) return kNoEnd;
        continue;
      }
      if (c == '{' || c == '[') ++depth;
      if ((c == '}' || c == ']') && --depth == 0) return i + 1;
      ++i;
    }
    return kNoEnd;
  }
  while (i < t.size() && std::string_view(",}] \n\r\t").find(t[i]) == std::string_view::npos) ++i;  // a number or a word
  return i;
}

// Each member of the object at t[i], in order, with its value's text; false when t[i] starts no object
// written as JSON.
bool ForEachMember(std::string_view t, size_t i, const std::function<void(const std::string&, std::string_view)>& member) {
  i = SkipSpace(t, i);
  if (i >= t.size() || t[i] != '{') return false;
  i = SkipSpace(t, i + 1);
  if (i < t.size() && t[i] == '}') return true;
  while (i < t.size() && t[i] == '"') {
    const size_t keyEnd = SkipString(t, i);
    if (keyEnd == kNoEnd) return false;
    // A key without escapes is its text between the quotes (the table's paths); one with them is read
    // by the JSON reader itself.
    const std::string_view quoted = t.substr(i + 1, keyEnd - i - 2);
    const std::string key = quoted.find('\\') == std::string_view::npos
                                ? std::string(quoted)
                                : Json::parse(t.substr(i, keyEnd - i)).get<std::string>();
    i = SkipSpace(t, keyEnd);
    if (i >= t.size() || t[i] != ':') return false;
    i = SkipSpace(t, i + 1);
    const size_t end = SkipValue(t, i);
    if (end == kNoEnd) return false;
    member(key, t.substr(i, end - i));
    i = SkipSpace(t, end);
    if (i < t.size() && t[i] == '}') return true;
    if (i >= t.size() || t[i] != ',') return false;
    i = SkipSpace(t, i + 1);
  }
  return false;
}

// The shipped table read entry by entry: a drawing is built the first time it is asked for, from its
// own entry (and those it is "like"), so a window's first frame reads only what it draws. The cats
// are read together, on the first ask for a path no entry of "sprites" draws.
class ShippedDrawings {
 public:
  explicit ShippedDrawings(std::string text)
      : text_(std::move(text)), reader_(table_, [this](SpriteTableReader& reader, const std::string& path) { Fetch(reader, path); }) {
    try {
      indexed_ = Index();
    } catch (const std::exception&) {
      indexed_ = false;
    }
  }
  ShippedDrawings(const ShippedDrawings&) = delete;
  ShippedDrawings& operator=(const ShippedDrawings&) = delete;

  // False when the text is not laid out as a table (the whole table is read instead, as it says why).
  bool Indexed() const { return indexed_; }

  const SpriteDrawing* Find(const std::string& path) {
    if (const SpriteDrawing* done = table_.Find(path)) return done;
    if (missing_.count(path)) return nullptr;
    try {
      if (!owners_.count(path)) {
        ReadCatsOnce(reader_);
        if (const SpriteDrawing* cat = table_.Find(path)) return cat;
        missing_.insert(path);
        return nullptr;
      }
      return &reader_.Drawing(path);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "sprites: data/sprites.json: %s\n", e.what());
      missing_.insert(path);
      return nullptr;
    }
  }

 private:
  struct Owner {
    std::string key;           // the entry of "sprites" that draws the path
    std::optional<long> number;  // the path's number, when the entry is a range
  };

  bool Index() {
    if (SkipSpace(text_, 0) == text_.size()) return true;  // no table: nothing drawn
    std::string_view sprites;
    const bool read = ForEachMember(text_, 0, [&](const std::string& key, std::string_view value) {
      if (key == "catLooks") looks_ = value;
      if (key == "cats") cats_ = value;
      if (key == "palettes") palettes_ = value;
      if (key == "sprites") sprites = value;
    });
    if (!read) return false;
    if (!palettes_.empty()) reader_.SetPalettes(Json::parse(palettes_));
    if (sprites.empty()) return true;
    return ForEachMember(sprites, 0, [&](const std::string& key, std::string_view value) {
      if (key.rfind("//", 0) == 0) return;  // the table's notes
      entries_[key] = value;
      std::string prefix;
      long low = 0, high = 0;
      if (!RangeOf(key, &prefix, &low, &high)) {
        owners_[key] = {key, std::nullopt};
        return;
      }
      if (high < low || high - low > 10000) return;
      for (long n = low; n <= high; ++n) owners_[prefix + std::to_string(n)] = {key, n};
    });
  }

  void ReadCatsOnce(SpriteTableReader& reader) {
    if (catsRead_ || cats_.empty()) return;
    catsRead_ = true;
    reader.ReadCats(looks_.empty() ? Json::object() : Json::parse(looks_), Json::parse(cats_));
  }

  // Brings in what draws a path a drawing is "like".
  void Fetch(SpriteTableReader& reader, const std::string& path) {
    auto owner = owners_.find(path);
    if (owner == owners_.end()) {
      ReadCatsOnce(reader);
      return;
    }
    reader.AddEntry(owner->second.key, Json::parse(entries_.at(owner->second.key)), owner->second.number);
  }

  const std::string text_;
  bool indexed_ = false;
  std::string_view looks_, cats_, palettes_;
  std::map<std::string, std::string_view> entries_;
  std::map<std::string, Owner> owners_;
  bool catsRead_ = false;
  SpriteTable table_;
  SpriteTableReader reader_;
  std::set<std::string> missing_;  // asked for and not drawn
};

// The drawing of `resourcePath` from the shipped table read entry by entry; null for no path (the
// table's text is read and indexed all the same).
const SpriteDrawing* ShippedDrawingOf(const std::string* resourcePath) {
  static std::mutex lock;
  static std::map<std::string, std::unique_ptr<ShippedDrawings>> byRoot;  // tests may point the root elsewhere
  std::unique_lock<std::mutex> hold(lock);
  std::unique_ptr<ShippedDrawings>& shipped = byRoot[ContentRoot()];
  if (!shipped) shipped = std::make_unique<ShippedDrawings>(ReadDataFile("sprites.json").value_or(std::string()));
  if (!resourcePath) return nullptr;
  if (!shipped->Indexed()) {
    hold.unlock();
    return SpriteTable::Shipped().Find(*resourcePath);
  }
  return shipped->Find(*resourcePath);
}

}  // namespace

const SpriteDrawing* SpriteTable::ShippedDrawing(const std::string& resourcePath) { return ShippedDrawingOf(&resourcePath); }

void SpriteTable::IndexShipped() { ShippedDrawingOf(nullptr); }

const SpriteTable& SpriteTable::Shipped() {
  static std::mutex lock;
  static std::map<std::string, std::unique_ptr<SpriteTable>> byRoot;  // tests may point the root elsewhere
  std::lock_guard<std::mutex> hold(lock);
  std::unique_ptr<SpriteTable>& table = byRoot[ContentRoot()];
  if (!table) {
    table = std::make_unique<SpriteTable>();
    if (std::optional<std::string> text = ReadDataFile("sprites.json")) {
      std::string error;
      *table = Parse(*text, &error);
      if (!error.empty()) std::fprintf(stderr, "sprites: data/sprites.json: %s\n", error.c_str());
    }
  }
  return *table;
}

const std::set<std::string>& SpriteTable::ShippedPaths() {
  static std::mutex lock;
  static std::map<std::string, std::set<std::string>> byRoot;  // tests may point the root elsewhere
  std::lock_guard<std::mutex> hold(lock);
  auto [it, added] = byRoot.try_emplace(ContentRoot());
  if (added) {
    if (std::optional<std::string> text = ReadDataFile("sprites.json")) {
      SpritePathReader reader(it->second);
      JsonScanner scanner(*text);
      if (!scanner.Scan(reader)) it->second.clear();
    }
  }
  return it->second;
}

bool SpriteTable::ShippedDraws(const std::string& resourcePath) { return ShippedPaths().count(resourcePath) != 0; }

const SpriteDrawing* SpriteTable::Find(const std::string& resourcePath) const {
  auto it = drawings_.find(resourcePath);
  return it == drawings_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteTable::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, drawing] : drawings_) paths.push_back(path);
  return paths;
}

}  // namespace platform
