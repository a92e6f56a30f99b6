// The display module: the window, the PNG pictures and the speakers, over SDL2. The executable opens
// it only for a run that needs one of them (see platform/render/display.h); the engine it draws is
// the executable's own.
#include <memory>
#include <string>

#include "platform/audio/speaker_sound.h"
#include "platform/render/display.h"
#include "platform/render/render.h"

namespace {

class SdlWindow final : public platform::DisplayWindow {
 public:
  // The speakers to start once the first frame is on screen (they outlive the frames).
  SdlWindow(platform::audio::SpeakerSound*& speakers, const std::string& pictureCache)
      : window_(platform::RenderSettings{.fontPath = {}, .pictureCache = pictureCache}), speakers_(speakers) {}
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  bool Open() override { return window_.Open(); }
  void SetTitle(const std::string& title) override { window_.SetTitle(title); }
  bool PumpEvents(platform::Input& input) override { return window_.PumpEvents(input); }
  void Present(const platform::World& world, const platform::FrameExtras& extras) override {
    window_.Present(world, extras);
    if (speakers_) {
      speakers_->OpenDevice();
      speakers_ = nullptr;
    }
  }
  int Width() const override { return window_.Width(); }
  int Height() const override { return window_.Height(); }
  bool SaveScreenshot(const platform::World& world, const std::string& path,
                      const platform::FrameExtras& extras) const override {
    return window_.SaveScreenshot(world, path, extras);
  }

 private:
  platform::Window window_;
  platform::audio::SpeakerSound*& speakers_;
};

class SdlDisplay final : public platform::Display {
 public:
  std::unique_ptr<platform::DisplayWindow> MakeWindow(const std::string& pictureCache) override {
    return std::make_unique<SdlWindow>(speakers_, pictureCache);
  }
  bool StartVideo() override { return platform::Window::StartVideo(); }
  bool RenderToPng(const platform::World& world, int width, int height, const std::string& path,
                   const platform::FrameExtras& extras) override {
    return platform::RenderToPng(world, width, height, path, extras);
  }
  std::unique_ptr<platform::Sound> MakeSpeakerSound() override {
    auto sound = std::make_unique<platform::audio::SpeakerSound>(platform::audio::SpeakerSound::DeviceStart::Later);
    speakers_ = sound.get();
    return sound;
  }

 private:
  platform::audio::SpeakerSound* speakers_ = nullptr;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) platform::Display* catcafe_make_display() { return new SdlDisplay(); }
