#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

/// What the save, session and server code needs of the feature configuration. The configuration store supplies it
/// when it starts; until then a value reads as its fallback and server overrides are only logged.
struct FeatureLink {
    /// A feature value as an integer, or nothing known.
    std::function<std::optional<int>(std::string_view key)> getInt;
    /// The login answer's overrides, a JSON object of feature keys; the store applies them and recomputes the A/B
    /// groups.
    std::function<void(const std::string& jsonText)> applyServerConfig;

    static FeatureLink& Get();
    static int GetInt(std::string_view key, int fallback = 0);
    static void ApplyServerConfig(const std::string& jsonText);
};

} // namespace Velmora
