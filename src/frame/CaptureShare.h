#pragma once
// Shares a screenshot of the game, or a plain-text invitation, through the phone's share sheet.
// Both are bound to buttons of the scene; `onShared` hears whether the share sheet took it.
#include <functional>
#include <string>

#include "platform/scheduler.h"

namespace platform {
class PhoneServices;
}

namespace game {

struct CaptureShareSettings {
  // The app's store page, sent as the text and the link of every share.
  std::string storeLink = "https://play.google.com/store/apps/details?id=game.catcafe";
  // The app's temporary cache folder; empty: CaptureShare::DefaultCacheFolder().
  std::string cacheFolder;
};

class CaptureShare : public platform::Behaviour {
 public:
  // Writes the whole screen as it is now (bars included) to a PNG file; false when it cannot.
  using ScreenCapture = std::function<bool(const std::string& pngPath)>;

  CaptureShare(platform::Scheduler* scheduler, platform::PhoneServices* phone, ScreenCapture capture,
               CaptureShareSettings settings = {});

  static constexpr const char* kSubject = "별솔서가";
  static constexpr const char* kInviteSubject = "별솔서가으로 초대합니다!";
  static constexpr const char* kChooserTitle = "Share Via";
  static constexpr const char* kScreenshotName = "shared img.png";

  // Told how each share ended (the screen says so); may stay empty.
  std::function<void(bool shared)> onShared;

  // Starts the screenshot share.
  void ClickShare();
  // Shares the plain-text invitation.
  void Share();
  platform::Routine TakeScreenShot();

  // Where the screenshot is written: "<cache folder>/shared img.png".
  std::string ScreenshotPath() const;
  // $XDG_CACHE_HOME/catcafe, or ~/.cache/catcafe.
  static std::string DefaultCacheFolder();

 private:
  void Tell(bool shared) const;
  platform::PhoneServices* phone_;
  ScreenCapture capture_;
  CaptureShareSettings settings_;
};

}  // namespace game
