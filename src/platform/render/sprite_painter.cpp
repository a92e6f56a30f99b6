#include "platform/render/sprite_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

#include "platform/render/font_file.h"

namespace platform {

namespace {

// The colour emoji font holds its bitmaps at this one size; every other size is scaled from it.
constexpr int kEmojiBitmapSize = 109;
// A picture is painted in a band of rows per this many pixels, up to this many bands at once.
constexpr int64_t kPixelsPerBand = 32 * 1024;
constexpr int kMostBands = 4;

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string EmojiFontFromFontconfig() {
  // A fixed query: no outside text reaches the command line.
  FILE* pipe = popen("fc-match -f '%{file}' 'Noto Color Emoji' 2>/dev/null", "r");
  if (!pipe) return {};
  char buffer[4096];
  size_t n = fread(buffer, 1, sizeof buffer - 1, pipe);
  pclose(pipe);
  std::string path(buffer, n);
  return path.find("NotoColorEmoji") != std::string::npos && FileExists(path) ? path : std::string();
}

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Signed distances in pixels, negative inside.
float BoxDistance(float px, float py, float cx, float cy, float hw, float hh, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(hw, hh));
  float qx = std::fabs(px - cx) - (hw - radius), qy = std::fabs(py - cy) - (hh - radius);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// BoxDistance with what depends on the row alone (`qy`, and `oyy`, the square of max(qy, 0)) worked out
// once per row: the same arithmetic in the same order, so the same distance.
inline float BoxRowDistance(float px, float cx, float hw, float radius, float qy, float oyy) {
  float qx = std::fabs(px - cx) - (hw - radius);
  float ox = std::max(qx, 0.0f);
  return std::sqrt(ox * ox + oyy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float EllipseDistance(float px, float py, float cx, float cy, float a, float b) {
  if (a <= 0 || b <= 0) return 1e9f;
  float dx = (px - cx) / a, dy = (py - cy) / b;
  return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(a, b);
}

float ShapeDistance(SpriteShape shape, float px, float py, float cx, float cy, float hw, float hh, float radius) {
  return shape == SpriteShape::Box ? BoxDistance(px, py, cx, cy, hw, hh, radius) : EllipseDistance(px, py, cx, cy, hw, hh);
}

void Over(float* dst, Color c, float coverage) {
  float a = c.a * coverage;
  if (a <= 0) return;
  if (a >= 1) {  // most pixels of a room: covered whole
    dst[0] = c.r;
    dst[1] = c.g;
    dst[2] = c.b;
    dst[3] = 1;
    return;
  }
  dst[0] = c.r * a + dst[0] * (1 - a);
  dst[1] = c.g * a + dst[1] * (1 - a);
  dst[2] = c.b * a + dst[2] * (1 - a);
  dst[3] = a + dst[3] * (1 - a);
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float Luma(float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; }

float Ramp(float v, float from, float to) { return std::clamp((v - from) / (to - from), 0.0f, 1.0f); }

// How much a pixel is the glyph's yellow-to-orange fur (its brown shadow side included): 0-1.
float FurWeight(float r, float g, float b) {
  float hi = std::max({r, g, b}), lo = std::min({r, g, b});
  if (hi <= 0 || hi - lo <= 0) return 0;
  float saturation = (hi - lo) / hi;
  float hue = 0;  // degrees; fur lies between red and yellow, where red is the largest
  if (hi == r) hue = 60 * (g - b) / (hi - lo);
  else return 0;
  return Ramp(hue, 4, 10) * (1 - Ramp(hue, 56, 62)) * Ramp(saturation, 0.35f, 0.5f) * Ramp(hi, 0.2f, 0.3f);
}

// Resamples along one axis: each output sample averages its share of the source (or interpolates when growing).
struct Tap {
  int index;
  float weight;
};

std::vector<std::vector<Tap>> AxisTaps(int from, int to) {
  std::vector<std::vector<Tap>> taps(to);
  float step = static_cast<float>(from) / to;
  for (int j = 0; j < to; ++j) {
    if (step > 1) {
      float start = j * step, end = (j + 1) * step;
      for (int i = static_cast<int>(start); i < from && i < end; ++i) {
        float w = std::min<float>(i + 1, end) - std::max<float>(i, start);
        if (w > 0) taps[j].push_back({i, w / step});
      }
    } else {
      float c = (j + 0.5f) * step - 0.5f;
      int i0 = static_cast<int>(std::floor(c));
      float t = c - i0;
      taps[j].push_back({std::clamp(i0, 0, from - 1), 1 - t});
      taps[j].push_back({std::clamp(i0 + 1, 0, from - 1), t});
    }
  }
  return taps;
}

}  // namespace

std::string FindEmojiFont() {
  if (const char* env = std::getenv("CATCAFE_EMOJI_FONT"); env && FileExists(env)) return env;
  const std::string standard = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  if (FileExists(standard)) return standard;
  static const std::string fromFontconfig = EmojiFontFromFontconfig();
  return fromFontconfig;
}

SpritePainter::SpritePainter() = default;

SpritePainter::~SpritePainter() {
  if (font_) TTF_CloseFont(font_);
}

const SpritePainter::GlyphBitmap* SpritePainter::Glyph(const std::string& utf8) {
  auto it = glyphs_.find(utf8);
  if (it != glyphs_.end()) return &it->second;
  if (!fontTried_) {
    fontTried_ = true;
    std::string path = FindEmojiFont();
    if (!path.empty()) font_ = OpenFontFile(path, kEmojiBitmapSize);
    if (!font_) std::fprintf(stderr, "render: no colour emoji font, sprites show shapes only (install fonts-noto-color-emoji)\n");
  }
  GlyphBitmap picture;
  SDL_Surface* rendered = font_ ? TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
  SDL_Surface* surface = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (surface) {
    picture.w = surface->w;
    picture.h = surface->h;
    picture.px.resize(static_cast<size_t>(picture.w) * picture.h * 4);
    SDL_LockSurface(surface);
    for (int y = 0; y < picture.h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < picture.w; ++x) {
        uint32_t p = row[x], a = (p >> 24) & 0xFF;
        uint8_t* d = &picture.px[(static_cast<size_t>(y) * picture.w + x) * 4];
        d[0] = static_cast<uint8_t>((((p >> 16) & 0xFF) * a + 127) / 255);
        d[1] = static_cast<uint8_t>((((p >> 8) & 0xFF) * a + 127) / 255);
        d[2] = static_cast<uint8_t>(((p & 0xFF) * a + 127) / 255);
        d[3] = static_cast<uint8_t>(a);
      }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
  }
  if (rendered) SDL_FreeSurface(rendered);
  return &glyphs_.emplace(utf8, std::move(picture)).first->second;
}

// A glyph layer made ready to lay down: its picture coloured, tinted, flipped and resampled across,
// with the taps that resample it down.
struct SpritePainter::ReadyGlyph {
  int dw = 0, dh = 0, left = 0, top = 0;  // the resampled size, and where it goes on the canvas
  std::vector<float> wide;                // dw across, the glyph's own height down
  std::vector<std::vector<Tap>> down;
};

namespace {

// Neighbouring stars of a row overlap a little, as a hand-drawn row of them does.
constexpr float kRowStep = 0.68f;

// A layer of a row placed on this canvas: sized by its shorter side, the row centred across.
SpriteLayer PlacedInRow(const SpriteLayer& layer, int width, int height) {
  if (layer.rowCount <= 0) return layer;
  const float side = static_cast<float>(std::min(width, height));
  const float size = layer.w * side, step = kRowStep * size;
  const float middle = static_cast<float>(layer.rowIndex) - static_cast<float>(layer.rowCount - 1) / 2.0f;
  SpriteLayer placed = layer;
  placed.x = (width / 2.0f + middle * step) / static_cast<float>(width);
  if (!layer.rowYOfHeight) placed.y = layer.y * side / static_cast<float>(height);
  placed.w = size / static_cast<float>(width);
  placed.h = size / static_cast<float>(height);
  return placed;
}

}  // namespace

SDL_Surface* SpritePainter::Paint(const SpriteDrawing& drawing, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  Picture canvas;
  canvas.w = width;
  canvas.h = height;
  canvas.px.assign(static_cast<size_t>(width) * height * 4, 0.0f);
  std::vector<ReadyGlyph> glyphs;  // one per glyph layer, in order
  for (const SpriteLayer& layer : drawing.layers)
    if (layer.shape == SpriteShape::Glyph) glyphs.push_back(PrepareGlyph(canvas, PlacedInRow(layer, width, height)));
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_LockSurface(out);
  // A big picture (a room's backdrop, an intro page) is painted in bands of rows, on threads of their own
  // where the machine has the cores: each pixel gets the same layers in the same order, so the same colour.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const int bands = std::clamp(static_cast<int>(static_cast<int64_t>(width) * height / kPixelsPerBand), 1,
                               std::min(kMostBands, static_cast<int>(cores)));
  auto paintBand = [&](int band) {
    PaintRows(canvas, drawing, glyphs, out, height * band / bands, height * (band + 1) / bands);
  };
  std::vector<std::thread> helpers;
  int started = 1;
  for (; started < bands; ++started) {
    try {
      helpers.emplace_back(paintBand, started);
    } catch (const std::system_error&) {
      break;  // no thread to be had: this one paints the rest
    }
  }
  paintBand(0);
  for (int band = started; band < bands; ++band) paintBand(band);
  for (std::thread& helper : helpers) helper.join();
  SDL_UnlockSurface(out);
  return out;
}

void SpritePainter::PaintRows(Picture& canvas, const SpriteDrawing& drawing, const std::vector<ReadyGlyph>& glyphs,
                              SDL_Surface* out, int fromRow, int toRow) {
  size_t glyph = 0;
  for (const SpriteLayer& layer : drawing.layers) {
    if (layer.shape == SpriteShape::Glyph)
      LayGlyph(canvas, glyphs[glyph++], fromRow, toRow);
    else
      PaintShape(canvas, layer, fromRow, toRow);
  }
  const int width = canvas.w;
  for (int y = fromRow; y < toRow; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < width; ++x) {
      const float* s = &canvas.px[(static_cast<size_t>(y) * width + x) * 4];
      float a = std::clamp(s[3], 0.0f, 1.0f);
      // 1 / 1 is 1: an opaque pixel (most of a picture) needs no division.
      float unpremultiply = a >= 1 ? 1.0f : a > 0 ? 1 / a : 0;
      auto channel = [unpremultiply](float v) {
        return static_cast<uint32_t>(std::clamp(v * unpremultiply, 0.0f, 1.0f) * 255 + 0.5f);
      };
      row[x] = (static_cast<uint32_t>(a * 255 + 0.5f) << 24) | (channel(s[0]) << 16) | (channel(s[1]) << 8) | channel(s[2]);
    }
  }
}

void SpritePainter::PaintShape(Picture& canvas, const SpriteLayer& layer, int fromRow, int toRow) {
  float side = static_cast<float>(std::min(canvas.w, canvas.h));
  float cx = layer.x * canvas.w, cy = layer.y * canvas.h;
  float hw = layer.w * canvas.w / 2, hh = layer.h * canvas.h / 2;
  float radius = layer.round * side, lineWidth = layer.lineWidth * side;
  bool plate = layer.shape == SpriteShape::Plate;
  // A plate is a rimmed dish: the rim in the fill colour, a lighter well inside.
  Color well = Mix(layer.fill, {1, 1, 1, layer.fill.a}, 0.35f);
  Color wellLine{layer.fill.r * 0.85f, layer.fill.g * 0.85f, layer.fill.b * 0.85f, layer.fill.a * 0.6f};
  int x0 = std::max(0, static_cast<int>(std::floor(cx - hw - 1))), x1 = std::min(canvas.w, static_cast<int>(std::ceil(cx + hw + 1)));
  int y0 = std::max(fromRow, static_cast<int>(std::floor(cy - hh - 1))), y1 = std::min(toRow, static_cast<int>(std::ceil(cy + hh + 1)));
  const bool box = layer.shape == SpriteShape::Box;
  const float boxRadius = std::clamp(radius, 0.0f, std::min(hw, hh));  // as BoxDistance rounds it
  for (int y = y0; y < y1; ++y) {
    const float py = y + 0.5f;
    const float qy = std::fabs(py - cy) - (hh - boxRadius);
    const float oy = std::max(qy, 0.0f);
    const float oyy = oy * oy;
    for (int x = x0; x < x1; ++x) {
      float px = x + 0.5f;
      float d = box ? BoxRowDistance(px, cx, hw, boxRadius, qy, oyy) : EllipseDistance(px, py, cx, cy, hw, hh);
      float outer = Coverage(d);
      if (outer <= 0) continue;
      float* dst = &canvas.px[(static_cast<size_t>(y) * canvas.w + x) * 4];
      if (layer.line.a > 0 && lineWidth > 0) {
        float inner = Coverage(d + lineWidth);
        // Under an opaque fill the rim is laid whole (no seam at its inner edge); around a see-through
        // fill only the ring is.
        Over(dst, layer.line, layer.fill.a >= 1 ? outer : std::max(0.0f, outer - inner));
        Over(dst, layer.fill, inner);
      } else {
        Over(dst, layer.fill, outer);
      }
      if (plate) {
        float inner = EllipseDistance(px, py, cx, cy, hw * 0.72f, hh * 0.72f);
        Over(dst, wellLine, Coverage(inner));
        Over(dst, well, Coverage(inner + std::max(1.0f, lineWidth * 0.5f)));
      }
    }
  }
}

SpritePainter::ReadyGlyph SpritePainter::PrepareGlyph(const Picture& canvas, const SpriteLayer& layer) {
  ReadyGlyph ready;
  const GlyphBitmap* source = Glyph(layer.glyph);
  if (!source || source->w == 0 || source->h == 0) return ready;
  Picture glyph;
  glyph.w = source->w;
  glyph.h = source->h;
  static const std::array<float, 256> kByteValue = [] {
    std::array<float, 256> values{};
    for (int i = 0; i < 256; ++i) values[i] = i / 255.0f;
    return values;
  }();
  glyph.px.resize(source->px.size());
  for (size_t i = 0; i < source->px.size(); ++i) glyph.px[i] = kByteValue[source->px[i]];
  const int gw = glyph.w, gh = glyph.h;
  if (layer.coat) {
    // The fur's usual brightness: the commonest brightness among fur pixels, so its shading keeps its steps.
    int bins[32] = {};
    for (size_t i = 0; i < glyph.px.size(); i += 4) {
      float a = glyph.px[i + 3];
      if (a < 0.9f) continue;
      float r = glyph.px[i] / a, g = glyph.px[i + 1] / a, b = glyph.px[i + 2] / a;
      if (FurWeight(r, g, b) > 0.5f) ++bins[std::min(31, static_cast<int>(Luma(r, g, b) * 32))];
    }
    int best = static_cast<int>(std::max_element(bins, bins + 32) - bins);
    float reference = (best + 0.5f) / 32;
    for (int y = 0; y < gh; ++y) {
      for (int x = 0; x < gw; ++x) {
        float* p = &glyph.px[(static_cast<size_t>(y) * gw + x) * 4];
        float a = p[3];
        if (a <= 0) continue;
        float r = p[0] / a, g = p[1] / a, b = p[2] / a;
        float weight = FurWeight(r, g, b);
        if (weight <= 0) continue;
        Color target = *layer.coat;
        for (const CoatMark& m : layer.marks) {
          float d = ShapeDistance(m.shape, x + 0.5f, y + 0.5f, m.x * gw, m.y * gh, m.w * gw / 2, m.h * gh / 2,
                                  std::min(m.w * gw, m.h * gh) * 0.3f);
          target = Mix(target, m.colour, Coverage(d / 1.5f));
        }
        float ratio = Luma(r, g, b) / reference;
        Color shaded{target.r * ratio, target.g * ratio, target.b * ratio, 1};
        if (ratio > 1) shaded = Mix({target.r, target.g, target.b, 1}, {1, 1, 1, 1}, std::min(1.0f, ratio - 1));
        p[0] = (r + (std::clamp(shaded.r, 0.0f, 1.0f) - r) * weight) * a;
        p[1] = (g + (std::clamp(shaded.g, 0.0f, 1.0f) - g) * weight) * a;
        p[2] = (b + (std::clamp(shaded.b, 0.0f, 1.0f) - b) * weight) * a;
      }
    }
  }
  const Color& t = layer.tint;
  if (!(t == Color{1, 1, 1, 1})) {
    for (size_t i = 0; i < glyph.px.size(); i += 4) {
      glyph.px[i] *= t.r * t.a;
      glyph.px[i + 1] *= t.g * t.a;
      glyph.px[i + 2] *= t.b * t.a;
      glyph.px[i + 3] *= t.a;
    }
  }
  if (layer.flip) {
    for (int y = 0; y < gh; ++y)
      for (int x = 0; x < gw / 2; ++x)
        for (int c = 0; c < 4; ++c)
          std::swap(glyph.px[(static_cast<size_t>(y) * gw + x) * 4 + c], glyph.px[(static_cast<size_t>(y) * gw + gw - 1 - x) * 4 + c]);
  }

  // Fit the glyph into its box, keeping its aspect, then resample each axis.
  float k = std::min(layer.w * canvas.w / gw, layer.h * canvas.h / gh);
  const int dw = std::max(1, static_cast<int>(std::lround(gw * k))), dh = std::max(1, static_cast<int>(std::lround(gh * k)));
  std::vector<std::vector<Tap>> across = AxisTaps(gw, dw);
  ready.down = AxisTaps(gh, dh);
  ready.wide.assign(static_cast<size_t>(dw) * gh * 4, 0.0f);
  // A see-through pixel is nothing but zeros (premultiplied): adding its share changes no sum.
  for (int y = 0; y < gh; ++y)
    for (int j = 0; j < dw; ++j) {
      float* d = &ready.wide[(static_cast<size_t>(y) * dw + j) * 4];
      for (const Tap& tap : across[j]) {
        const float* s = &glyph.px[(static_cast<size_t>(y) * gw + tap.index) * 4];
        if (s[3] == 0) continue;
        for (int c = 0; c < 4; ++c) d[c] += s[c] * tap.weight;
      }
    }
  ready.dw = dw;
  ready.dh = dh;
  ready.left = static_cast<int>(std::lround(layer.x * canvas.w - dw / 2.0f));
  ready.top = static_cast<int>(std::lround(layer.y * canvas.h - dh / 2.0f));
  return ready;
}

void SpritePainter::LayGlyph(Picture& canvas, const ReadyGlyph& glyph, int fromRow, int toRow) {
  const int dw = glyph.dw;
  for (int i = 0; i < glyph.dh; ++i) {
    int y = glyph.top + i;
    if (y < fromRow || y >= toRow) continue;
    for (int j = 0; j < dw; ++j) {
      int x = glyph.left + j;
      if (x < 0 || x >= canvas.w) continue;
      float s[4] = {0, 0, 0, 0};
      for (const Tap& tap : glyph.down[i]) {
        const float* w = &glyph.wide[(static_cast<size_t>(tap.index) * dw + j) * 4];
        if (w[3] == 0) continue;
        for (int c = 0; c < 4; ++c) s[c] += w[c] * tap.weight;
      }
      if (s[3] == 0) continue;  // nothing of the glyph here: the canvas stays as it is
      float* d = &canvas.px[(static_cast<size_t>(y) * canvas.w + x) * 4];
      float keep = 1 - std::clamp(s[3], 0.0f, 1.0f);
      for (int c = 0; c < 4; ++c) d[c] = s[c] + d[c] * keep;
    }
  }
}

}  // namespace platform
