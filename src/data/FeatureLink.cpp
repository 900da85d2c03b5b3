/*
 * Forwards feature reads and server overrides to functions stored in the object Get returns, so
 * callers need not know the configuration store and can call before it has filled them in.
 */
#include "data/FeatureLink.h"

#include "engine/core/PerRun.h"
#include "utils/Debugger.h"

namespace Velmora {

FeatureLink& FeatureLink::Get() {
    return PerRun<FeatureLink>();
}

int FeatureLink::GetInt(std::string_view key, int fallback) {
    const FeatureLink& link = Get();
    // A missing function and an unknown key both end in the fallback; a known value of 0 is
    // returned as 0.
    const std::optional<int> value = link.getInt ? link.getInt(key) : std::nullopt;
    return value.value_or(fallback);
}

void FeatureLink::ApplyServerConfig(const std::string& jsonText) {
    const FeatureLink& link = Get();
    if (link.applyServerConfig) {
        link.applyServerConfig(jsonText);
    } else {
        // Nothing is queued, so overrides take effect only if applyServerConfig was set
        // beforehand.
        Debugger::LogDWarning("Server feature overrides arrived before the feature configuration; they are dropped");
    }
}

} // namespace Velmora
