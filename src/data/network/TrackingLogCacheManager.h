#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/Singleton.h"

namespace Velmora {

/// One event-log record waiting to be sent.
struct TrackingLogRecord {
    std::uint32_t SeqNum = 0;
    std::string LogId;
    std::string ClientTimeStr;
    std::string EventType;
    std::map<std::string, std::string> EventData;
    VELMORA_FIELDS(SeqNum, LogId, ClientTimeStr, EventType, EventData)

    /// For records read back: no sequence number is taken.
    TrackingLogRecord() = default;
    /// Takes the next sequence number of the run.
    explicit TrackingLogRecord(std::string eventType, std::map<std::string, std::string> eventData = {});

    /// An empty key or value is ignored.
    std::map<std::string, std::string>& AddData(std::string_view keyName, std::string_view value);

    /// The last sequence number issued; the server client loads it at start.
    static std::uint32_t& seqIndex();
};

/// Event-log records waiting for the server's event-log path, by destination address, kept in the key/value store
/// under "tracking.log.cache.key" so that they survive a restart. At most 100 records an address, the oldest
/// dropped first. Records out for sending are marked in memory only.
class TrackingLogCacheManager : public Singleton<TrackingLogCacheManager> {
public:
    struct TrackingLogRecordWrapper {
        std::vector<TrackingLogRecord> Records;
        std::uint32_t SeqNum = 0;
        VELMORA_FIELDS(Records, SeqNum)
    };

    static constexpr std::string_view kCacheKey = "tracking.log.cache.key";
    static constexpr size_t kMaxRecords = 100;
    static constexpr std::int64_t kPersistIntervalMs = 60001;

    TrackingLogCacheManager();

    void InitManager();
    TrackingLogRecordWrapper& GetCacheForUrl(const std::string& url);
    void CacheRecord(const std::string& url, TrackingLogRecord record);
    std::vector<TrackingLogRecord> FetchCachedRecords(const std::string& url, bool withReportTime);
    void SetRecordIsSkiped(const std::vector<TrackingLogRecord>& records, bool isSkip);
    bool IsSkilRecord(const TrackingLogRecord& record) const;
    void CleanCachedRecords(const std::string& url);
    void PersistCachedRecords(bool flush);

private:
    std::map<std::string, TrackingLogRecordWrapper> cacheRecords;
    std::map<std::string, bool> skipCacheRecords;
    std::int64_t lastCacheLogTime = 0;
};

} // namespace Velmora
