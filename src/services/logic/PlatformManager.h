#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "framework/BuildSettings.h"
#include "framework/SceneSingleton.h"

namespace Velmora {

struct AdsUserDefineData;
struct IapUserDefineData;
class SDKManager;

/// The ad layer that the ad controller hands over: one ad mediation family behind the platform manager. It is pumped
/// once a frame and answers the manager's forwarded requests; the statuses go back through each request's record.
class AdsBaseManager {
public:
    virtual ~AdsBaseManager() = default;

    virtual void Init(AdsUserDefineData& data) = 0;
    virtual void Update() = 0;
    virtual bool IsRewardAdReady() = 0;
    virtual bool IsInterstitialAdReady() = 0;
    virtual void LoadInterstitialAds(AdsUserDefineData& data) = 0;
    virtual void PlayInterstitialAds(AdsUserDefineData& data) = 0;
    virtual void LoadRewardAds(AdsUserDefineData& data) = 0;
    virtual void PlayRewardAds(AdsUserDefineData& data) = 0;
    virtual bool IsBannerAdReady() = 0;
    virtual void LoadBannerAds(AdsUserDefineData& data) = 0;
    virtual void ShowBannerAds() = 0;
    virtual void HideBannerAds() = 0;
    virtual float GetWidthInPixels() = 0;
    virtual float GetHeightInPixels() = 0;
};

/// Holds the one ad layer; every request goes to it, and none is answered while there is no layer.
class AdsManager {
public:
    void InitAds(std::shared_ptr<AdsBaseManager> layer, AdsUserDefineData& data);
    AdsBaseManager* Layer() const { return adSDKManager.get(); }
    /// The layer while its kind is one the build knows (1 or 2), else none.
    AdsBaseManager* LayerOfKnownKind() const;

private:
    std::shared_ptr<AdsBaseManager> adSDKManager;
    ADSType type = ADSType::Primary;
};

VELMORA_ENUM(AnalyticsType, eAnalyticsType_EventAnalytics = 1);

/// What an analytics layer is started with: its kind and the caller's own data.
struct AnalyticsUserDefineData {
    AnalyticsType analyticsType = AnalyticsType::eAnalyticsType_EventAnalytics;
    std::any paras;
};

/// An analytics layer behind the platform manager. The game's analytics go through the facade instead, so nothing
/// installs one; the holder is kept for a layer that wants the manager's start-up.
class IAnalyticsInterface {
public:
    virtual ~IAnalyticsInterface() = default;
    virtual void Init(const std::any& paras) = 0;
    virtual void SetDebug(bool isDebug) = 0;
    virtual void LogEvent(const std::string& eventName, const Json& paras) = 0;
    virtual void UpdateAllUserData(const Json& properties) = 0;
};

/// The base an analytics layer derives from.
class AnalyticsBaseDelegates : public IAnalyticsInterface {
public:
    void Init(const std::any& paras) override = 0;
    void LogEvent(const std::string& eventName, const Json& paras) override = 0;
    void SetDebug(bool isDebug) override = 0;
    void UpdateAllUserData(const Json& properties) override = 0;
};

/// Holds the one analytics layer and its kind, and starts it with each record handed over; a layer that throws
/// while starting is logged and kept.
class AnalyticsManager {
public:
    void InitAnalytics(std::shared_ptr<IAnalyticsInterface> newLayer, const AnalyticsUserDefineData& data);
    IAnalyticsInterface* Layer() const { return layer.get(); }
    AnalyticsType Type() const { return type; }

private:
    AnalyticsType type = AnalyticsType::eAnalyticsType_EventAnalytics;
    std::shared_ptr<IAnalyticsInterface> layer;
};

/// The user record handed to the customer-service chat, filled by the player's settings record.
struct SupportUserDefineData {
    std::string visitorId;
    std::string UDID;
    int level = 0;
    /// "yyyy-MM-dd HH:mm:ss".
    std::string createTime;
    float Totallap = 0;
    std::string lastLoginTime;
    std::string Name;
};

/// The platform layer's own definitions. The build's channel and ad network are the build settings', so it holds
/// nothing.
class PlatformDefine {};

/// Log entry points of the platform layer: ads and purchases under their own tags, the rest under the default one.
class PlatformLogicBridge {
public:
    static void LogAds(std::string_view message);
    static void LogIAP(std::string_view message);
    static void LogD(std::string_view message);
};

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
