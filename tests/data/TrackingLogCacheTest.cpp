/*
 * Fills a tracking cache for one address past its limit, then checks what is kept, what a skip
 * mark hides and when records reach the key-value store. A second cache reading the same store
 * shows what was really written, and a virtual clock decides when a write is due.
 */
#include "data/network/TrackingLogCacheManager.h"
#include "engine/core/Clock.h"
#include "engine/io/KeyValueStore.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

TEST_F(EngineTest, TheTrackingCacheKeepsAHundredRecordsAnAddressAndWritesAtMostOnceAMinute) {
    Clock::SetVirtual(*DateTime::FromParts(2026, 3, 1, 10));
    TrackingLogCacheManager cache;
    const std::string url = "http://127.0.0.1:1/api/bi/log_event";
    // Indices 0 to 100 make 101 records against a limit of 100, so level 0 is dropped and level 1
    // comes first. SeqNum counts the dropped one too.
    for (int index = 0; index < 101; ++index) {
        TrackingLogRecord record("level_end");
        record.AddData("level", std::to_string(index)).size();
        record.AddData("empty", "");
        cache.CacheRecord(url, record);
    }
    TrackingLogCacheManager::TrackingLogRecordWrapper& wrapper = cache.GetCacheForUrl(url);
    ASSERT_EQ(wrapper.Records.size(), 100u);
    EXPECT_EQ(wrapper.SeqNum, 101u);
    EXPECT_EQ(wrapper.Records.front().EventData.at("level"), "1");
    EXPECT_FALSE(wrapper.Records.front().EventData.contains("empty"));
    EXPECT_EQ(wrapper.Records.back().SeqNum, TrackingLogRecord::seqIndex());

    const std::vector<TrackingLogRecord> sent = {wrapper.Records[0], wrapper.Records[1]};
    cache.SetRecordIsSkiped(sent, true);
    EXPECT_EQ(cache.FetchCachedRecords(url, true).size(), 98u);

    Clock::Advance(61);
    cache.PersistCachedRecords(false);
    ASSERT_TRUE(KeyValueStore::Default().Find(TrackingLogCacheManager::kCacheKey));
    // The store still holds the 100 records. The next persist comes at the same virtual moment as
    // the last, so the emptied cache is not written until the forced one.
    cache.CleanCachedRecords(url);
    cache.PersistCachedRecords(false);
    TrackingLogCacheManager reread;
    reread.InitManager();
    EXPECT_EQ(reread.GetCacheForUrl(url).Records.size(), 100u) << "a second write within the minute waits";
    EXPECT_EQ(reread.FetchCachedRecords(url, false).size(), 100u) << "marks are not saved";
    cache.PersistCachedRecords(true);
    reread.InitManager();
    EXPECT_TRUE(reread.GetCacheForUrl(url).Records.empty());

    KeyValueStore::Default().Set(TrackingLogCacheManager::kCacheKey, "[broken");
    TrackingLogCacheManager broken;
    broken.InitManager();
    EXPECT_TRUE(log.Contains("file format is not match"));
    Clock::UseSystem();
}

} // namespace
} // namespace Velmora
