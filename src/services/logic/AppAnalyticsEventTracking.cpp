/*
 * Passes named events with text parameters to the analytics service, holding them back while the
 * service is not ready. Init starts the check whose answer sets the ready flag, and LogEvent
 * chooses by that flag between queueing and sending. The answer itself does not empty the queue;
 * the next LogEvent does, before it sends its own event. Both paths end in DoLogEvent, which gives
 * the parameters their JSON types.
 */
#include "services/logic/AppAnalyticsEventTracking.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "services/logic/AppAnalytics.h"
#include "services/logic/OutsideServices.h"
#include "utils/Debugger.h"
#include "utils/ToolString.h"

namespace Velmora {
namespace {

Json AsJson(const std::map<std::string, std::string>& params) {
    Json shown = Json::object();
    for (const auto& [key, value] : params) {
        shown[key] = value;
    }
    return shown;
}

} // namespace

// A service given to the constructor wins over the shared one. The shared one is looked up at each
// call, so it may be installed after this object is built.
AppAnalytics* AppAnalyticsEventTracking::Service() const {
    return service != nullptr ? service : Services().appAnalytics.get();
}

void AppAnalyticsEventTracking::Init(const std::string& deviceId, const std::string& visitorId) {
    AppAnalytics* analytics = Service();
    if (analytics == nullptr) {
        return;
    }
    // The ids are captured by value because the answer comes on a later frame, when the caller's
    // strings may be gone.
    analytics->CheckReadiness({this, [this, deviceId, visitorId](bool ready) {
                                   AppAnalytics* answered = Service();
                                   if (!ready || answered == nullptr) {
                                       isDependenceOk = false;
                                       Debugger::LogError(LogTag::AppAnalytics,
                                                          "the app analytics did not become ready");
                                       return;
                                   }
                                   isDependenceOk = true;
                                   answered->SetCrashKey("Udid", deviceId);
                                   if (!visitorId.empty()) {
                                       answered->SetUserId(visitorId);
                                       answered->SetCrashUserId(visitorId);
                                   }
                               }});
}

void AppAnalyticsEventTracking::LogEvent(const std::string& eventName,
                                         const std::map<std::string, std::string>& params) {
    if (isDependenceOk) {
        UploadCacheEvent();
        DoLogEvent(eventName, params);
        return;
    }
    PushEvent(eventName, params);
    // Tested for equality, so the error is logged as the queue reaches ten and not again for the
    // eleventh.
    if (QueuedCount() == 10) {
        Debugger::LogError(LogTag::AppAnalytics, "10 events are queued before the app analytics became ready");
    }
}

void AppAnalyticsEventTracking::PushEvent(const std::string& eventName,
                                          const std::map<std::string, std::string>& params) {
    if (!logCache) {
        logCache.emplace();
    }
    // When the queue is full the new event is dropped and the earliest ones stay.
    if (logCache->size() < MAX_LOG_CACHE_COUNT) {
        logCache->push_back({eventName, params});
    }
}

void AppAnalyticsEventTracking::UploadCacheEvent() {
    const std::lock_guard lock(syncObj);
    if (!logCache) {
        return;
    }
    const std::vector<AppAnalyticsLogEventData> queued = std::move(*logCache);
    logCache.reset();
    for (const AppAnalyticsLogEventData& event : queued) {
        DoLogEvent(event.eventName, event.param);
    }
}

void AppAnalyticsEventTracking::DoLogEvent(const std::string& eventName,
                                           const std::map<std::string, std::string>& params) {
    // Parameters arrive as text, and two keys are turned into numbers, with 0 for unreadable text.
    // For example value "0.012", count "3" and level "7" go out as the number 0.012, the integer 3
    // and the string "7".
    Json typed = Json::object();
    for (const auto& [key, value] : params) {
        if (key == kValueParameter) {
            typed[key] = ToolString::GetDouble(value, 0);
        } else if (key == "count") {
            typed[key] = ToolString::GetInt(value, 0);
        } else {
            typed[key] = value;
        }
    }
    if (AppAnalytics* analytics = Service()) {
        analytics->LogEvent(eventName, typed);
    }
    Debugger::Log(LogTag::AppAnalytics,
                  fmt::format("eventName:{}, params:{}", eventName, params.empty() ? "" : AsJson(params).dump()));
}

void AppAnalyticsEventTracking::LogAdImpression(const Json& params) {
    if (AppAnalytics* analytics = Service()) {
        analytics->LogEvent("ad_impression", params);
    }
}

} // namespace Velmora
