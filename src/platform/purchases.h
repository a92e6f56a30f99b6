#pragma once
// Stand-in for the phone's in-app purchase service. There is no store on this machine: a
// purchase is approved at once (or fails as the switches say), and the store's ledger is a
// file in a given folder. A bought transaction stays pending until the game answers Complete
// (or confirms it later); pending ones are delivered again at the next initialisation. A
// transaction id is delivered for processing until it completes, and never after.
// Every listener call runs on the main thread through the MainQueue.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

class MainQueue;

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
  std::string localizedPriceString;
  std::string localizedTitle;
};

struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = true;
  bool hasReceipt = false;  // a non-consumable already owned
  std::string transactionID;
  std::string receipt;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};
const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

enum class PurchaseProcessingResult { Complete, Pending };

struct PurchaseEventArgs {
  Product purchasedProduct;  // with transactionID and receipt
};

class StoreController {
 public:
  virtual ~StoreController() = default;
  virtual const Product* WithID(const std::string& productId) const = 0;
  virtual std::vector<Product> All() const = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  // Completes a transaction the game answered Pending for.
  virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

class StoreExtensions {
 public:
  virtual ~StoreExtensions() = default;
  // Delivers unfinished transactions again; `done` gets whether the store was reachable.
  virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

// The store's own purchase buttons: told of every transaction handed to the game (before the
// listener answers, so again after a restart until it completes) and of every failure.
// Grant by transactionID to grant once.
struct PurchaseObserver {
  std::function<void(const Product&)> onPurchaseComplete;
  std::function<void(const Product&, PurchaseFailureReason)> onPurchaseFailed;
};

struct PurchaseSettings {
  std::string ledgerFolder;                       // where the store keeps its ledger file (required)
  std::map<std::string, std::string> priceTexts;  // product id -> localised price text
  std::string defaultPriceText = "US$0.99";
};

struct PurchaseSwitches {
  std::optional<InitializationFailureReason> initializeFails;
  std::optional<PurchaseFailureReason> purchaseFails;  // every purchase fails with this reason
  bool restoreFails = false;
};

class PurchaseService : public StoreController, public StoreExtensions {
 public:
  static constexpr const char* kLedgerFile = "store_ledger.json";

  PurchaseService(MainQueue& queue, PurchaseSettings settings);

  // Registers the products and answers OnInitialized, then delivers pending transactions again.
  // The listener must outlive the service's deliveries.
  void Initialize(StoreListener& listener, std::vector<ProductDefinition> products);
  bool IsInitialized() const { return initialized_; }

  const Product* WithID(const std::string& productId) const override;
  std::vector<Product> All() const override;
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const Product& product) override;
  void RestoreTransactions(std::function<void(bool)> done) override;

  void AddPurchaseObserver(PurchaseObserver observer) { observers_.push_back(std::move(observer)); }

  PurchaseSwitches switches;

  // Read from the ledger, for tests and tools.
  std::vector<std::string> PendingTransactionIds() const;
  bool IsCompleted(const std::string& transactionId) const { return ledger_.completed.count(transactionId) > 0; }

 private:
  struct PendingTransaction {
    std::string transactionId;
    std::string productId;
    std::string receipt;
  };
  struct Ledger {
    uint64_t nextTransaction = 1;
    std::vector<PendingTransaction> pending;
    std::set<std::string> completed;
    std::set<std::string> ownedProducts;  // non-consumables
  };
  void LoadLedger();
  bool SaveLedger() const;
  Product* Find(const std::string& productId);
  void Deliver(const PendingTransaction& transaction);
  void Process(const PendingTransaction& transaction);
  void ProcessAllPending();
  void Complete(const std::string& transactionId);
  void Fail(const std::string& productId, PurchaseFailureReason reason);

  MainQueue& queue_;
  PurchaseSettings settings_;
  StoreListener* listener_ = nullptr;
  bool initialized_ = false;
  std::vector<Product> products_;
  Ledger ledger_;
  std::vector<PurchaseObserver> observers_;
  std::set<std::string> inFlight_;  // transactions handed to the listener and not yet answered
};

}  // namespace platform
