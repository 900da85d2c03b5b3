/*
 * Collects launches, pauses, level results and item use, and passes them to the analytics sink and
 * to the partner rules. `Init` comes first: it builds the log helper, starts the sink, then the
 * partner rules, and last registers the listeners. `AppLaunch` follows, and until it has finished,
 * pauses and view changes are not reported. Level events take their fields from the play
 * controller of the mode concerned. Steps and properties that may be sent only once are marked
 * through `gameCtrl`. Level start, level end and item use catch exceptions, so a failed report
 * does not stop play.
 */
#include "services/logic/GameLogController.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/app/AppServiceController.h"
#include "data/app/OneOffEventCtrl.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/network/GameLogicServerController.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "framework/BuildSettings.h"
#include "framework/EventManager.h"
#include "framework/VelmoraEntry.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/DailyChallengePlayCtrl.h"
#include "play/GameCtrl.h"
#include "play/MainLevelPlayCtrl.h"
#include "services/logic/AdsCtrl.h"
#include "services/logic/ApplicationMgr.h"
#include "services/logic/GameLog3rdController.h"
#include "services/logic/GameLogImplement.h"
#include "services/logic/LocalNotifications.h"
#include "services/logic/OutsideServices.h"
#include "utils/Debugger.h"
#include "utils/TimeUtil.h"

namespace Velmora {
namespace {

constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";

/// `part` ÷ `whole`, 0 when nothing was played.
float Rate(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

// Both times come from one clock reading, so the difference is the zone offset alone. A zone 5
// hours 30 minutes ahead of UTC gives 19800 / 60 = 330; zones behind UTC give negative minutes.
int LocalZoneMinutes() {
    const DateTime utc = Clock::UtcNow();
    return static_cast<int>(Clock::ToLocal(utc).SecondsSince(utc) / 60);
}

} // namespace

GameLogController::GameLogController() = default;
GameLogController::~GameLogController() {
    // `listening` is set only once both registrations are done, and the `HasInstance` test keeps
    // shutdown from using an application manager that is already gone. The pairs must name the
    // same object and methods as in `Init` to match.
    if (listening && ApplicationMgr::HasInstance()) {
        ApplicationMgr::Instance().UnregisterApplicationPause({this, &GameLogController::OnAppPause});
        ApplicationMgr::Instance().UnregisterApplicationFocus({this, &GameLogController::OnAppFocus});
    }
    if (gameCtrl != nullptr && gameCtrl->AppService() != nullptr) {
        gameCtrl->AppService()->firstLaunchToday.Remove(firstLaunchTodayListener);
    }
}

// Null selects the built-in `noReadings`, since the other methods use `readings` without a null
// check. The caller keeps ownership, and the object must outlive its use here.
void GameLogController::SetReadings(const AnalyticsReadings* value) {
    readings = value != nullptr ? value : &noReadings;
}

// Not owned. While it is null, the ad counts in the user properties come from `readings` instead.
void GameLogController::SetAds(AdsCtrl* value) {
    ads = value;
}

// Call it before `Init` to replace the default: `Init` makes a `GameLog3rdController` only when no
// rules are set, and rules set later are not started by it.
void GameLogController::SetPartnerRules(std::unique_ptr<GameLog3rdRules> rules) {
    thirdLogSDKController = std::move(rules);
}

// The steps depend on each other in this order. If one throws, the error is logged and the rest
// are skipped, so `listening` stays false and the destructor leaves the application manager alone.
void GameLogController::Init(GameCtrl* game) {
    try {
        gameCtrl = game;
        logImplement = std::make_unique<GameLogImplement>(gameCtrl, readings);
        // The server controller gets a plain pointer to an object this facade owns.
        GameLogicServerController::SetLogEventCommonSeg(logImplement.get());

        SDKNeedData data;
        const bool debug = BuildSettings::IsDebug();
        data.SDK_APP_ID = FeatureConfigMgr::GetValueByKey<std::string>(
            debug ? FeatureConfigEnum::EventAnalytics_AppID_Debug : FeatureConfigEnum::EventAnalytics_AppID);
        data.SDK_SERVER_URL = FeatureConfigMgr::GetValueByKey<std::string>(FeatureConfigEnum::EventAnalytics_ServerURL);
        data.TimeZone = LocalZoneMinutes();
        data.SDK_MODE_DEBUG = debug;
        // The service may outlive this facade (a swapped controller); a late call then adds nothing.
        data.dynamicCommonPropertyGetter = [this, alive = std::weak_ptr<int>(aliveToken)] {
            Json properties = Json::object();
            if (alive.lock()) {
                sink.AddCommonParams(properties);
            }
            return properties;
        };
        // Needs `gameCtrl`, set at the top; without an app service the visitor id is empty.
        data.visitorID = GetVisitorID();
        sink.InitAnalytics(std::move(data), logImplement.get());

        // Set before automatic tracking starts, so that the first automatic events can already
        // carry the day age.
        UpdateSuperProperties();
        sink.EnableAutoTrack();

        if (!thirdLogSDKController) {
            thirdLogSDKController = std::make_unique<GameLog3rdController>();
        }
        AppServiceController* app = gameCtrl != nullptr ? gameCtrl->AppService() : nullptr;
        thirdLogSDKController->Init(app != nullptr ? app->GetClientId() : std::string(), gameCtrl);
        if (app != nullptr) {
            // Kept in a member because the destructor passes the same listener to `Remove`.
            firstLaunchTodayListener = [this] { AppFirstLaunchToday(); };
            app->firstLaunchToday.Add(firstLaunchTodayListener);
        }
        ApplicationMgr::Instance().RegisterApplicationPause({this, &GameLogController::OnAppPause});
        ApplicationMgr::Instance().RegisterApplicationFocus({this, &GameLogController::OnAppFocus});
        listening = true;
    } catch (const std::exception& error) {
        Log::Error(std::string("exception in GameLogController: ") + error.what());
    }
}

void GameLogController::AfterInit() {
    sink.Logself_define("log_controller_init");
    LogNewbieStep(NewbieStep::guide_first_init_log);
}

// Reports one start of the game. It runs again on `FakeReboot`, and the one-off marks then hold
// back the steps and properties already sent.
void GameLogController::AppLaunch() {
    sink.Logself_define("app_launch");
    LocalNotifications* notifications = Services().notifications.get();
    const bool fromNotification = notifications != nullptr && notifications->LaunchIntent().has_value();
    sink.Logapp_launch(fromNotification ? "notification" : "normal");

    AppServiceController* app = gameCtrl != nullptr ? gameCtrl->AppService() : nullptr;
    if (app != nullptr && logImplement) {
        // The previous launch time is handed on before `UpdateLastLaunchTime` runs; in the other
        // order the helper would be given this launch instead of the last one.
        logImplement->SetAppLastLaunchTime(app->GetAppServiceData().lastAppLaunchtcTime);
        app->UpdateLastLaunchTime();
    }

    LogNewbieStep(NewbieStep::guide_first_launch);

    SetOnceProperty(EGTASetOnceKey::user_distinct_id, GetVisitorID());
    SetOnceProperty(EGTASetOnceKey::channel, GameLogImplement::Platform());
    SetOnceProperty(EGTASetOnceKey::platform, "mobile");
    SetOnceProperty(EGTASetOnceKey::device_id, sink.GetDeviceID());
    SetOnceProperty(EGTASetOnceKey::device_group, readings->DeviceGroupId());
    SetOnceProperty(EGTASetOnceKey::first_launch_version, app != nullptr ? app->InstallVersion() : 0);
    const int installed = app != nullptr ? app->FristInstallTime() : 0;
    SetOnceProperty(EGTASetOnceKey::first_launch_date,
                    Clock::ToLocal(TimeUtil::SecToDateTime(installed)).Format(kTimeFormat));

    if (thirdLogSDKController) {
        const std::string clientId = app != nullptr ? app->GetClientId() : std::string();
        // Partner rules hear the login and the install stamp before the launch. The login is
        // always given as successful here; the rules themselves send the registration only once.
        thirdLogSDKController->OnLogin(true, clientId);
        thirdLogSDKController->OnAppInstall();
        const auto [playDay, todayOpenCount] = LaunchDayCounts();
        thirdLogSDKController->OnAppLaunch(playDay, todayOpenCount);
    }
    // From here on `OnAppPause` and `ShowUI` report. Set last, so neither can put an event ahead
    // of the launch events.
    isAppLaunchFinished = true;
}

// Returns the play day and the number of this open within the day, as the partner rules expect
// them, or zeros without an app service.
std::pair<int, int> GameLogController::LaunchDayCounts() const {
    AppServiceController* app = gameCtrl != nullptr ? gameCtrl->AppService() : nullptr;
    if (app == nullptr) {
        return {0, 0};
    }
    const AppServiceRecordData& record = app->GetAppServiceData();
    if (!app->IsAppPause()) {
        // The app record counted this open when the app came to the front.
        return {record.playday, record.todayOpenCount};
    }
    // The app is still marked as paused, so the record does not hold this open yet and the result
    // is worked out in advance. With play day 3 and 2 opens today, another open on the same day
    // gives {3, 3}, and one on a new day gives {4, 1}. A record without an open time counts as a
    // new day.
    const bool newDay = record.dlyOpenUtcTime <= 0 ||
                        TimeUtil::DiffDays(Clock::UtcNow(), TimeUtil::SecToDateTime(record.dlyOpenUtcTime)) != 0;
    return newDay ? std::pair{record.playday + 1, 1} : std::pair{record.playday, record.todayOpenCount + 1};
}

void GameLogController::FakeReboot() {
    if (gameCtrl != nullptr && gameCtrl->AppService() != nullptr) {
        gameCtrl->AppService()->FakeReboot();
    }
    AppLaunch();
}

// Called through the app service's `firstLaunchToday` event, to which `Init` subscribes.
void GameLogController::AppFirstLaunchToday() {
    try {
        Json properties = GetCommonUserPropertyDict();
        // The snapshot is logged before the next line moves the properties away.
        sink.Loguser_snapshot(properties);
        EventAnalyticsUpdateUserData(std::move(properties));
        // The day age was set in `Init` and can be out of date once a new day begins.
        UpdateSuperProperties();
    } catch (const std::exception& error) {
        Debugger::LogDError(error.what());
    }
}

// Treats a pause as the end of a session: it logs "app_end" with the full user properties and then
// updates the user data. Returning to the front is ignored here.
void GameLogController::OnAppPause(bool isPause) {
    if (!isPause || !isAppLaunchFinished || gameCtrl == nullptr) {
        return;
    }
    const FocusLoseType lose = gameCtrl->FocusLose().loseType;
    // Only a pause with no stated cause, or one through Home or Menu, ends the session. Other
    // causes of lost focus are left out, so they do not cut one session into several.
    if (lose != FocusLoseType::None && lose != FocusLoseType::Home && lose != FocusLoseType::Menu) {
        return;
    }
    Json properties = GetCommonUserPropertyDict();
    sink.Logapp_end(properties);
    EventAnalyticsUpdateUserData(std::move(properties));
}

void GameLogController::FinishedLoading() {
    // Without the one-off store nothing could remember that the event was sent, so it is not sent
    // at all.
    if (gameCtrl == nullptr || gameCtrl->OneOffEvents() == nullptr ||
        gameCtrl->OneOffCheckTriggered(OneOffEventType::FirstFinishedLoading)) {
        return;
    }
    // Marked before the partner rules are told, so a repeated call finds the mark and returns.
    gameCtrl->OneOffTriggerEvent(OneOffEventType::FirstFinishedLoading, true);
    if (thirdLogSDKController) {
        thirdLogSDKController->OnFirstFinishedLoading();
    }
}

void GameLogController::OnAppResumeNormal() {
    sink.Logapp_resume();
}

void GameLogController::ShowUI(GameViewConfigEnum viewId, bool isShow) {
    if (!isAppLaunchFinished) {
        return;
    }
    // The rank list is the only view logged as entered; the broadcast below is made for all views.
    if (isShow && viewId == GameViewConfigEnum::RankListUI) {
        sink.Logenter_view(ViewIdForLog(EnumName(viewId)));
    }
    if (IEventManager* events = VelmoraEntry::GetModule<IEventManager>()) {
        events->Bus().Broadcast("ui_view_enter", viewId);
    }
}

// Turns an enum name into snake case for the log: "RankListUI" becomes "rank_list_ui".
std::string GameLogController::ViewIdForLog(std::string_view name) {
    std::string result;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool upper = c >= 'A' && c <= 'Z';
        if (upper && i > 0 && !(name[i - 1] >= 'A' && name[i - 1] <= 'Z')) {
            result += '_';
        }
        result += upper ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return result;
}

void GameLogController::UpdateSuperProperties() {
    sink.SetSuperProperties(Json{{"cm_user_day_age", logImplement ? logImplement->DayAge() : 0}});
}

// Sends a user property the first time only, using the enum name both as the property name and as
// the key of the mark. Renaming an entry in the enum would therefore send it again under the new
// name. Without `gameCtrl` there is no mark, and each call sends.
void GameLogController::SetOnceProperty(EGTASetOnceKey key, const Json& value) {
    const std::string name(EnumName(key));
    if (gameCtrl != nullptr && gameCtrl->OneOffCheckGTASet(name)) {
        return;
    }
    sink.SetOnceValue(name, value);
    if (gameCtrl != nullptr) {
        gameCtrl->OneOffTriggerGTAUserSEtEvent(name, true);
    }
}

void GameLogController::GuideFinish(GameLogGuideType guideType) {
    std::string name(EnumName(guideType));
    // The parameter is an unsigned char because `tolower` is undefined for negative values, which
    // a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    Log::Info("guide finish: " + name);
}

// Each step is logged once, marked by its enum name, while the event carries the number of the
// enum entry. Callers may therefore repeat a step freely, as the level and move methods do.
void GameLogController::LogNewbieStep(NewbieStep step) {
    const std::string name(EnumName(step));
    if (gameCtrl != nullptr && gameCtrl->OneOffCheckNewbieStepTriggered(name)) {
        return;
    }
    sink.Logguide(static_cast<int>(step));
    if (gameCtrl != nullptr) {
        gameCtrl->OneOffTriggerNewbieStep(name, true);
    }
}

// Builds the properties shared by the daily snapshot, the app end and the user update. Missing
// controllers give zeros instead of an error, so the set of keys is the same in each case.
Json GameLogController::GetCommonUserPropertyDict() const {
    AppServiceController* app = gameCtrl != nullptr ? gameCtrl->AppService() : nullptr;
    PlayerInfoCtrl* info = gameCtrl != nullptr ? gameCtrl->PlayerInfo() : nullptr;
    const int lastLaunch = app != nullptr ? app->GetAppServiceData().lastAppLaunchtcTime : 0;
    auto played = [info](bool draw1) { return info != nullptr ? info->GetGamePlayedTimes(draw1) : 0; };
    auto won = [info](bool draw1) { return info != nullptr ? info->GetGameWinTimes(draw1) : 0; };
    auto stuck = [info](bool draw1) { return info != nullptr ? info->GetGameFirstStuckTimes(draw1) : 0; };
    // Mind the flag: here true means draw 3, while in the three lambdas above true means draw 1.
    auto wins = [info](SolitaireMode mode, bool draw3) {
        return info != nullptr ? info->GetWinTotalCount(mode, draw3) : 0;
    };

    Json properties = Json::object();
    // Written without conversion to local time. `EventAnalyticsUpdateUserData` replaces it with
    // the local time, but the snapshot and "app_end" events keep this form.
    properties["last_launch_time"] = TimeUtil::SecToDateTime(lastLaunch).Format(kTimeFormat);
    properties["user_iap_amount"] = readings->TotalPaidMoney();
    properties["user_iap_times"] = readings->PayTimes();
    properties["user_win_rate_draw1"] = Rate(won(true), played(true));
    properties["user_deal_normal_amount_draw1"] = wins(SolitaireMode::Main, false);
    properties["user_deal_challenge_amount_draw1"] = wins(SolitaireMode::DailyChallenge, false);
    properties["user_win_rate_draw3"] = Rate(won(false), played(false));
    properties["user_deal_normal_amount_draw3"] = wins(SolitaireMode::Main, true);
    properties["user_deal_challenge_amount_draw3"] = wins(SolitaireMode::DailyChallenge, true);
    properties["user_deal_streak"] = info != nullptr ? info->GetLongestWinSteak() : 0;
    properties["user_use_magic_amount"] = readings->MagicUsedCount();
    properties["user_is_remove_ads"] = readings->OwnsRemoveAds();
    properties["user_interstitial_video_times"] =
        ads != nullptr ? ads->GetInterAdSuccessCount() : readings->InterstitialShownCount();
    properties["user_reward_video_times"] =
        ads != nullptr ? ads->GetRVAdSuccessCount() : readings->RewardVideoShownCount();
    properties["user_stuck_rate_draw1"] = Rate(stuck(true), played(true));
    properties["user_stuck_rate_draw3"] = Rate(stuck(false), played(false));
    properties["user_buy_fish_amount"] = readings->BoughtFishCount();
    properties["user_fish_total"] = readings->FishTotalIncludeCache();
    properties["user_aquarium_total"] = readings->OwnAquariumCount();
    return properties;
}

// Takes the properties by value, because it changes and extends them before sending; the caller's
// event data is not touched.
void GameLogController::EventAnalyticsUpdateUserData(Json properties) {
    if (properties.contains("last_launch_time")) {
        AppServiceController* app = gameCtrl != nullptr ? gameCtrl->AppService() : nullptr;
        const int lastLaunch = app != nullptr ? app->GetAppServiceData().lastAppLaunchtcTime : 0;
        properties["last_launch_time"] = Clock::ToLocal(TimeUtil::SecToDateTime(lastLaunch)).Format(kTimeFormat);
    }
    sink.AddMoreUserPropertys(properties);
    if (logImplement) {
        // Held in a local, because `items()` only refers to its object and a temporary in the loop
        // header would be gone before the body ran.
        const Json attribution = logImplement->GetAttributionTrackInfo();
        for (const auto& [key, value] : attribution.items()) {
            // Attribution data only fills gaps: a key that is already present keeps its value.
            if (!properties.contains(key)) {
                properties[key] = value;
            }
        }
    }
    sink.UpdateUserData(std::move(properties));
}

// Modes without a case, `None` and `Main` among them, are named "normal".
std::string GameLogController::GetGameModeNameForLog(SolitaireMode mode) {
    switch (mode) {
    case SolitaireMode::DailyChallenge: return "challenge";
    case SolitaireMode::Bet: return "bet";
    default: return "normal";
    }
}

// Knows the main and daily-challenge modes only. Any other mode, or a missing controller, throws,
// so callers get a reference they need not check.
const BasePlayCtrl& GameLogController::PlayCtrlOf(SolitaireMode mode) const {
    const BasePlayCtrl* play = nullptr;
    if (gameCtrl != nullptr && mode == SolitaireMode::Main) {
        play = gameCtrl->GetMainLevelPlayCtrl();
    } else if (gameCtrl != nullptr && mode == SolitaireMode::DailyChallenge) {
        play = gameCtrl->GetDailyChallengePlayCtrl();
    }
    if (play == nullptr) {
        throw std::runtime_error("no play controller for mode " + std::string(EnumName(mode)));
    }
    return *play;
}

// Fills the level id, seed, mode name, difficulty and draw type common to the level and booster
// events. The seed is sent as text. Throws when the mode has no deal at the moment, since there
// would be nothing to describe.
LevelLog GameLogController::LevelFieldsOf(SolitaireMode mode) const {
    const BasePlayCtrl& play = PlayCtrlOf(mode);
    const SolitaireParam* param = play.GetSolitaireParam();
    if (param == nullptr) {
        throw std::runtime_error("no deal in mode " + std::string(EnumName(mode)));
    }
    return {play.CurrentLevelID(), std::to_string(param->curSeed), GetGameModeNameForLog(mode),
            static_cast<int>(param->hareLevel), param->isDraw3 ? "draw3" : "draw1"};
}

int GameLogController::CurDayLevel(SolitaireMode mode) const {
    PlayerInfoCtrl* info = gameCtrl != nullptr ? gameCtrl->PlayerInfo() : nullptr;
    return info != nullptr ? info->GetWinCountTodayByGameMode(mode) : 0;
}

void GameLogController::LevelStartForLog(SolitaireMode mode, LevelBeginType beginType) {
    try {
        if (logImplement) {
            logImplement->SetIsInGamePlay(true);
        }
        sink.Loglevel_start(LevelFieldsOf(mode), std::string(EnumName(beginType)), CurDayLevel(mode));
        // `gameCtrl` needs no null check here: without it `LevelFieldsOf` above has already
        // thrown. The switch counts finished levels, so 0 means that level 1 is being entered.
        switch (gameCtrl->AllFinishedLevelCount()) {
        case 0: LogNewbieStep(NewbieStep::guide_enter_level1); break;
        case 1: LogNewbieStep(NewbieStep::guide_enter_level2); break;
        case 2: LogNewbieStep(NewbieStep::guide_enter_level3); break;
        default: break;
        }
    } catch (const std::exception& error) {
        Debugger::LogDError(error.what());
    }
}

void GameLogController::LevelStuck(SolitaireMode mode) {
    sink.Loglevel_stuck(LevelFieldsOf(mode), CurDayLevel(mode));
}

void GameLogController::LevelEndForLog(SolitaireMode mode, LevelEndType endType) {
    try {
        // Cleared before anything below can throw, so a failed report does not leave the helper
        // believing that play goes on.
        if (logImplement) {
            logImplement->SetIsInGamePlay(false);
        }
        const BasePlayCtrl& play = PlayCtrlOf(mode);
        const LevelLog level = LevelFieldsOf(mode);
        const LevelDealGameLogData& deal = play.LevelDealGameLogDataInBase();
        // Whole seconds; the fraction is cut off. The same value goes into the score and the
        // reported deal time, so the two agree.
        const int seconds = static_cast<int>(play.GetLevelDuration());
        LevelEndLog end;
        end.quitType = std::string(EnumName(endType));
        end.hintTimes = deal.hintCount;
        end.undoTimes = deal.undoCount;
        end.magicTimes = deal.magicStickCount;
        // A won deal is scored from its time and steps as well; any other ending reports the score
        // as it stood on the table.
        end.dealScore = endType == LevelEndType::success ? play.GetLevelScoreTotal(seconds, play.GetMoveStepCount())
                                                         : play.GetLevelScore();
        end.dealTime = seconds;
        end.dealSteps = play.GetMoveStepCount();
        end.stuckTimes = deal.stuckCount;
        end.cardFaceId = readings->CardDeckId();
        end.cardBackId = readings->CardBackId();
        end.aquariumId = readings->AquariumId();
        end.curDayLevel = CurDayLevel(mode);
        sink.Loglevel_end(level, end);
        // The partner rules come after the sink event, so they hear nothing of a level whose
        // fields could not be read.
        if (thirdLogSDKController) {
            thirdLogSDKController->OnLevelEnd(level.levelId, endType);
        }
    } catch (const std::exception& error) {
        Debugger::LogDError(error.what());
    }
}

// Reports the use of an item in the running game mode. The owned number and the coin cost are
// accepted for the caller's sake but not sent.
void GameLogController::ItemUse(int itemId, int useNumber, int /*ownNumber*/, ItemUsedSourceType useType,
                                int /*costCoin*/) {
    if (gameCtrl == nullptr || gameCtrl->CurGameMode() == SolitaireMode::None) {
        Debugger::LogDError("Item can only be used in game");
        return;
    }
    try {
        // Any source other than coins or an ad is reported as taken from the inventory.
        const char* source = useType == ItemUsedSourceType::coin ? "from_coin"
                             : useType == ItemUsedSourceType::ad ? "from_rv"
                                                                 : "from_inventory";
        sink.Logbooster_use(LevelFieldsOf(gameCtrl->CurGameMode()), std::to_string(itemId), source, useNumber, 0);
        if (thirdLogSDKController) {
            thirdLogSDKController->OnUseItem(itemId, useNumber);
        }
    } catch (const std::exception& error) {
        Debugger::LogDError(error.what());
    }
}

void GameLogController::LevelEndOnShowSummary(SolitaireMode /*mode*/, LevelEndType /*endType*/) {
    // Counts finished levels after the deal, so 1 means level 1 was passed, while the same 1 in
    // `LevelStartForLog` means level 2 is entered. Without `gameCtrl` the 0 matches no case.
    switch (gameCtrl != nullptr ? gameCtrl->AllFinishedLevelCount() : 0) {
    case 1: LogNewbieStep(NewbieStep::guide_pass_level1); break;
    case 2: LogNewbieStep(NewbieStep::guide_pass_level2); break;
    case 3: LogNewbieStep(NewbieStep::guide_pass_level3); break;
    default: break;
    }
}

void GameLogController::FirstLevelLogMoveCards(const KlondikeSolitaireSDK::SolitaireStep& /*step*/,
                                               KlondikeSolitaireSDK::SolitaireMoveType /*moveType*/, int moveCount) {
    // Only players who have not finished any level yet are followed move by move.
    if (gameCtrl == nullptr || gameCtrl->AllFinishedLevelCount() != 0) {
        return;
    }
    constexpr std::pair<int, NewbieStep> kMilestones[] = {{5, NewbieStep::guide_step5},
                                                          {10, NewbieStep::guide_step10},
                                                          {20, NewbieStep::guide_step20},
                                                          {30, NewbieStep::guide_step30},
                                                          {50, NewbieStep::guide_step50}};
    for (const auto& [count, step] : kMilestones) {
        // The count must match exactly: move 10 logs `guide_step10`, and moves 11 to 19 log
        // nothing. Replaying the first level brings the same counts again, but `LogNewbieStep`
        // drops the repeats.
        if (moveCount == count) {
            LogNewbieStep(step);
        }
    }
}

void GameLogController::CreateRandomSourceId() {
    if (logImplement) {
        logImplement->CreateRandomSourceId();
    }
}

std::string GameLogController::GetVisitorID() const {
    AppServiceController* app = gameCtrl != nullptr ? gameCtrl->AppService() : nullptr;
    return app != nullptr ? app->GetVisitorId() : std::string();
}

} // namespace Velmora
