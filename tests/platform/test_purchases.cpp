// The in-app purchase stand-in, with its ledger in a temporary folder and restarts simulated
// by making a new service on the same folder.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "platform/main_queue.h"
#include "platform/purchases.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

// Records what the purchase service reports so that a test can check it after draining the queue.
// The controller and extensions are kept as addresses of the objects handed to OnInitialized, not
// as copies, and stay null until that callback has run.
class RecordingListener : public StoreListener {
 public:
  void OnInitialized(StoreController& c, StoreExtensions& e) override {
    controller = &c;
    extensions = &e;
  }
  void OnInitializeFailed(InitializationFailureReason reason) override { initFailure = reason; }
  PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override {
    processed.push_back(args.purchasedProduct);
    // The answer is read at delivery time, so changing it between two queue runs changes how the
    // next delivery of the same transaction ends.
    return answer;
  }
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
    failures.push_back({product.definition.id, reason});
  }

  StoreController* controller = nullptr;
  StoreExtensions* extensions = nullptr;
  // Stays empty unless initialisation fails, so a comparison with a reason also proves that the
  // failure callback ran.
  std::optional<InitializationFailureReason> initFailure;
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
  std::vector<Product> processed;
  std::vector<std::pair<std::string, PurchaseFailureReason>> failures;
};

const std::vector<ProductDefinition> kProducts = {
    {"cash_pack_0", ProductType::Consumable},
    {"cash_pack_1", ProductType::Consumable},
    {"banner_removal", ProductType::NonConsumable},
};

class PurchasesTest : public ::testing::Test {
 protected:
  PurchasesTest() {
    // The process id keeps parallel test processes apart and the counter keeps fixtures within one
    // process apart, for example "catcafe-iap-4242-0" and then "catcafe-iap-4242-1".
    static std::atomic<int> counter{0};
    folder = fs::temp_directory_path() / ("catcafe-iap-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a run that died before its cleanup could have left a ledger under
    // this same name.
    fs::remove_all(folder);
  }
  ~PurchasesTest() override { fs::remove_all(folder); }

  // A fresh run of the app: new service and listener on the same ledger folder.
  std::unique_ptr<PurchaseService> Start(RecordingListener& listener) {
    PurchaseSettings settings;
    settings.ledgerFolder = folder.string();
    // One product gets a price text of its own; the others show what the service falls back to.
    settings.priceTexts = {{"cash_pack_0", "₩1,200"}};
    auto service = std::make_unique<PurchaseService>(queue, settings);
    service->Initialize(listener, kProducts);
    // Initialisation reports through the queue, so without this run the listener would still have
    // no controller when the caller uses it. Transactions left pending by an earlier run are also
    // delivered here, before Start returns.
    queue.RunPending();
    return service;
  }

  // One queue serves all services of a test. They are locals of the test body, so they are
  // destroyed before this member is.
  MainQueue queue;
  fs::path folder;
};

TEST_F(PurchasesTest, PurchaseDeliversATransactionWithReceipt) {
  RecordingListener listener;
  auto service = Start(listener);
  ASSERT_TRUE(service->IsInitialized());
  ASSERT_NE(listener.controller, nullptr);
  const Product* pack = listener.controller->WithID("cash_pack_0");
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->metadata.localizedPriceString, "₩1,200");
  EXPECT_EQ(listener.controller->WithID("cash_pack_1")->metadata.localizedPriceString, "US$0.99");
  // An id outside the catalogue gives null rather than an empty product, so callers have to check
  // the pointer.
  EXPECT_EQ(listener.controller->WithID("unknown"), nullptr);

  listener.controller->InitiatePurchase("cash_pack_0");
  EXPECT_TRUE(listener.processed.empty()) << "answers come through the main queue";
  queue.RunPending();
  ASSERT_EQ(listener.processed.size(), 1u);
  EXPECT_EQ(listener.processed[0].definition.id, "cash_pack_0");
  // This check gives the next one its meaning: searching a receipt for an empty id would succeed
  // at position 0.
  EXPECT_FALSE(listener.processed[0].transactionID.empty());
  EXPECT_NE(listener.processed[0].receipt.find(listener.processed[0].transactionID), std::string::npos);
  // The listener answered Complete, which finishes the transaction without a separate
  // confirmation.
  EXPECT_TRUE(service->IsCompleted(listener.processed[0].transactionID));

  // Consumables can be bought again, each with its own transaction.
  listener.controller->InitiatePurchase("cash_pack_0");
  queue.RunPending();
  ASSERT_EQ(listener.processed.size(), 2u);
  EXPECT_NE(listener.processed[0].transactionID, listener.processed[1].transactionID);
}

// Follows one transaction through three runs on the same ledger: left pending in the first,
// redelivered and completed in the second, absent from the third. The inner scopes destroy each
// service before the next one starts.
TEST_F(PurchasesTest, UnfinishedTransactionComesBackAfterARestartAndCompletesOnce) {
  std::string transaction;
  {
    RecordingListener listener;
    listener.answer = PurchaseProcessingResult::Pending;  // the game could not save its grant
    auto service = Start(listener);
    listener.controller->InitiatePurchase("cash_pack_1");
    queue.RunPending();
    ASSERT_EQ(listener.processed.size(), 1u);
    // Kept outside the scope because the next run must deliver this same id, not a new transaction
    // for the same product.
    transaction = listener.processed[0].transactionID;
    EXPECT_EQ(service->PendingTransactionIds(), std::vector<std::string>{transaction});
    // Rebuying while it is unfinished is refused.
    listener.controller->InitiatePurchase("cash_pack_1");
    queue.RunPending();
    ASSERT_EQ(listener.failures.size(), 1u);
    EXPECT_EQ(listener.failures[0].second, PurchaseFailureReason::ExistingPurchasePending);
  }
  {
    RecordingListener listener;  // the app starts again
    auto service = Start(listener);
    // Nothing was bought in this run; the delivery came from the ledger while Start drained the
    // queue. The new listener answers Complete by default, so it also finishes there.
    ASSERT_EQ(listener.processed.size(), 1u);
    EXPECT_EQ(listener.processed[0].transactionID, transaction);
    EXPECT_EQ(listener.processed[0].definition.id, "cash_pack_1");
    EXPECT_TRUE(service->IsCompleted(transaction));
    // Neither a restore nor a late confirmation delivers it again.
    bool restored = false;
    // The callback writes to a local by reference, so the queue has to run before this scope ends.
    listener.extensions->RestoreTransactions([&](bool ok) { restored = ok; });
    listener.controller->ConfirmPendingPurchase(listener.processed[0]);
    queue.RunPending();
    EXPECT_TRUE(restored);
    // Still the single delivery from startup, although both a restore and a confirmation have run
    // since.
    EXPECT_EQ(listener.processed.size(), 1u);
  }
  RecordingListener listener;
  auto service = Start(listener);
  EXPECT_TRUE(listener.processed.empty()) << "a completed transaction never comes back";
  EXPECT_TRUE(service->PendingTransactionIds().empty());
}

// Here the purchase is finished by an explicit confirmation in the same run, not by the answer
// given to ProcessPurchase.
TEST_F(PurchasesTest, PendingThenConfirmedIsNotDeliveredAgain) {
  RecordingListener listener;
  listener.answer = PurchaseProcessingResult::Pending;
  auto service = Start(listener);
  listener.controller->InitiatePurchase("cash_pack_0");
  queue.RunPending();
  ASSERT_EQ(listener.processed.size(), 1u);
  // Confirming has to come before the restore, because a restore redelivers whatever is still
  // pending.
  listener.controller->ConfirmPendingPurchase(listener.processed[0]);
  bool restored = false;
  listener.extensions->RestoreTransactions([&](bool ok) { restored = ok; });
  queue.RunPending();
  EXPECT_TRUE(restored);
  EXPECT_EQ(listener.processed.size(), 1u);

  RecordingListener next;
  // The first service is still alive here, so the confirmation must already be in the ledger and
  // cannot depend on being written at shutdown.
  auto again = Start(next);
  EXPECT_TRUE(next.processed.empty());
}

TEST_F(PurchasesTest, RestoreRedeliversWhatIsStillPending) {
  RecordingListener listener;
  listener.answer = PurchaseProcessingResult::Pending;
  auto service = Start(listener);
  listener.controller->InitiatePurchase("cash_pack_0");
  queue.RunPending();
  // The first delivery was answered Pending; from here on a redelivery will be accepted and finish
  // the transaction.
  listener.answer = PurchaseProcessingResult::Complete;
  // No callback is passed, so the result shows in the delivery list instead.
  listener.extensions->RestoreTransactions(nullptr);
  queue.RunPending();
  ASSERT_EQ(listener.processed.size(), 2u);
  // Two deliveries with one id: a restore repeats the old transaction and does not create another.
  EXPECT_EQ(listener.processed[0].transactionID, listener.processed[1].transactionID);
  EXPECT_TRUE(service->PendingTransactionIds().empty());
}

TEST_F(PurchasesTest, FailureReasons) {
  struct Case {
    const char* product;
    // The failure forced through the service's switch; nullopt forces none, so the reason must
    // come from the service's own checks.
    std::optional<PurchaseFailureReason> switched;
    PurchaseFailureReason expected;
  };
  const Case cases[] = {
      {"cash_pack_0", PurchaseFailureReason::UserCancelled, PurchaseFailureReason::UserCancelled},
      {"cash_pack_0", PurchaseFailureReason::PaymentDeclined, PurchaseFailureReason::PaymentDeclined},
      {"cash_pack_0", PurchaseFailureReason::Unknown, PurchaseFailureReason::Unknown},
      {"no_such_pack", std::nullopt, PurchaseFailureReason::ProductUnavailable},
  };
  RecordingListener listener;
  auto service = Start(listener);
  for (const Case& c : cases) {
    // Cleared so that the size check below counts this case alone.
    listener.failures.clear();
    // Assigned on each pass, including nullopt, so the Unknown forced by the third row does not
    // carry over to the unknown product in the fourth.
    service->switches.purchaseFails = c.switched;
    listener.controller->InitiatePurchase(c.product);
    queue.RunPending();
    ASSERT_EQ(listener.failures.size(), 1u) << c.product;
    // Even for an id missing from the catalogue, the product passed to the listener carries the
    // requested id.
    EXPECT_EQ(listener.failures[0].first, c.product);
    EXPECT_EQ(listener.failures[0].second, c.expected) << ToString(c.expected);
  }
  EXPECT_TRUE(listener.processed.empty());
  EXPECT_TRUE(service->PendingTransactionIds().empty()) << "a failed purchase leaves nothing behind";
}

TEST_F(PurchasesTest, OwnedNonConsumableIsADuplicateEvenAfterARestart) {
  {
    RecordingListener listener;
    auto service = Start(listener);
    listener.controller->InitiatePurchase("banner_removal");
    queue.RunPending();
    ASSERT_EQ(listener.processed.size(), 1u);
  }
  RecordingListener listener;
  auto service = Start(listener);
  // Ownership is read back from the ledger: this listener has bought nothing, yet the product
  // already has its receipt.
  EXPECT_TRUE(listener.controller->WithID("banner_removal")->hasReceipt);
  listener.controller->InitiatePurchase("banner_removal");
  queue.RunPending();
  ASSERT_EQ(listener.failures.size(), 1u);
  // Unlike a consumable, which can be bought again once finished, a completed non-consumable stays
  // owned and is refused.
  EXPECT_EQ(listener.failures[0].second, PurchaseFailureReason::DuplicateTransaction);
}

TEST_F(PurchasesTest, PurchaseButtonsHearOfEachTransactionAndFailure) {
  RecordingListener listener;
  auto service = Start(listener);
  std::vector<std::string> completed;
  std::vector<PurchaseFailureReason> failed;
  // An observer is a pair of callbacks, one for completed transactions and one for failures, and
  // it works alongside the listener rather than replacing it.
  service->AddPurchaseObserver({[&](const Product& p) { completed.push_back(p.definition.id + "/" + p.transactionID); },
                                [&](const Product&, PurchaseFailureReason r) { failed.push_back(r); }});
  service->InitiatePurchase("cash_pack_1");
  queue.RunPending();
  // Set after the first purchase has gone through, so one purchase lands in each list.
  service->switches.purchaseFails = PurchaseFailureReason::UserCancelled;
  service->InitiatePurchase("cash_pack_1");
  queue.RunPending();
  ASSERT_EQ(completed.size(), 1u);
  // The observer and the listener must see the same transaction id for the one purchase.
  EXPECT_EQ(completed[0], "cash_pack_1/" + listener.processed[0].transactionID);
  EXPECT_EQ(failed, std::vector<PurchaseFailureReason>{PurchaseFailureReason::UserCancelled});
}

// Builds its services by hand because Start initialises at once, leaving no moment to set a switch
// or pass other products and settings.
TEST_F(PurchasesTest, InitialisationFailures) {
  PurchaseSettings settings;
  settings.ledgerFolder = folder.string();
  PurchaseService service(queue, settings);
  RecordingListener listener;
  service.switches.initializeFails = InitializationFailureReason::PurchasingUnavailable;
  service.Initialize(listener, kProducts);
  queue.RunPending();
  EXPECT_EQ(listener.initFailure, InitializationFailureReason::PurchasingUnavailable);
  EXPECT_FALSE(service.IsInitialized());
  // A purchase on a service that failed to initialise is still answered, through the listener and
  // the queue, instead of being dropped silently.
  service.InitiatePurchase("cash_pack_0");
  queue.RunPending();
  ASSERT_EQ(listener.failures.size(), 1u);
  EXPECT_EQ(listener.failures[0].second, PurchaseFailureReason::PurchasingUnavailable);

  PurchaseService empty(queue, settings);
  RecordingListener other;
  // The ledger folder is valid here, so the empty catalogue alone causes the failure.
  empty.Initialize(other, {});
  queue.RunPending();
  EXPECT_EQ(other.initFailure, InitializationFailureReason::NoProductsAvailable);

  PurchaseService nowhere(queue, PurchaseSettings{});  // no ledger folder: no purchases at all
  RecordingListener third;
  nowhere.Initialize(third, kProducts);
  queue.RunPending();
  EXPECT_EQ(third.initFailure, InitializationFailureReason::PurchasingUnavailable);
}

TEST_F(PurchasesTest, UnreadableLedgerIsKeptAside) {
  // The fixture only picks a path and clears it, so the folder must exist before the broken ledger
  // can be written.
  fs::create_directories(folder);
  { std::ofstream(folder / PurchaseService::kLedgerFile) << "{ broken"; }
  RecordingListener listener;
  auto service = Start(listener);
  // A ledger that cannot be parsed does not block purchasing: the service starts anyway, and the
  // old file is moved to a name with ".unreadable" added.
  EXPECT_TRUE(service->IsInitialized());
  EXPECT_TRUE(fs::exists(folder / (std::string(PurchaseService::kLedgerFile) + ".unreadable")));
}

}  // namespace
