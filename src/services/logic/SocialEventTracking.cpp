/*
 * Forwards named events to a social platform service and writes each one to the debug log. A
 * service passed to the constructor wins over the shared one, and it is looked up again at every
 * call instead of being kept. Init has to complete before events get through: until the service
 * reports itself initialized, the log calls write their debug line and send nothing.
 */
#include "services/logic/SocialEventTracking.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "services/logic/OutsideServices.h"
#include "services/logic/SocialEvents.h"
#include "utils/Debugger.h"

namespace Velmora {

SocialEvents* SocialEventTracking::Service() const {
    return service != nullptr ? service : Services().social.get();
}

void SocialEventTracking::Init() {
    SocialEvents* social = Service();
    if (social == nullptr) {
        return;
    }
    // Init may be called repeatedly: once the service runs, a further call only reports activation
    // and does not initialize it again.
    if (social->IsInitialized()) {
        social->ActivateApp();
        return;
    }
    social->Initialize({this, [this] {
                            // The completion carries no result, so success is judged by asking the
                            // service again, looked up afresh.
                            SocialEvents* started = Service();
                            if (started != nullptr && started->IsInitialized()) {
                                started->ActivateApp();
                            } else {
                                Debugger::LogError(LogTag::Social, "the social platform failed to initialise");
                            }
                        }});
}

void SocialEventTracking::LogEvent(const std::string& eventName) {
    LogEvent(eventName, Json::object());
}

void SocialEventTracking::LogEvent(const std::string& eventName, const Json& params) {
    SocialEvents* social = Service();
    if (social != nullptr && social->IsInitialized()) {
        // Parameters that are not a JSON object, such as null or an array, are sent as an empty
        // object and logged as empty text.
        social->LogEvent(eventName, std::nullopt, params.is_object() ? params : Json::object());
    }
    Debugger::Log(LogTag::Social, fmt::format("eventName:{}, parames:{}", eventName,
                                              params.is_object() ? params.dump() : std::string()));
}

void SocialEventTracking::LogEventWithValueToSum(const std::string& eventName, std::optional<float> valueToSum) {
    const Json params = Json::object();
    SocialEvents* social = Service();
    if (social != nullptr && social->IsInitialized()) {
        // An absent value stays absent, while a value of 0 is sent as 0.
        social->LogEvent(eventName, valueToSum ? std::optional<double>(*valueToSum) : std::nullopt,
                         params.is_object() ? params : Json::object());
    }
    Debugger::Log(LogTag::Social, fmt::format("eventName:{}, valueToSum:{} parames:{}", eventName,
                                              valueToSum ? fmt::format("{}", *valueToSum) : std::string(),
                                              params.is_object() ? params.dump() : std::string()));
}

} // namespace Velmora
