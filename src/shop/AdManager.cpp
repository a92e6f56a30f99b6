#include "shop/AdManager.h"

#include "platform/adverts.h"

namespace game {

AdManager::AdManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void AdManager::ToggleAd(bool active) {
  if (!banner) return;
  if (active && !bannerDelBool) {
    banner->Show();
  } else {
    banner->Hide();
  }
}

}  // namespace game
