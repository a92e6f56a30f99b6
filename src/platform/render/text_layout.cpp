#include "platform/render/text_layout.h"

#include <cctype>
#include <cstdint>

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

// Chinese characters, kana and full-width forms may break anywhere; Hangul words break at spaces.
bool BreaksAnywhere(uint32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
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
  std::vector<std::vector<TextRun>> lines;
  std::vector<Glyph> line;
  auto fits = [&](const std::vector<Glyph>& candidate) { return maxWidth <= 0 || measure(Plain(candidate)) <= maxWidth; };
  auto pushLine = [&] {
    while (!line.empty() && IsSpace(line.back().code)) line.pop_back();
    lines.push_back(ToRuns(line));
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
    for (const Glyph& g : word) {
      line.push_back(g);
      if (line.size() > 1 && !fits(line)) {
        line.pop_back();
        pushLine();
        line.push_back(g);
      }
    }
  };

  std::vector<Glyph> word;
  auto endWord = [&] {
    if (!word.empty()) placeWord(word);
    word.clear();
  };
  for (const Glyph& g : glyphs) {
    if (g.code == '\r') continue;
    if (g.code == '\n') {
      endWord();
      pushLine();
      continue;
    }
    if (IsSpace(g.code)) {
      endWord();
      if (!line.empty()) line.push_back(g);
      continue;
    }
    if (BreaksAnywhere(g.code)) {
      endWord();
      placeWord({g});
      continue;
    }
    word.push_back(g);
    if (g.code == '/') endWord();  // resource paths break after their folders
  }
  endWord();
  if (!line.empty() || lines.empty()) pushLine();
  return lines;
}

}  // namespace platform
