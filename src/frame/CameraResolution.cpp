#include "frame/CameraResolution.h"

namespace game {

CameraResolution::CameraResolution(platform::Scheduler* scheduler, std::function<Size()> screenSize)
    : platform::Behaviour(scheduler), screenSize_(std::move(screenSize)) {}

CameraResolution::Size CameraResolution::ScreenSize() const {
  if (screenSize_) return screenSize_();
  return {1080, 1920};
}

void CameraResolution::Start() { rescaleCameraCorutine = StartCoroutine(RescaleCameraCorutine()); }

void CameraResolution::RescaleCamera() {
  Size screen = ScreenSize();
  if (screen.width == ScreenSizeX && screen.height == ScreenSizeY) return;
  // A minimised window (no pixels) keeps the last viewport and is fitted again once it has a size.
  if (screen.width <= 0 || screen.height <= 0) return;
  rect = platform::FitViewport(screen.width, screen.height);
  ScreenSizeX = screen.width;
  ScreenSizeY = screen.height;
}

platform::Routine CameraResolution::RescaleCameraCorutine() {
  while (true) {
    RescaleCamera();
    co_await platform::Wait(0.0f);
  }
}

}  // namespace game
