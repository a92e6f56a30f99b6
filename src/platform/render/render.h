#pragma once
// Drawing the object tree: into a portrait window, or headless into a PNG file.
// Both draw the same picture: the whole screen cleared black, the 1080 x 1920 canvas fitted into a 9:16
// viewport, the active objects in sibling order, then an advert overlay or banner when one shows.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/input.h"
#include "platform/object.h"
#include "platform/render/viewport.h"

namespace platform {

class AdvertService;

struct RenderSettings {
  // A font file that covers Korean, Japanese and both Chinese scripts; empty: $CATCAFE_FONT, then the
  // WenQuanYi Micro Hei file, then what fontconfig names for it.
  std::string fontPath;
  // A file where the window keeps its first frames' painted pictures for the next start; empty: none.
  std::string pictureCache;
};

// What a frame shows besides the object tree.
struct FrameExtras {
  // The camera's viewport; when unset, the one fitted to the screen size.
  std::optional<ViewportRect> viewport;
  // Adverts showing now (a full-screen overlay, a banner strip).
  const AdvertService* adverts = nullptr;
};

// The font file the renderer uses under these settings, or empty when none is found.
std::string FindTextFont(const RenderSettings& settings = {});

class CanvasRenderer;

// An off-screen picture of the given size in pixels; keeps its textures between frames.
class HeadlessScreen {
 public:
  HeadlessScreen(int width, int height, RenderSettings settings = {});
  ~HeadlessScreen();
  HeadlessScreen(const HeadlessScreen&) = delete;
  HeadlessScreen& operator=(const HeadlessScreen&) = delete;

  bool Valid() const;
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Draw(const World& world, const FrameExtras& extras = {});
  // The last drawn picture as a 24-bit RGB PNG; replaces the file. False when it cannot be written.
  bool SavePng(const std::string& path) const;
  // One pixel of the last drawn picture as 0xRRGGBB (tests read pixels).
  uint32_t PixelAt(int x, int y) const;

 private:
  int width_, height_;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Draws one frame of the world at width x height pixels and writes it as a PNG. Needs no display.
bool RenderToPng(const World& world, int width, int height, const std::string& path, const FrameExtras& extras = {},
                 const RenderSettings& settings = {});

// The portrait game window. Mouse presses become touches (a short press is a tap on the button under it,
// a drag a swipe); arrows, space and Escape become keys (Escape is the back key).
class Window {
 public:
  explicit Window(RenderSettings settings = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Connects to the display once for the process: the display server, the keyboard's input method (for
  // the text fields). Any one thread may do it before the first window opens (Open does it otherwise);
  // it switches the process's locale for a moment, so no other thread may read or write numbers by the
  // process's locale meanwhile. False when there is no display (the reason is printed).
  static bool StartVideo();
  bool Open(int width = 450, int height = 800, const std::string& title = "별솔서가");
  bool IsOpen() const;
  void SetTitle(const std::string& title);
  void Close();
  // Feeds this frame's mouse and key events into `input`; false once the player closed the window.
  bool PumpEvents(Input& input);
  void Present(const World& world, const FrameExtras& extras = {});
  // The screen size in pixels (what the camera fits its viewport to).
  int Width() const;
  int Height() const;
  // The viewport of the last presented frame, in pixels.
  PixelRect Viewport() const { return viewport_; }
  // The window's id in SDL events (0 while closed).
  uint32_t Id() const;
  // Draws the current frame, bars included, into a 24-bit RGB PNG of the window's size.
  bool SaveScreenshot(const World& world, const std::string& path, const FrameExtras& extras = {}) const;

 private:
  RenderSettings settings_;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  PixelRect viewport_;
  bool mouseHeld_ = false;
};

}  // namespace platform
