#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Json.h"

namespace Velmora {

struct AttributionSetup {
    std::string appToken;
    bool sandbox = false;
    /// The five integers the service signs its reports with; empty when the settings hold none that fit.
    std::vector<int> appSecret;
};

struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency = "USD";
    std::string network;
    std::string unitId;
    std::string placement;
};

/// The attribution service, which knows events only by the app's event tokens, and also hears purchase and ad
/// revenue. Callback parameters go with everything it reports from then on.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Start(const AttributionSetup& setup) = 0;
    virtual void AddCallbackParameter(const std::string& key, const std::string& value) = 0;
    /// The event name is only for the record; the service knows the token.
    virtual void TrackEvent(const std::string& token, const std::string& eventName) = 0;
    virtual void TrackRevenue(const std::string& token, double amount, const std::string& currency) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;

    /// Empty until the service has settled on one, a moment after its start.
    virtual std::optional<std::string> DeviceId() const = 0;
    virtual void AdvertisingId(Action<std::string> received) = 0;
    /// The network the install came from ("Organic" when none), once known.
    virtual void AttributionRecord(Action<Json> received) = 0;
};

} // namespace Velmora
