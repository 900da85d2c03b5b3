/*
 * Turns game happenings into marketing events for three senders: attribution, app analytics and
 * social. `Init` loads the white list and the client id before it starts the senders, and the
 * event methods then ask `IsInWhiteList` first and leave both events and counters alone on a
 * listed device. Ad revenue skips that check. The saved record holds the counters and time stamps
 * that tell a first launch, registration or purchase from a later one, so a method that changes it
 * also marks it for saving.
 */
#include "services/logic/GameLog3rdController.h"

#include <exception>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/app/AppServiceController.h"
#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/ShopCtrl.h"
#include "engine/core/Clock.h"
#include "engine/io/Preferences.h"
#include "framework/BuildSettings.h"
#include "play/GameCtrl.h"
#include "services/logic/AdNetwork.h"
#include "services/logic/AdsCtrl.h"
#include "services/logic/AppAnalyticsEventTracking.h"
#include "services/logic/AttributionEventTracking.h"
#include "services/logic/IOSIdfaTracking.h"
#include "services/logic/PlatformManager.h"
#include "services/logic/SocialEventTracking.h"
#include "services/logic/SocialEvents.h"
#include "tools/logic/BackDoorCtrl.h"
#include "utils/Debugger.h"
#include "utils/ToolDateTime.h"

namespace Velmora {
namespace {

constexpr const char* kCount = "count";
constexpr const char* kAdPlatform = "mediation";

// Unix seconds in UTC, the form in which the record keeps its install and purchase times, so the
// two can be subtracted directly.
int NowSeconds() {
    return static_cast<int>(Clock::UtcNow().ToUnixSeconds());
}

int LocalDayNumber(DateTime local) {
    return ToolDateTime::GetDayID(local);
}

// The app-analytics sender takes text parameters only here. A string is copied as it is, because
// `dump` would put quotes around it; a number such as 5 becomes "5". JSON that is not an object
// gives an empty map, and the event still goes out without parameters.
std::map<std::string, std::string> StringMap(const Json& map) {
    std::map<std::string, std::string> result;
    if (map.is_object()) {
        for (const auto& [key, value] : map.items()) {
            result[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    return result;
}

} // namespace

// The white list -------------------------------------------------------------------------------------------------

std::vector<std::string>& WhiteListMgr::GameLogWhiteList() {
    // One list for the whole program, built on first use, so no start-up order between source
    // files matters.
    static std::vector<std::string> list;
    return list;
}

void WhiteListMgr::LoadDictData() {
    // Read afresh, so that a second load lists each id once.
    GameLogWhiteList().clear();
    LoadABConfig(ConfigManager::GetConfigStr("WhiteList"));
}

void WhiteListMgr::LoadABConfig(const std::string& text) {
    try {
        const Json config = Json::parse(text);
        // `at` throws when the array is missing and `get` throws on an id that is not a string.
        // The catch below logs either, and ids appended before the bad entry stay in the list.
        for (const Json& id : config.at("GameLogWhiteList")) {
            GameLogWhiteList().push_back(id.get<std::string>());
        }
    } catch (const std::exception& error) {
        Debugger::LogDError(std::string("exception in WhiteListMgr LoadABConfig. ") + error.what());
    }
}

bool WhiteListMgr::IsInGameLogWhiteList(const std::string& clientId) {
    const std::vector<std::string>& list = GameLogWhiteList();
    // An empty client id, as passed when there is no app service, counts as not listed, so such a
    // device sends its events.
    const bool listed = !clientId.empty() && std::find(list.begin(), list.end(), clientId) != list.end();
    Debugger::LogD((listed ? "clientID is in GameLogWhiteList:" : "clientID is not in GameLogWhiteList:") + clientId);
    return listed;
}

// The rules ------------------------------------------------------------------------------------------------------

GameLog3rdController::GameLog3rdController()
    : attribution(std::make_unique<AttributionEventTracking>()),
      appAnalytics(std::make_unique<AppAnalyticsEventTracking>()), social(std::make_unique<SocialEventTracking>()) {}

// Defined here and not in the header, because the `unique_ptr` members need the full sender types
// to delete them and the header only declares those types.
GameLog3rdController::~GameLog3rdController() = default;

// The list and the client id are set before the senders start, since `IsInWhiteList` needs both as
// soon as the first event comes.
void GameLog3rdController::Init(const std::string& clientId, GameCtrl* gameController) {
    RecordSaveCtrl::Init(gameController);
    WhiteListMgr::LoadDictData();
    clientID = clientId;
    InitAttribution();
    InitSocial();
    InitAppAnalytics();
    IOSIdfaTracking::Instance().Init();
}

void GameLog3rdController::InitSocial() {
    social->Init();
}

void GameLog3rdController::InitAppAnalytics() {
    AppServiceController* app = gameCtrl != nullptr ? gameCtrl->AppService() : nullptr;
    appAnalytics->Init(Preferences::DeviceId(), app != nullptr ? app->GetVisitorId() : std::string());
}

void GameLog3rdController::InitAttribution() {
    // Each channel other than Apple uses the Google token and secret.
    const bool apple = BuildSettings::GetDistChannel() == DistChannel::Apple;
    const std::string token = FeatureConfigMgr::GetValueByKey<std::string>(
        apple ? FeatureConfigEnum::Attribution_AppleAppToken : FeatureConfigEnum::Attribution_GoogleAppToken);
    const std::string secret = FeatureConfigMgr::GetValueByKey<std::string>(
        apple ? FeatureConfigEnum::Attribution_AppleAppSecret : FeatureConfigEnum::Attribution_GoogleAppSecret);
    attribution->Start(token, secret, BuildSettings::IsDebug());
}

bool GameLog3rdController::IsInWhiteList() const {
    // The back door can let a listed device send all the same.
    const BackDoorCtrl* backDoor = gameCtrl != nullptr ? gameCtrl->BackDoor() : nullptr;
    return !(backDoor != nullptr && backDoor->IgnoreDeviceWhiteList()) && WhiteListMgr::IsInGameLogWhiteList(clientID);
}

// Clears the whole record, the time stamps and the registered flag included. Afterwards
// "first_open", "NewRegister" and the first-purchase events can be sent once more.
void GameLog3rdController::InitRecord() {
    record = {};
    SetIsNeedSave(true);
}

// Makes the white-list check itself, so the one-line `LogRv...` methods in the header can call it
// directly.
void GameLog3rdController::ToAll(const std::string& eventName) {
    if (IsInWhiteList()) {
        return;
    }
    attribution->LogEvent(eventName);
    social->LogEvent(eventName);
    appAnalytics->LogEvent(eventName);
}

// Makes no white-list check: the caller must have done it. What `count` means is also up to the
// caller: the ad methods pass the running total from the record, while `OnUseItem` passes the
// amount of this one use.
void GameLog3rdController::WithCount(const std::string& eventName, int count, bool socialCount) {
    attribution->LogEvent(eventName);
    const std::string text = std::to_string(count);
    if (socialCount) {
        social->LogEvent(eventName, {{kCount, text}});
    }
    appAnalytics->LogEvent(eventName, {{kCount, text}});
}

// Reads the ad controller's count of successful ads, not this record's own counters. Without an ad
// controller it is 0, which lies below the first milestone.
int GameLog3rdController::AdCount(bool rewarded) const {
    const AdsCtrl* ads = gameCtrl != nullptr ? gameCtrl->LogController().Ads() : nullptr;
    if (ads == nullptr) {
        return 0;
    }
    return rewarded ? ads->GetRVAdSuccessCount() : ads->GetInterAdSuccessCount();
}

void GameLog3rdController::WatchMilestone(const char* prefix, int count) {
    // Only the second to fifth ad has an event of its own: count 3 with prefix "RVWatchCount"
    // gives "RVWatchCount3", while 1 and 6 give nothing.
    if (count >= 2 && count <= 5) {
        ToAll(fmt::format("{}{}", prefix, count));
    }
}

// Launch and login -----------------------------------------------------------------------------------------------

void GameLog3rdController::OnAppInstall() {
    if (IsInWhiteList()) {
        return;
    }
    // Stamped once, at the first launch that finds no time in the record. `PurchaseFinished`
    // measures a new user's first 24 hours from it.
    if (record.appInstallTimeInSecs <= 0) {
        record.appInstallTimeInSecs = NowSeconds();
        SetIsNeedSave(true);
    }
}

// `loginDayCount` is the number of the play day and `timesInToday` the number of this launch
// within that day, counted from 1.
void GameLog3rdController::OnAppLaunch(int loginDayCount, int timesInToday) {
    AppServiceController* app = gameCtrl != nullptr ? gameCtrl->AppService() : nullptr;
    // Done before the white-list check, because a listed device still reports ad revenue through
    // attribution.
    attribution->InitDataAboutEventAnalytics(app != nullptr ? app->GetVisitorId() : std::string(), "");
    if (IsInWhiteList()) {
        return;
    }
    // Tested before the increment below, so "first_open" goes out only while no launch has been
    // counted, and "session_start" follows it in the same launch.
    if (record.launchCount <= 0) {
        appAnalytics->LogEvent("first_open");
    }
    appAnalytics->LogEvent("session_start");
    ++record.launchCount;
    SetIsNeedSave(true);

    static const std::map<int, const char*> kDayEvents{{2, "Login_Day2"},   {3, "Login_Day3"},  {4, "Login_Day4"},
                                                       {5, "Login_Day5"},   {6, "Login_Day6"},  {7, "Login_Day7"},
                                                       {14, "Login_Day14"}, {30, "Login_Day30"}};
    const auto day = kDayEvents.find(loginDayCount);
    // Only the first launch of a listed day counts. Day 7 with `timesInToday` 1 sends
    // "Login_Day7"; a second launch that day, or any launch on day 8, sends none of these.
    if (timesInToday == 1 && day != kDayEvents.end()) {
        attribution->LogEvent(day->second);
        appAnalytics->LogEvent(day->second);
    }
    social->LogEvent("Login_Count");
    attribution->LogEvent("Login_Count");
    // Unlike the day events above, these two depend on the day alone, so later launches on day 2
    // or 7 send them as well.
    if (loginDayCount == 7) {
        social->LogEvent(SocialEventNames::kSearch);
    } else if (loginDayCount == 2) {
        social->LogEvent(SocialEventNames::kRating);
    }
    if (timesInToday == 1) {
        ToAll("Login_Day");
    }
}

void GameLog3rdController::OnFirstFinishedLoading() {
    if (IsInWhiteList()) {
        return;
    }
    attribution->LogEvent("First_Loading_Complete");
    social->LogEvent("First_Loading_Complete");
}

void GameLog3rdController::OnLogin(bool isSuccess, const std::string&) {
    // The saved flag makes registration a one-time event, although the facade calls this at each
    // launch. A failed login leaves the flag unset, so a later success still counts.
    if (IsInWhiteList() || !isSuccess || record.isUserRegistered) {
        return;
    }
    attribution->LogEvent("NewRegister");
    social->LogEvent(SocialEventNames::kRegistration);
    appAnalytics->LogEvent("NewRegister");
    record.isUserRegistered = true;
    SetIsNeedSave(true);
}

// Levels and items -----------------------------------------------------------------------------------------------

void GameLog3rdController::OnLevelEnd(int level, LevelEndType endType) {
    // Lost or abandoned deals send nothing; only a win counts as reaching the level.
    if (IsInWhiteList() || endType != LevelEndType::success) {
        return;
    }
    static const std::vector<int> kAchieved{1, 3, 10, 20, 30, 40, 45, 50, 100, 200, 300, 400};
    // Level 10 sends "Level_10_Achieved" and level 11 does not, but both send "User_Level" below.
    if (std::find(kAchieved.begin(), kAchieved.end(), level) != kAchieved.end()) {
        const std::string name = fmt::format("Level_{}_Achieved", level);
        attribution->LogEvent(name);
        appAnalytics->LogEvent(name);
    }
    attribution->LogEvent("User_Level", {{"level", level}});
    appAnalytics->LogEvent("User_Level");
    // The social service gets its own event names for four chosen levels, on top of the
    // "User_Level" event that follows for each won level.
    switch (level) {
    case 1: social->LogEvent(SocialEventNames::kTutorial); break;
    case 3: social->LogEvent(SocialEventNames::kAchievement); break;
    case 20: social->LogEvent(SocialEventNames::kWishlist); break;
    case 50: social->LogEvent(SocialEventNames::kLevelAchieved); break;
    default: break;
    }
    social->LogEvent("User_Level", {{SocialEventNames::kLevelParameter, std::to_string(level)}});
}

void GameLog3rdController::OnUseItem(int itemId, int count) {
    if (IsInWhiteList()) {
        return;
    }
    // Stays null for items without an event of their own. Those change no counter and send
    // nothing.
    const char* name = nullptr;
    if (itemId == 21003) {
        record.UseMagicCount += count;
        name = "Booster_Use_Magic";
    } else if (itemId == ItemConst::GoldID) {
        // The record adds up all coins spent, while the event carries only this use: spending 50
        // and then 30 stores 80 and sends 50, then 30.
        record.UseCoinCount += count;
        name = "Coin_Expended";
    }
    SetIsNeedSave(true);
    if (name != nullptr) {
        WithCount(name, count);
    }
}

// Purchases ------------------------------------------------------------------------------------------------------

void GameLog3rdController::PurchaseBegin(const ShopItemData&) {
    if (!IsInWhiteList()) {
        social->LogEvent(SocialEventNames::kCheckout);
    }
}

void GameLog3rdController::PurchaseFailOrCancel(const ShopItemData&) {
    if (!IsInWhiteList()) {
        social->LogEvent("Purchase Canceled");
    }
}

void GameLog3rdController::PurchaseFinished(const ShopItemData& item) {
    if (IsInWhiteList()) {
        return;
    }
    try {
        // The price is held in hundredths, so 499 becomes 4.99 for attribution and social, and the
        // text "4.99" for app analytics.
        const double money = item.Price / 100.0;
        attribution->LogEventForRevenue("Purchase", money, "USD");
        attribution->LogEvent("PurchaseCount");
        social->LogEventWithValueToSum(SocialEventNames::kPurchase, static_cast<float>(money));
        appAnalytics->LogEvent("in_app_purchased",
                               {{AppAnalyticsEventTracking::kValueParameter, fmt::format("{:.2f}", money)},
                                {AppAnalyticsEventTracking::kCurrencyParameter, "USD"}});
        const int now = NowSeconds();
        // No earlier purchase in the record means a first-time payer. The new-user event also
        // needs the install stamp to be less than 86400 seconds old; with a stamp of 0 the
        // difference is far larger and the event is not sent.
        if (record.lastPurchaseTimeInSecs <= 0) {
            if (now - record.appInstallTimeInSecs < 24 * 3600) {
                attribution->LogEvent("Purchase_New_User_For_Count");
            }
            attribution->LogEvent("Payer_New_Cohort");
            appAnalytics->LogEvent("Payer_New_Cohort");
        }
        // Both days are local, so a purchase late in the evening is not taken for tomorrow's.
        const int lastDay = LocalDayNumber(Clock::ToLocal(DateTime::FromUnixSeconds(record.lastPurchaseTimeInSecs)));
        // Sent for the first purchase of each local day. The test for 0 comes first because a
        // missing stamp would otherwise be read as a day in 1970.
        if (record.lastPurchaseTimeInSecs <= 0 || lastDay != LocalDayNumber(Clock::LocalNow())) {
            attribution->LogEvent("Purchase_Today_For_Count");
            appAnalytics->LogEvent("Purchase_Today_For_Count");
        }
        // Must stay after the checks above, which compare against the previous purchase. Set
        // earlier, it would make each purchase look like a repeat on the same day.
        record.lastPurchaseTimeInSecs = now;
        SetIsNeedSave(true);
    } catch (const std::exception& error) {
        Debugger::LogDError(std::string("exception in ThirdSDKController OnPurchaseFinished ") + error.what());
    }
}

// Ads ------------------------------------------------------------------------------------------------------------

void GameLog3rdController::AdsInterstitialRequest() {
    if (IsInWhiteList()) {
        return;
    }
    ++record.AdsInterstitialRequestCount;
    SetIsNeedSave(true);
    WithCount("Ad_Click_Count", record.AdsInterstitialRequestCount);
}

void GameLog3rdController::AdsInterstitialImpression() {
    if (IsInWhiteList()) {
        return;
    }
    // This counter goes into the social event, while the milestone below uses the ad controller's
    // count of successful interstitials. The two are kept apart and can differ.
    ++record.AdsInterstitialImpressionCount;
    SetIsNeedSave(true);
    attribution->LogEvent("Ad_Impression_Count");
    appAnalytics->LogEvent("Ad_Impression_Count");
    social->LogEvent("Ad_Impression_Count", {{kCount, std::to_string(record.AdsInterstitialImpressionCount)}});
    WatchMilestone("AdWatchCount", AdCount(false));
}

void GameLog3rdController::AdsRVRequest(RVAdsSourceType) {
    if (IsInWhiteList()) {
        return;
    }
    ++record.AdsRVClickCount;
    SetIsNeedSave(true);
    WithCount("Rv_Click_Count", record.AdsRVClickCount);
}

void GameLog3rdController::AdsRVImpression(RVAdsSourceType) {
    if (IsInWhiteList()) {
        return;
    }
    ++record.AdsRVClickImpressionCount;
    SetIsNeedSave(true);
    WithCount("Rv_Impression_Count", record.AdsRVClickImpressionCount);
}

void GameLog3rdController::AdsRVReward(RVAdsSourceType placement) {
    if (IsInWhiteList()) {
        return;
    }
    ++record.AdsRVClickRewardCount;
    // In-game rewards are counted twice on purpose: in the total above and in this share of it.
    if (placement == RVAdsSourceType::rv_ingame) {
        ++record.AdsRVClickRewardCountInGame;
    }
    SetIsNeedSave(true);
    attribution->LogEvent("Rv_Rewards_Count");
    appAnalytics->LogEvent("Rv_Rewards_Count");
    social->LogEvent(SocialEventNames::kContentViewed, {{kCount, std::to_string(record.AdsRVClickRewardCount)}});
    WatchMilestone("RVWatchCount", AdCount(true));
}

// No white-list check here or in the other revenue methods below, so test devices report revenue
// too.
void GameLog3rdController::AdsPaidEvent(const Json& revenue) {
    attribution->LogEventForAdRevenue(revenue);
}

// One call feeds two app-analytics events with the same parameters.
void GameLog3rdController::AdsPaidEvent001(const Json& value) {
    appAnalytics->LogEvent("Total_Ads_Revenue_001", StringMap(value));
    appAnalytics->LogEvent("Ad_Impression_Revenue", StringMap(value));
}

void GameLog3rdController::AdsPaidEvent01(const Json& value) {
    appAnalytics->LogEvent("Total_Ads_Revenue_01", StringMap(value));
}

void GameLog3rdController::AdsPaidEventNewPercentLevel(int percentLevelId, const Json& value) {
    // The level stands for tens of percent: the format adds a 0, so 3 gives
    // "AdLTV_OneDay_Top30Percent". Anything outside 1 to 5 is logged as an error and not sent.
    if (percentLevelId < 1 || percentLevelId > 5) {
        Debugger::LogDError("error in AdsPaidEventNewPercentLevel");
        return;
    }
    appAnalytics->LogEvent(fmt::format("AdLTV_OneDay_Top{}0Percent", percentLevelId), StringMap(value));
}

void GameLog3rdController::AdImpression(const AdInfo& info) {
    // Indexed by the numeric value of the ad format, so the order must match that enum, and a new
    // format needs an entry here before it is reported.
    static const char* const kFormats[] = {"Rewarded", "Interstitial", "Banner"};
    appAnalytics->LogAdImpression({{"ad_platform", kAdPlatform},
                                   {"ad_source", info.networkName},
                                   {"ad_unit_name", info.unitId},
                                   {"ad_format", kFormats[static_cast<int>(info.format)]},
                                   {"value", info.revenue},
                                   {"currency", "USD"}});
}

} // namespace Velmora
