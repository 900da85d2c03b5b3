#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Fields.h"
#include "services/logic/GameLogController.h"

namespace Velmora {

class AppAnalyticsEventTracking;
class AttributionEventTracking;
class SocialEventTracking;

/// The saved record "GameLogThirdSDKSave": the install-wide counters the partner events need. It stays on this
/// device.
struct GameLog3rdRecordData {
    int appInstallTimeInSecs = 0;
    int launchCount = 0;
    bool isUserRegistered = false;
    int lastPurchaseTimeInSecs = 0;
    int AdsInterstitialRequestCount = 0;
    int AdsInterstitialImpressionCount = 0;
    int AdsRVClickCount = 0;
    int AdsRVClickImpressionCount = 0;
    int AdsRVClickRewardCount = 0;
    int AdsRVClickRewardCountInGame = 0;
    int AdsRVClickRewardCountOnCloseShop = 0;
    int UseCoinCount = 0;
    int UseMagicCount = 0;
    VELMORA_FIELDS(appInstallTimeInSecs, launchCount, isUserRegistered, lastPurchaseTimeInSecs,
                   AdsInterstitialRequestCount, AdsInterstitialImpressionCount, AdsRVClickCount,
                   AdsRVClickImpressionCount, AdsRVClickRewardCount, AdsRVClickRewardCountInGame,
                   AdsRVClickRewardCountOnCloseShop, UseCoinCount, UseMagicCount)
};

/// The client ids of test devices, from the configuration text "WhiteList". Such devices send no partner event but
/// revenue.
class WhiteListMgr {
public:
    /// The list as the configuration has it; the partner rules load it as they start.
    static void LoadDictData();
    /// Appends the ids of the text's "GameLogWhiteList" array; a text that does not read is logged.
    static void LoadABConfig(const std::string& text);
    static bool IsInGameLogWhiteList(const std::string& clientId);
    static std::vector<std::string>& GameLogWhiteList();
};

/// Decides which marketing events the attribution, app-analytics and social services hear, from what the analytics
/// facade tells it: launches and logins, level ends, item use, purchases and ads. It keeps the counters those
/// events need and stays silent on white-listed devices, revenue excepted. The facade makes one in its `Init`.
class GameLog3rdController : public RecordSaveCtrl<GameLog3rdRecordData>, public GameLog3rdRules {
public:
    static constexpr const char* kRecordKey = "GameLogThirdSDKSave";

    /// Null senders: ones over the installed outside services.
    GameLog3rdController();
    ~GameLog3rdController() override;

    std::string SaveContentKey() const override { return kRecordKey; }
    const GameLog3rdRecordData& Record() const { return record; }

    void Init(const std::string& clientId, GameCtrl* gameController) override;
    /// Starts the social platform's bridge, as `Init` does.
    void InitSocial();
    bool IsInWhiteList() const;

    void OnAppInstall() override;
    void OnAppLaunch(int loginDayCount, int timesInToday) override;
    void OnFirstFinishedLoading() override;
    void OnLogin(bool isSuccess, const std::string& userId) override;
    void OnLevelEnd(int level, LevelEndType endType) override;
    void OnUseItem(int itemId, int count) override;
    void PurchaseBegin(const ShopItemData& item) override;
    void PurchaseFailOrCancel(const ShopItemData& item) override;
    void PurchaseFinished(const ShopItemData& item) override;
    void AdsInterstitialRequest() override;
    void AdsInterstitialImpression() override;
    void AdsRVRequest(RVAdsSourceType placement) override;
    void AdsRVImpression(RVAdsSourceType placement) override;
    void AdsRVReward(RVAdsSourceType placement) override;
    void LogRvUseMagic() override { ToAll("Rv_Magic"); }
    void LogRVLevelPassReward() override { ToAll("Rv_Pass"); }
    void LogRVHome() override { ToAll("Rv_Home"); }
    void LogRvLuckWheel() override { ToAll("Rv_LuckyWheel"); }
    void LogRvPass() override { ToAll("Rv_PassSys"); }
    void LogRVDailyReward() { ToAll("Rv_DailyReward"); }
    void LogRvMultiTimesInLevel() { ToAll("Rv_Pointer"); }
    void AdsPaidEvent(const Json& revenue) override;
    void AdsPaidEvent001(const Json& value) override;
    void AdsPaidEvent01(const Json& value) override;
    void AdsPaidEventNewPercentLevel(int percentLevelId, const Json& value) override;
    void AdImpression(const AdInfo& info) override;
    void InitRecord();

    AttributionEventTracking& AttributionSender() { return *attribution; }
    AppAnalyticsEventTracking& AppAnalyticsSender() { return *appAnalytics; }
    SocialEventTracking& SocialSender() { return *social; }

private:
    void InitAttribution();
    void InitAppAnalytics();
    /// Attribution, social and app analytics, without parameters.
    void ToAll(const std::string& eventName);
    /// Attribution without, social and app analytics with "count".
    void WithCount(const std::string& eventName, int count, bool socialCount = true);
    void WatchMilestone(const char* prefix, int count);
    int AdCount(bool rewarded) const;

    std::string clientID;
    std::unique_ptr<AttributionEventTracking> attribution;
    std::unique_ptr<AppAnalyticsEventTracking> appAnalytics;
    std::unique_ptr<SocialEventTracking> social;
};

} // namespace Velmora
