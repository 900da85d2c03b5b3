#pragma once

#include <optional>
#include <string>

#include "engine/core/Fields.h"

namespace Velmora {

/// When and where the build was made, as the content build writes it into the text "BuildInfo".
struct BuildInfo {
    std::string buildTime;
    std::string buildDevice;
    std::string encryDataTime;
    VELMORA_FIELDS(buildTime, buildDevice, encryDataTime)
};

/// Prints the build's origin for the debug panel, loading it once.
class BuildInfoMgr {
public:
    static constexpr const char* kAssetName = "BuildInfo";

    /// Loads on a later frame the first time, then prints at once.
    static void PrintBuildInfo();
    static void OutputBuildInfo();
    static const std::optional<BuildInfo>& Config();
};

} // namespace Velmora
