#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"

namespace Velmora {

VELMORA_ENUM(DistChannel, None = 0, Apple = 1, Google = 2, Amazon = 3);
VELMORA_ENUM(ADSType, Primary = 1, Secondary = 2);

/// What a build is made for: a debug build or not, the store, the ad service family and the log tags a debug build
/// switches on. The record is the packaged settings asset "Settings/BuildSettings", read on first use through the
/// loader that the application installs.
class BuildSettings {
public:
    static constexpr const char* kAssetPath = "Settings/BuildSettings";

    std::string debugLogTags;
    DistChannel distChannel = DistChannel::Google;
    ADSType adsType = ADSType::Primary;
    std::vector<std::string> fileToEncrypt;
    bool isDebug = false;
    /// The customer-service chat's account, from the settings (`chatAppKey`, `chatAppId`, `chatDomain`): kept by the
    /// chat service alone, never logged.
    std::string chatAppKey;
    std::string chatAppId;
    std::string chatDomain;
    VELMORA_FIELDS(debugLogTags, distChannel, adsType, fileToEncrypt, isDebug, chatAppKey, chatAppId, chatDomain)

    using Loader = std::function<std::optional<BuildSettings>()>;
    static void SetLoader(Loader loader);
    /// Replaces the loaded record, for tools and tests.
    static void SetInstance(std::optional<BuildSettings> settings);
    /// Throws std::runtime_error "BuildSettings asset no create." when there is no record to load.
    static BuildSettings& Instance();

    static DistChannel GetDistChannel() { return Instance().distChannel; }
    static void SetDistChannel(DistChannel channel) { Instance().distChannel = channel; }
    static ADSType GetADSType() { return Instance().adsType; }
    static void SetADSType(ADSType type) { Instance().adsType = type; }
    static bool IsDebug() { return Instance().isDebug; }
    static const std::string& DebugLogTags() { return Instance().debugLogTags; }
    static const std::vector<std::string>& GetFilesToEncrypt() { return Instance().fileToEncrypt; }

    /// "a/b" of "a/b/c.txt"; "" for a bare name. Backslashes separate too.
    static std::string SplitFilePath(std::string_view fullPath);
    static std::string SplitFileName(std::string_view fullPath);
};

} // namespace Velmora
