#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "framework/BuildSettings.h"
#include "framework/SceneSingleton.h"
#include "services/logic/AdsManager.h"
#include "services/logic/AnalyticsManager.h"
#include "services/logic/PlatformLogicBridge.h"
#include "services/logic/SupportUserDefineData.h"

namespace Velmora {

struct AdsUserDefineData;
struct IapUserDefineData;
class SDKManager;

/// The platform layer's own definitions. The build's channel and ad network are the build settings', so it holds
/// nothing.
class PlatformDefine {};

/// The one scene-level way from the game logic to the device's and the store's outside services: the ad layer, the
/// customer-service chat, reachability, the notification switch and mail links. Results come back only through the
/// callbacks that the callers put into their requests. Every frame it pumps the ad layer.
class PlatformManager : public Component, public SceneSingleton<PlatformManager> {
public:
    PlatformManager();
    ~PlatformManager() override;

    static DistChannel GetSDKType() { return BuildSettings::GetDistChannel(); }
    static ADSType GetADSType() { return BuildSettings::GetADSType(); }

    /// Makes the holder the first time; each call hands it the layer, which initialises with the record.
    void InitAds(std::shared_ptr<AdsBaseManager> layer, AdsUserDefineData& data);
    bool IsRewardAdReady();
    bool IsInterstitialAdReady();
    void LoadInterstitialAds(AdsUserDefineData& data);
    void PlayInterstitialAds(AdsUserDefineData& data);
    void LoadRewardAds(AdsUserDefineData& data);
    void PlayRewardAds(AdsUserDefineData& data);
    /// False while there is no layer.
    bool IsBannerAdReady();
    void LoadBannerAds(AdsUserDefineData& data);
    void ShowBannerAds();
    void HideBannerAds();
    /// 0 while there is no layer.
    float GetWidthInPixels();
    float GetHeightInPixels();
    AdsManager* Ads() const { return adsMgr.get(); }
    void AdsUpdate();

    /// Makes the holder the first time; each call hands it the layer and the record.
    void InitAnalytics(std::shared_ptr<IAnalyticsInterface> layer, const AnalyticsUserDefineData& data);
    AnalyticsManager* Analytics() const { return analyticsMgr.get(); }

    /// Makes the store manager the first time; each call initialises it again with the record. The shop calls it
    /// once, at its start, with its product table and its replenishment.
    void InitSDK(const IapUserDefineData& record);
    /// Dropped while no store manager was made.
    void SDKPay(const IapUserDefineData& record);
    void SDKRestore(const IapUserDefineData& record);
    /// Store product id to price text; none without a store or on a channel without a bridge.
    const std::map<std::string, std::string>* SDKGetLocalizedProducts() const;
    /// Null until `InitSDK`.
    SDKManager* Store() const { return sdkMgr.get(); }

    /// Keeps the record and starts the chat; the chat's answer comes on a later frame.
    void InitSupport(const SupportUserDefineData& data);
    void SupportChat_onSupportChatInit(bool success, const std::string& message);
    void UpdateUserInfo(const SupportUserDefineData& data);
    /// Opens the conversation once the chat has started; does nothing before.
    void ShowConversation();
    bool IsInitSupport() const { return isInitSupport; }
    void updateLanguage(const std::string& /*language*/) {}
    void ShowFAQs() {}

    /// True on a carrier's data network or a local one; only the device's own report counts.
    static bool IsInternetReachability();
    static bool CheckNotificationState();
    static int GetNotificationPermissionState() { return 0; }
    static void TryToNotificationSettings();
    /// Hands the device's mail program a link with the address, and the subject and body each percent-encoded.
    static bool ContactUs(const std::string& address, const std::string& subject, const std::string& body);

    /// The record as the chat keeps it: one member per field, in field order.
    static Json SupportRecord(const SupportUserDefineData& data);

protected:
    void OnUpdate() override { AdsUpdate(); }

private:
    std::unique_ptr<AdsManager> adsMgr;
    std::unique_ptr<AnalyticsManager> analyticsMgr;
    std::unique_ptr<SDKManager> sdkMgr;
    bool isInitSupport = false;
    SupportUserDefineData defineData;
};

} // namespace Velmora
