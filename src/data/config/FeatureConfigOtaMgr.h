#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/config/FeatureConfigMgr.h"
#include "data/save/ISaveDelegate.h"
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
class FeatureConfigOtaMgr : public ISaveDelegate, public Singleton<FeatureConfigOtaMgr> {
public:
    static constexpr std::string_view kSaveContentKey = "FeautreConfigFromNet";
    static constexpr std::string_view kRemotePath = "/solitaire/corvalis4/current_version/";
    static constexpr float kTimeoutSeconds = 20;

    /// The running app's version code; the app record supplies it. Until then, the feature table's.
    void SetAppVersionSource(std::function<int()> source) { appVersionSource = std::move(source); }
    /// Called after a downloaded set was applied, so that the A/B tests are worked out again.
    void SetOnUpdateFromOta(std::function<void()> callback) { onUpdateFromOta = std::move(callback); }
    void OnUpdateOtaFromOta() {
        if (onUpdateFromOta) {
            onUpdateFromOta();
        }
    }

    /// Registers with the save manager, which hands back the saved text, and lays the saved set over the store when
    /// this client supports it.
    void Init();
    /// The same from a saved text given directly.
    void Init(std::optional<std::string> savedText);
    void RequestFromNet();

    static FeatureConfigMgr::Rows GetFeaturesByContent(std::string_view strContent);
    FeatureOtaStateData CheckOtaFeatureAvailable(const FeatureConfigMgr::Rows& pOtaFeatureConfigs) const;
    FeatureOtaStateData GetCurrentOtaStateData() const { return CheckOtaFeatureAvailable(otaFeatureDict); }
    static std::string GetOtaFileName(DistChannel platform, int versionCode, bool isDebug);
    /// The address of this build's file on the remote-file server, or "" without a server.
    static std::string OtaUrl();

    // The save module; it is never uploaded nor taken from the server.
    std::string SaveContentKey() const override { return std::string(kSaveContentKey); }
    std::optional<std::string> SaveContent() override {
        isNeedSave = false;
        return featureContentFromNet;
    }
    bool IsNeedSave() const override { return isNeedSave; }
    void SetIsNeedSave(bool value) override { isNeedSave = value; }
    bool RecoverSaveData(std::string_view recordContent) override;
    /// Never asked of a module the server does not carry.
    std::optional<std::string> Load(std::string_view /*recordContent*/) override { return std::nullopt; }

    Action<> callBackOnComplete;

private:
    void ApplySaved();
    void OnResponse(int status, const std::string& body, const std::string& error, bool encrypted);

    std::string featureContentFromNet;
    FeatureConfigMgr::Rows otaFeatureDict;
    bool isNeedSave = false;
    std::function<int()> appVersionSource;
    std::function<void()> onUpdateFromOta;
};

} // namespace Velmora
