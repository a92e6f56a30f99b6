// Off-screen drawing into a software surface, and PNG output. No display is needed.
#include <cstdio>
#include <filesystem>

#include "platform/render/canvas_renderer.h"
#include "platform/render/image_files.h"
#include "platform/render/render.h"

namespace platform {

namespace {

// Writes a 24-bit RGB PNG next to the target, then moves it over the target.
bool SaveRgbPng(SDL_Surface* surface, const std::string& path) {
  // The old file at the path survives any failure: the rename runs only after a complete write,
  // and a failed write or rename removes the temporary. Sitting in the same directory, the
  // temporary can be renamed without crossing file systems.
  if (!surface || path.empty()) return false;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
  if (!rgb) return false;
  std::string temporary = path + ".tmp";
  bool ok = SavePngFile(rgb, temporary);
  SDL_FreeSurface(rgb);
  std::error_code ec;
  if (ok) std::filesystem::rename(temporary, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace

// Teardown order matters: the canvas goes while its renderer still exists, and the surface last
// because the renderer draws into it.
struct HeadlessScreen::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<CanvasRenderer> canvas;
  ~Impl() {
    canvas.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

// Each failure returns early and leaves the canvas null. The canvas is made last, so Valid needs
// to test only that pointer to know the surface and renderer exist too.
HeadlessScreen::HeadlessScreen(int width, int height, RenderSettings settings)
    : width_(width), height_(height), impl_(std::make_unique<Impl>()) {
  if (width <= 0 || height <= 0) return;
  EnsureRenderLibraries();
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!impl_->surface) return;
  impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
  if (!impl_->renderer) return;
  impl_->canvas = std::make_unique<CanvasRenderer>(impl_->renderer, settings, impl_->surface);
}

HeadlessScreen::~HeadlessScreen() = default;

bool HeadlessScreen::Valid() const { return impl_->canvas != nullptr; }

void HeadlessScreen::Draw(const World& world, const FrameExtras& extras) {
  if (!Valid()) return;
  impl_->canvas->Draw(world, width_, height_, extras);
  // SDL may queue drawing commands; presenting runs them, so PixelAt and SavePng find the finished
  // frame in the surface.
  SDL_RenderPresent(impl_->renderer);
}

bool HeadlessScreen::SavePng(const std::string& path) const { return Valid() && SaveRgbPng(impl_->surface, path); }

// Outside the picture, or without a surface, the result is 0, which looks the same as a black
// pixel.
uint32_t HeadlessScreen::PixelAt(int x, int y) const {
  SDL_Surface* s = impl_->surface;
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  // Rows are pitch bytes apart, which may be more than width * 4, so the row is found in bytes
  // before x counts whole pixels.
  const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
  uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
  Uint8 r, g, b;
  SDL_GetRGB(pixel, s->format, &r, &g, &b);
  // Red 255, green 128 and blue 0 give 0xFF8000; alpha is dropped.
  return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
}

bool RenderToPng(const World& world, int width, int height, const std::string& path, const FrameExtras& extras,
                 const RenderSettings& settings) {
  HeadlessScreen screen(width, height, settings);
  if (!screen.Valid()) return false;
  screen.Draw(world, extras);
  return screen.SavePng(path);
}

}  // namespace platform
