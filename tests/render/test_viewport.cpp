// The 9:16 viewport on screens of every shape, in fractions and pixels, and taps mapped back to the canvas.
#include <gtest/gtest.h>

#include "platform/render/viewport.h"

using platform::FitViewport;
using platform::PixelRect;
using platform::ViewportPixels;
using platform::ViewportRect;

namespace {

TEST(Viewport, FitsNineBySixteen) {
  struct Case {
    int w, h;
    ViewportRect fraction;
    PixelRect pixels;
  };
  const Case cases[] = {
      {1080, 1920, {0, 0, 1, 1}, {0, 0, 1080, 1920}},                                   // exactly 9:16
      {1080, 2340, {0, 0.0897436f, 1, 0.8205128f}, {0, 210, 1080, 1920}},               // bars above and below
      {1536, 2048, {0.125f, 0, 0.75f, 1}, {192, 0, 1152, 2048}},                        // bars left and right
      {1920, 1080, {0.341797f, 0, 0.316406f, 1}, {656, 0, 608, 1080}},                  // a landscape window
      {450, 800, {0, 0, 1, 1}, {0, 0, 450, 800}},
      {0, 800, {0, 0, 1, 1}, {0, 0, 0, 800}},                                           // a minimised window
  };
  for (const Case& c : cases) {
    ViewportRect v = FitViewport(c.w, c.h);
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    EXPECT_NEAR(v.x, c.fraction.x, 1e-5);
    EXPECT_NEAR(v.y, c.fraction.y, 1e-5);
    EXPECT_NEAR(v.width, c.fraction.width, 1e-5);
    EXPECT_NEAR(v.height, c.fraction.height, 1e-5);
    EXPECT_EQ(ViewportPixels(v, c.w, c.h), c.pixels);
  }
}

TEST(Viewport, ScreenPixelsToCanvasUnits) {
  PixelRect vp = ViewportPixels(FitViewport(1080, 2340), 1080, 2340);  // {0, 210, 1080, 1920}
  auto at = [&](float x, float y) { return platform::ScreenToCanvas(vp, x, y); };
  EXPECT_EQ(at(540, 210 + 960), (platform::Vec2{0, 0}));
  EXPECT_EQ(at(0, 210), (platform::Vec2{-540, 960}));        // top-left corner of the picture
  EXPECT_EQ(at(1080, 2130), (platform::Vec2{540, -960}));    // bottom-right corner
  EXPECT_GT(at(540, 100).y, 960);                             // a press on the top bar lies off the canvas

  PixelRect small = ViewportPixels(FitViewport(450, 800), 450, 800);
  platform::Vec2 p = platform::ScreenToCanvas(small, 225 + 45, 400 - 100);
  EXPECT_NEAR(p.x, 108, 1e-3);
  EXPECT_NEAR(p.y, 240, 1e-3);
}

}  // namespace
