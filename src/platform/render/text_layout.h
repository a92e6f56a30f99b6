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
// new lines, after "/", and between Chinese and Japanese characters; a word too long for a line is cut.
std::vector<std::vector<TextRun>> WrapRuns(const std::vector<TextRun>& runs, int maxWidth, const MeasureText& measure);

}  // namespace platform
