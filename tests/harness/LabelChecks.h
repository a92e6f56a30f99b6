#pragma once
// Reading a drawn screen back as a player sees it: every shown label, how well its letters stand out from
// what is drawn behind them (the WCAG contrast ratio, measured from the rendered pixels), and what its
// letters run into (another picture or label over them, the edge of a picture they spill off, the screen
// edge).
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/render/render.h"

namespace game {

struct LabelReading {
  platform::GameObject label;
  std::string path;  // "Parent/Child/Label": for the failure message
  std::string text;
  // The contrast ratio of its letters against the pixels behind them: the lowest of its letters'
  // pixels once the worst tenth (edges of pictures behind) is left out. 0: no letter shows at all.
  double contrast = 0;
  int letterPixels = 0;
  // The letters' box on the screen, in pixels.
  int left = 0, top = 0, right = 0, bottom = 0;
  // What the letters run into; empty when nothing.
  std::vector<std::string> faults;
};

// Draws the world five times on `screen` (as shown, without labels, with all labels white, all black, and
// the labels alone) and reads every shown label. The picture as shown is written to `png` when given.
std::vector<LabelReading> ReadLabels(platform::World& world, platform::HeadlessScreen& screen,
                                     const std::string& png = {});

// The WCAG contrast ratio of two 0xRRGGBB colours (1 to 21).
double ContrastRatio(uint32_t a, uint32_t b);

// Whether the text holds Hangul (syllables, jamo or compatibility jamo), read from UTF-8.
bool HasHangul(const std::string& text);

// Every label shown (active, not shrunk to nothing) under the world's roots whose text holds Hangul, as "Root/Parent/Label: text".
std::vector<std::string> ShownHangul(const platform::World& world);

// One line per unreadable or run-into label (contrast under `minimum`, or a fault); empty when all are fine.
std::string LabelFaults(const std::vector<LabelReading>& readings, double minimum = 4.5);

}  // namespace game
