#include "platform/render/text_layout.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/utf8.h"

namespace platform {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb" or "#rrggbbaa", optionally in quotes.
bool ParseHexColor(std::string value, Color& out) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) return false;
  float parts[4] = {0, 0, 0, 1};
  for (size_t i = 1, k = 0; i < value.size(); i += 2, ++k) {
    int hi = HexValue(value[i]), lo = HexValue(value[i + 1]);
    if (hi < 0 || lo < 0) return false;
    parts[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

void Append(std::vector<TextRun>& runs, const std::string& text, Color color) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().color == color)
    runs.back().text += text;
  else
    runs.push_back({text, color});
}

// One code point of UTF-8 with its colour.
struct Glyph {
  std::string bytes;
  uint32_t code = 0;
  Color color;
};

std::vector<Glyph> Glyphs(const std::vector<TextRun>& runs) {
  std::vector<Glyph> out;
  for (const TextRun& run : runs) {
    const std::string& s = run.text;
    for (size_t i = 0; i < s.size();) {
      size_t n = Utf8SequenceLength(static_cast<unsigned char>(s[i]));
      if (i + n > s.size()) n = s.size() - i;
      uint32_t code = static_cast<unsigned char>(s[i]);
      if (n > 1) {
        code &= (0xFFu >> (n + 1));
        for (size_t k = 1; k < n; ++k) code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      }
      out.push_back({s.substr(i, n), code, run.color});
      i += n;
    }
  }
  return out;
}

// Chinese characters, kana and full-width forms: the scripts written without spaces between words.
// Hangul words break at spaces.
bool BreaksAnywhere(uint32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool IsHiragana(uint32_t c) { return c >= 0x3041 && c <= 0x309F; }
bool IsKatakana(uint32_t c) { return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F); }

bool OneOf(uint32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

// Marks a line may not start with: closing brackets and stops, the prolonged sound mark, small kana,
// iteration marks.
bool NoLineStart(uint32_t c) {
  return OneOf(c, U",.!?:;)]}%~"
                  U"、。，．・：；？！ー」』）】〉》〕｝〟’”…‥〜々ゝゞヽヾ"
                  U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
                  U"！？），．：；］｝％～");
}

// Marks a line may not end with: opening brackets.
bool NoLineEnd(uint32_t c) { return OneOf(c, U"([{「『（【〈《〔｛〝‘“［"); }

// What a glyph is written in, for the break points between Japanese words.
enum class Script { Other, Hiragana, Katakana, Han };
Script ScriptOf(uint32_t c) {
  if (IsHiragana(c)) return Script::Hiragana;
  if (IsKatakana(c)) return Script::Katakana;
  if (BreaksAnywhere(c)) return Script::Han;  // kanji, and the full-width marks with them
  return Script::Other;
}

// Whether a line may break between a and b (no space between them). Chinese breaks between any two of
// its characters. Japanese, whose text carries no spaces, breaks where a word's kana ending meets the
// next word's kanji or katakana, and after its stops; never inside a run of kanji or of katakana
// ("屋根裏部屋", "カフェ"). Neither breaks before a closing mark or after an opening one.
bool BreakBetween(uint32_t a, uint32_t b, bool japanese) {
  if (NoLineStart(b) || NoLineEnd(a)) return false;
  if (a == '/') return true;  // resource paths break after their folders
  const bool wideA = BreaksAnywhere(a), wideB = BreaksAnywhere(b);
  if (!wideA && !wideB) return false;  // inside a Latin or Hangul word
  if (!japanese) return true;
  if (OneOf(a, U"、。，．：；？！…‥")) return true;  // after a stop
  if (OneOf(a, U"」』）】〉》〕｝〟’”］")) return !IsHiragana(b);  // after a closing mark, unless its particle follows
  if (NoLineEnd(b)) return true;
  return ScriptOf(a) == Script::Hiragana && (ScriptOf(b) == Script::Han || ScriptOf(b) == Script::Katakana);
}

// Where to end the line inside a word too wide for one: the glyphs [from, at) fit, glyph `at` does not.
// Prefers a change between kanji and katakana, then any place the marks allow.
size_t CutInWord(const std::vector<Glyph>& word, size_t from, size_t at) {
  auto allowed = [&](size_t k) { return !NoLineStart(word[k].code) && !NoLineEnd(word[k - 1].code); };
  size_t cut = at;
  bool found = false;
  for (size_t k = at; k > from + 1 && !found; --k)
    if (allowed(k) && ScriptOf(word[k - 1].code) != ScriptOf(word[k].code)) cut = k, found = true;
  for (size_t k = at; k > from && !found; --k)
    if (allowed(k)) cut = k, found = true;
  return found ? cut : at;  // where nothing is allowed: cut where the line is full
}

bool IsSpace(uint32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

std::string Plain(const std::vector<Glyph>& glyphs) {
  std::string s;
  for (const Glyph& g : glyphs) s += g.bytes;
  return s;
}

std::vector<TextRun> ToRuns(const std::vector<Glyph>& glyphs) {
  std::vector<TextRun> runs;
  for (const Glyph& g : glyphs) Append(runs, g.bytes, g.color);
  return runs;
}

}  // namespace

std::vector<TextRun> ParseRichText(const std::string& text, Color base, bool richText) {
  std::vector<TextRun> runs;
  if (!richText) {
    Append(runs, text, base);
    return runs;
  }
  std::vector<Color> stack{base};
  std::string pending;
  auto flush = [&] {
    Append(runs, pending, stack.back());
    pending.clear();
  };
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string::npos) {
        std::string tag = text.substr(i + 1, close - i - 1);
        Color c;
        if (tag.rfind("color=", 0) == 0 && ParseHexColor(tag.substr(6), c)) {
          flush();
          stack.push_back(c);
          i = close + 1;
          continue;
        }
        if (tag == "/color" && stack.size() > 1) {
          flush();
          stack.pop_back();
          i = close + 1;
          continue;
        }
      }
    }
    pending += text[i++];
  }
  flush();
  return runs;
}

std::vector<std::vector<TextRun>> WrapRuns(const std::vector<TextRun>& runs, int maxWidth, const MeasureText& measure) {
  std::vector<Glyph> glyphs = Glyphs(runs);
  std::vector<std::vector<Glyph>> lines;
  std::vector<bool> paragraphEnds;  // per line: whether a new line in the text (or the text's end) ends it
  std::vector<Glyph> line;
  auto fits = [&](const std::vector<Glyph>& candidate) { return maxWidth <= 0 || measure(Plain(candidate)) <= maxWidth; };
  auto pushLine = [&] {
    while (!line.empty() && IsSpace(line.back().code)) line.pop_back();
    lines.push_back(line);
    paragraphEnds.push_back(false);
    line.clear();
  };
  // Places a word: on this line when it fits, else on the next, cut where it is wider than a line.
  auto placeWord = [&](const std::vector<Glyph>& word) {
    std::vector<Glyph> candidate = line;
    candidate.insert(candidate.end(), word.begin(), word.end());
    if (fits(candidate)) {
      line = std::move(candidate);
      return;
    }
    bool lineHasText = false;
    for (const Glyph& g : line) lineHasText |= !IsSpace(g.code);
    if (lineHasText) pushLine();
    line.clear();
    size_t from = 0;  // where the current line's part of the word begins
    for (size_t i = 0; i < word.size(); ++i) {
      line.push_back(word[i]);
      if (line.size() > 1 && !fits(line)) {
        const size_t cut = CutInWord(word, from, i);
        line.assign(word.begin() + static_cast<std::ptrdiff_t>(from), word.begin() + static_cast<std::ptrdiff_t>(cut));
        pushLine();
        line.assign(word.begin() + static_cast<std::ptrdiff_t>(cut), word.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        from = cut;
      }
    }
  };

  std::vector<Glyph> word;
  auto endWord = [&] {
    if (!word.empty()) placeWord(word);
    word.clear();
  };
  bool japanese = false;  // kana anywhere in the text: Japanese breaks between words, not characters
  for (const Glyph& g : glyphs) japanese |= IsHiragana(g.code) || IsKatakana(g.code);
  for (const Glyph& g : glyphs) {
    if (g.code == '\r') continue;
    if (g.code == '\n') {
      endWord();
      pushLine();
      paragraphEnds.back() = true;
      continue;
    }
    if (IsSpace(g.code)) {
      endWord();
      if (!line.empty()) line.push_back(g);
      continue;
    }
    if (!word.empty() && BreakBetween(word.back().code, g.code, japanese)) endWord();
    word.push_back(g);
  }
  endWord();
  if (!line.empty() || lines.empty()) pushLine();
  paragraphEnds.back() = true;
  // A paragraph's last line broken from the one before inside a run of characters keeps two of them,
  // not one ("屋根裏 / 部屋", not "屋根裏部 / 屋").
  for (size_t i = 1; i < lines.size(); ++i) {
    std::vector<Glyph>& before = lines[i - 1];
    std::vector<Glyph>& last = lines[i];
    if (!paragraphEnds[i] || paragraphEnds[i - 1] || last.size() != 1 || !BreaksAnywhere(last.front().code)) continue;
    // One character moves down, or two where the one would start the line with a small kana or a mark.
    for (size_t moving = 1; moving <= 2; ++moving) {
      if (before.size() < moving + 2) break;
      const size_t from = before.size() - moving;
      const bool wide = BreaksAnywhere(before[from].code) && (moving == 1 || BreaksAnywhere(before[from + 1].code));
      if (!wide || NoLineEnd(before[from - 1].code)) break;
      if (NoLineStart(before[from].code)) continue;
      last.insert(last.begin(), before.begin() + static_cast<std::ptrdiff_t>(from), before.end());
      before.resize(from);
      break;
    }
  }
  std::vector<std::vector<TextRun>> out;
  out.reserve(lines.size());
  for (const std::vector<Glyph>& l : lines) out.push_back(ToRuns(l));
  return out;
}

}  // namespace platform
