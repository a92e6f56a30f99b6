#include "shop/InAppManager.h"

namespace game {

InAppManager::InAppManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

void InAppManager::InAppPaySuccess(int index) { (void)index; }

void InAppManager::InAppPayBannerSuccess() {}

void InAppManager::InAppPayFail() {}

void InAppManager::CashBuySucessPopUpCall(int index, bool firstBool) {
  (void)index;
  (void)firstBool;
}

void InAppManager::CashBuyFailPopUpCall() {}

}  // namespace game
