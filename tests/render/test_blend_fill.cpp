// A box painted straight into the headless picture gives the very pixels SDL's software renderer gives
// for the same box: see-through or opaque, over every kind of pixel, for boxes with fractions, partly
// off the picture, inside a viewport with bars and inside a clip.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "platform/render/canvas_renderer.h"

namespace {

constexpr int kW = 97, kH = 61;

SDL_Surface* NoisySurface(uint32_t seed) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  std::mt19937 random(seed);
  for (int y = 0; y < kH; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kW; ++x) row[x] = static_cast<uint32_t>(random());
  }
  return s;
}

TEST(BlendFill, PaintsWhatTheSoftwareRendererPaints) {
  struct Case {
    SDL_FRect box;
    SDL_Rect viewport;  // w == 0: the whole picture
    bool clipped;
    SDL_Rect clip;
    SDL_Color color;
  } cases[] = {
      {{0, 0, kW, kH}, {0, 0, 0, 0}, false, {}, {0, 0, 0, 128}},                 // a dim over everything
      {{0, 0, kW, kH}, {0, 0, 0, 0}, false, {}, {20, 20, 26, 240}},
      {{3.7f, 2.2f, 40.6f, 17.9f}, {0, 0, 0, 0}, false, {}, {250, 160, 60, 89}},  // fractions
      {{-5.5f, -3.3f, 30.2f, 20.8f}, {0, 0, 0, 0}, false, {}, {255, 255, 255, 1}},  // partly off
      {{60.1f, 40.9f, 80, 80}, {0, 0, 0, 0}, false, {}, {9, 200, 77, 254}},
      {{10.5f, 4, 0.4f, 0.6f}, {0, 0, 0, 0}, false, {}, {100, 50, 25, 200}},     // thinner than a pixel
      {{-2, -2, 200, 200}, {11, 5, 70, 50}, false, {}, {30, 30, 30, 150}},        // a viewport with bars
      {{5.2f, 6.8f, 50.5f, 30.5f}, {11, 5, 70, 50}, true, {8, 9, 30, 20}, {200, 10, 90, 77}},  // a clip
      {{0, 0, kW, kH}, {0, 0, 0, 0}, true, {90, 55, 40, 40}, {1, 2, 3, 199}},     // a clip at the edge
      // Opaque boxes, which the game fills with blending off.
      {{3.7f, 2.2f, 40.6f, 17.9f}, {0, 0, 0, 0}, false, {}, {250, 160, 60, 255}},
      {{-5.5f, -3.3f, 30.2f, 20.8f}, {11, 5, 70, 50}, true, {8, 9, 30, 20}, {0, 0, 0, 255}},
      {{10.5f, 4, 0.4f, 0.6f}, {0, 0, 0, 0}, false, {}, {255, 255, 255, 255}},
  };
  uint32_t seed = 1;
  for (const Case& c : cases) {
    SDL_Surface* bySdl = NoisySurface(seed);
    SDL_Surface* straight = NoisySurface(seed++);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl);
    ASSERT_NE(renderer, nullptr);
    const SDL_Rect viewport = c.viewport.w > 0 ? c.viewport : SDL_Rect{0, 0, kW, kH};
    SDL_RenderSetViewport(renderer, c.viewport.w > 0 ? &c.viewport : nullptr);
    SDL_RenderSetClipRect(renderer, c.clipped ? &c.clip : nullptr);
    SDL_SetRenderDrawBlendMode(renderer, c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
    SDL_RenderFillRectF(renderer, &c.box);
    SDL_RenderPresent(renderer);
    platform::BlendFillArgb(straight, viewport, c.clipped ? &c.clip : nullptr, c.box, c.color);
    SDL_Surface* untouched = NoisySurface(seed - 1);
    int differing = 0, painted = 0;
    for (int y = 0; y < kH; ++y) {
      const auto* o =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(untouched->pixels) + y * untouched->pitch);
      const auto* a = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(bySdl->pixels) + y * bySdl->pitch);
      const auto* b =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(straight->pixels) + y * straight->pitch);
      for (int x = 0; x < kW; ++x) {
        differing += a[x] != b[x];
        painted += a[x] != o[x];
      }
    }
    EXPECT_GT(painted, 0);  // the case paints something
    EXPECT_EQ(differing, 0) << "box " << c.box.x << "," << c.box.y << " " << c.box.w << "x" << c.box.h << " alpha "
                            << int(c.color.a);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(bySdl);
    SDL_FreeSurface(straight);
    SDL_FreeSurface(untouched);
  }
}

}  // namespace
