#include "shop/CashShopManager.h"

namespace game {

CashShopManager::CashShopManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void CashShopManager::CashShopUIExit() {
  platform::Vec3 p = moneyBack.localPosition();
  moneyBack.SetLocalPosition({p.x, 0.0f, p.z});
  cashShopSet.SetActive(false);
}

void CashShopManager::SpecialItemBuy() {}

}  // namespace game
