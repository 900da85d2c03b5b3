/*
 * Queues event-log records per destination address, stamping them as they enter and dropping the
 * oldest when a queue is full. Fetching returns copies and leaves the queue as it is; the sender
 * marks records as skipped while they are out and cleans the queue afterwards. The queues reach
 * the key/value store through `PersistCachedRecords`, and `InitManager` reads them back.
 */
#include "data/network/TrackingLogCacheManager.h"

#include "engine/core/PerRun.h"
#include "engine/io/KeyValueStore.h"
#include "utils/Debugger.h"
#include "utils/TimeUtil.h"
#include "utils/ToolJson.h"
#include "utils/ToolString.h"

namespace Velmora {
namespace {

struct SeqIndexHolder {
    std::uint32_t value = 0;
};

} // namespace

std::uint32_t& TrackingLogRecord::seqIndex() {
    return PerRun<SeqIndexHolder>().value;
}

// The counter is raised before it is read, so a stored value of 41 gives this record 42 and leaves
// 42 as the last number issued.
TrackingLogRecord::TrackingLogRecord(std::string eventType, std::map<std::string, std::string> eventData)
    : SeqNum(++seqIndex()), EventType(std::move(eventType)), EventData(std::move(eventData)) {}

std::map<std::string, std::string>& TrackingLogRecord::AddData(std::string_view keyName, std::string_view value) {
    if (!keyName.empty() && !value.empty()) {
        EventData.insert_or_assign(std::string(keyName), std::string(value));
    }
    return EventData;
}

TrackingLogCacheManager::TrackingLogCacheManager() : lastCacheLogTime(TimeUtil::GetTimeStamp()) {}

void TrackingLogCacheManager::InitManager() {
    const std::optional<std::string> entry = KeyValueStore::Default().Find(kCacheKey);
    if (!entry) {
        return;
    }
    try {
        // A stored text that does not fit the record type is logged and the queues start empty;
        // the stored entry stays until the next persist replaces it.
        cacheRecords = ToolJson::DeserializeObject<std::map<std::string, TrackingLogRecordWrapper>>(*entry);
    } catch (const std::exception&) {
        Debugger::LogError("bilog", "file format is not match");
        cacheRecords.clear();
    }
}

TrackingLogCacheManager::TrackingLogRecordWrapper& TrackingLogCacheManager::GetCacheForUrl(const std::string& url) {
    return cacheRecords[url];
}

void TrackingLogCacheManager::CacheRecord(const std::string& url, TrackingLogRecord record) {
    TrackingLogRecordWrapper& wrapper = GetCacheForUrl(url);
    // The id is given here and not at construction, so skip marks, which are keyed by it, work for
    // records that have passed through the queue.
    record.LogId = ToolString::GetUuid();
    record.ClientTimeStr = TimeUtil::GetUtcTimeStringISO8601();
    ++wrapper.SeqNum;
    // Making room before adding keeps the limit: with 100 records waiting, the first goes and the
    // new one becomes the 100th.
    if (wrapper.Records.size() >= kMaxRecords) {
        wrapper.Records.erase(wrapper.Records.begin());
    }
    wrapper.Records.push_back(std::move(record));
}

std::vector<TrackingLogRecord> TrackingLogCacheManager::FetchCachedRecords(const std::string& url,
                                                                           bool /*withReportTime*/) {
    std::vector<TrackingLogRecord> records;
    for (const TrackingLogRecord& record : GetCacheForUrl(url).Records) {
        if (!IsSkilRecord(record)) {
            records.push_back(record);
        }
    }
    return records;
}

void TrackingLogCacheManager::SetRecordIsSkiped(const std::vector<TrackingLogRecord>& records, bool isSkip) {
    for (const TrackingLogRecord& record : records) {
        skipCacheRecords[record.LogId] = isSkip;
    }
}

bool TrackingLogCacheManager::IsSkilRecord(const TrackingLogRecord& record) const {
    // A record without a mark counts as not skipped, which is also the state of records read back
    // after a restart.
    const auto mark = skipCacheRecords.find(record.LogId);
    return mark != skipCacheRecords.end() && mark->second;
}

void TrackingLogCacheManager::CleanCachedRecords(const std::string& url) {
    TrackingLogRecordWrapper& wrapper = GetCacheForUrl(url);
    // The marks go before the records, because the record ids are needed to find them.
    for (const TrackingLogRecord& record : wrapper.Records) {
        skipCacheRecords.erase(record.LogId);
    }
    wrapper.Records.clear();
}

void TrackingLogCacheManager::PersistCachedRecords(bool flush) {
    const std::int64_t now = TimeUtil::GetTimeStamp();
    // Without `flush`, a difference of 60000 is still skipped and 60001 writes. The time is taken
    // at construction too, so the first unforced write also waits.
    if (!flush && now - lastCacheLogTime < kPersistIntervalMs) {
        return;
    }
    lastCacheLogTime = now;
    Debugger::LogD("save records");
    KeyValueStore::Default().Set(kCacheKey, ToolJson::SerializeObject(cacheRecords));
}

} // namespace Velmora
