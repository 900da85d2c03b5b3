/*
 * Passes each message straight on to `Debugger` and keeps no state, so callers need not name a
 * `LogTag` themselves.
 */
#include "services/logic/PlatformLogicBridge.h"

#include "utils/Debugger.h"

namespace Velmora {

void PlatformLogicBridge::LogAds(std::string_view message) {
    Debugger::Log(LogTag::Ads, message);
}

void PlatformLogicBridge::LogIAP(std::string_view message) {
    Debugger::Log(LogTag::Iap, message);
}

void PlatformLogicBridge::LogD(std::string_view message) {
    Debugger::LogD(message);
}

} // namespace Velmora
