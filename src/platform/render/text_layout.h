#pragma once
// Rich-text colour runs and line wrapping for labels. No SDL here: the caller measures text.
#include <functional>
#include <string>
#include <vector>

#include "platform/object.h"

namespace platform {

// A piece of text in one colour.
struct TextRun {
  std::string text;
  Color color;
  bool operator==(const TextRun&) const = default;
};

// Splits "<color=#rrggbb>..</color>" (also #rrggbbaa) into runs; tags nest. Without rich text, or for a
// tag we do not know, the characters are kept as they stand. The base colour fills untagged text.
std::vector<TextRun> ParseRichText(const std::string& text, Color base, bool richText = true);

// Width in pixels of a plain UTF-8 string.
using MeasureText = std::function<int(const std::string&)>;

// Breaks runs into lines no wider than maxWidth (0 or less: no wrapping). Lines break at spaces and
// new lines, after "/", between Chinese characters and between Japanese words (where kana meet the next
// kanji or katakana, after stops), never before a closing mark or the prolonged sound mark nor after an
// opening mark; a word too long for a line is cut, at a change of script where it has one.
std::vector<std::vector<TextRun>> WrapRuns(const std::vector<TextRun>& runs, int maxWidth, const MeasureText& measure);

}  // namespace platform
