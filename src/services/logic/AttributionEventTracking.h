#pragma once

#include <map>
#include <string>

#include "engine/core/Json.h"

namespace Velmora {

class Attribution;

/// An event's token on each store channel. Apple's column lets some events share one token, so that the attribution
/// service counts them as one event there.
struct ChannelToken {
    std::string GoogleToken;
    std::string AppleToken;
};

/// The attribution service's tokens of the partner events, by event name.
class AttributionEventsRef {
public:
    static const std::map<std::string, ChannelToken, std::less<>>& Table();
    /// Apple's token on the Apple channel, Google's on every other; empty, logged, for an unlisted event.
    static std::string GetEventToken(const std::string& eventName);
};

/// Carries the partner events to the attribution service, which knows them only by token, and its purchase and ad
/// revenue. Parameters other than revenue are never sent.
class AttributionEventTracking {
public:
    static constexpr const char* KEY_DISTINCT_ID = "ea_distinct_id";
    static constexpr const char* KEY_ACCOUNT_ID = "ea_account_id";
    /// The attribution service's name for revenue reported by the ad network.
    static constexpr const char* kAdRevenueSource = "ad_mediation";

    /// Null: the service installed among the outside services, looked up at each call.
    explicit AttributionEventTracking(Attribution* service = nullptr) : service(service) {}

    /// Starts the service with the app token of the build's channel; the secret is five integers. A malformed
    /// secret is logged and the service is started without it.
    void Start(const std::string& appToken, const std::string& appSecret, bool sandbox);
    void InitDataAboutEventAnalytics(const std::string& visitorId, const std::string& accountId);
    void LogEvent(const std::string& eventName);
    /// The parameters are for the log only.
    void LogEvent(const std::string& eventName, const Json& params);
    void LogEventForRevenue(const std::string& eventName, double money, const std::string& currency);
    void LogEventForAdRevenue(const Json& params);

private:
    Attribution* Service() const;

    Attribution* service = nullptr;
};

} // namespace Velmora
