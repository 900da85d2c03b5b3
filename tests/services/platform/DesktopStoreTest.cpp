/*
 * Follows purchases through the desktop store, from the sheet to delivery, confirmation, restoring
 * and the next start. The fixture starts the store with a listener that collects deliveries and
 * failures, and tests that buy first let it become ready. A delivered purchase stays pending in a
 * file until it is confirmed, and Restart plays the next run, where pending purchases come back.
 */
#include <gmock/gmock.h>

#include "services/logic/Store.h"
#include "services/platform/StandInTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A store started with two products, and what it handed over.
class DesktopStoreTest : public StandInTest {
protected:
    // This only asks the store to start. It becomes ready once time has run, so a test that buys
    // at once meets a store that is not ready.
    DesktopStoreTest() { StartStore(); }

    void StartStore() {
        // Deliveries and failures are emptied so that they describe the current run. The ready
        // count and the start failures are kept and add up over restarts.
        delivered.clear();
        failures.clear();
        StoreListener listener;
        listener.initialized = [this] { ++readyCalls; };
        listener.delivered = [this](const StorePurchase& purchase) { delivered.push_back(purchase); };
        listener.failed = [this](const std::string&, StorePurchaseFailure reason) { failures.push_back(reason); };
        listener.initializeFailed = [this](StoreInitFailure reason) { initFailures.push_back(reason); };
        services.store->Initialize(
            {{"coins_199", StoreProductKind::Consumable}, {"remove_ads", StoreProductKind::NonConsumable}}, listener);
    }

    // The listener must be in place before time runs, because purchases left from the last run are
    // delivered during this half second.
    void Restart() {
        Start();
        StartStore();
        RunSeconds(0.5f);
    }

    std::vector<std::string> DeliveredIds() const {
        std::vector<std::string> ids;
        for (const auto& purchase : delivered) {
            ids.push_back(purchase.productId);
        }
        return ids;
    }

    int readyCalls = 0;
    std::vector<StorePurchase> delivered;
    std::vector<StorePurchaseFailure> failures;
    std::vector<StoreInitFailure> initFailures;
};

TEST_F(DesktopStoreTest, IsReadyAfterAMomentWithTestPrices) {
    RunSeconds(0.25f);
    EXPECT_FALSE(services.store->IsReady());
    // Together with the quarter second above this makes 0.35 seconds, so the store becomes ready
    // between the two checks.
    RunSeconds(0.1f);
    ASSERT_TRUE(services.store->IsReady());
    EXPECT_EQ(readyCalls, 1);
    const auto coins = services.store->Find("coins_199");
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->priceText, "$1.99");
    EXPECT_EQ(coins->title, "A pile of coins");
    // This product has no title of its own, so its id stands in.
    EXPECT_EQ(services.store->Find("remove_ads")->title, "remove_ads");
    EXPECT_EQ(coins->price, 1.99);
    EXPECT_EQ(services.store->PlatformName(), "Android");
}

TEST_F(DesktopStoreTest, AnUnconfirmedPurchaseIsDeliveredAgainAtEachStartUntilConfirmed) {
    RunSeconds(0.5f);
    services.store->Purchase("coins_199");
    // Neither the delivery nor a loss of focus may happen inside the call; both lists are read
    // again after some frames.
    EXPECT_THAT(delivered, IsEmpty());
    EXPECT_TRUE(engine->HasFocus());
    RunFrames(3);
    ASSERT_THAT(DeliveredIds(), ElementsAre("coins_199"));
    const std::string order = delivered[0].transactionId;
    // The pending entry on disk is what brings the purchase back after a restart, under the same
    // order.
    EXPECT_EQ(Record("store_purchases.json")["pending"][0]["order"], order);

    Restart();
    ASSERT_THAT(DeliveredIds(), ElementsAre("coins_199"));
    EXPECT_EQ(delivered[0].transactionId, order);
    services.store->Confirm(order);

    Restart();
    EXPECT_THAT(delivered, IsEmpty());
}

TEST_F(DesktopStoreTest, TheSheetsOutcomesBecomeFailureReasons) {
    const std::pair<const char*, StorePurchaseFailure> cases[] = {
        {"cancel", StorePurchaseFailure::UserCancelled},
        {"decline", StorePurchaseFailure::PaymentDeclined},
        {"error", StorePurchaseFailure::Unknown},
    };
    RunSeconds(0.5f);
    for (const auto& [outcome, reason] : cases) {
        SCOPED_TRACE(outcome);
        Steer({{"store", {{"outcome", outcome}}}});
        failures.clear();
        // The same product can be tried three times because a failed purchase leaves nothing
        // pending that would block the next.
        services.store->Purchase("coins_199");
        RunFrames(3);
        EXPECT_THAT(failures, ElementsAre(reason));
    }
    EXPECT_THAT(delivered, IsEmpty());
    EXPECT_FALSE(engine->IsPaused());
    // A record without a "pending" key counts as empty too.
    EXPECT_THAT(Record("store_purchases.json").value("pending", Json::array()), IsEmpty());
}

TEST_F(DesktopStoreTest, RefusesWhatItCannotSell) {
    // No time has run yet, so the store itself is not ready, which gives a different reason than a
    // product it cannot sell.
    services.store->Purchase("coins_199");
    RunFrames(2);
    EXPECT_THAT(failures, ElementsAre(StorePurchaseFailure::PurchasingUnavailable));

    RunSeconds(0.5f);
    Steer({{"store", {{"unavailable", {"coins_199"}}}}});
    services.store->Purchase("coins_199");
    services.store->Purchase("unknown");
    RunFrames(2);
    // The list was not cleared, so the early refusal comes first. A product steered unavailable
    // and an unknown id then give the same reason.
    EXPECT_THAT(failures,
                ElementsAre(StorePurchaseFailure::PurchasingUnavailable, StorePurchaseFailure::ProductUnavailable,
                            StorePurchaseFailure::ProductUnavailable));
}

TEST_F(DesktopStoreTest, ASecondPurchaseWhileTheSheetIsUpIsRefused) {
    RunSeconds(0.5f);
    Steer({{"store", {{"outcome", "ask"}}}});
    services.store->Purchase("coins_199");
    services.store->Purchase("remove_ads");
    RunFrames(2);
    // The second purchase fails on its own and leaves the first sheet open, which can still be
    // answered and delivered.
    EXPECT_THAT(failures, ElementsAre(StorePurchaseFailure::ExistingPurchasePending));
    ASSERT_TRUE(cards->Answer({"buy"}));
    RunFrames(2);
    EXPECT_THAT(DeliveredIds(), ElementsAre("coins_199"));
}

TEST_F(DesktopStoreTest, StartFailsAsSteered) {
    Steer({{"store", {{"init", 1}}}});
    // The start asked for in the constructor had no time to finish. The single failure expected
    // below therefore belongs to this new start, which reads the steering.
    Restart();
    EXPECT_FALSE(services.store->IsReady());
    EXPECT_THAT(initFailures, ElementsAre(StoreInitFailure::NoProductsAvailable));
}

TEST_F(DesktopStoreTest, RestoreDeliversWhatIsOwnedAndNothingConsumed) {
    RunSeconds(0.5f);
    services.store->Purchase("remove_ads");
    // The first purchase has to finish before the next one, which would otherwise be refused as
    // already pending.
    RunFrames(3);
    services.store->Purchase("coins_199");
    RunFrames(3);
    for (const auto& purchase : delivered) {
        services.store->Confirm(purchase.transactionId);
    }
    delivered.clear();
    std::optional<bool> ran;
    services.store->Restore([&](bool result) { ran = result; });
    // Empty here means that the callback has not run yet; it does not mean that the restore
    // failed.
    EXPECT_FALSE(ran);
    RunFrames(2);
    EXPECT_EQ(ran, true);
    // Both purchases were confirmed, but a confirmed consumable is used up, while the other
    // product stays owned and is delivered again.
    EXPECT_THAT(DeliveredIds(), ElementsAre("remove_ads"));
}

TEST_F(DesktopStoreTest, DeliversASteeredPurchaseAtTheNextStartOnce) {
    Steer({{"store", {{"deliverNextStart", {"coins_199"}}}}});
    Restart();
    ASSERT_THAT(DeliveredIds(), ElementsAre("coins_199"));
    services.store->Confirm(delivered[0].transactionId);
    // The steering is still in place, yet the second start delivers nothing: the purchase is
    // handed over once and was then confirmed.
    Restart();
    EXPECT_THAT(delivered, IsEmpty());
}

} // namespace
} // namespace Velmora
