/*
 * Plays the part of an app store whose purchases live in a JSON ledger on disk. Initialize reads
 * the ledger, builds the product list and redelivers what is still pending. InitiatePurchase
 * writes a pending transaction to the ledger, then queues its delivery; Process hands it to the
 * observers and the listener, and Complete moves it from pending to completed. Initialization
 * results, purchase failures and new deliveries reach the game through tasks posted to the main
 * queue. A transaction stays pending, across restarts too, until the listener returns Complete or
 * the game confirms it.
 */
#include "platform/purchases.h"

#include "platform/files.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/main_queue.h"

namespace fs = std::filesystem;

namespace platform {

// The switch has no default, so a value outside the enumerators falls through to "Unknown".
const char* ToString(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

const char* ToString(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

PurchaseService::PurchaseService(MainQueue& queue, PurchaseSettings settings)
    : queue_(queue), settings_(std::move(settings)) {}

// ---- ledger file ----

void PurchaseService::LoadLedger() {
  // Starting from an empty ledger means that a second Initialize keeps nothing from the first but
  // what the file holds.
  ledger_ = Ledger{};
  fs::path path = fs::path(settings_.ledgerFolder) / kLedgerFile;
  std::optional<std::string> text = ReadWholeFile(path.string());
  if (!text) return;  // a first run
  // With exceptions turned off, broken JSON gives a discarded value, which is not an object and so
  // takes the branch below.
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    // Keep the unreadable ledger aside rather than overwrite it.
    std::error_code error;
    fs::rename(path, fs::path(path) += ".unreadable", error);
    std::cerr << "[purchase stand-in] unreadable ledger kept as " << path.string() << ".unreadable\n";
    return;
  }
  // A missing key takes its default, so a ledger without some of the lists still loads.
  ledger_.nextTransaction = json.value("nextTransaction", uint64_t{1});
  for (const auto& entry : json.value("pending", nlohmann::json::array())) {
    if (!entry.is_object()) continue;
    PendingTransaction pending{entry.value("transactionId", std::string()), entry.value("productId", std::string()),
                               entry.value("receipt", std::string())};
    // Process and Complete find a transaction by its id, so an entry without one could be neither
    // delivered nor finished.
    if (!pending.transactionId.empty()) ledger_.pending.push_back(std::move(pending));
  }
  for (const auto& id : json.value("completed", nlohmann::json::array())) {
    if (id.is_string()) ledger_.completed.insert(id.get<std::string>());
  }
  for (const auto& id : json.value("ownedProducts", nlohmann::json::array())) {
    if (id.is_string()) ledger_.ownedProducts.insert(id.get<std::string>());
  }
}

bool PurchaseService::SaveLedger() const {
  nlohmann::ordered_json json;
  json["nextTransaction"] = ledger_.nextTransaction;
  json["pending"] = nlohmann::ordered_json::array();
  for (const auto& pending : ledger_.pending) {
    json["pending"].push_back(
        {{"transactionId", pending.transactionId}, {"productId", pending.productId}, {"receipt", pending.receipt}});
  }
  json["completed"] = ledger_.completed;
  json["ownedProducts"] = ledger_.ownedProducts;

  std::error_code error;
  fs::create_directories(settings_.ledgerFolder, error);
  // The folder's error code is not looked at; the result tells only whether the file was replaced.
  return ReplaceFileAtomically((fs::path(settings_.ledgerFolder) / kLedgerFile).string(), json.dump(2));
}

// ---- set-up ----

void PurchaseService::Initialize(StoreListener& listener, std::vector<ProductDefinition> products) {
  // Only the address is kept, so the listener must outlive the tasks queued here and later.
  listener_ = &listener;
  if (switches.initializeFails || products.empty() || settings_.ledgerFolder.empty()) {
    // The first cause that holds is reported: the forced failure, then an empty product list, then
    // a missing ledger folder.
    InitializationFailureReason reason = switches.initializeFails ? *switches.initializeFails
                                         : products.empty()       ? InitializationFailureReason::NoProductsAvailable
                                                                  : InitializationFailureReason::PurchasingUnavailable;
    queue_.Post([this, reason] { listener_->OnInitializeFailed(reason); });
    return;
  }
  LoadLedger();
  products_.clear();
  for (auto& definition : products) {
    Product product;
    product.definition = definition;
    auto price = settings_.priceTexts.find(definition.id);
    product.metadata.localizedPriceString = price != settings_.priceTexts.end() ? price->second : settings_.defaultPriceText;
    product.metadata.localizedTitle = definition.id;
    // Ownership is read back from the ledger for non-consumables only; a consumable starts without
    // a receipt and can be bought again.
    product.hasReceipt = definition.type == ProductType::NonConsumable && ledger_.ownedProducts.count(definition.id);
    products_.push_back(std::move(product));
  }
  // Until this task runs, purchases fail with PurchasingUnavailable. The flag is set before
  // OnInitialized so that the listener can already buy from inside that call.
  queue_.Post([this] {
    initialized_ = true;
    listener_->OnInitialized(*this, *this);
    // What was bought but never finished comes back now.
    ProcessAllPending();
  });
}

// The pointer leads into products_, so it holds only until Initialize fills that list again.
Product* PurchaseService::Find(const std::string& productId) {
  for (auto& product : products_) {
    if (product.definition.id == productId) return &product;
  }
  return nullptr;
}

const Product* PurchaseService::WithID(const std::string& productId) const {
  // The cast only shares the lookup; Find changes nothing.
  return const_cast<PurchaseService*>(this)->Find(productId);
}

std::vector<Product> PurchaseService::All() const { return products_; }

std::vector<std::string> PurchaseService::PendingTransactionIds() const {
  std::vector<std::string> ids;
  for (const auto& pending : ledger_.pending) ids.push_back(pending.transactionId);
  return ids;
}

// ---- purchases ----

void PurchaseService::Fail(const std::string& productId, PurchaseFailureReason reason) {
  // The product is copied for the queued task, so later changes to the list do not reach it. An id
  // that is not on the list still gets a product to report, marked as not available.
  Product product;
  if (const Product* known = WithID(productId)) {
    product = *known;
  } else {
    product.definition.id = productId;
    product.availableToPurchase = false;
  }
  queue_.Post([this, product, reason] {
    if (listener_) listener_->OnPurchaseFailed(product, reason);
    // Looping over a copy lets a callback change the list of observers without upsetting the loop.
    auto observers = observers_;
    for (auto& observer : observers) {
      if (observer.onPurchaseFailed) observer.onPurchaseFailed(product, reason);
    }
  });
}

// The checks run in order and the first that applies is reported: a non-consumable still pending
// gives ExistingPurchasePending, and once completed DuplicateTransaction. The ledger is touched
// only after all of them pass.
void PurchaseService::InitiatePurchase(const std::string& productId) {
  if (!initialized_) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
  Product* product = Find(productId);
  if (!product || !product->availableToPurchase) return Fail(productId, PurchaseFailureReason::ProductUnavailable);
  for (const auto& pending : ledger_.pending) {
    if (pending.productId == productId) return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
  }
  if (product->definition.type == ProductType::NonConsumable && product->hasReceipt) {
    return Fail(productId, PurchaseFailureReason::DuplicateTransaction);
  }
  if (switches.purchaseFails) return Fail(productId, *switches.purchaseFails);

  char id[32];
  // Number 7 gives "standin-00000007". Even a 20-digit number needs 29 bytes with the prefix and
  // the final zero, so the buffer holds it.
  std::snprintf(id, sizeof id, "standin-%08llu", static_cast<unsigned long long>(ledger_.nextTransaction));
  PendingTransaction transaction;
  transaction.transactionId = id;
  transaction.productId = productId;
  auto purchaseTime = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  transaction.receipt = nlohmann::ordered_json{{"Store", "StandInStore"},
                                               {"TransactionID", transaction.transactionId},
                                               {"ProductID", productId},
                                               {"PurchaseTimeUnixMs", purchaseTime}}
                            .dump();
  ++ledger_.nextTransaction;
  ledger_.pending.push_back(transaction);
  // A non-consumable counts as owned from the purchase on, not from its completion.
  if (product->definition.type == ProductType::NonConsumable) ledger_.ownedProducts.insert(productId);
  // The ledger is on disk before the game hears of the purchase, so a crash cannot lose it.
  if (!SaveLedger()) {
    // Undoing the changes in memory keeps a later try from being refused as
    // ExistingPurchasePending, and frees the number for it.
    ledger_.pending.pop_back();
    ledger_.ownedProducts.erase(productId);
    --ledger_.nextTransaction;
    return Fail(productId, PurchaseFailureReason::Unknown);
  }
  // Marked only after the save, so a failed purchase does not leave the product looking owned.
  if (product->definition.type == ProductType::NonConsumable) product->hasReceipt = true;
  Deliver(transaction);
}

void PurchaseService::Deliver(const PendingTransaction& transaction) {
  queue_.Post([this, transaction] { Process(transaction); });
}

void PurchaseService::Process(const PendingTransaction& transaction) {
  // The same transaction can be queued twice, say by its purchase and by a restore. Once completed
  // it is not delivered again, and a nested call made while its listener still runs stops here.
  if (ledger_.completed.count(transaction.transactionId) || inFlight_.count(transaction.transactionId)) return;
  bool stillPending = false;
  for (const auto& pending : ledger_.pending) stillPending |= pending.transactionId == transaction.transactionId;
  if (!stillPending) return;
  Product* product = Find(transaction.productId);
  if (!product) return;  // no longer sold: it stays pending for a build that sells it
  product->transactionID = transaction.transactionId;
  product->receipt = transaction.receipt;
  PurchaseEventArgs args{*product};
  inFlight_.insert(transaction.transactionId);
  auto observers = observers_;
  for (auto& observer : observers) {
    if (observer.onPurchaseComplete) observer.onPurchaseComplete(args.purchasedProduct);
  }
  // A product was found, so Initialize has run and listener_ is set.
  PurchaseProcessingResult result = listener_->ProcessPurchase(args);
  inFlight_.erase(transaction.transactionId);
  // With another result the transaction stays pending, and ConfirmPendingPurchase finishes it
  // later; until then each restore or new start delivers it again, to the observers as well.
  if (result == PurchaseProcessingResult::Complete) Complete(transaction.transactionId);
}

void PurchaseService::ProcessAllPending() {
  // A copy: the listener may buy or confirm while we go through the list.
  std::vector<PendingTransaction> pending = ledger_.pending;
  // Process checks each entry against the live ledger, so one finished during the loop is skipped.
  for (const auto& transaction : pending) Process(transaction);
}

// Does nothing for an empty, unknown or already completed id, so confirming twice is harmless.
void PurchaseService::Complete(const std::string& transactionId) {
  if (transactionId.empty() || ledger_.completed.count(transactionId)) return;
  auto it = std::find_if(ledger_.pending.begin(), ledger_.pending.end(),
                         [&](const PendingTransaction& p) { return p.transactionId == transactionId; });
  if (it == ledger_.pending.end()) return;
  ledger_.pending.erase(it);
  ledger_.completed.insert(transactionId);
  if (!SaveLedger()) std::cerr << "[purchase stand-in] could not save the ledger after " << transactionId << "\n";
}

void PurchaseService::ConfirmPendingPurchase(const Product& product) {
  std::string transactionId = product.transactionID;
  // A product without a transaction id stands for its first pending purchase. With none pending
  // the id stays empty and Complete returns at once.
  if (transactionId.empty()) {
    for (const auto& pending : ledger_.pending) {
      if (pending.productId == product.definition.id) {
        transactionId = pending.transactionId;
        break;
      }
    }
  }
  Complete(transactionId);
}

// Delivers pending transactions again, not the completed ones. The outcome comes through the queue
// in both cases, and an empty callback is allowed.
void PurchaseService::RestoreTransactions(std::function<void(bool)> done) {
  if (!initialized_ || switches.restoreFails) {
    queue_.Post([done = std::move(done)] {
      if (done) done(false);
    });
    return;
  }
  queue_.Post([this, done = std::move(done)] {
    ProcessAllPending();
    // True means that the pending list was gone through, even if it was empty or the listener
    // completed nothing.
    if (done) done(true);
  });
}

}  // namespace platform
