#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Object.h"

namespace Velmora {

class AppAnalytics;

struct AppAnalyticsLogEventData {
    std::string eventName;
    std::map<std::string, std::string> param;
};

/// Carries the partner events to the app-analytics service. The service may be used only once its readiness check
/// has answered; until then up to 100 events wait in order and go out just before the first event after it. The
/// answer is taken on the main thread, so the ready flag and the queue are only ever touched there.
class AppAnalyticsEventTracking : public Object {
public:
    static constexpr size_t MAX_LOG_CACHE_COUNT = 100;
    /// The service's standard value and currency parameters.
    static constexpr const char* kValueParameter = "value";
    static constexpr const char* kCurrencyParameter = "currency";

    explicit AppAnalyticsEventTracking(AppAnalytics* service = nullptr) : service(service) {}

    /// Starts the readiness check; on success the crash reporter gets "Udid" and both get the visitor id.
    void Init(const std::string& deviceId, const std::string& visitorId);
    void LogEvent(const std::string& eventName, const std::map<std::string, std::string>& params = {});
    void PushEvent(const std::string& eventName, const std::map<std::string, std::string>& params);
    void UploadCacheEvent();
    void DoLogEvent(const std::string& eventName, const std::map<std::string, std::string>& params);
    /// Straight to the service, without the queue: its own ad impression event.
    void LogAdImpression(const Json& params);

    bool IsReady() const { return isDependenceOk; }
    size_t QueuedCount() const { return logCache ? logCache->size() : 0; }

private:
    AppAnalytics* Service() const;

    AppAnalytics* service = nullptr;
    bool isDependenceOk = false;
    std::optional<std::vector<AppAnalyticsLogEventData>> logCache;
    std::mutex syncObj;
};

} // namespace Velmora
