/*
 * Loads the build record as JSON text, holds it through PerRun and writes it to the debug log.
 * PrintBuildInfo prints a held record directly; otherwise the load callback stores the record
 * first and then prints it, since OutputBuildInfo reads only the held one.
 */
#include "data/config/BuildInfoMgr.h"

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"
#include "utils/Debugger.h"

namespace Velmora {
namespace {

struct Held {
    std::optional<BuildInfo> config;
};

} // namespace

const std::optional<BuildInfo>& BuildInfoMgr::Config() {
    return PerRun<Held>().config;
}

void BuildInfoMgr::PrintBuildInfo() {
    if (Config()) {
        OutputBuildInfo();
        return;
    }
    Assets::LoadText(kAssetName, [](std::optional<std::string> text) {
        std::optional<BuildInfo> info;
        try {
            if (text && !text->empty() && *text != "null") {
                info = FromJsonText<BuildInfo>(*text);
            }
        } catch (const JsonError&) {
            info.reset();
        }
        // Missing, empty, "null" and unreadable texts all end here with nothing stored, so the
        // next PrintBuildInfo tries the load again.
        if (!info) {
            Debugger::LogDError("error in BuildInfo LoadConfig");
            return;
        }
        PerRun<Held>().config = std::move(info);
        OutputBuildInfo();
    });
}

void BuildInfoMgr::OutputBuildInfo() {
    const std::optional<BuildInfo>& info = Config();
    if (!info) {
        return;
    }
    Debugger::LogDWarning("EncryptTime:" + info->encryDataTime + "\nBuildTime:" + info->buildTime +
                          "\nBuildDevice:" + info->buildDevice);
}

} // namespace Velmora
