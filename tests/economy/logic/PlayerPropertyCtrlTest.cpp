/*
 * Checks the property store's bookkeeping: grants, spends, limits, routing by item class, and what
 * survives a restart. Each balance has a permanent part, held in one dictionary, and a temporary
 * part, held in another until CleanTempPropertyDic commits it or the next start does. A recording
 * log and a recording receiver stand in for the analytics and for the parts of the game that take
 * fish, decorations and the like. Tests compare balances together with those calls, and a restart
 * goes through the saved text, so both the live record and its stored form are covered.
 */
#include "economy/logic/PlayerPropertyCtrl.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveLoadMgr.h"
#include "services/logic/GameLogController.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

/// Keeps every report as one line, to compare in order.
class RecordingLog : public GameLogController {
public:
    // The number after "=" is the balance after the change, with the temporary part included: 30
    // permanent and 100 temporary coins give =130.
    void CurrencyAdd(int itemId, int count, int balance, ItemGotSourceType source) override {
        lines.push_back(fmt::format("add {} {} ={} {}", itemId, count, balance, EnumName(source)));
    }
    void CurrencyUse(int itemId, int count, int balance, SpendCoinTargetType target) override {
        lines.push_back(fmt::format("use {} {} ={} {}", itemId, count, balance, EnumName(target)));
    }
    void ItemAdd(int itemId, int count, ItemGotSourceType source) override {
        lines.push_back(fmt::format("item {} {} {}", itemId, count, EnumName(source)));
    }

    std::vector<std::string> lines;
};

// Takes the grants that the store passes on instead of keeping, one text per call, so a test sees
// both the route and the order.
class Receiver : public IItemReceiver {
public:
    void AddExperience(int count, bool isTemp) override { calls.push_back(fmt::format("exp {} {}", count, isTemp)); }
    void GetNewFishToAquariumOrBag(int fishId, ItemGotSourceType source) override {
        calls.push_back(fmt::format("fish {} {}", fishId, EnumName(source)));
    }
    void UnlockAquarium(int id, ItemGotSourceType) override { calls.push_back(fmt::format("aquarium {}", id)); }
    void GetNewDecoration(int id, ItemGotSourceType) override { calls.push_back(fmt::format("deco {}", id)); }
    void UnlockCharacter(int id) override { calls.push_back(fmt::format("character {}", id)); }

    std::vector<std::string> calls;
};

class PropertyTest : public SaveTest {
protected:
    // Starting the store gives no coins by itself: tests begin at 0, and the 500 configured here
    // arrive only with InitPlayerData. The prices are the ones the booster purchase reads.
    PropertyTest() {
        FeatureConfigMgr::LoadRows({{"CommonConst_InitCoin", "500"},
                                    {"CommonConst_InitDiamond", "5"},
                                    {"MagicStick_Cost", "120"},
                                    {"Shuffle_Cost", "80"}},
                                   true);
        Start();
    }

    void Start() {
        store = std::make_unique<PlayerPropertyCtrl>();
        // Log and receiver are connected before Init, so whatever the start itself grants or
        // commits can already be reported.
        store->SetLogController(&log);
        store->SetItemReceiver(&receiver);
        store->Init(nullptr);
    }

    // Saves while the store still exists, then builds a new one from the text. Log and receiver
    // stay the same, so their lines carry on across the restart.
    void RestartGame() {
        SaveLoadMgr::Instance().SaveAll();
        store.reset();
        Restart();
        Start();
    }

    // A save that was never written parses as JSON null instead of throwing, so the test fails on
    // its comparison.
    nlohmann::json Stored() { return nlohmann::json::parse(StoredText("PropertySave").value_or("null")); }

    // Declared before the store and therefore destroyed after it, since the store is given
    // pointers to both log and receiver.
    RecordingLog log;
    Receiver receiver;
    std::unique_ptr<PlayerPropertyCtrl> store;
};

TEST_F(PropertyTest, TemporaryCoinsCountOnlyWithTheTemporaryPartUntilCommitted) {
    store->AddItem(ItemHelper::Coin, 30, ItemGotSourceType::init, false);
    store->AddItem(ItemHelper::Coin, 100, ItemGotSourceType::main_level_pass_reward, true);
    EXPECT_EQ(store->GetItemCount(ItemHelper::Coin, false), 30);
    EXPECT_EQ(store->GetItemCount(ItemHelper::Coin, true), 130);
    EXPECT_EQ(store->GetTempItemCount(ItemHelper::Coin), 100);
    EXPECT_THAT(log.lines, ElementsAre("add 20001 30 =30 init", "add 20001 100 =130 main_level_pass_reward"));

    store->CleanTempPropertyDic(CleanPropertyCacheType::normal);
    EXPECT_EQ(store->GetItemCount(ItemHelper::Coin, false), 130);
    EXPECT_EQ(store->GetTempItemCount(ItemHelper::Coin), 0);
    // The commit removes the entry itself and does not just set it to 0.
    EXPECT_TRUE(store->GetRecord().tempPlayerPropertyDic.empty());
}

TEST_F(PropertyTest, ASpendTakesThePermanentCoinsFirstAndTheRestFromTheTemporaryOnesWhenAllowed) {
    struct Case {
        int count;
        bool canUseTemp;
        bool paid;
        int permanent, temporary;
    };
    // All rows start from 30 permanent and 50 temporary coins. Spending 60 takes the 30 and then
    // 30 of the 50, leaving 0 and 20. Without the temporary part 60 is more than 30, so nothing is
    // taken, and 81 is one more than the whole 80. A spend is paid in full or not at all.
    for (const Case& c : {Case{60, true, true, 0, 20}, Case{60, false, false, 30, 50}, Case{20, false, true, 10, 50},
                          Case{80, true, true, 0, 0}, Case{81, true, false, 30, 50}}) {
        SCOPED_TRACE(fmt::format("{} coins, temporary {}", c.count, c.canUseTemp));
        // Starts from a fresh record, as the coins left by the row before would otherwise add to
        // the 30 and 50.
        store->InitRecored();
        store->AddItem(ItemHelper::Coin, 30, ItemGotSourceType::init, false);
        store->AddItem(ItemHelper::Coin, 50, ItemGotSourceType::ball, true);
        log.lines.clear();
        EXPECT_EQ(store->UseItem(ItemHelper::Coin, c.count, ItemUsedSourceType::coin, SpendCoinTargetType::Fish,
                                 c.canUseTemp),
                  c.paid);
        EXPECT_EQ(store->GetItemCount(ItemHelper::Coin, false), c.permanent);
        EXPECT_EQ(store->GetTempItemCount(ItemHelper::Coin), c.temporary);
        if (c.paid) {
            // The reported balance counts both parts even when only permanent coins may be spent:
            // paying 20 leaves 10 + 50, reported as =60.
            EXPECT_THAT(log.lines,
                        ElementsAre(fmt::format("use 20001 {} ={} Fish", c.count, c.permanent + c.temporary)));
        } else {
            EXPECT_TRUE(log.lines.empty());
        }
    }
}

TEST_F(PropertyTest, BalancesStayBetweenZeroAndTheLargestInt) {
    store->AddItem(ItemHelper::Coin, 200, ItemGotSourceType::init, false);
    // 200 - 500 would be -300; the permanent balance stops at 0.
    store->AddItem(ItemHelper::Coin, -500, ItemGotSourceType::backdoor, false);
    EXPECT_EQ(store->GetItemCount(ItemHelper::Coin, false), 0);

    store->AddItem(ItemHelper::Diamond, INT_MAX, ItemGotSourceType::backdoor, false);
    store->AddItem(ItemHelper::Diamond, INT_MAX, ItemGotSourceType::backdoor, false);
    EXPECT_EQ(store->GetItemCount(ItemHelper::Diamond, false), INT_MAX);
    store->AddItem(ItemHelper::Diamond, INT_MAX, ItemGotSourceType::backdoor, true);
    store->AddItem(ItemHelper::Diamond, INT_MAX, ItemGotSourceType::backdoor, true);
    EXPECT_EQ(store->GetTempItemCount(ItemHelper::Diamond), INT_MAX);
    // Both parts are at the limit here, so a plain int sum would overflow. The total and the
    // commit that follows stop at INT_MAX.
    EXPECT_EQ(store->GetItemCount(ItemHelper::Diamond, true), INT_MAX);
    store->CleanTempPropertyDic(CleanPropertyCacheType::normal);
    EXPECT_EQ(store->GetItemCount(ItemHelper::Diamond, false), INT_MAX);

    // A temporary balance may run below 0 until its commit clamps it.
    store->AddItem(ItemHelper::Coin, -40, ItemGotSourceType::backdoor, true);
    EXPECT_EQ(store->GetTempItemCount(ItemHelper::Coin), -40);
    store->CleanTempPropertyDic(CleanPropertyCacheType::normal);
    EXPECT_EQ(store->GetItemCount(ItemHelper::Coin, false), 0);
}

TEST_F(PropertyTest, GrantsRouteByItemClass) {
    store->AddItem(ItemHelper::Experience, 30, ItemGotSourceType::main_level_pass_reward, true);
    // The leading digits of the id choose the route, 40 for fish, 41 for aquariums, 42 for
    // decorations and 60 for characters. A fish grant of 3 still makes one call, and that call
    // carries no count.
    store->AddItem(40002, 3, ItemGotSourceType::ball, false);
    store->AddItem(41102, 1, ItemGotSourceType::player_levelup, false);
    store->AddItem(42001, 1, ItemGotSourceType::AlbumRewardBox, false);
    store->AddItem(60002, 1, ItemGotSourceType::player_levelup, false);
    EXPECT_THAT(receiver.calls,
                ElementsAre("exp 30 true", "fish 40002 ball", "aquarium 41102", "deco 42001", "character 60002"));
    // Experience belongs to the receiver; the store keeps no balance of it, not even a temporary
    // one.
    EXPECT_EQ(store->GetItemCount(ItemHelper::Experience, true), 0);

    // Win animations and avatars are not granted here at all, and only coins and props can be spent.
    log.lines.clear();
    store->AddItem(50002, 1, ItemGotSourceType::starBox, false);
    store->AddItem(31001, 1, ItemGotSourceType::starBox, false);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(store->GetItemUnlockState(50002));
    // Without a deck table no deck can be granted.
    store->AddItem(12002, 1, ItemGotSourceType::starBox, false);
    EXPECT_TRUE(store->GetRecord().ownCardDecks.empty());
    EXPECT_FALSE(store->UseItem(12002, 1, ItemUsedSourceType::unknown, SpendCoinTargetType::None, true));
    EXPECT_FALSE(store->UseItem(40002, 1, ItemUsedSourceType::unknown, SpendCoinTargetType::None, true));
}

TEST_F(PropertyTest, TheCollectMissionKeepsOnlyItsLatestCoinsApartUntilItsClaim) {
    store->AddItem(ItemHelper::Coin, 40, ItemGotSourceType::collect_mission, true);
    // Replaces the 40 instead of adding to it, so the claim pays 25 and not 65. The normal commit
    // passes over this cache, and only the collect_mission_claim one empties it into the permanent
    // coins.
    store->AddItem(ItemHelper::Coin, 25, ItemGotSourceType::collect_mission, true);
    EXPECT_EQ(store->GetRecord().collectMissionGoldReardCache, 25);
    store->CleanTempPropertyDic(CleanPropertyCacheType::normal);
    EXPECT_EQ(store->GetItemCount(ItemHelper::Coin, false), 0);
    store->CleanTempPropertyDic(CleanPropertyCacheType::collect_mission_claim);
    EXPECT_EQ(store->GetItemCount(ItemHelper::Coin, false), 25);
    EXPECT_EQ(store->GetRecord().collectMissionGoldReardCache, 0);
}

TEST_F(PropertyTest, BuyingABoosterPaysItsPriceAndUsesItAtOnce) {
    store->AddItem(ItemHelper::Coin, 500, ItemGotSourceType::init, false);
    log.lines.clear();
    // 500 - 120 = 380 coins are left. The booster is added and used within the call, so its count
    // is back at 0, but its unlock state stays set. The log shows the payment before the item, and
    // using the booster adds no line.
    store->BuyUseItem(ItemHelper::MagicStick, 1);
    EXPECT_EQ(store->GetItemCount(ItemHelper::Coin, false), 380);
    EXPECT_EQ(store->GetItemCount(ItemHelper::MagicStick, true), 0);
    EXPECT_TRUE(store->GetItemUnlockState(ItemHelper::MagicStick));
    EXPECT_THAT(log.lines, ElementsAre("use 20001 120 =380 MagicStick", "item 21003 1 coin"));
}

TEST_F(PropertyTest, CoinsInFlightAtQuitAreCommittedOnceAtTheNextStart) {
    store->InitPlayerData();
    store->AddItem(ItemHelper::Coin, 60, ItemGotSourceType::main_level_pass_reward, true);
    // The save keeps the 60 as temporary coins, and the start of the new store commits them: 500 +
    // 60 = 560.
    RestartGame();
    EXPECT_EQ(store->GetItemCount(ItemHelper::Coin, false), 560);
    EXPECT_EQ(store->GetTempItemCount(ItemHelper::Coin), 0);
    EXPECT_TRUE(store->IsNeedSave()) << "the start marks the record for writing";

    SaveLoadMgr::Instance().SaveAll();
    const nlohmann::json saved = Stored();
    EXPECT_EQ(saved["playerPropertyDic"]["20001"], 560);
    EXPECT_TRUE(saved["tempPlayerPropertyDic"].empty());
    EXPECT_EQ(saved["Version"], 120);
    // The commit was saved just above, so a second start has nothing to add; 620 would mean that
    // the coins were paid twice.
    RestartGame();
    EXPECT_EQ(store->GetItemCount(ItemHelper::Coin, false), 560);
}

TEST_F(PropertyTest, QuittingWithCoinsInFlightSavesThemAsTemporary) {
    store->AddItem(ItemHelper::Coin, 60, ItemGotSourceType::main_level_pass_reward, true);
    // Saving does not commit: the 60 coins stay in their own dictionary. The unlock state is
    // already set by a temporary grant.
    SaveLoadMgr::Instance().SaveAll();
    EXPECT_EQ(Stored()["tempPlayerPropertyDic"]["20001"], 60);
    EXPECT_EQ(Stored()["playerPropertyUnlockStateDic"]["20001"], true);
}

TEST_F(PropertyTest, AnUnreadableRecordStartsFreshAndMissingMembersReadAsEmpty) {
    // The first two texts give no usable record and start at 0 coins. The third is readable but
    // has null members: these count as empty, while its 7 temporary coins are kept and committed
    // by the start.
    for (const std::string& text :
         {std::string("PropertySave=garbage"), std::string("null"),
          std::string(R"({"playerPropertyDic":null,"tempPlayerPropertyDic":{"20001":7},"ownCardDecks":null})")}) {
        SCOPED_TRACE(text);
        // The old store goes before the text is written, so its own record cannot replace the text
        // under test.
        store.reset();
        StoreText("PropertySave", text);
        Restart();
        Start();
        EXPECT_EQ(store->GetItemCount(ItemHelper::Coin, false), text.starts_with("{") ? 7 : 0);
        EXPECT_TRUE(store->GetRecord().ownCardDecks.empty());
        EXPECT_TRUE(store->IsNeedSave());
    }
}

} // namespace
} // namespace Velmora
