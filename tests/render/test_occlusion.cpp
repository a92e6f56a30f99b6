// What the headless screen leaves undrawn under a later opaque box or picture (and the boxes it paints
// itself) changes no pixel: a busy cafe with two windows open over their dims, drawn frame after frame,
// gives the very pixels SDL's own software drawing gives for every object. The window's way too: it keeps
// each frame's drawing and paints only a frame that differs from the one on screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/object.h"
#include "platform/render/canvas_renderer.h"
#include "world_parts.h"

namespace {

using platform::Color;
using platform::GameObject;
using render_test::Label;

constexpr int kW = 540, kH = 960;

GameObject Box(platform::World& w, const std::string& name, GameObject parent, float x, float y, float width,
               float height, Color c, const std::string& sprite = "") {
  GameObject o = w.Create(name, parent);
  o.SetLocalPosition({x, y, 0});
  o.SetSizeDelta({width, height});
  auto& image = o.Add<platform::Image>();
  image.color = c;
  image.sprite = sprite;
  return o;
}

// The cafe under its dims and windows, as the played cafe shows it with the day-check board open.
GameObject BuildCafe(platform::World& w) {
  GameObject cafe = Box(w, "Cafe", {}, 0, 0, 1080, 1920, {1, 1, 1, 1}, "Place/BookCafe");
  for (int i = 0; i < 6; ++i) {
    Box(w, "Table", cafe, -350.0f + 140 * i, -300.0f + 70 * i, 200, 150, {1, 1, 1, 1}, "Furniture/SeatCushion");
    Box(w, "Guest", cafe, -330.0f + 140 * i, -260.0f + 70 * i, 120, 120, {1, 1, 1, 1}, "CatIcon/100" + std::to_string(i % 5 + 1));
  }
  Box(w, "Bar", cafe, 0, 880, 1080, 160, {0.35f, 0.25f, 0.2f, 1});
  Label(w, "Label", "9,230 고양이 ☕", 880, cafe);
  GameObject fill = Box(w, "Gauge", cafe, 0, 760, 700, 40, {0.9f, 0.5f, 0.2f, 1});
  fill.GetImage()->type = platform::ImageType::Filled;
  fill.GetImage()->fillAmount = 0.6f;
  GameObject list = Box(w, "List", cafe, 300, 300, 300, 500, {0.8f, 0.8f, 0.7f, 1});
  list.Add<platform::ScrollRect>();
  for (int i = 0; i < 6; ++i) Box(w, "Row", list, 0, 250.0f - 110 * i, 280, 100, {0.3f, 0.4f, 0.5f + 0.05f * i, 1});

  Box(w, "Dim", {}, 0, 0, 1080, 1920, {0, 0, 0, 0.5f});
  GameObject notice = Box(w, "Notice", {}, 0, 0, 860, 1100, {0.99f, 0.95f, 0.88f, 1});
  Label(w, "Label", "Notice 알림 お知らせ", 400, notice);
  Box(w, "Ok", notice, 0, -480, 300, 90, {0.55f, 0.75f, 0.35f, 1});
  Label(w, "Label", "OK", -480, notice);
  GameObject icon = Box(w, "Icon", notice, -300, 300, 120, 80, {1, 1, 1, 1}, "UI/Option");
  icon.GetImage()->preserveAspect = true;

  Box(w, "Dim", {}, 0, 0, 1080, 1920, {0, 0, 0, 0.5f});
  GameObject board = Box(w, "Board", {}, -20, 40, 960, 900, {0.99f, 0.95f, 0.88f, 1});
  for (int i = 0; i < 10; ++i) {
    GameObject cell = Box(w, "Cell", board, -360.0f + 180 * (i % 5), 150.0f - 210 * (i / 5), 165, 200,
                          {0.96f, 0.89f, 0.78f, 1});
    Box(w, "Reward", cell, 0, 0, 90, 90, {1, 1, 1, 1}, "Goods/Money");
    Label(w, "Label", std::to_string(1000 * (i + 1)), -70, cell);
  }
  // An opaque picture as a window's backing, partly over the board.
  Box(w, "Photo", {}, 250, -500, 400, 300, {1, 1, 1, 1}, "Place/Kitchen");
  return cafe;
}

uint32_t Rgb(SDL_Surface* s, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
  return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

// A picture SDL's software renderer draws into.
struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  Target() = default;
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  ~Target() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

int DifferingPixels(SDL_Surface* a, SDL_Surface* b) {
  int differing = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) differing += Rgb(a, x, y) != Rgb(b, x, y);
  return differing;
}

TEST(Occlusion, LeavingHiddenPixelsUndrawnChangesNoPixel) {
  platform::World w;
  GameObject cafe = BuildCafe(w);
  // The headless screen's drawing (straight into its picture), and SDL's own for every object.
  Target straight, bySdl;
  ASSERT_NE(straight.renderer, nullptr);
  ASSERT_NE(bySdl.renderer, nullptr);
  platform::CanvasRenderer a(straight.renderer, {}, straight.surface), b(bySdl.renderer, {});
  // Pictures are painted at their exact size from the second frame on: the later frames draw more under
  // the opaque pictures.
  for (int frame = 1; frame <= 4; ++frame) {
    cafe.SetLocalPosition({0, frame == 4 ? 0.5f : 0.0f, 0});  // a fraction of a pixel off
    a.Draw(w, kW, kH, {});
    b.Draw(w, kW, kH, {});
    SDL_RenderPresent(straight.renderer);
    SDL_RenderPresent(bySdl.renderer);
    EXPECT_EQ(DifferingPixels(straight.surface, bySdl.surface), 0) << "frame " << frame;
  }
}

TEST(Occlusion, TheWindowPaintsOnlyAFrameThatDiffersAndShowsTheSamePixels) {
  platform::World w;
  GameObject cafe = BuildCafe(w);
  GameObject guest = cafe.Find("Guest");
  GameObject bar = cafe.Find("Bar");
  ASSERT_TRUE(guest.IsValid() && bar.IsValid());
  Target window, bySdl;
  ASSERT_NE(window.renderer, nullptr);
  ASSERT_NE(bySdl.renderer, nullptr);
  platform::CanvasRenderer a(window.renderer, {}), b(bySdl.renderer, {});
  a.KeepFrames(true);
  struct Step {
    float cafeY, guestX, barRed;
    bool painted;  // whether the window paints this frame
  } steps[] = {
      {0, -330, 0.35f, true},     // the first frame
      {0, -330, 0.35f, true},     // pictures painted at their exact size: new textures
      {0, -330, 0.35f, false},    // nothing changed
      {0, -330, 0.35f, false},
      {0, -300, 0.35f, false},    // a guest walks under the opaque window: nothing to see
      {0, -300, 0.6f, true},      // the bar, seen through the dims, changes colour
      {0, -300, 0.6f, false},
      {0.5f, -300, 0.6f, true},   // the whole cafe a fraction of a pixel off
      {0.5f, -300, 0.6f, false},
  };
  int frame = 0;
  for (const Step& step : steps) {
    ++frame;
    cafe.SetLocalPosition({0, step.cafeY, 0});
    guest.SetLocalPosition({step.guestX, -260, 0});
    bar.GetImage()->color.r = step.barRed;
    a.Draw(w, kW, kH, {});
    b.Draw(w, kW, kH, {});
    EXPECT_EQ(a.ShowFrame(), step.painted) << "frame " << frame;
    SDL_RenderPresent(window.renderer);
    SDL_RenderPresent(bySdl.renderer);
    EXPECT_EQ(DifferingPixels(window.surface, bySdl.surface), 0) << "frame " << frame;
  }
  // Uncovered, the window paints its frame again, changed or not.
  a.ShowNextFrame();
  a.Draw(w, kW, kH, {});
  EXPECT_TRUE(a.ShowFrame());
}

}  // namespace
