/*
 * Tests the shop over the shipped catalogue: which products are offered, how a purchase is booked,
 * and how a request without a working store ends. The shop books purchases in its own record and
 * pays the goods into a real property store, so tests can check both sides. Offers are worked out
 * from that record, which is why a bought once-only product disappears from its list while a
 * repeatable one stays. The purchase mask is replaced by a list of its show and hide calls.
 */
#include "economy/logic/ShopCtrl.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/assets/Assets.h"
#include "support/base/SaveFixture.h"
#include "support/logic/StartingCosmetics.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<int> Ids(const std::vector<ShopItemData>& items) {
    std::vector<int> ids;
    for (const ShopItemData& item : items) {
        ids.push_back(item.productId);
    }
    return ids;
}

/// The shop over the shipped catalogue: 1 remove-ads, 2-4 once-only, 5-11 repeatable, 12 the piggy bank's.
class ShopTest : public SaveTest {
protected:
    ShopTest() {
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        ConfigManager::LoadAllConfig();
        EXPECT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
        LoadFeaturesWithStartingCosmetics({{"RemoveAds_IsEnable_Apple", "0"}});
        store = std::make_unique<PlayerPropertyCtrl>();
        store->Init(nullptr);
        shop = std::make_unique<ShopCtrl>();
        shop->SetChannel(DistChannel::Google);
        shop->SetPropertyStore(store.get());
        shop->SetPurchaseMask([this](bool show) { masks.push_back(show); });
        shop->Init(nullptr);
    }

    // The shop is given a raw pointer to this store; declared first, the store is destroyed after
    // the shop.
    std::unique_ptr<PlayerPropertyCtrl> store;
    std::unique_ptr<ShopCtrl> shop;
    std::vector<bool> masks;
};

TEST_F(ShopTest, WhatIsOfferedFollowsThePurchaseRecord) {
    EXPECT_TRUE(shop->IsNeedSave()) << "a new record is written at the next save";
    // Empty because the lists have not been built yet; the GetAllShopItemData call below fills in
    // the remove-ads item. The piggy bank's item does not depend on that call.
    EXPECT_FALSE(shop->GetNoAdsItem().has_value());
    auto offered = shop->GetAllShopItemData();
    EXPECT_THAT(Ids(offered[SHOPITEMTYPE::SHOPITEM_ONCE_AD]), ElementsAre(1));
    EXPECT_THAT(Ids(offered[SHOPITEMTYPE::SHOPITEM_ONCE_NORMAL]), ElementsAre(2, 3, 4));
    EXPECT_THAT(Ids(offered[SHOPITEMTYPE::SHOPITEM_REPEAT_NORMAL]), ElementsAre(5, 6, 7, 8, 9, 10, 11));
    ASSERT_TRUE(shop->GetMiniGameIAPPigItem().has_value());
    EXPECT_EQ(shop->GetMiniGameIAPPigItem()->productId, 12);
    EXPECT_TRUE(ShopCtrl::IsShopItemNoAds(shop->GetNoAdsItem()));

    shop->PurchaseShopItemSuccess(shop->GetNoAdsItem());
    // Buys 2 once and then 5 twice, which with the remove-ads purchase makes the 4 payments
    // expected below.
    for (int time = 0; time < 3; ++time) {
        shop->PurchaseShopItemSuccess(shop->GetShopItemData(time == 0 ? 2 : 5));
    }
    offered = shop->GetAllShopItemData();
    EXPECT_THAT(offered[SHOPITEMTYPE::SHOPITEM_ONCE_AD], IsEmpty());
    EXPECT_FALSE(shop->GetNoAdsItem().has_value());
    EXPECT_THAT(Ids(offered[SHOPITEMTYPE::SHOPITEM_ONCE_NORMAL]), ElementsAre(3, 4));
    EXPECT_THAT(Ids(offered[SHOPITEMTYPE::SHOPITEM_REPEAT_NORMAL]), ElementsAre(5, 6, 7, 8, 9, 10, 11));

    EXPECT_TRUE(shop->HasPurchaseNoAds());
    EXPECT_EQ(shop->GetPayTimes(), 4);
    EXPECT_EQ(shop->GetPurchasedDict().at(5), 2);
    EXPECT_FLOAT_EQ(shop->GetTotalPayedMoney(), 299 + 99 + 199);
    const DateTime firstPay = shop->GetFirstPayTime();
    EXPECT_GT(firstPay, DateTime::FromUnixSeconds(0));
    // No row has the id 999, and the lookup then answers with row 12 instead of null.
    EXPECT_EQ(shop->GetShopConfigById(999)->SortId, 12);

    // The remove-ads switch for this channel is "0" in the fixture, so the offer is off here
    // whatever was bought. A later payment leaves the first pay time alone.
    shop->SetChannel(DistChannel::Apple);
    shop->PurchaseShopItemSuccess(shop->GetShopItemData(6));
    EXPECT_EQ(shop->GetFirstPayTime(), firstPay);
    EXPECT_FALSE(shop->IsEnableNoAds());
}

TEST_F(ShopTest, AnUntakenPurchaseIsFoundInTheWholeCatalogueButAOnceOnlyOneIsBookedOnce) {
    shop->GetAllShopItemData();
    const int diamonds = store->GetItemCount(ItemHelper::Diamond, false);
    // Product 12 is in none of the offered lists, so the key has to be looked up in the whole
    // catalogue.
    shop->Replenishment("velmora.22012", "t1");
    EXPECT_EQ(shop->GetPurchasedDict().at(12), 1);

    shop->Replenishment("velmora.22002", "t2");
    // Same product under a new transaction: 2 is once-only and already booked, so this one pays
    // nothing. With the unknown key also ignored, the count stays at 2 payments, one for 12 and
    // one for 2.
    shop->Replenishment("velmora.22002", "t3");
    shop->Replenishment("velmora.unknown", "t4");
    EXPECT_EQ(shop->GetPurchasedDict().at(2), 1);
    EXPECT_EQ(shop->GetPayTimes(), 2);
    EXPECT_EQ(store->GetItemCount(ItemHelper::Coin, false), 1500);
    EXPECT_EQ(store->GetItemCount(ItemHelper::Diamond, false), diamonds + 10);
}

TEST_F(ShopTest, ARequestTheStoreCannotTakeFailsAtOnce) {
    std::vector<SDKPurchaseResult> results;
    const ShopItemData item = *shop->GetMiniGameIAPPigItem();
    // The callback runs before Purchase returns, so the results can be compared without waiting.
    shop->Purchase(item, [&](const ShopItemData& paid, SDKPurchaseResult result) {
        EXPECT_EQ(paid.productId, 12);
        results.push_back(result);
    });
    shop->Restore(item, [&](const ShopItemData&, SDKPurchaseResult result) { results.push_back(result); });
    EXPECT_THAT(results, ElementsAre(SDKPurchaseResult::ePurchaseResult_Failure,
                                     SDKPurchaseResult::ePurchaseResult_RestoreFailure));
    // Each request shows the mask and hides it again, even when it fails; a missing false would
    // leave the player locked behind it.
    EXPECT_THAT(masks, ElementsAre(true, false, true, false));
    EXPECT_TRUE(shop->GetPurchasedDict().empty());
}

TEST(ShopPurchaseOutcome, TheAnalyticsHearOfDeliveriesAndFailuresButNotOfAPurchaseUnderWay) {
    using Outcome = ShopCtrl::PurchaseOutcome;
    // Written as plain numbers so that the test also pins the enum's values: 0 and 4 count as
    // delivered, while 3, 9 and 12 report nothing.
    const std::pair<int, Outcome> cases[] = {{0, Outcome::Delivered}, {1, Outcome::Failed},    {2, Outcome::Failed},
                                             {3, Outcome::Silent},    {4, Outcome::Delivered}, {5, Outcome::Failed},
                                             {6, Outcome::Failed},    {7, Outcome::Failed},    {8, Outcome::Failed},
                                             {9, Outcome::Silent},    {12, Outcome::Silent}};
    for (const auto& [result, outcome] : cases) {
        EXPECT_EQ(ShopCtrl::PurchaseOutcomeOf(static_cast<SDKPurchaseResult>(result)), outcome) << result;
    }
}

} // namespace
} // namespace Velmora
