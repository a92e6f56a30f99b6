#pragma once
// What a run of the executable needs of the display libraries (SDL2 and its text and picture
// libraries): the window, a picture of a frame in a PNG file, and the speakers. They sit in a module
// beside the executable, opened only when a run needs one of them, so a headless run that writes no
// picture loads none of those libraries. Tests and benchmarks link the drawing and the sound directly.
#include <memory>
#include <string>

#include "platform/input.h"
#include "platform/object.h"
#include "platform/render/render.h"
#include "platform/sound.h"

namespace platform {

// The portrait game window (see Window in render.h).
class DisplayWindow {
 public:
  virtual ~DisplayWindow() = default;
  virtual bool Open() = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual bool PumpEvents(Input& input) = 0;
  virtual void Present(const World& world, const FrameExtras& extras) = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual bool SaveScreenshot(const World& world, const std::string& path, const FrameExtras& extras) const = 0;
};

class Display {
 public:
  virtual ~Display() = default;
  // `pictureCache`: the file where the window keeps its first frames' pictures for the next start.
  virtual std::unique_ptr<DisplayWindow> MakeWindow(const std::string& pictureCache) = 0;
  // Connects to the display (the keyboard's input method included, the longest part of opening a
  // window); see Window::StartVideo. On any one thread before a window opens; Open does it otherwise.
  virtual bool StartVideo() = 0;
  // One frame of the world at width x height pixels into a PNG file (no display needed).
  virtual bool RenderToPng(const World& world, int width, int height, const std::string& path,
                           const FrameExtras& extras) = 0;
  // The sound that plays on the speakers.
  virtual std::unique_ptr<Sound> MakeSpeakerSound() = 0;
};

// The module's one entry point, looked up by this name.
using MakeDisplayFunction = Display* (*)();
inline constexpr const char* kMakeDisplaySymbol = "catcafe_make_display";
inline constexpr const char* kDisplayModuleName = "catcafe_display.so";

// Opens the module beside the running executable (once; it stays loaded until the process ends).
// Null when it cannot be opened; `error` then says why.
Display* LoadDisplay(std::string* error);

}  // namespace platform
