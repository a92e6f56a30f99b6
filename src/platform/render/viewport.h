#pragma once
// The 9:16 picture on any screen: the camera's viewport in screen fractions, its pixels, and the
// mapping from screen pixels to canvas units. Header-only and free of SDL, so game code can use it.
#include <cmath>

#include "platform/object.h"

namespace platform {

// The reference canvas every layout is written in (origin at its centre, y up).
inline constexpr float kCanvasWidth = 1080.0f;
inline constexpr float kCanvasHeight = 1920.0f;

// A viewport in screen fractions: lower-left corner, width and height, each 0-1.
struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;
  bool operator==(const ViewportRect&) const = default;
};

// A rectangle in screen pixels, top-left origin (as SDL counts them).
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
};

// Keeps 9:16 with equal bars: above and below on narrower screens, left and right on wider ones.
inline ViewportRect FitViewport(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return {};
  float a = (static_cast<float>(screenWidth) / static_cast<float>(screenHeight)) / 0.5625f;
  if (a < 1.0f) return {0.0f, (1.0f - a) * 0.5f, 1.0f, a};
  return {(1.0f - 1.0f / a) * 0.5f, 0.0f, 1.0f / a, 1.0f};
}

// The viewport's pixels on a screen of the given size (fractions count from the lower left).
inline PixelRect ViewportPixels(const ViewportRect& v, int screenWidth, int screenHeight) {
  int left = static_cast<int>(std::lround(v.x * screenWidth));
  int right = static_cast<int>(std::lround((v.x + v.width) * screenWidth));
  int bottom = static_cast<int>(std::lround(v.y * screenHeight));
  int top = static_cast<int>(std::lround((v.y + v.height) * screenHeight));
  return {left, screenHeight - top, right - left, top - bottom};
}

// A screen pixel (top-left origin) as a canvas position; points on the bars fall outside the canvas.
inline Vec2 ScreenToCanvas(const PixelRect& viewport, float px, float py) {
  if (viewport.w <= 0 || viewport.h <= 0) return {};
  float u = (px - viewport.x) / viewport.w;
  float v = (py - viewport.y) / viewport.h;
  return {(u - 0.5f) * kCanvasWidth, (0.5f - v) * kCanvasHeight};
}

}  // namespace platform
