#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "economy/logic/ItemHelper.h"
#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "services/logic/AdTypes.h"
#include "services/logic/AnalyticsReadings.h"
#include "services/logic/EventAnalyticsManager.h"
#include "solitaire/SolitaireStep.h"
#include "solitaire/SolitaireTypes.h"
#include "tools/logic/GuideTypes.h"
#include "ui/data/GameViewConfigEnum.h"

namespace Velmora {

struct ABTestInstanceData;
class AdsCtrl;
class BasePlayCtrl;
class GameCtrl;
class GameLogImplement;
struct AdInfo;
struct ShopItemData;
struct ShopConfig;
using KlondikeSolitaireSDK::SolitaireMode;

/// User properties written once per install; the member name is the property's key.
VELMORA_ENUM(EGTASetOnceKey, user_distinct_id = 0, channel = 1, platform = 2, country = 3, device_id = 4,
             first_interstitial_video_time = 5, first_reward_video_time = 6, first_launch_version = 7,
             first_launch_date = 8, first_paymant_time = 9, first_debug = 10, device_group = 11);

/// The tutorial funnel's steps, each logged once per install.
VELMORA_ENUM(NewbieStep, guide_first_init_log = 100, guide_open_gdpr = 200, guide_close_gdpr = 300,
             guide_first_launch = 400, guide_enter_level1 = 500, guide_open_tutorial = 600, guide_close_tutorial = 700,
             guide_start = 800, guide_step5 = 900, guide_step10 = 1000, guide_step20 = 1100, guide_step30 = 1200,
             guide_step50 = 1300, guide_win_anim = 1400, guide_pass_level1 = 1500, guide_level_summary_go_home = 1600,
             guide_enter_home = 1610, guide_fishing_entrance_guide_1 = 1700, guide_click_fishing_entrance = 1800,
             guide_fishing_guide_2 = 1810, guide_click_Click_fishing = 1900, guide_click_fishing_reslutf = 2000,
             guide_fishing_close_guide_3 = 2010, guide_click_fishing_close = 2100, guide_enter_level2 = 2300,
             guide_pass_level2 = 2400, guide_daily_reward_open = 2410, guide_daily_reward_claim = 2420,
             guide_enter_level3 = 2800, guide_pass_level3 = 2900, guide_aquarium_entrance_guide_4 = 3000,
             guide_exchange_aquarium = 3700);

VELMORA_ENUM(LevelBeginType, first_start = 1, common_start = 2);
/// What a bet-mode deal reports besides the level events.
VELMORA_ENUM(BetModeEventType, Magic = 4);
VELMORA_ENUM(RateUsCloseType, rate = 0, close = 1);
VELMORA_ENUM(LevelEndType, back_home = 0, replay = 1, new_deal = 2, stuck_replay = 3, stuck_new_deal = 4,
             stuck_back_home = 5, success = 6);

/// The names of the window funnel events that windows send straight to the sink (`Sink().LogEvent`), with one
/// member naming what was done.
namespace GameLogEvents {
inline constexpr const char* AlbumMainDialog = "AlbumMainDialog";
inline constexpr const char* SelectAquariumDialog = "SelectAquariumDialog";
inline constexpr const char* DailyWheel = "DailyWheel";
inline constexpr const char* Guide = "Guide";
inline constexpr const char* Ball = "Ball";
inline constexpr const char* LevelUp = "LevelUp";
inline constexpr const char* Pass = "Pass";
inline constexpr const char* StarBox = "StarBox";
} // namespace GameLogEvents

/// The marketing side of the analytics: the partner event rules, which the facade tells of logins, installs,
/// launches, level ends, item use, purchases and ads. This base sends nothing; the facade's `Init` makes the real
/// rules (`GameLog3rdController`) unless others were set through `SetPartnerRules`.
class GameLog3rdRules {
public:
    virtual ~GameLog3rdRules() = default;
    virtual void Init(const std::string& /*clientId*/, GameCtrl*) {}
    virtual void OnLogin(bool /*isFirst*/, const std::string& /*clientId*/) {}
    virtual void OnAppInstall() {}
    /// `playDay` and `todayOpenCount` count this open.
    virtual void OnAppLaunch(int /*playDay*/, int /*todayOpenCount*/) {}
    /// No partner hears of a deal's start.
    virtual void OnLevelBegin(int /*levelId*/, bool /*isReplay*/) {}
    virtual void OnLevelEnd(int /*levelId*/, LevelEndType) {}
    virtual void OnFirstFinishedLoading() {}
    virtual void OnUseItem(int /*itemId*/, int /*count*/) {}
    virtual void PurchaseBegin(const ShopItemData&) {}
    virtual void PurchaseFailOrCancel(const ShopItemData&) {}
    virtual void PurchaseFinished(const ShopItemData&) {}
    virtual void AdsInterstitialRequest() {}
    virtual void AdsInterstitialImpression() {}
    virtual void AdsRVRequest(RVAdsSourceType) {}
    virtual void AdsRVImpression(RVAdsSourceType) {}
    virtual void AdsRVReward(RVAdsSourceType) {}
    virtual void LogRvUseMagic() {}
    virtual void LogRVLevelPassReward() {}
    virtual void LogRVHome() {}
    virtual void LogRvLuckWheel() {}
    virtual void LogRvPass() {}
    /// Revenue goes to the partners even from a white-listed device.
    virtual void AdsPaidEvent(const Json& /*revenue*/) {}
    virtual void AdsPaidEvent001(const Json& /*value*/) {}
    virtual void AdsPaidEvent01(const Json& /*value*/) {}
    virtual void AdsPaidEventNewPercentLevel(int /*percentLevelId*/, const Json& /*value*/) {}
    /// The app-analytics service's own ad impression event, sent straight to it.
    virtual void AdImpression(const AdInfo&) {}
};

/// The analytics facade: every controller reports through the one the logic root holds, and only the facade knows
/// which sinks hear of it and in which words. It owns the event analytics sink and the data provider, and turns
/// each report and the game state of the moment into at most one event. Until `Init` the sink refuses everything,
/// so the game plays without analytics. Figures of controllers the logic root does not hold yet come through
/// `AnalyticsReadings`.
class GameLogController {
public:
    GameLogController();
    virtual ~GameLogController();

    /// Creates the provider and the partner rules, starts the sink and listens to pauses; events are accepted from its
    /// end.
    virtual void Init(GameCtrl* gameCtrl);
    /// Start-up's first wave is over.
    virtual void AfterInit();
    virtual void AppLaunch();
    virtual void FakeReboot();
    /// The first open of a UTC day: the snapshot, the user properties and the super properties.
    virtual void AppFirstLaunchToday();
    virtual void OnAppPause(bool isPause);
    virtual void OnAppFocus(bool) {}
    /// The main scene is entered; the partners hear of the first time only.
    void FinishedLoading();
    /// An ordinary return to the app.
    void OnAppResumeNormal();
    /// A window was obtained (`isShow`) or closed: `enter_view` for the listed windows, and the bus event
    /// "ui_view_enter" for all, once the first launch is over.
    void ShowUI(GameViewConfigEnum viewId, bool isShow);
    /// The window id as the analytics spell it: lower case, "_" before each capital that follows a non-capital.
    static std::string ViewIdForLog(std::string_view name);

    void UpdateSuperProperties();
    void SetOnceProperty(EGTASetOnceKey key, const Json& value);
    void LogNewbieStep(NewbieStep step);
    /// The nineteen user figures that the snapshot, the end of a session and the user properties share.
    Json GetCommonUserPropertyDict() const;
    void EventAnalyticsUpdateUserData(Json properties);
    static std::string GetGameModeNameForLog(SolitaireMode mode);

    /// A deal of `mode` starts; `level_start`, and the entry steps of the first three deals.
    void LevelStartForLog(SolitaireMode mode, LevelBeginType enterType);
    void LevelStuck(SolitaireMode mode);
    /// A deal of `mode` ends; a win reports the level's total score, anything else the score on the table.
    void LevelEndForLog(SolitaireMode mode, LevelEndType endType);
    /// The main result window shows a win: the steps of the first three won deals.
    void LevelEndOnShowSummary(SolitaireMode mode, LevelEndType endType);
    /// After each move and undo, with the step and how it was made (an undo as `Undo`): the move milestones of
    /// the very first deal.
    void FirstLevelLogMoveCards(const KlondikeSolitaireSDK::SolitaireStep& step,
                                KlondikeSolitaireSDK::SolitaireMoveType moveType, int moveCount);
    /// The first deal's other operations ("auto_collect", the counted in-level items) report nowhere yet; the level
    /// screen tells of them all the same.
    virtual void FirstLevelLogOthersOperation(const std::string& /*operationName*/) {}
    /// A guide event ended: its type is named, but the report goes nowhere yet.
    void GuideFinish(GameLogGuideType guideType);
    /// Bet-mode events (the magic stick used in a deal) report nowhere yet.
    virtual void BetModeEvent(BetModeEventType /*eventType*/) {}
    // Reports that no part of the game makes yet; they go nowhere.
    virtual void GuideStart(GameLogGuideType /*guideType*/) {}
    virtual void GTAStartTutorial() {}
    virtual void GTACompleteTutorial() {}
    virtual void BeginDailyAdjust() {}
    virtual void SendNotificationTipShow() {}
    virtual void SendNotificationTipClose() {}
    virtual void GDPRInfo() {}
    virtual void OpenByNotify() {}
    /// Notes whether the no-ads hint's hourglass was shown and tapped; nothing reads them yet.
    void NoAdGuideHourglass(bool shown, bool tapped) {
        noAdGuideHourglassShown = shown;
        noAdGuideHourglassTapped = tapped;
    }
    /// A booster was used in the deal in play: `booster_use`, then the partners. Outside a deal it is an error and
    /// nothing is sent. `ownNumber` and `costCoin` are not reported.
    void ItemUse(int itemId, int useNumber, int ownNumber, ItemUsedSourceType useType, int costCoin);

    /// A currency (coins, diamonds, bet tickets) was granted; `balance` is permanent plus temporary afterwards.
    virtual void CurrencyAdd(int currencyId, int count, int balance, ItemGotSourceType source);
    /// A currency was spent; `balance` is permanent plus temporary afterwards.
    virtual void CurrencyUse(int currencyId, int count, int balance, SpendCoinTargetType target);
    /// Any other item was granted.
    virtual void ItemAdd(int /*itemId*/, int /*count*/, ItemGotSourceType) {}
    /// An aquarium, a fish or a decoration joined the player's collection.
    virtual void AquariumGot(int aquariumId, ItemGotSourceType source);
    virtual void FishGot(int fishId, ItemGotSourceType source);
    virtual void DecoGot(int decoId, ItemGotSourceType source);
    /// A settings switch was turned.
    virtual void SettingsBtn(const std::string& /*name*/, bool /*on*/) {}
    /// A bingo step: `index` counts the cycles started, `round` and `card` from 1; `event` is "start", "ball_set",
    /// "claim", "claim_fish" or "end"; `ballCount` is the balls held afterwards.
    virtual void Logbingo(int index, int round, int card, int ballUsed, const std::string& event, int ballCount);
    /// Starts a new source id, which ties the reports of one purchase together.
    virtual void CreateRandomSourceId();
    virtual void LogSellFish(int fishID, int aquariumId);

    // Purchases: the store product id of the build's channel, the item's position and its price in cents.
    virtual void PurchaseBegin(const ShopItemData& item);
    virtual void PurchaseFinished(const ShopItemData& item, const std::string& payOrderId);
    virtual void PurchaseFailOrCancel(const ShopItemData& item);
    static std::string ProductIdForLog(const ShopItemData& item);
    // Restores of a product report nowhere yet; the shop tells of them all the same.
    virtual void RestoreBegin(const ShopConfig& /*row*/) {}
    virtual void RestoreFinished(const ShopConfig& /*row*/, const std::string& /*transactionId*/) {}
    virtual void RestoreFailOrCancel(const ShopConfig& /*row*/) {}

    // Ads. Positions: "inv_levelpass", "inv_wheel", "inv_levelpause" for interstitials, "rv_" + placement for videos.
    static std::string GetInterstitialAdsSourceNameForLog(InterstitialAdsSourceType placement);
    static std::string GetRVAdsSourceNameForLog(RVAdsSourceType placement);
    void SetInterstitialSource(InterstitialAdsSourceType placement);
    virtual void AdsInterstitialRequest(InterstitialAdsSourceType placement);
    virtual void AdsInterstitialImpression(InterstitialAdsSourceType placement, const std::string& unitId,
                                           const std::string& networkName);
    virtual void AdsInterstitialClose(InterstitialAdsSourceType placement, const std::string& unitId,
                                      const std::string& networkName);
    virtual void AdsInterstitialFail(InterstitialAdsSourceType) {}
    virtual void AdsInterstitialTap(const std::string& /*unitId*/, const std::string& /*networkName*/) {}
    virtual void AdsRvRequest(RVAdsSourceType placement);
    virtual void AdsRVImpression(RVAdsSourceType placement, const std::string& unitId, const std::string& networkName);
    virtual void AdsRVClose(RVAdsSourceType placement, const std::string& unitId, const std::string& networkName);
    /// `interval` is the count of wins without a video as it stood before this video reset it.
    virtual void AdsRVReward(RVAdsSourceType placement, const std::string& unitId, const std::string& networkName,
                             int interval);
    virtual void AdsRVTap(RVAdsSourceType, const std::string& /*unitId*/, const std::string& /*networkName*/) {}
    virtual void OnRvActionInSpecialPos(RvAdsSpecialPos position, RvAdsAction action);
    // The rate prompt and the update notice report nowhere yet; their windows call these all the same.
    virtual void RateUs(RateUsCloseType /*type*/, int /*starCount*/) {}
    virtual void CloseUpgradeView() {}
    virtual void LaterShowUpgradeView() {}
    virtual void UpdateApplication() {}
    /// Wins without a video, for "interval"; 0 without the ad controller.
    int NoRvLevelCount() const;

    // Ad revenue, once per paid impression: to the partners, the app-analytics service and the revenue counter.
    virtual void AdsInterstitialPaid(const std::string& adapterName, const AdInfo& info);
    virtual void AdsRvPaid(const std::string& adapterName, const AdInfo& info);
    virtual void AdsBannerPaid(const std::string& adapterName, const AdInfo& info);
    void AdsPaidEvent(const std::string& format, const std::string& adapterName, const AdInfo& info);
    /// The app-analytics service's own ad impression event.
    void OnAdRevenuePaidEvent(const AdInfo& info);
    /// The map the partners hear: format, network, revenue with six decimals, currency, precision, date, country.
    static Json AdRevenueMap(const std::string& format, const std::string& adapterName, const AdInfo& info);
    virtual void AdsPaidEvent001(double revenue);
    virtual void AdsPaidEvent01(double revenue);
    virtual void AdsPaidNewPercentLevel(int percentLevelId, double stageValue);
    /// The value and currency parameters, the amount always written with ".".
    static Json RevenueValueMap(double revenue);

    /// A race started; `round` counts the races of the install.
    virtual void MiniGameRaceStart(int round);
    /// A won deal moved the player in a race; `otherProgress` lists the racers' scores as "3,5,0,2".
    virtual void MiniGameRaceProgress(int mineProgress, int mineRank, const std::string& otherProgress);
    /// A race ended: type 2 when someone reached the target early, 1 when its time ran out.
    virtual void MiniGameRaceEnd(int endType, int playerRank, int rewardId);
    /// A pass season started (level 1) or the pass rose a level.
    virtual void Logpass_levelup(int season, int level);
    /// A star tournament round started, or its result was taken (also for a round that ended without a star).
    virtual void LogStarRankStart(int matchIndex);
    virtual void LogStarRankEnd(int matchIndex, int rank, int starNum, int rank1StarNum);
    /// A wheel reward was collected; `rewardCount` counts today's.
    virtual void DailyWheelCollectReward(int rewardCount);
    /// The A/B groups were worked out again; nothing is reported.
    virtual void ABTextTakeEffect(const std::vector<ABTestInstanceData>& /*groups*/) {}

    // Reports that no part of the game makes yet. The puzzle's start and end describe its current picture, and are
    // an error without a puzzle; the collection mission's segments count their steps from 1.
    void MiniGamePuzzleStart();
    void MiniGamePuzzleEnd();
    void StartCollectMissionSegment(int missionId, int segmentIndex);
    void EndCollectMissionSegment(int missionId, int segmentIndex);
    virtual void LogDailyMissionBoxReward() {}
    virtual void ItemUseTarget() {}
    virtual void Redeem() {}
    virtual void ThemeUnlock() {}
    virtual void ThemeSelect() {}
    virtual void ShowUpgradeView() {}

    EventAnalyticsManager& Sink() { return sink; }
    /// Null until `Init`.
    GameLogImplement* LogImplement() const { return logImplement.get(); }
    /// The window manager's current and previous windows, as the views report them; none until they are set.
    using ViewIdSource = std::function<std::pair<GameViewConfigEnum, GameViewConfigEnum>()>;
    void SetViewIdSource(ViewIdSource source) { viewIdSource = std::move(source); }
    const ViewIdSource& GetViewIdSource() const { return viewIdSource; }
    bool IsAppLaunchFinished() const { return isAppLaunchFinished; }
    std::string GetVisitorID() const;

    /// Kept by the caller; null goes back to readings of 0.
    void SetReadings(const AnalyticsReadings* value);
    /// The ad controller sets itself here while it lives; its counts then replace the readings' and its revenue
    /// counter hears of every paid impression.
    void SetAds(AdsCtrl* value);
    AdsCtrl* Ads() const { return ads.Get(); }
    GameLog3rdRules* PartnerRules() const { return thirdLogSDKController.get(); }
    void SetPartnerRules(std::unique_ptr<GameLog3rdRules> rules);

private:
    /// Distinct days played and opens today, this open counted even while the app record has not counted it yet.
    std::pair<int, int> LaunchDayCounts() const;
    /// The play controller of `mode`; throws when the mode has none.
    const BasePlayCtrl& PlayCtrlOf(SolitaireMode mode) const;
    LevelLog LevelFieldsOf(SolitaireMode mode) const;
    int CurDayLevel(SolitaireMode mode) const;

    GameCtrl* gameCtrl = nullptr;
    AnalyticsReadings noReadings;
    const AnalyticsReadings* readings = &noReadings;
    Handle<AdsCtrl> ads;
    std::unique_ptr<GameLogImplement> logImplement;
    ViewIdSource viewIdSource;
    std::unique_ptr<GameLog3rdRules> thirdLogSDKController;
    EventAnalyticsManager sink;
    Action<> firstLaunchTodayListener;
    /// Lives as long as this facade, for callbacks that the services keep.
    std::shared_ptr<int> aliveToken = std::make_shared<int>(0);
    bool isAppLaunchFinished = false;
    bool listening = false;
    bool noAdGuideHourglassShown = false;
    bool noAdGuideHourglassTapped = false;
};

} // namespace Velmora
