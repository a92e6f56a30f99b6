#pragma once
// The interstitial advert; closing it claims every cumulative mission reward that is ready.
#include <memory>
#include <string>

#include "scene/Manager.h"
#include "platform/scheduler.h"

namespace platform {
class InterstitialAd;
}

namespace game {

class AdFullPageManager : public Manager {
 public:
  explicit AdFullPageManager(platform::Scheduler* scheduler = nullptr);

  // Button handler: shows the interstitial once it has loaded.
  void show();
  void Start() override;
  void OnAdvert(AdvertAsk ask) override;
  void load();
  // The interstitial was closed.
  void oac();

  std::shared_ptr<platform::InterstitialAd> _interAd;
  std::string InterstitialID;  // from the advert settings

 private:
  platform::Routine showInterAd();
};

}  // namespace game
