#pragma once
// The store wrapper: registers the products, starts purchases by product identifier, and hands every
// transaction the store delivers to the game's grant exactly once. The grant is written before the store
// is told the purchase is complete, so a purchase cut off in between is granted once at the next start.
#include <set>
#include <string>

#include "platform/purchases.h"
#include "platform/scheduler.h"
#include "scene/Manager.h"

namespace game {

class IAPManager : public Manager, public platform::StoreListener {
 public:
  explicit IAPManager(platform::Scheduler* scheduler = nullptr);

  void Awake() override;

  bool IsInitialized() const;
  void InitializeStore();
  void Purchase(const std::string& productId);
  void RestorePurchase() {}

  void OnInitialized(platform::StoreController& controller, platform::StoreExtensions& extensions) override;
  void OnInitializeFailed(platform::InitializationFailureReason reason) override;
  platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEventArgs& args) override;
  void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) override;

  // Transactions already granted (kept in the store under "PurchaseGrants", and in the save file).
  bool Granted(const std::string& transactionId) const;
  // The granted transactions, one a line. Setting adds the lines not yet known: a grant is never
  // forgotten, whatever older record is restored over it.
  std::string PurchaseGrants() const;
  void SetPurchaseGrants(const std::string& grants);

  platform::StoreController* storeController = nullptr;
  platform::StoreExtensions* storeExtensionProvider = nullptr;

 private:
  void RecordGrant(const std::string& transactionId);
  bool initializing_ = false;
};

}  // namespace game
