#include <gtest/gtest.h>

#include "economy/logic/PromotionIapViewCtrl.h"

namespace Velmora {
namespace {

// Keys from the store's page: dropped while a purchase is under way, held before the main scene and before the
// record, then bought one at a time, oldest first, at the store-page location.
TEST(PromotionIapViewCtrl, QueuesStorePagePurchasesUntilTheyCanBeBought) {
    EventBus bus;
    bool purchasing = false;
    bool mainScene = false;
    PromotionIapViewCtrl queue;
    queue.Init([&] { return purchasing; }, bus, [&] { return mainScene; });

    purchasing = true;
    bus.Broadcast(PromotionIapViewCtrl::kWillPurchaseProduct, std::string("22005"));
    EXPECT_FALSE(queue.CheckNeedProcessPromotionIap());

    purchasing = false;
    bus.Broadcast(PromotionIapViewCtrl::kWillPurchaseProduct, std::string("22002"));
    mainScene = true;
    bus.Broadcast(PromotionIapViewCtrl::kWillPurchaseProduct, std::string("22003"));
    ASSERT_EQ(queue.Queue().size(), 2u);

    std::vector<std::pair<std::string, PurchaseLocationType>> bought;
    auto record = std::make_shared<PromotionIAPUIData>();
    record->OnPurchaseAction = [&](std::string key, PurchaseLocationType where, Action<bool, std::string> result) {
        bought.emplace_back(key, where);
        result(true, key);
    };
    queue.ProcessPromotionIap(record);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].first, "22002");
    EXPECT_EQ(bought[0].second, PurchaseLocationType::PromotionInAppStore);

    bus.Broadcast(PromotionIapViewCtrl::kWillPurchaseProduct, std::string("22004"));
    ASSERT_EQ(bought.size(), 2u);
    EXPECT_EQ(bought[1].first, "22003");
    EXPECT_EQ(queue.Queue().front(), "22004");
}

} // namespace
} // namespace Velmora
