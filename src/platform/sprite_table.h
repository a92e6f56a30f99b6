#pragma once
// The sprite table (data/sprites.json): for every resource path that has no picture file under assets/,
// a drawing made of colour emoji glyphs over simple shapes. The renderer paints it; a file still wins.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/object.h"

namespace platform {

enum class SpriteShape { Glyph, Box, Circle, Plate };

// A patch of another coat colour on a cat glyph (box or circle), in the glyph's own box (0-1).
struct CoatMark {
  SpriteShape shape = SpriteShape::Circle;
  float x = 0.5f, y = 0.5f, w = 0.2f, h = 0.2f;
  Color colour{1, 1, 1, 1};
};

// One layer: a glyph or a shape. Centre (x, y) and size (w, h) are fractions of the sprite's
// rectangle, x to the right and y downwards; a glyph keeps its own aspect inside (w, h).
struct SpriteLayer {
  SpriteShape shape = SpriteShape::Glyph;
  std::string glyph;  // UTF-8, one emoji (sequences with joiners and selectors included)
  float x = 0.5f, y = 0.5f, w = 1, h = 1;
  Color fill{1, 1, 1, 1};
  Color line{0, 0, 0, 0};
  float lineWidth = 0.03f;  // fraction of the sprite's shorter side
  float round = 0.18f;      // corner radius of a box, fraction of the sprite's shorter side
  Color tint{1, 1, 1, 1};   // multiplies the glyph's colours
  std::optional<Color> coat;  // a cat glyph's yellow-orange fur repainted in this colour, shading kept
  std::vector<CoatMark> marks;
  bool flip = false;  // mirror the glyph left to right
  // One of a row of `rowCount` equal glyphs (a piece's tier stars): the painter sizes them by the
  // sprite's shorter side (`w`, and `y` unless `rowYOfHeight`, as fractions of it) and centres the row across the top, so a wide
  // piece's stars stay together at the size a square one's have. 0: x, y, w, h as they stand.
  int rowCount = 0;
  int rowIndex = 0;
  bool rowYOfHeight = false;  // the row's `y` is a fraction of the height (a row set lower on the piece)
};

struct SpriteDrawing {
  std::vector<SpriteLayer> layers;  // back to front
};

class SpriteTable {
 public:
  // Reads the table's JSON text; on a fault returns an empty table and says why in `error`.
  static SpriteTable Parse(const std::string& json, std::string* error = nullptr);
  // data/sprites.json under the current content root, read once per root.
  static const SpriteTable& Shipped();
  // One drawing of the shipped table, built from its own entry on first ask (the same drawing
  // `Shipped().Find(path)` gives, without reading the rest); null when the table has none.
  static const SpriteDrawing* ShippedDrawing(const std::string& resourcePath);
  // Reads the shipped table's text and where each of its entries lies (what the first ShippedDrawing
  // does before it builds a drawing), so that a start can do it before its first frame is drawn.
  static void IndexShipped();
  // Whether the shipped table draws this path, read off its keys alone (nothing is drawn): what
  // `Shipped().Find(path) != nullptr` says of a sound table, at a fraction of the cost.
  static bool ShippedDraws(const std::string& resourcePath);
  static const std::set<std::string>& ShippedPaths();

  // The drawing for a resource path (range entries such as "ItemIcon/2005-2028" cover each number);
  // null when the table has none.
  const SpriteDrawing* Find(const std::string& resourcePath) const;
  size_t Size() const { return drawings_.size(); }
  // Every path the table draws, in order.
  std::vector<std::string> Paths() const;

 private:
  std::map<std::string, SpriteDrawing> drawings_;
  friend class SpriteTableReader;
};

// "#rrggbb" or "#rrggbbaa" -> colour; nothing when the text is not one.
std::optional<Color> ParseHexColour(const std::string& text);

}  // namespace platform
