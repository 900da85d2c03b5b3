/*
 * Reads the local clock once, so hour, minute and second agree, and logs them zero-padded
 * (09:05:03) after the tag, with the engine's real running time as a float.
 */
#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/scene/Time.h"
#include "utils/Debugger.h"
#include "utils/ToolString.h"

namespace Velmora {

void ToolString::ShowTimeStamp(std::string_view tag) {
    const DateTime now = Clock::LocalNow();
    Debugger::LogDWarning(fmt::format("{} TimeStampInfo : {:02}:{:02}:{:02} : {}", tag, now.Hour(), now.Minute(),
                                      now.Second(), static_cast<float>(Time::RealSinceStart())));
}

} // namespace Velmora
