#pragma once
// The store wrapper: initialises the purchase service and starts purchases by product identifier.
// One lives for the whole app, across scenes.
#include <string>

#include "platform/scheduler.h"
#include "scene/Manager.h"

namespace game {

class IAPManager : public Manager {
 public:
  explicit IAPManager(platform::Scheduler* scheduler = nullptr);

  bool IsInitialized() const;
  void Purchase(const std::string& productId);
  void RestorePurchase() {}
};

}  // namespace game
