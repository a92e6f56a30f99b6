#pragma once
// Turns purchase results into game effects: cash for a pack, banner removal, success and failure pop-ups.
#include <string>

#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

class InAppManager : public Manager {
 public:
  explicit InAppManager(platform::Scheduler* scheduler = nullptr);

  // Pack k (0-6) was bought: its cash, doubled on the pack's first purchase.
  void InAppPaySuccess(int index);
  void InAppPayBannerSuccess();
  void InAppPayFail();
  void CashBuySucessPopUpCall(int index, bool firstBool);
  void CashBuyFailPopUpCall();

  std::string cashRewadSprite = "Goods/Cash";
  platform::GameObject firstBuyImg;  // first-purchase mark in the success pop-up
  platform::GameObject flatBirdCashRestartBtn;
};

}  // namespace game
