#pragma once

#include <functional>
#include <string>

#include "engine/core/Json.h"

namespace Velmora {

struct EventAnalyticsSetup {
    std::string appId;
    std::string serverUrl;
    bool debug = false;
};

/// The event analytics service: named events with typed properties, super properties that go with every event, and
/// user properties. Values keep their JSON types.
class EventAnalytics {
public:
    virtual ~EventAnalytics() = default;

    virtual void Start(const EventAnalyticsSetup& setup) = 0;
    virtual void Identify(const std::string& distinctId) = 0;
    virtual void Login(const std::string& accountId) = 0;
    virtual void Logout() = 0;
    /// The id events go out under: the last one identified.
    virtual std::string DistinctId() = 0;
    /// A stored id, the same at every start of this install.
    virtual std::string DeviceId() = 0;

    virtual void SetSuperProperties(const Json& properties) = 0;
    /// Asked at each event; its members come after the static ones and before the event's own.
    virtual void SetDynamicSuperProperties(std::function<Json()> properties) = 0;
    virtual void Track(const std::string& event, const Json& properties) = 0;

    virtual void UserSet(const Json& properties) = 0;
    /// Sets only the properties the user does not have yet.
    virtual void UserSetOnce(const Json& properties) = 0;
    virtual void UserAdd(const Json& amounts) = 0;
    virtual void Flush() = 0;
};

} // namespace Velmora
