#include "shop/IAPManager.h"

namespace game {

IAPManager::IAPManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

bool IAPManager::IsInitialized() const { return false; }

void IAPManager::Purchase(const std::string& productId) {
  if (!IsInitialized()) return;
  (void)productId;
}

}  // namespace game
