/*
 * Checks a cache of pending rewards against a real property store: what was saved is paid into the
 * store while the cache initialises, and the emptied record must then be written back. Both
 * controllers report to one recording log, so the tests see the order of log calls as well as the
 * balance. The store has to be ready before the cache's Init, since the payout goes straight into
 * it.
 */
#include "economy/logic/CacheRewardCtrl.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/save/SaveLoadMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "services/logic/GameLogController.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class BatchLog : public GameLogController {
public:
    void CreateRandomSourceId() override { lines.push_back("batch"); }
    void CurrencyAdd(int itemId, int count, int, ItemGotSourceType source) override {
        lines.push_back(fmt::format("add {} {} {}", itemId, count, EnumName(source)));
    }

    std::vector<std::string> lines;
};

class CacheRewardTest : public SaveTest {
protected:
    void Start() {
        store = std::make_unique<PlayerPropertyCtrl>();
        store->SetLogController(&log);
        store->Init(nullptr);
        cache = std::make_unique<CacheRewardCtrl>();
        cache->SetPropertyStore(store.get());
        cache->SetLogController(&log);
        cache->Init(nullptr);
    }

    // A cache with no text to save parses as JSON null here instead of throwing.
    nlohmann::json Saved() { return nlohmann::json::parse(cache->SaveContent().value_or("null")); }

    BatchLog log;
    std::unique_ptr<PlayerPropertyCtrl> store;
    std::unique_ptr<CacheRewardCtrl> cache;
};

TEST_F(CacheRewardTest, PendingRewardsArePaidOnceAtStartAndTheEmptiedRecordIsWritten) {
    // The versioned wrapper and the bare slot map must load alike; getType 5 comes back as
    // daily_reward in the log.
    for (const std::string stored :
         {R"({"Version":1,"WaitSendItems":{"MainPlayBox":{"itemId":20001,"count":500,"getType":5}}})",
          R"({"MainPlayBox":{"itemId":20001,"count":500,"getType":5}})"}) {
        SCOPED_TRACE(stored);
        StoreText("CacheModleSave", stored);
        // The log outlives each pass, so lines from the first text would otherwise be counted
        // against the second.
        log.lines.clear();
        Start();
        EXPECT_EQ(store->GetItemCount(ItemHelper::Coin, false), 500);
        EXPECT_THAT(log.lines, ElementsAre("batch", "add 20001 500 daily_reward"));
        EXPECT_TRUE(cache->IsNeedSave());
        EXPECT_EQ(Saved(), nlohmann::json::parse(R"({"Version":1,"WaitSendItems":{}})"));
        // The cache holds a raw pointer to the store, so it goes first.
        cache.reset();
        store.reset();
        Restart();
    }
}

TEST_F(CacheRewardTest, ASlotKeepsItsLastRewardAndBlankOrUnreadableTextsStartEmpty) {
    for (const std::string stored : {"", "{not json"}) {
        StoreText("CacheModleSave", stored);
        Start();
        EXPECT_TRUE(cache->CacheData().empty());
        EXPECT_TRUE(cache->IsNeedSave());
        cache.reset();
        store.reset();
        Restart();
    }
    Start();
    cache->AddCache(CacheSendType::DailyPuzzleCoin, {20001, 5, ItemGotSourceType::coin});
    cache->AddCache(CacheSendType::DailyPuzzleCoin, {20004, 7, ItemGotSourceType::iap});
    // The second reward replaces the first in its slot: 7 of 20004 remain, and the 5 of 20001 are
    // gone.
    EXPECT_EQ(Saved()["WaitSendItems"],
              nlohmann::json::parse(R"({"DailyPuzzleCoin":{"itemId":20004,"count":7,"getType":2}})"));
    cache->CleanCache(CacheSendType::MainPlayBox);
    EXPECT_TRUE(cache->IsNeedSave());
    cache->CleanCache(CacheSendType::DailyPuzzleCoin);
    EXPECT_TRUE(cache->CacheData().empty());
}

} // namespace
} // namespace Velmora
