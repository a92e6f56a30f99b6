#pragma once
// The interstitial advert; closing it claims every cumulative mission reward that is ready.
#include <memory>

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
  // The interstitial was closed.
  void oac();

  std::shared_ptr<platform::InterstitialAd> _interAd;

 private:
  platform::Routine showInterAd();
};

}  // namespace game
