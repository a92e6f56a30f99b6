/*
 * Runs both kinds of share and reports them through one callback. ClickShare starts a routine that
 * waits for the end of the frame, writes the picture to the cache folder and hands its path to the
 * phone, while Share sends its text at once. Both finish in Tell.
 */
#include "frame/CaptureShare.h"

#include <cstdlib>
#include <filesystem>

#include "platform/phone.h"

namespace game {

CaptureShare::CaptureShare(platform::Scheduler* scheduler, platform::PhoneServices* phone, ScreenCapture capture,
                           CaptureShareSettings settings)
    : platform::Behaviour(scheduler), phone_(phone), capture_(std::move(capture)), settings_(std::move(settings)) {}

std::string CaptureShare::DefaultCacheFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  // A relative XDG_CACHE_HOME is ignored, as the XDG rules ask. Without a usable HOME either, the
  // folder lies under the working directory.
  if (cache && *cache && std::filesystem::path(cache).is_absolute()) return (std::filesystem::path(cache) / "catcafe").string();
  const char* home = std::getenv("HOME");
  return (std::filesystem::path(home && *home ? home : ".") / ".cache" / "catcafe").string();
}

std::string CaptureShare::ScreenshotPath() const {
  std::string folder = settings_.cacheFolder.empty() ? DefaultCacheFolder() : settings_.cacheFolder;
  return (std::filesystem::path(folder) / kScreenshotName).string();
}

void CaptureShare::ClickShare() { StartCoroutine(TakeScreenShot()); }

platform::Routine CaptureShare::TakeScreenShot() {
  // The picture is taken once this frame is complete.
  co_await platform::EndOfFrame();
  std::string path = ScreenshotPath();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  // The checks stop at the first failure, so the phone is never handed a path whose capture
  // failed. A folder that could not be made shows up here too, since ec is not read.
  const bool shared = capture_ && capture_(path) && phone_ &&
                      phone_->ShareFile(path, kSubject, settings_.storeLink, settings_.storeLink);
  Tell(shared);
}

void CaptureShare::Share() { Tell(phone_ && phone_->ShareText(kInviteSubject, settings_.storeLink, kChooserTitle)); }

void CaptureShare::Tell(bool shared) const {
  if (onShared) onShared(shared);
}

}  // namespace game
