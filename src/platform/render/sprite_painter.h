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
  const GlyphBitmap* Glyph(const std::string& utf8);
  void PaintShape(Picture& canvas, const SpriteLayer& layer);
  void PaintGlyph(Picture& canvas, const SpriteLayer& layer);

  TTF_Font* font_ = nullptr;
  bool fontTried_ = false;
  std::map<std::string, GlyphBitmap> glyphs_;  // at the font's bitmap size; an unknown glyph stays empty
};

}  // namespace platform
