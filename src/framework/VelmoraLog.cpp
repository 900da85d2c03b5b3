/*
 * Hands log lines to one installed helper and maps their levels onto the engine log. The helper
 * sits in per-run storage; Write looks it up for each message and drops the message when none is
 * found.
 */
#include "framework/VelmoraLog.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "framework/BuildSettings.h"

namespace Velmora {
namespace {

struct LogHelperHolder {
    std::unique_ptr<VelmoraLog::ILogHelper> helper;
};

} // namespace

// Takes ownership and destroys the previous helper, so a pointer kept from GetLogHelper goes stale
// here.
void VelmoraLog::SetLogHelper(std::unique_ptr<ILogHelper> helper) {
    PerRun<LogHelperHolder>().helper = std::move(helper);
}

VelmoraLog::ILogHelper* VelmoraLog::GetLogHelper() {
    LogHelperHolder* holder = PerRunIfMade<LogHelperHolder>();
    return holder ? holder->helper.get() : nullptr;
}

void VelmoraLog::Write(VelmoraLogLevel level, std::string_view message) {
    if (ILogHelper* helper = GetLogHelper()) {
        helper->Log(level, message);
    }
}

void DefaultLogHelper::Log(VelmoraLogLevel level, std::string_view message) {
    switch (level) {
    case VelmoraLogLevel::Debug: Velmora::Log::Info("<color=#888888>" + std::string(message) + "</color>"); break;
    case VelmoraLogLevel::Info: Velmora::Log::Info(message); break;
    case VelmoraLogLevel::Warning: Velmora::Log::Warning(message); break;
    case VelmoraLogLevel::Error: Velmora::Log::Error(message); break;
    // Fatal has no case of its own and lands here, so Log does not return for it.
    default: throw VelmoraException(std::string(message));
    }
}

bool FrameworkLog::Enabled() {
    return BuildSettings::IsDebug();
}

} // namespace Velmora
