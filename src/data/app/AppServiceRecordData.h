#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Fields.h"

namespace Velmora {

/// The installation's identity and usage record, the save module "AppService". It travels with the cloud save, and
/// its two ids order the cloud copies: `process_id` stamps each upload, `sync_id` the last one the server confirmed.
struct AppServiceRecordData {
    std::int32_t installVer = 0;
    std::int32_t prevVer = 0;
    std::int32_t ver = 0;
    std::int32_t installUtcTime = 0;
    std::int32_t lastPurchasedUtcTime = 0;
    std::int32_t appLaunchtcTime = 0;
    std::int32_t lastAppLaunchtcTime = 0;
    std::string userID;
    std::string clientID;
    std::int64_t process_id = 0;
    std::int64_t sync_id = 0;
    std::string visitorId;
    std::string countryName = "unknown";
    std::int32_t debugUser = 0;
    std::int32_t openCount = 0;
    std::int32_t todayOpenCount = 0;
    std::int32_t localTodayOpenCount = 0;
    std::int32_t launchCount = 0;
    std::int32_t sessionBegUtcTime = 0;
    std::int32_t sessionEndUtcTime = 0;
    std::int32_t dlyOpenUtcTime = 0;
    std::int32_t dlyOpenLocalTime = 0;
    std::int32_t todayPlaySec = 0;
    std::int32_t totalPlaySec = 0;
    float totalPurePlaySec = 0;
    std::int32_t lastUpdateDialogShowTime = 0;
    std::string attributionInfo;
    std::int32_t alreadySendAttributionLogInfo = 0;
    std::int32_t playday = 0;

    VELMORA_FIELDS(installVer, prevVer, ver, installUtcTime, lastPurchasedUtcTime, appLaunchtcTime, lastAppLaunchtcTime,
                   userID, clientID, process_id, sync_id, visitorId, countryName, debugUser, openCount, todayOpenCount,
                   localTodayOpenCount, launchCount, sessionBegUtcTime, sessionEndUtcTime, dlyOpenUtcTime,
                   dlyOpenLocalTime, todayPlaySec, totalPlaySec, totalPurePlaySec, lastUpdateDialogShowTime,
                   attributionInfo, alreadySendAttributionLogInfo, playday)
};

} // namespace Velmora
