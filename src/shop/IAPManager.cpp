#include "shop/IAPManager.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "frame/DataManager.h"
#include "platform/kv_store.h"
#include "shop/AdManager.h"
#include "shop/InAppManager.h"
#include "shop/cash_shop_tables.h"

namespace game {

namespace t = cash_shop_tables;

namespace {

constexpr const char* kGrantsKey = "PurchaseGrants";  // granted transaction ids, one per line

}  // namespace

IAPManager::IAPManager(platform::Scheduler* scheduler) : Manager(scheduler) {}

// The purchase service starts in the creation phase, so re-delivered purchases are granted early.
void IAPManager::Awake() { InitializeStore(); }

bool IAPManager::IsInitialized() const { return storeController != nullptr && storeExtensionProvider != nullptr; }

void IAPManager::InitializeStore() {
  if (IsInitialized() || initializing_) return;
  initializing_ = true;
  std::vector<platform::ProductDefinition> products;
  for (int row = 1; row < t::kCashRows; ++row) {
    const platform::ProductType kind =
        row == t::kBannerRow ? platform::ProductType::NonConsumable : platform::ProductType::Consumable;
    products.push_back({t::ProductId(row), kind});
  }
  services().purchases->Initialize(*this, std::move(products));
}

void IAPManager::OnInitialized(platform::StoreController& controller, platform::StoreExtensions& extensions) {
  initializing_ = false;
  storeController = &controller;
  storeExtensionProvider = &extensions;
  std::fprintf(stderr, "catcafe: the store is ready\n");
  // Banner removal is kept for good: a store that remembers it brings it back.
  const platform::Product* banner = controller.WithID(t::ProductId(t::kBannerRow));
  if (banner && banner->hasReceipt && !scene().adManager->bannerDelBool) scene().inAppManager->InAppPayBannerSuccess();
}

void IAPManager::OnInitializeFailed(platform::InitializationFailureReason reason) {
  initializing_ = false;
  std::fprintf(stderr, "catcafe: the store did not start: %s\n", platform::ToString(reason));
}

bool IAPManager::Granted(const std::string& transactionId) const {
  std::istringstream lines(services().store->GetString(kGrantsKey));
  for (std::string line; std::getline(lines, line);) {
    if (line == transactionId) return true;
  }
  return false;
}

void IAPManager::RecordGrant(const std::string& transactionId) {
  std::string grants = services().store->GetString(kGrantsKey);
  grants += transactionId + "\n";
  services().store->SetString(kGrantsKey, grants);
}

std::string IAPManager::PurchaseGrants() const {
  std::string grants = services().store->GetString(kGrantsKey);
  if (!grants.empty() && grants.back() == '\n') grants.pop_back();  // the file's text has no empty last line
  return grants;
}

void IAPManager::SetPurchaseGrants(const std::string& grants) {
  std::istringstream lines(grants);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && !Granted(line)) RecordGrant(line);
  }
}

platform::PurchaseProcessingResult IAPManager::ProcessPurchase(const platform::PurchaseEventArgs& args) {
  const platform::Product& product = args.purchasedProduct;
  const std::string& transaction = product.transactionID;
  if (transaction.empty() || Granted(transaction)) return platform::PurchaseProcessingResult::Complete;
  const int row = t::CashRowOfProduct(product.definition.id);
  if (row < 0) return platform::PurchaseProcessingResult::Complete;  // not ours to grant
  InAppManager& inApp = *scene().inAppManager;
  if (row == t::kBannerRow) {
    inApp.InAppPayBannerSuccess();
  } else {
    inApp.InAppPaySuccess(row - 1);
  }
  RecordGrant(transaction);
  // The first-purchase flags and banner removal live in the save file: write it, and wait until it and
  // the store are on the disk, before the store is told the purchase is complete and never re-delivers it.
  DataManager& data = *scene().dataManager;
  data.SaveDataToJson();
  data.WaitUntilKept();
  return platform::PurchaseProcessingResult::Complete;
}

void IAPManager::OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) {
  std::fprintf(stderr, "catcafe: purchase of %s failed: %s\n", product.definition.id.c_str(), platform::ToString(reason));
  scene().inAppManager->InAppPayFail();
}

void IAPManager::Purchase(const std::string& productId) {
  if (!IsInitialized()) return;
  const platform::Product* product = storeController->WithID(productId);
  if (!product || !product->availableToPurchase) {
    std::fprintf(stderr, "catcafe: %s cannot be bought now\n", productId.c_str());
    return;
  }
  storeController->InitiatePurchase(productId);
}

}  // namespace game
