/*
 * Measures how readable a screen's labels are from the pixels drawn, and notes where letters are
 * hidden, cut off or run into something. ReadLabels walks the world for boxes and drawing order,
 * then draws the same still world five times with the labels changed in between and compares the
 * pictures pixel by pixel. LabelsAs puts the labels back after each changed pass, so that one pass
 * does not leak into the next. LabelFaults turns the readings into text for a test, while
 * ShownHangul is a separate walk that needs no drawing.
 */
#include "harness/LabelChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "platform/render/text_layout.h"
#include "platform/render/viewport.h"

namespace game {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Text;
using platform::World;

// In screen pixels, with y growing downwards. Cutting two boxes that do not meet gives an inverted
// one, which Empty reports: 0 to 10 cut with 20 to 30 has l = 20 and r = 10.
struct Box {
  float l = 0, t = 0, r = 0, b = 0;
  bool Empty() const { return r <= l || b <= t; }
  Box Cut(const Box& o) const { return {std::max(l, o.l), std::max(t, o.t), std::min(r, o.r), std::min(b, o.b)}; }
  Box Shrunk(float k) const { return {l + k, t + k, r - k, b - k}; }
  bool Holds(const Box& o) const { return o.l >= l && o.t >= t && o.r <= r && o.b <= b; }
};

// One shown object as the renderer meets it: its place in the drawing order and its box on the screen.
struct Shown {
  GameObject object;
  int order = 0;
  Box box;     // within any scroll view it lies in
  bool picture = false;  // an image a player sees (not a see-through tap area)
  bool backdrop = false; // fills the whole screen: a place, a dim
  int label = -1;        // index among the labels
};

std::string PathOf(GameObject o) {
  std::string path = o.name();
  for (GameObject p = o.parent(); p.IsValid(); p = p.parent()) path = p.name() + "/" + path;
  return path;
}

// An object counts as inside itself.
bool Inside(GameObject o, GameObject ancestor) {
  for (GameObject p = o; p.IsValid(); p = p.parent())
    if (p == ancestor) return true;
  return false;
}

struct Walker {
  const World& world;
  float sx, sy, width, height;
  std::vector<Shown> shown;
  int order = 0;

  // `clip` is passed by value, so a scroll view narrows it for its own children and not for its
  // siblings. An inactive node ends its whole branch.
  void Walk(uint32_t index, Box clip) {
    GameObject o = world.Handle(index);
    platform::Node* n = o.node();
    if (!n || !n->active) return;
    const platform::Vec3 at = o.position();
    const platform::Vec3 scale = o.lossyScale();
    const float w = std::fabs(n->size.x * scale.x) * sx, h = std::fabs(n->size.y * scale.y) * sy;
    // The canvas has its origin in the middle with y upwards, the screen at the top left with y
    // downwards; canvas point (0, 0) becomes the middle pixel.
    const float cx = (at.x + platform::kCanvasWidth / 2) * sx, cy = (platform::kCanvasHeight / 2 - at.y) * sy;
    const Box own{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
    Shown s;
    s.object = o;
    // A parent is numbered before its children and siblings in list order, so a higher number
    // means drawn later. The checks for what lies over or under a label rest on this.
    s.order = ++order;
    s.box = own.Cut(clip);
    if (const Image* image = o.GetImage(); image && image->enabled && image->color.a >= 0.1f && !s.box.Empty()) {
      s.picture = true;
      // Judged on the uncut box, with a pixel of slack on each side for rounding.
      s.backdrop = own.l <= 1 && own.t <= 1 && own.r >= width - 1 && own.b >= height - 1;
    }
    shown.push_back(s);
    if (platform::ScrollRect* scroll = o.GetScrollRect(); scroll && scroll->enabled) clip = clip.Cut(own);
    for (uint32_t child : n->children) Walk(child, clip);
  }
};

uint8_t Channel(uint32_t c, int shift) { return static_cast<uint8_t>((c >> shift) & 0xFF); }

// Undoes the sRGB curve, since luminance has to be summed from linear light.
double Linear(double v) {
  v /= 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(uint32_t c) {
  return 0.2126 * Linear(Channel(c, 16)) + 0.7152 * Linear(Channel(c, 8)) + 0.0722 * Linear(Channel(c, 0));
}

std::vector<uint32_t> Pixels(const platform::HeadlessScreen& screen) {
  std::vector<uint32_t> p(static_cast<size_t>(screen.Width()) * screen.Height());
  for (int y = 0; y < screen.Height(); ++y)
    for (int x = 0; x < screen.Width(); ++x) p[static_cast<size_t>(y) * screen.Width() + x] = screen.PixelAt(x, y);
  return p;
}

// The text without its rich text tags: a colour tag left in would override the colour that a
// measuring pass gives the label.
std::string Plain(const Text& t) {
  std::string plain;
  for (const platform::TextRun& run : platform::ParseRichText(t.text, t.color, t.richText)) plain += run.text;
  return plain;
}

// The labels' texts and colours, put back as they were when it goes.
struct LabelsAs {
  struct Kept {
    Text* text;
    std::string words;
    Color color;
  };
  std::vector<Kept> kept;
  // Keeps pointers to the Text objects, so these must stay in place until it is destroyed.
  explicit LabelsAs(const std::vector<Text*>& labels) {
    for (Text* t : labels) kept.push_back({t, t->text, t->color});
  }
  void Set(const std::function<void(size_t, Text&)>& how) {
    for (size_t i = 0; i < kept.size(); ++i) how(i, *kept[i].text);
  }
  ~LabelsAs() {
    for (Kept& k : kept) {
      k.text->text = k.words;
      k.text->color = k.color;
    }
  }
};

constexpr uint8_t kLabelMark = 0xA5;  // the blue of the labels-alone picture: says the pixel is a label's

}  // namespace

// The order of the two colours does not matter. Equal colours give 1; black and white give 1.05 /
// 0.05 = 21.
double ContrastRatio(uint32_t a, uint32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// No frame may be stepped between the draws, since the pictures are compared as the same moment.
// The world's labels and images are put back at the end, but `screen` is left holding the last
// picture, the labels alone.
std::vector<LabelReading> ReadLabels(World& world, platform::HeadlessScreen& screen, const std::string& png) {
  const int W = screen.Width(), H = screen.Height();
  Walker walker{world, W / platform::kCanvasWidth, H / platform::kCanvasHeight, static_cast<float>(W),
                static_cast<float>(H), {}, 0};
  const Box everything{-1e6f, -1e6f, 1e6f, 1e6f};
  for (uint32_t root : world.Roots()) walker.Walk(root, everything);
  // What a picture over the whole screen (the place on top, the dim behind a window) is drawn over is not
  // there to be read.
  int covered = 0;
  for (const Shown& s : walker.shown)
    if (s.backdrop && s.object.GetImage()->color.a >= 0.3f) covered = s.order;
  // If a dim has order 40, everything numbered 1 to 39 goes and the dim itself stays. This comes
  // before the labels are gathered because labelShown keeps positions in this list, which erasing
  // would shift.
  std::erase_if(walker.shown, [&](const Shown& s) { return s.order < covered; });

  std::vector<Text*> labels;
  std::vector<size_t> labelShown;
  for (size_t i = 0; i < walker.shown.size(); ++i) {
    Shown& s = walker.shown[i];
    Text* t = s.object.GetText();
    if (!t || !t->enabled || t->text.empty() || t->color.a < 0.05f || s.box.Empty()) continue;
    const platform::Vec3 k = s.object.lossyScale();
    // A window closed by shrinking is still active, but its labels have no letters to measure.
    if (std::fabs(k.x) < 1e-3f || std::fabs(k.y) < 1e-3f) continue;
    s.label = static_cast<int>(labels.size());
    labels.push_back(t);
    labelShown.push_back(i);
  }

  // The untouched screen is drawn first, so that the saved picture and shownPixels have the
  // labels' real colours.
  screen.Draw(world);
  if (!png.empty()) screen.SavePng(png);
  const std::vector<uint32_t> shownPixels = Pixels(screen);
  std::vector<uint32_t> bare, white, black, alone;
  {
    LabelsAs as(labels);
    // With the texts emptied, what remains is the background behind each letter.
    as.Set([](size_t, Text& t) { t.text.clear(); });
    screen.Draw(world);
    bare = Pixels(screen);
  }
  // The same letters in white and in black: where a letter fully covers a pixel the two differ by
  // 255, where it is hidden by 0. Alpha is set to 1, so a see-through label's own alpha shows up
  // in its measured ink instead of in the coverage.
  for (const auto& pass : {std::pair{Color{1, 1, 1, 1}, &white}, std::pair{Color{0, 0, 0, 1}, &black}}) {
    const Color colour = pass.first;
    LabelsAs as(labels);
    as.Set([&](size_t, Text& t) {
      t.text = Plain(t);
      t.color = colour;
    });
    screen.Draw(world);
    *pass.second = Pixels(screen);
  }
  {
    // The labels alone, each in a colour of its own, over nothing: where each one's letters lie, covered or not.
    LabelsAs as(labels);
    // The label's number plus one is split over red (low byte) and green (high byte). Label 299 is
    // stored as 300, which is red 44 and green 1.
    as.Set([](size_t i, Text& t) {
      t.text = Plain(t);
      t.color = {static_cast<float>((i + 1) & 0xFF) / 255.0f, static_cast<float>((i + 1) >> 8) / 255.0f,
                 kLabelMark / 255.0f, 1};
    });
    // Each image's switch is remembered, because some may have been off already and must stay so.
    std::vector<std::pair<Image*, bool>> images;
    for (const Shown& s : walker.shown)
      if (Image* image = s.object.GetImage()) images.emplace_back(image, image->enabled);
    for (auto& [image, on] : images) image->enabled = false;
    screen.Draw(world);
    alone = Pixels(screen);
    for (auto& [image, on] : images) image->enabled = on;
  }

  std::vector<LabelReading> readings(labels.size());
  // Starts inside out, so that the first pixel found sets all four sides.
  std::vector<Box> letters(labels.size(), Box{1e9f, 1e9f, -1e9f, -1e9f});
  std::vector<std::vector<double>> ratios(labels.size());
  std::vector<int> seen(labels.size(), 0), marked(labels.size(), 0);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const size_t p = static_cast<size_t>(y) * W + x;
      const uint32_t id = alone[p];
      if (Channel(id, 0) != kLabelMark) continue;
      // Red 44 and green 1 give 256 + 44 - 1 = 299. A number of zero becomes a huge index and is
      // dropped by the next check.
      const size_t i = ((Channel(id, 8) << 8) | Channel(id, 16)) - 1;
      if (i >= labels.size()) continue;
      Box& b = letters[i];
      b = {std::min(b.l, float(x)), std::min(b.t, float(y)), std::max(b.r, float(x + 1)), std::max(b.b, float(y + 1))};
      ++marked[i];
      // How much of the pixel the letter covers as drawn (0 where something hides it).
      double cover = 0;
      for (int shift : {16, 8, 0}) cover += (Channel(white[p], shift) - Channel(black[p], shift)) / 255.0;
      cover /= 3;
      // Thin edge pixels are left out: dividing by a small coverage below would blow up rounding
      // errors.
      if (cover < 0.6) continue;
      ++seen[i];
      uint32_t ink = 0;
      for (int shift : {16, 8, 0}) {
        // Solves shown = cover * ink + (1 - cover) * bare for the ink. With 80 shown, 200 bare and
        // a cover of 0.8 it is (80 - 40) / 0.8 = 50.
        const double v = (Channel(shownPixels[p], shift) - (1 - cover) * Channel(bare[p], shift)) / cover;
        ink |= static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)) << shift;
      }
      ratios[i].push_back(ContrastRatio(ink, bare[p]));
    }

  for (size_t i = 0; i < labels.size(); ++i) {
    const Shown& me = walker.shown[labelShown[i]];
    LabelReading& r = readings[i];
    r.label = me.object;
    r.path = PathOf(me.object);
    r.text = Plain(*labels[i]);
    r.letterPixels = seen[i];
    std::vector<double>& v = ratios[i];
    if (!v.empty()) {
      std::sort(v.begin(), v.end());
      // The ratio a tenth of the way up from the worst, so that a few stray pixels do not decide:
      // of 50 ratios it is the sixth lowest.
      r.contrast = v[v.size() / 10];
    }
    if (marked[i] == 0) continue;  // nothing of it reaches the screen (an empty line, letters off a scroll view)
    const Box g = letters[i];
    r.left = static_cast<int>(g.l), r.top = static_cast<int>(g.t), r.right = static_cast<int>(g.r),
    r.bottom = static_cast<int>(g.b);
    const Box core = g.Shrunk(2);
    // The picture it lies on: what was drawn before that lies beneath it, out of sight.
    int plate = 0;
    // Takes the last drawn picture among the label's ancestors that holds its letters, give or
    // take a pixel. Anything drawn before that one is skipped in the overlap checks below.
    for (const Shown& o : walker.shown)
      if (o.picture && o.order < me.order && Inside(me.object, o.object) && o.box.Holds(g.Shrunk(1))) plate = o.order;
    // A label wholly under a picture drawn over it (a window, a lock plate, the grey veil of a row that cannot
    // be chosen) is put out of sight on purpose: not a label to read.
    bool putAway = false;
    // The cover must hold all the letters and be either see-through or hide more than nine tenths
    // of them: with 200 letter pixels, 19 showing counts as put away and 20 does not. Zero
    // letterPixels and no faults make LabelFaults pass over the label.
    for (const Shown& o : walker.shown)
      if (o.picture && o.order > me.order && !Inside(o.object, me.object) && o.box.Holds(g) &&
          (o.object.GetImage()->color.a < 0.99f || seen[i] * 10 < marked[i]))
        putAway = true;
    if (putAway) {
      r.letterPixels = 0;
      continue;
    }
    // Whole-number arithmetic: of 25 letter pixels at least 15 must show.
    if (seen[i] < marked[i] * 6 / 10) r.faults.push_back("mostly hidden (" + std::to_string(seen[i]) + " of " +
                                                          std::to_string(marked[i]) + " letter pixels show)");
    // Letters past the edge are never drawn, so touching the outermost row or column of pixels is
    // taken as the sign of a cut.
    if (g.l < 1 || g.t < 1 || g.r > W - 1 || g.b > H - 1) r.faults.push_back("cut by the screen edge");
    for (const Shown& o : walker.shown) {
      if (o.order < plate) continue;
      if (o.object == me.object || o.backdrop || Inside(me.object, o.object) || Inside(o.object, me.object)) continue;
      Box other;
      if (o.label >= 0 && marked[static_cast<size_t>(o.label)] > 0) {
        other = letters[static_cast<size_t>(o.label)];
      } else if (o.picture) {
        other = o.box;
      } else {
        continue;
      }
      // Both boxes are shrunk by two pixels, so an overlap of up to four pixels is let pass.
      if (core.Cut(other.Shrunk(2)).Empty()) continue;
      const bool over = o.order > me.order;
      // Only the label drawn first reports a clash of two labels, so a pair is named once.
      if (o.label >= 0) {
        if (over) r.faults.push_back("letters run into label " + PathOf(o.object));
      } else if (over) {
        // A picture over the letters counts from half opaque upwards; a fainter one is let pass
        // here.
        if (o.object.GetImage()->color.a >= 0.5f) r.faults.push_back("under " + PathOf(o.object));
      } else if (!other.Holds(g.Shrunk(1))) {
        r.faults.push_back("runs off " + PathOf(o.object));
      }
    }
  }
  return readings;
}

// Gives an empty string when there is nothing to report, else one line per label. The contrast is
// judged unrounded but printed to two decimals, so 4.496 against a minimum of 4.5 is listed as
// 4.5.
std::string LabelFaults(const std::vector<LabelReading>& readings, double minimum) {
  std::ostringstream out;
  for (const LabelReading& r : readings) {
    if (r.letterPixels == 0 && r.faults.empty()) continue;
    const bool faint = r.letterPixels > 0 && r.contrast < minimum;
    if (!faint && r.faults.empty()) continue;
    out << r.path << " \"" << r.text << "\"";
    if (faint) out << " contrast " << std::round(r.contrast * 100) / 100;
    for (const std::string& f : r.faults) out << "; " << f;
    out << "\n";
  }
  return out.str();
}

namespace {

// Checking the object's own switch is enough, because the walk comes down from the roots and stops
// at the first closed ancestor.
void CollectHangul(GameObject o, const std::string& path, std::vector<std::string>& found) {
  // A window closed by shrinking it to nothing stays active but shows nothing.
  if (!o.activeSelf() || o.localScale().x == 0 || o.localScale().y == 0) return;
  const std::string here = path.empty() ? o.name() : path + "/" + o.name();
  if (const Text* text = o.GetText(); text && text->enabled && HasHangul(text->text)) found.push_back(here + ": " + text->text);
  for (int i = 0; i < o.childCount(); ++i) CollectHangul(o.GetChild(i), here, found);
}

}  // namespace

// Decodes UTF-8 by hand: the first byte gives the length and the top bits, each further byte adds
// six. EA B0 80 becomes 0xA, then 0x2B0, then 0xAC00, the first Hangul syllable. A character cut
// off at the end of the text is judged on the bytes that are there.
bool HasHangul(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    char32_t code = c;
    size_t n = 1;
    if (c >= 0xF0) code = c & 0x07, n = 4;
    else if (c >= 0xE0) code = c & 0x0F, n = 3;
    else if (c >= 0xC0) code = c & 0x1F, n = 2;
    for (size_t k = 1; k < n && i + k < text.size(); ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += n;
    if ((code >= 0xAC00 && code <= 0xD7A3) || (code >= 0x1100 && code <= 0x11FF) || (code >= 0x3130 && code <= 0x318F))
      return true;
  }
  return false;
}

std::vector<std::string> ShownHangul(const World& world) {
  std::vector<std::string> found;
  for (uint32_t root : world.Roots()) CollectHangul(world.Handle(root), "", found);
  return found;
}

}  // namespace game
