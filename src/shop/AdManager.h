#pragma once
// The banner advert: shown while a pop-up is open, hidden for good once banner removal is bought.
#include <memory>

#include "platform/scheduler.h"
#include "scene/Manager.h"

#include "platform/adverts.h"

namespace game {

class AdManager : public Manager {
 public:
  explicit AdManager(platform::Scheduler* scheduler = nullptr);

  // Shows the banner when `active`, hides it otherwise; after banner removal it always hides it.
  // Before the advert service has made the banner there is nothing to show or hide.
  void ToggleAd(bool active);
  void Start() override;
  void OnAdvert(AdvertAsk ask) override;
  // Makes the banner, asks for its advert and hides it until a pop-up shows it.
  void InitAd();
  void DestroyAd();

  std::shared_ptr<platform::BannerView> banner;  // made once the advert service is ready
  bool bannerDelBool = false;                    // banner removal bought (saved)
  platform::AdPosition position = platform::AdPosition::Bottom;
};

}  // namespace game
