#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/config/FeatureConfigMgr.h"
#include "engine/core/Callback.h"
#include "framework/BuildSettings.h"
#include "framework/Singleton.h"

namespace Velmora {

/// The verdict on a downloaded feature set.
struct FeatureOtaStateData {
    int otaVerCode = 0;
    bool isClientSupport = false;
    bool isNewerThanSaveData = false;

    std::string ToString() const;
};

/// Lets the operators change feature values without a release: once a start it downloads the feature file made for
/// this app version, keeps the newest set this client supports, and lays it over the feature store; the held set is
/// a save module ("FeautreConfigFromNet", never uploaded), laid over the packed values at the next start before the
/// download is tried again. It speaks to the save manager through the module members below.
class FeatureConfigOtaMgr : public Singleton<FeatureConfigOtaMgr> {
public:
    static constexpr std::string_view kSaveContentKey = "FeautreConfigFromNet";
    static constexpr std::string_view kRemotePath = "/solitaire/corvalis4/current_version/";
    static constexpr float kTimeoutSeconds = 20;

    /// The running app's version code; the app record supplies it. Until then, the feature table's.
    void SetAppVersionSource(std::function<int()> source) { appVersionSource = std::move(source); }
    /// Called after a downloaded set was applied, so that the A/B tests are worked out again.
    void SetOnUpdateFromOta(std::function<void()> callback) { onUpdateFromOta = std::move(callback); }

    /// Takes the saved text (as the save manager hands it back) and lays the saved set over the store when this
    /// client supports it.
    void Init(std::optional<std::string> savedText);
    void RequestFromNet();

    static FeatureConfigMgr::Rows GetFeaturesByContent(std::string_view strContent);
    FeatureOtaStateData CheckOtaFeatureAvailable(const FeatureConfigMgr::Rows& candidate) const;
    FeatureOtaStateData GetCurrentOtaStateData() const { return CheckOtaFeatureAvailable(otaFeatureDict); }
    static std::string GetOtaFileName(DistChannel platform, int versionCode, bool isDebug);
    /// The address of this build's file on the remote-file server, or "" without a server.
    static std::string OtaUrl();

    // The save module.
    std::string SaveContentKey() const { return std::string(kSaveContentKey); }
    std::string SaveContent() {
        isNeedSave = false;
        return featureContentFromNet;
    }
    bool IsNeedSave() const { return isNeedSave; }
    bool RecoverSaveData(std::string_view recordContent);

    Action<> callBackOnComplete;

private:
    void OnResponse(int status, const std::string& body, const std::string& error, bool encrypted);

    std::string featureContentFromNet;
    FeatureConfigMgr::Rows otaFeatureDict;
    bool isNeedSave = false;
    std::function<int()> appVersionSource;
    std::function<void()> onUpdateFromOta;
};

} // namespace Velmora
