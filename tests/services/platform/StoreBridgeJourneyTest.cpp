/*
 * Takes purchases and restores through the store bridge and follows them over several starts of
 * the game. Launch builds fresh services and a fresh manager over the same data directory, so
 * whatever a later start knows has come from the files there. The callbacks append to two lists
 * that Launch does not clear, which is how a second grant of the same purchase would show.
 */
#include <gmock/gmock.h>

#include "services/logic/SDKManager.h"
#include "services/platform/StandInTest.h"

namespace Velmora {
namespace {

/// The store bridge over the desktop store, across starts of the game.
class StoreBridgeJourneyTest : public StandInTest {
protected:
    StoreBridgeJourneyTest() { Launch(); }
    ~StoreBridgeJourneyTest() override {
        manager.reset();
        InstallServices({});
    }

    // The old manager goes before Start replaces the services. Start fills the member `services`,
    // which is then moved into the installed set, so a test must not use that member afterwards.
    // The half second at the end lets replenishment happen before Launch returns.
    void Launch() {
        manager.reset();
        Start();
        InstallServices(std::move(services));
        manager = std::make_unique<SDKManager>();
        IapUserDefineData init;
        init.distChannel = DistChannel::Google;
        init.userData = SDKProductTable{{"coins_199", SDKProductType::eProductType_Normal},
                                        {"remove_ads", SDKProductType::eProductType_Nonconsumable}};
        init.userReplenishment = [this](const std::string& product, const std::string&) { granted.push_back(product); };
        manager->Init(init);
        RunSeconds(0.5f);
    }

    IapUserDefineData Request(const std::string& productId, bool shopFails) {
        IapUserDefineData request;
        request.platformProductId = productId;
        request.userPurchaseCallback = [this, shopFails](const std::any&, SDKPurchaseResult result,
                                                         const std::string&) {
            // The throw comes before the push, so a failed booking leaves no Success in `results`;
            // other results are still recorded.
            if (shopFails && result == SDKPurchaseResult::ePurchaseResult_Success) {
                throw std::runtime_error("the booking failed");
            }
            results.push_back(result);
        };
        return request;
    }

    std::unique_ptr<SDKManager> manager;
    std::vector<std::string> granted;
    std::vector<SDKPurchaseResult> results;
};

TEST_F(StoreBridgeJourneyTest, APurchaseTheShopFailedToTakeIsGrantedOnceAtTheNextStart) {
    manager->SDKPay(Request("coins_199", true));
    RunSeconds(1);
    EXPECT_THAT(results, testing::ElementsAre(SDKPurchaseResult::ePurchaseResult_Purching));
    // The failed booking keeps the purchase on file, and the next start grants it from there.
    EXPECT_EQ(Record("store_purchases.json")["pending"].size(), 1u);

    Launch();
    EXPECT_THAT(granted, testing::ElementsAre("coins_199"));
    EXPECT_TRUE(Record("store_purchases.json")["pending"].empty());
    // `granted` still holds the entry of the second start, so a repeated grant here would make
    // two.
    Launch();
    EXPECT_THAT(granted, testing::ElementsAre("coins_199"));
}

TEST_F(StoreBridgeJourneyTest, ARestoreFailsUntilSomethingIsOwned) {
    manager->SDKRestore(Request("remove_ads", false));
    RunSeconds(0.1f);
    EXPECT_THAT(results, testing::ElementsAre(SDKPurchaseResult::ePurchaseResult_RestoreFailure));

    results.clear();
    manager->SDKPay(Request("remove_ads", false));
    RunSeconds(1);
    manager->SDKRestore(Request("remove_ads", false));
    RunSeconds(0.1f);
    // The first two results belong to the payment. The restore then reports Success for the owned
    // product and closes with RestoreSuccess.
    EXPECT_THAT(results, testing::ElementsAre(SDKPurchaseResult::ePurchaseResult_Purching,
                                              SDKPurchaseResult::ePurchaseResult_Success,
                                              SDKPurchaseResult::ePurchaseResult_Success,
                                              SDKPurchaseResult::ePurchaseResult_RestoreSuccess));
}

} // namespace
} // namespace Velmora
