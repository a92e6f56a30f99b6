/*
 * Start has the advert service initialize, and its callback builds the banner, requests an advert
 * and leaves it hidden. Afterwards adverts asks just switch visibility, with bannerDelBool
 * overriding a show; calls that come before the banner exists do nothing.
 */
#include "shop/AdManager.h"

#include "platform/adverts.h"

namespace game {

AdManager::AdManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void AdManager::Start() {
  services().adverts->Initialize([this] { InitAd(); });
}

void AdManager::InitAd() {
  platform::AdvertService& adverts = *services().adverts;
  banner = adverts.CreateBanner(adverts.Settings().bannerUnitId, platform::AdSize::SmartBanner, position);
  banner->LoadAd();
  ToggleAd(false);
}

void AdManager::DestroyAd() {
  if (banner) banner->Destroy();
}

void AdManager::ToggleAd(bool active) {
  if (!banner) return;
  if (active && !bannerDelBool) {
    banner->Show();
  } else {
    banner->Hide();
  }
}

void AdManager::OnAdvert(AdvertAsk ask) {
  if (ask == AdvertAsk::BannerShown) ToggleAd(true);
  else if (ask == AdvertAsk::BannerHidden) ToggleAd(false);
}

}  // namespace game
