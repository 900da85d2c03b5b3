#pragma once

#include <string_view>

namespace Velmora {

/// Log entry points of the platform layer: ads and purchases under their own tags, the rest under the default one.
class PlatformLogicBridge {
public:
    static void LogAds(std::string_view message);
    static void LogIAP(std::string_view message);
    static void LogD(std::string_view message);
};

} // namespace Velmora
