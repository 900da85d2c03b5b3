#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Json.h"

namespace Velmora {

/// The app analytics service with its crash reporter. It may be used only once its readiness check has answered
/// true, which comes a moment after the check starts; callers queue what comes before.
class AppAnalytics {
public:
    virtual ~AppAnalytics() = default;

    /// The answer comes on the main thread on a later frame.
    virtual void CheckReadiness(Action<bool> ready) = 0;
    /// The parameters keep their JSON types.
    virtual void LogEvent(const std::string& name, const Json& parameters) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    // The crash reporter.
    virtual void SetCrashUserId(const std::string& userId) = 0;
    virtual void SetCrashKey(const std::string& name, const std::string& value) = 0;
    virtual void LogCrashMessage(const std::string& message) = 0;
};

} // namespace Velmora
