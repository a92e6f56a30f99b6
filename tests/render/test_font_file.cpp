// Faces opened from the mapped font file draw exactly what faces opened by the file's path draw: the
// labels' font at two sizes from one mapping, and the colour emoji's glyph pictures.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <string>

#include "platform/assets.h"
#include "platform/render/canvas_renderer.h"
#include "platform/render/font_file.h"
#include "platform/render/render.h"
#include "platform/render/sprite_painter.h"

namespace {

// Whether two rendered texts are the same picture, byte for byte.
bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
  // A missing picture counts as different, so two failed renderings cannot pass as equal. The
  // formats must match because the row length below is worked out from the first picture alone.
  if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
  // Rows are compared one by one over width times bytes per pixel, since the pitch may add padding
  // whose bytes mean nothing and may differ between the two.
  for (int y = 0; y < a->h; ++y) {
    const auto* rowA = static_cast<const uint8_t*>(a->pixels) + y * a->pitch;
    const auto* rowB = static_cast<const uint8_t*>(b->pixels) + y * b->pitch;
    if (std::memcmp(rowA, rowB, static_cast<size_t>(a->w) * a->format->BytesPerPixel) != 0) return false;
  }
  return true;
}

struct Case {
  std::string font;
  int pixels;
  std::string text;
};

TEST(FontFile, AMappedFaceDrawsWhatAFaceOpenedByPathDraws) {
  // The font library has to be started before any face can be opened.
  ASSERT_TRUE(platform::EnsureRenderLibraries());
  const std::string labels = platform::FindTextFont({});
  const std::string emoji = platform::FindEmojiFont();
  if (labels.empty() || emoji.empty()) GTEST_SKIP() << "the labels' font or the colour emoji font is not installed";
  const Case cases[] = {
      {labels, 18, "직장생활을 해오던 주인공 냥이"},
      {labels, 48, "Increasing popularity 人気度アップ 12,345"},
      {emoji, 109, "🐱"},
      {emoji, 109, "💼"},
  };
  for (const Case& c : cases) {
    // Index 0 is the first face, which matters when the file is a collection of several.
    TTF_Font* byPath = TTF_OpenFontIndex(c.font.c_str(), c.pixels, 0);
    TTF_Font* mapped = platform::OpenFontFile(c.font, c.pixels);
    ASSERT_NE(byPath, nullptr) << c.font;
    ASSERT_NE(mapped, nullptr) << c.font;
    int wPath = 0, hPath = 0, wMapped = 0, hMapped = 0;
    EXPECT_EQ(TTF_SizeUTF8(byPath, c.text.c_str(), &wPath, &hPath), 0);
    EXPECT_EQ(TTF_SizeUTF8(mapped, c.text.c_str(), &wMapped, &hMapped), 0);
    EXPECT_EQ(wPath, wMapped) << c.text;
    EXPECT_EQ(hPath, hMapped) << c.text;
    EXPECT_EQ(TTF_FontLineSkip(byPath), TTF_FontLineSkip(mapped)) << c.text;
    // Both texts use the same colour, so any difference comes from the face.
    SDL_Surface* a = TTF_RenderUTF8_Blended(byPath, c.text.c_str(), SDL_Color{40, 30, 20, 255});
    SDL_Surface* b = TTF_RenderUTF8_Blended(mapped, c.text.c_str(), SDL_Color{40, 30, 20, 255});
    EXPECT_TRUE(SamePixels(a, b)) << c.text;
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    TTF_CloseFont(byPath);
    TTF_CloseFont(mapped);
  }
}

// Opening is refused at three stages: the path does not exist, the /proc file reports a size of
// zero, and the JSON file can be read but holds no font. Each must give null rather than a face.
TEST(FontFile, AFileThatIsNoFontOpensNoFace) {
  ASSERT_TRUE(platform::EnsureRenderLibraries());
  EXPECT_EQ(platform::OpenFontFile("/nonexistent/font.ttf", 18), nullptr);
  EXPECT_EQ(platform::OpenFontFile("/proc/self/status", 18), nullptr);  // not a regular file with a size
  const std::string notAFont = platform::ContentRoot() + "/data/sprites.json";
  EXPECT_EQ(platform::OpenFontFile(notAFont, 18), nullptr);
}

}  // namespace
