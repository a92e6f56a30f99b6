#pragma once
// Paints a drawing of the sprite table into a picture: shapes with soft edges, colour emoji glyphs
// scaled down from the font's one bitmap size (internal to the render library).
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/sprite_table.h"

namespace platform {

// The colour emoji font file: $CATCAFE_EMOJI_FONT, then Debian's Noto Color Emoji, then what fontconfig
// names for it; empty when none is found.
std::string FindEmojiFont();

class SpritePainter {
 public:
  SpritePainter();
  ~SpritePainter();
  SpritePainter(const SpritePainter&) = delete;
  SpritePainter& operator=(const SpritePainter&) = delete;

  // A new 32-bit ARGB surface of width x height pixels holding the drawing (the caller frees it);
  // null when the size is empty.
  SDL_Surface* Paint(const SpriteDrawing& drawing, int width, int height);

 private:
  // Premultiplied RGBA in 0-1, row by row.
  struct Picture {
    int w = 0, h = 0;
    std::vector<float> px;
  };
  // A glyph as the font draws it: 8-bit premultiplied RGBA, row by row.
  struct GlyphBitmap {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
  };
  struct ReadyGlyph;
  const GlyphBitmap* Glyph(const std::string& utf8);
  ReadyGlyph PrepareGlyph(const Picture& canvas, const SpriteLayer& layer);
  // The layers' share of rows [fromRow, toRow), and those rows into `out`; bands of rows may be painted
  // at the same time (each touches only its own rows).
  static void PaintRows(Picture& canvas, const SpriteDrawing& drawing, const std::vector<ReadyGlyph>& glyphs,
                        SDL_Surface* out, int fromRow, int toRow);
  static void PaintShape(Picture& canvas, const SpriteLayer& layer, int fromRow, int toRow);
  static void LayGlyph(Picture& canvas, const ReadyGlyph& glyph, int fromRow, int toRow);

  TTF_Font* font_ = nullptr;
  bool fontTried_ = false;
  std::map<std::string, GlyphBitmap> glyphs_;  // at the font's bitmap size; an unknown glyph stays empty
};

}  // namespace platform
