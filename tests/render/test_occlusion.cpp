// What the headless screen leaves undrawn under a later opaque box or picture (and the boxes it paints
// itself) changes no pixel: a busy cafe with two windows open over their dims, drawn frame after frame,
// gives the very pixels SDL's own software drawing gives for every object. The window's way too: it keeps
// each frame's drawing and paints a frame only where it differs from the one on screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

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

// The share of the target the window painted last frame (1 when painted whole).
double PaintedShare(const platform::CanvasRenderer& canvas) {
  const std::vector<SDL_Rect>& areas = canvas.ShownAreas();
  if (areas.empty()) return 1;
  double pixels = 0;
  for (const SDL_Rect& a : areas) pixels += static_cast<double>(a.w) * a.h;
  return pixels / (kW * kH);
}

TEST(Occlusion, TheWindowPaintsOnlyWhatDiffersAndShowsTheSamePixels) {
  platform::World w;
  GameObject cafe = BuildCafe(w);
  GameObject guest = cafe.Find("Guest");
  GameObject bar = cafe.Find("Bar");
  ASSERT_TRUE(guest.IsValid() && bar.IsValid());
  // What moves in sight below the windows: a cat walking, a coin turning, a sign scaling in, a counter,
  // a bubble that comes and goes.
  GameObject walker = Box(w, "Walker", cafe, -400, -800, 110, 110, {1, 1, 1, 1}, "CatIcon/1001");
  GameObject coin = Box(w, "Coin", cafe, 380, -820, 90, 90, {1, 1, 1, 1}, "Goods/Money");
  GameObject sign = Box(w, "Sign", cafe, -150, -700, 160, 90, {1, 1, 1, 1}, "UI/Option");
  GameObject counter = w.Create("Counter", cafe);
  counter.SetLocalPosition({100, -880, 0});
  counter.SetSizeDelta({300, 70});
  counter.Add<platform::Text>().fontSize = 44;
  GameObject bubble = Box(w, "Bubble", cafe, -400, -700, 140, 60, {1, 1, 1, 0.8f});
  // A sale sign scaled up for good: its words are drawn scaled, where the cat walks by.
  GameObject sale = w.Create("Sale", cafe);
  sale.SetLocalPosition({-250, -800, 0});
  sale.SetSizeDelta({200, 70});
  sale.SetLocalScale(1.37f);
  auto& saleText = sale.Add<platform::Text>();
  saleText.text = "SALE 세일";
  saleText.fontSize = 40;
  saleText.color = {0.7f, 0.1f, 0.1f, 1};
  Target window, bySdl;
  ASSERT_NE(window.renderer, nullptr);
  ASSERT_NE(bySdl.renderer, nullptr);
  platform::CanvasRenderer a(window.renderer, {}), b(bySdl.renderer, {});
  a.KeepFrames(true);
  enum Paint { None, Part, Whole, Some };  // Some: painted, in part or whole
  struct Step {
    const char* what;
    float cafeY = 0, guestX = -330, barRed = 0.35f, walkerX = -400, coinTurn = 0, signScale = 1;
    const char* count = "12";
    bool bubble = false, backdrop = true;
    Paint paint = None;
  } steps[] = {
      {.what = "the first frame", .paint = Whole},
      {.what = "pictures painted at their exact size", .paint = Some},
      {.what = "nothing changed"},
      {.what = "a guest walks under the opaque window", .guestX = -300},
      {.what = "the bar, seen through the dims, changes colour", .guestX = -300, .barRed = 0.6f, .paint = Part},
      {.what = "a cat walks in sight", .guestX = -300, .barRed = 0.6f, .walkerX = -393.5f, .paint = Part},
      {.what = "and on", .guestX = -300, .barRed = 0.6f, .walkerX = -380.25f, .paint = Part},
      {.what = "the coin turns", .guestX = -300, .barRed = 0.6f, .walkerX = -380.25f, .coinTurn = 17, .paint = Part},
      {.what = "and on", .guestX = -300, .barRed = 0.6f, .walkerX = -380.25f, .coinTurn = 33.5f, .paint = Part},
      {.what = "the sign scales in", .guestX = -300, .barRed = 0.6f, .walkerX = -380.25f, .coinTurn = 33.5f,
       .signScale = 0.63f, .paint = Part},
      {.what = "and on", .guestX = -300, .barRed = 0.6f, .walkerX = -380.25f, .coinTurn = 33.5f, .signScale = 0.81f,
       .paint = Part},
      {.what = "the counter counts", .guestX = -300, .barRed = 0.6f, .walkerX = -380.25f, .coinTurn = 33.5f,
       .signScale = 0.81f, .count = "13", .paint = Part},
      {.what = "a bubble comes", .guestX = -300, .barRed = 0.6f, .walkerX = -380.25f, .coinTurn = 33.5f,
       .signScale = 0.81f, .count = "13", .bubble = true, .paint = Part},
      {.what = "all of it at once", .guestX = -300, .barRed = 0.6f, .walkerX = -370, .coinTurn = 50,
       .signScale = 0.9f, .count = "1,204", .bubble = true, .paint = Part},
      {.what = "the bubble goes", .guestX = -300, .barRed = 0.6f, .walkerX = -370, .coinTurn = 50, .signScale = 0.9f,
       .count = "1,204", .paint = Part},
      {.what = "nothing changed", .guestX = -300, .barRed = 0.6f, .walkerX = -370, .coinTurn = 50, .signScale = 0.9f,
       .count = "1,204"},
      {.what = "the backdrop goes: the screen is cleared", .guestX = -300, .barRed = 0.6f, .walkerX = -370,
       .coinTurn = 50, .signScale = 0.9f, .count = "1,204", .backdrop = false, .paint = Whole},
      {.what = "a cat walks over the cleared screen", .guestX = -300, .barRed = 0.6f, .walkerX = -360, .coinTurn = 50,
       .signScale = 0.9f, .count = "1,204", .backdrop = false, .paint = Part},
      {.what = "the backdrop is back", .guestX = -300, .barRed = 0.6f, .walkerX = -360, .coinTurn = 50,
       .signScale = 0.9f, .count = "1,204", .paint = Whole},
      {.what = "the whole cafe a fraction of a pixel off", .cafeY = 0.5f, .guestX = -300, .barRed = 0.6f,
       .walkerX = -360, .coinTurn = 50, .signScale = 0.9f, .count = "1,204", .paint = Whole},
      {.what = "nothing changed", .cafeY = 0.5f, .guestX = -300, .barRed = 0.6f, .walkerX = -360, .coinTurn = 50,
       .signScale = 0.9f, .count = "1,204"},
      {.what = "a cat walks over the turned coin", .cafeY = 0.5f, .guestX = -300, .barRed = 0.6f, .walkerX = 330,
       .coinTurn = 50, .signScale = 0.9f, .count = "1,204", .paint = Part},
      {.what = "and on", .cafeY = 0.5f, .guestX = -300, .barRed = 0.6f, .walkerX = 341.5f, .coinTurn = 50,
       .signScale = 0.9f, .count = "1,204", .paint = Part},
  };
  for (const Step& step : steps) {
    cafe.SetLocalPosition({0, step.cafeY, 0});
    guest.SetLocalPosition({step.guestX, -260, 0});
    bar.GetImage()->color.r = step.barRed;
    walker.SetLocalPosition({step.walkerX, -800, 0});
    coin.SetLocalEulerAngles({0, 0, step.coinTurn});
    sign.SetLocalScale(step.signScale);
    counter.SetText(step.count);
    bubble.SetActive(step.bubble);
    cafe.GetImage()->enabled = step.backdrop;
    a.Draw(w, kW, kH, {});
    b.Draw(w, kW, kH, {});
    const bool painted = a.ShowFrame();
    EXPECT_EQ(painted, step.paint != None) << step.what;
    if (painted) {
      // A change in one place paints little more than that place.
      if (step.paint == Part) {
        EXPECT_LT(PaintedShare(a), 0.25) << step.what;
      } else if (step.paint == Whole) {
        EXPECT_EQ(PaintedShare(a), 1) << step.what;
      }
    }
    SDL_RenderPresent(window.renderer);
    SDL_RenderPresent(bySdl.renderer);
    EXPECT_EQ(DifferingPixels(window.surface, bySdl.surface), 0) << step.what;
  }
  // Uncovered, the window paints its frame again, whole, changed or not.
  a.ShowNextFrame();
  a.Draw(w, kW, kH, {});
  EXPECT_TRUE(a.ShowFrame());
  EXPECT_EQ(PaintedShare(a), 1);
}

}  // namespace
