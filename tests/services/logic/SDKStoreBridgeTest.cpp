/*
 * Drives SDKManager and its store bridge against an in-memory store and checks which callback each
 * payment, refusal and restore ends in. NewRun installs a fresh FakeStore, builds a manager over
 * it and calls Init, which hands the product list and a listener to the store. A test then sends
 * SDKPay or SDKRestore and plays the store's side with Start, Pay, Refuse or FinishRestore. What
 * comes back through the request's callback gathers in answers, and what goes to replenishment
 * gathers in granted. The account state outlives a run, so a purchase left pending in one run is
 * delivered again in the next.
 */
#include <gtest/gtest.h>

#include "services/logic/OutsideServices.h"
#include "services/logic/SDKManager.h"
#include "services/logic/SDKStoreBridge.h"
#include "services/logic/Store.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

/// A store that answers at once when told to. What is paid stays pending until confirmed, and every pending
/// purchase is delivered again when the store is started, as a real one does at each start of the app.
struct FakeStoreState {
    std::vector<StorePurchase> pending;
    std::vector<std::string> confirmed;
    std::vector<std::string> owned;
    std::string platform = "Android";
    // Kept with the account, so ids go on counting over a new run: order-1 and order-2 from the
    // first run are not handed out again in the second.
    int orders = 0;
};

class FakeStore final : public Store {
public:
    explicit FakeStore(std::shared_ptr<FakeStoreState> state) : state(std::move(state)) {}

    std::string PlatformName() const override { return state->platform; }
    // Answers nothing itself; a test decides when, by Start or FailStart. A repeated call replaces
    // both the products and the listener.
    void Initialize(const std::vector<StoreProduct>& products, StoreListener storeListener) override {
        registered = products;
        listener = std::move(storeListener);
    }
    bool IsReady() const override { return ready; }
    std::vector<StoreProductInfo> Products() const override {
        std::vector<StoreProductInfo> infos;
        for (const auto& product : registered) {
            infos.push_back(*Find(product.id));
        }
        return infos;
    }
    std::optional<StoreProductInfo> Find(const std::string& productId) const override {
        for (const auto& product : registered) {
            if (product.id == productId) {
                return StoreProductInfo{productId, true, "$" + productId, productId, "", "USD", 1};
            }
        }
        return std::nullopt;
    }
    void Purchase(const std::string& productId) override { sheets.push_back(productId); }
    void Confirm(const std::string& transactionId) override {
        state->confirmed.push_back(transactionId);
        // An id that is not pending, such as restored-no_ads, is still noted as confirmed and
        // erases nothing.
        std::erase_if(state->pending, [&](const StorePurchase& p) { return p.transactionId == transactionId; });
    }
    void Restore(Action<bool> done) override { restoreDone = std::move(done); }

    // Answers of the store.
    void Start() {
        // Set before the listener is called, so a callback that asks IsReady sees true.
        ready = true;
        listener.initialized();
        // Goes over a copy, because delivered can lead to Confirm, which erases from
        // state->pending while this loop runs.
        for (const auto& purchase : std::vector(state->pending)) {
            listener.delivered(purchase);
        }
    }
    void FailStart() { listener.initializeFailed(StoreInitFailure::PurchasingUnavailable); }
    StorePurchase Pay(const std::string& productId) {
        const StorePurchase purchase{productId, "order-" + std::to_string(++state->orders)};
        // Must be pending before it is delivered: Confirm may come from inside delivered, and
        // would then find nothing to erase and leave the purchase behind.
        state->pending.push_back(purchase);
        listener.delivered(purchase);
        return purchase;
    }
    void Refuse(const std::string& productId, StorePurchaseFailure reason) { listener.failed(productId, reason); }
    // Delivers first and reports the end last, so the receiver can tell whether anything arrived.
    // Needs a Restore before it, which supplies restoreDone. Restored purchases are not added to
    // pending.
    void FinishRestore(bool ran, const std::vector<std::string>& restored) {
        for (const auto& id : restored) {
            listener.delivered({id, "restored-" + id});
        }
        restoreDone(ran);
    }

    std::vector<StoreProduct> registered;
    std::vector<std::string> sheets;

private:
    std::shared_ptr<FakeStoreState> state;
    StoreListener listener;
    Action<bool> restoreDone;
    bool ready = false;
};

struct Answer {
    std::string item;
    SDKPurchaseResult result;
    std::string transaction;
    bool operator==(const Answer&) const = default;
};

class StoreBridgeTest : public EngineTest {
protected:
    StoreBridgeTest() { NewRun(DistChannel::Google); }
    ~StoreBridgeTest() override { InstallServices({}); }

    /// A fresh start of the game over the same store account.
    void NewRun(DistChannel channel) {
        manager.reset();
        OutsideServices services;
        auto fake = std::make_unique<FakeStore>(state);
        // Taken before ownership moves to the services; it points to this run's store until the
        // next InstallServices.
        store = fake.get();
        services.store = std::move(fake);
        InstallServices(std::move(services));
        manager = std::make_unique<SDKManager>();
        IapUserDefineData init;
        init.distChannel = channel;
        init.userData = SDKProductTable{{"coins_199", SDKProductType::eProductType_Normal},
                                        {"gems_499", SDKProductType::eProductType_Normal},
                                        {"no_ads", SDKProductType::eProductType_Nonconsumable},
                                        {"pass", SDKProductType::eProductType_Subscription}};
        init.userInitSuccessCallback = [this] { ++readyCalls; };
        init.userReplenishment = [this](const std::string& product, const std::string& order) {
            // Throwing stands for a shop that could not book the goods; the purchase must then
            // stay unconfirmed.
            if (failGrants) {
                throw std::runtime_error("the shop could not book it");
            }
            granted.push_back(product + "/" + order);
        };
        manager->Init(init);
    }

    IapUserDefineData Request(const std::string& productId) {
        IapUserDefineData request;
        // Stored as a std::string, the exact type that any_cast in the callback asks for; another
        // type would make it throw.
        request.userData = std::string("item:" + productId);
        request.platformProductId = productId;
        request.userPurchaseCallback = [this](const std::any& item, SDKPurchaseResult result, const std::string& t) {
            // Only the final success throws, so the Purching answer before it is still noted.
            if (failGrants && result == SDKPurchaseResult::ePurchaseResult_Success) {
                throw std::runtime_error("the shop could not book it");
            }
            answers.push_back({std::any_cast<std::string>(item), result, t});
        };
        return request;
    }

    std::shared_ptr<FakeStoreState> state = std::make_shared<FakeStoreState>();
    FakeStore* store = nullptr;
    std::unique_ptr<SDKManager> manager;
    std::vector<Answer> answers;
    std::vector<std::string> granted;
    int readyCalls = 0;
    bool failGrants = false;
};

TEST_F(StoreBridgeTest, RegistersProductsByKindAndKnowsPricesOnceReady) {
    EXPECT_EQ(store->registered.size(), 4u);
    // Before the start the table exists but is empty; for Amazon below it is null.
    EXPECT_EQ(manager->SDKGetLocalizedProducts()->size(), 0u);
    store->Start();
    EXPECT_EQ(readyCalls, 1);
    EXPECT_EQ(manager->SDKGetLocalizedProducts()->at("coins_199"), "$coins_199");

    NewRun(DistChannel::Apple);
    // The Apple store sells no subscriptions through this bridge.
    EXPECT_EQ(store->registered.size(), 3u);
    NewRun(DistChannel::Amazon);
    EXPECT_EQ(manager->SDKGetLocalizedProducts(), nullptr);
    manager->SDKPay(Request("coins_199"));
    EXPECT_TRUE(answers.empty());
}

TEST_F(StoreBridgeTest, APurchaseAnsweredOnceAndConfirmedAfterItWasTaken) {
    store->Start();
    manager->SDKPay(Request("coins_199"));
    manager->SDKPay(Request("gems_499")); // the sheet is open: no answer at all
    EXPECT_EQ(store->sheets, std::vector<std::string>{"coins_199"});
    const StorePurchase paid = store->Pay("coins_199");
    // Two answers to one request: the first, in progress, has no transaction yet; the second
    // carries order-1. The gems_499 request leaves no trace.
    EXPECT_EQ(answers, (std::vector<Answer>{
                           {"item:coins_199", SDKPurchaseResult::ePurchaseResult_Purching, ""},
                           {"item:coins_199", SDKPurchaseResult::ePurchaseResult_Success, paid.transactionId}}));
    EXPECT_EQ(state->confirmed, std::vector<std::string>{paid.transactionId});
    EXPECT_FALSE(manager->Bridge()->PurchaseInProgress());
}

TEST_F(StoreBridgeTest, ADeliveryOfAnotherProductOrAfterTheRequestGoesToReplenishment) {
    store->Start();
    manager->SDKPay(Request("coins_199"));
    const StorePurchase other = store->Pay("gems_499");
    EXPECT_EQ(granted, std::vector<std::string>{"gems_499/" + other.transactionId});
    EXPECT_TRUE(manager->Bridge()->PurchaseInProgress()); // still waiting for its own product

    // The refusal closes the request, so the payment after it, order-2, has no request to answer
    // and is granted instead.
    store->Refuse("coins_199", StorePurchaseFailure::UserCancelled);
    const StorePurchase late = store->Pay("coins_199");
    EXPECT_EQ(answers.back().result, SDKPurchaseResult::ePurchaseResult_UserCancelled);
    EXPECT_EQ(granted.back(), "coins_199/" + late.transactionId);
    EXPECT_EQ(state->confirmed, (std::vector<std::string>{other.transactionId, late.transactionId}));
}

TEST_F(StoreBridgeTest, APurchaseNobodyTookIsGrantedExactlyOnceAtTheNextStart) {
    store->Start();
    failGrants = true;
    manager->SDKPay(Request("coins_199"));
    const StorePurchase paid = store->Pay("coins_199");
    store->Pay("gems_499"); // replenishment fails too
    // Both callbacks threw, so neither order-1 nor order-2 was confirmed and both wait in the
    // account.
    EXPECT_TRUE(state->confirmed.empty());
    EXPECT_EQ(state->pending.size(), 2u);

    failGrants = false;
    NewRun(DistChannel::Google);
    // Delivers the two in the order they were paid, now without a request, so both go to
    // replenishment and are confirmed.
    store->Start();
    EXPECT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted.front(), "coins_199/" + paid.transactionId);
    EXPECT_TRUE(state->pending.empty());
    NewRun(DistChannel::Google);
    store->Start();
    EXPECT_EQ(granted.size(), 2u);
}

TEST_F(StoreBridgeTest, PayFailsAtOnceBeforeTheStoreIsReadyOrForAnUnknownProduct) {
    manager->SDKPay(Request("coins_199"));
    store->FailStart();
    // Done means that the attempt has ended, not that it worked: the next request is answered with
    // InitFail too.
    EXPECT_EQ(manager->Bridge()->InitStatus(), StoreInitStatus::Done);
    // Emptied so that the size of four below can only come from a new Initialize.
    store->registered.clear();
    manager->SDKPay(Request("coins_199")); // starts the store again
    EXPECT_EQ(store->registered.size(), 4u);
    store->Start();
    manager->SDKPay(Request("unknown"));
    store->Refuse("coins_199", StorePurchaseFailure::PaymentDeclined); // not this request's product
    EXPECT_EQ(answers,
              (std::vector<Answer>{{"item:coins_199", SDKPurchaseResult::ePurchaseResult_InitFail, ""},
                                   {"item:coins_199", SDKPurchaseResult::ePurchaseResult_InitFail, ""},
                                   {"item:unknown", SDKPurchaseResult::ePurchaseResult_UnavailableProduct, ""}}));
    EXPECT_FALSE(manager->Bridge()->PurchaseInProgress());

    const std::pair<StorePurchaseFailure, SDKPurchaseResult> failures[] = {
        {StorePurchaseFailure::UserCancelled, SDKPurchaseResult::ePurchaseResult_UserCancelled},
        {StorePurchaseFailure::Unknown, SDKPurchaseResult::ePurchaseResult_Unknown},
        {StorePurchaseFailure::PaymentDeclined, SDKPurchaseResult::ePurchaseResult_Failure},
    };
    // Each refusal has to end its request, or the next SDKPay would get no answer. The expected
    // results differ from one another, so a leftover answer would not pass.
    for (const auto& [reason, result] : failures) {
        manager->SDKPay(Request("coins_199"));
        store->Refuse("coins_199", reason);
        EXPECT_EQ(answers.back().result, result);
    }
}

TEST_F(StoreBridgeTest, GoogleRestoreSucceedsOnlyWhenSomethingArrived) {
    store->Start();
    manager->SDKRestore(Request("no_ads"));
    store->FinishRestore(true, {});
    EXPECT_EQ(answers.back().result, SDKPurchaseResult::ePurchaseResult_RestoreFailure);

    manager->SDKRestore(Request("no_ads"));
    store->FinishRestore(true, {"no_ads"});
    // One restore gives two answers: Success for the delivered product, then RestoreSuccess for
    // the restore as a whole.
    EXPECT_EQ(answers[answers.size() - 2],
              (Answer{"item:no_ads", SDKPurchaseResult::ePurchaseResult_Success, "restored-no_ads"}));
    EXPECT_EQ(answers.back().result, SDKPurchaseResult::ePurchaseResult_RestoreSuccess);
    EXPECT_EQ(state->confirmed.back(), "restored-no_ads");

    // PlatformName reads the shared state at call time, so the running store changes platform at
    // once. With the Google channel the request then fails without waiting for FinishRestore.
    state->platform = "IPhonePlayer";
    manager->SDKRestore(Request("no_ads"));
    EXPECT_EQ(answers.back().result, SDKPurchaseResult::ePurchaseResult_RestoreFailure);
}

TEST_F(StoreBridgeTest, AppleRestoreFailsThreeSecondsAfterARestoreThatBroughtNothing) {
    state->platform = "IPhonePlayer";
    NewRun(DistChannel::Apple);
    store->Start();
    manager->SDKRestore(Request("no_ads"));
    store->FinishRestore(true, {});
    RunSeconds(2.5f);
    EXPECT_TRUE(answers.empty());
    RunSeconds(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.back().result, SDKPurchaseResult::ePurchaseResult_RestoreFailure);

    manager->SDKRestore(Request("no_ads"));
    store->FinishRestore(true, {"no_ads"});
    // Four seconds go past the three-second mark to show that no failure follows a success. Unlike
    // Google, Apple gives one answer for the restore, and it carries the transaction id.
    RunSeconds(4);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers.back(),
              (Answer{"item:no_ads", SDKPurchaseResult::ePurchaseResult_RestoreSuccess, "restored-no_ads"}));
}

} // namespace
} // namespace Velmora
