#pragma once
// Keeps the game picture at 9:16 on every screen, with black bars outside it. The renderer clears the
// whole screen black before it draws the camera's viewport, so the bars need nothing more from here.
#include <functional>

#include "platform/render/viewport.h"
#include "platform/scheduler.h"

namespace game {

class CameraResolution : public platform::Behaviour {
 public:
  struct Size {
    int width = 0, height = 0;
  };
  // `screenSize` reads the screen in pixels (the window, or the headless picture); unset means 1080 x 1920.
  explicit CameraResolution(platform::Scheduler* scheduler = nullptr, std::function<Size()> screenSize = {});

  // Screen size the viewport was last set for; 0 at creation, so the first check always sets it.
  int ScreenSizeX = 0;
  int ScreenSizeY = 0;
  // The camera's viewport in screen fractions; the frame loop hands it to the renderer.
  platform::ViewportRect rect;
  platform::RoutineHandle rescaleCameraCorutine;

  // Starts the fitting routine.
  void Start();
  // Refits the viewport when the screen size changed since the last fit.
  void RescaleCamera();
  platform::Routine RescaleCameraCorutine();

 private:
  Size ScreenSize() const;
  std::function<Size()> screenSize_;
};

}  // namespace game
