#pragma once

#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Object.h"

namespace Velmora {

class SocialEvents;

/// Carries the partner events to the social platform's app events. The platform is started on the next frame; what
/// comes before it is ready is dropped, as the platform itself would.
class SocialEventTracking : public Object {
public:
    explicit SocialEventTracking(SocialEvents* service = nullptr) : service(service) {}

    /// Starts the platform, or reports the app's activation when it already runs.
    void Init();
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const Json& params);
    void LogEventWithValueToSum(const std::string& eventName, std::optional<float> valueToSum);

private:
    SocialEvents* Service() const;

    SocialEvents* service = nullptr;
};

} // namespace Velmora
