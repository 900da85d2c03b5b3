/*
 * Starts the event analytics service once, holds events back until they are allowed, and builds
 * their properties under fixed keys. Two flags guard the calls: started opens the identity and
 * user property calls, and init, which can only follow it, opens LogEvent. The builders that
 * return JSON pass it through Send, which hands it to LogEvent and gives it back to the caller.
 * The data provider and the service are held as raw pointers, so both must outlive their use here.
 */
#include "services/logic/EventAnalyticsManager.h"

#include <nlohmann/json.hpp>

#include "services/logic/EventAnalytics.h"
#include "services/logic/OutsideServices.h"
#include "utils/Debugger.h"

namespace Velmora {
namespace {

constexpr LogTag kTag = LogTag::EventAnalytics;

// The level builders add their own keys to this object afterwards, so a key reused there would
// overwrite one of these five.
Json LevelFields(const LevelLog& level) {
    return Json{{"level_id", level.levelId},
                {"level_seed", level.levelSeed},
                {"level_type", level.levelType},
                {"level_diff", level.levelDiff},
                {"level_mode", level.levelMode}};
}

/// The first `count` members of `from`, in order.
Json FirstMembers(const Json& from, std::size_t count) {
    Json result = Json::object();
    // Anything but an object, null included, gives an empty object.
    if (!from.is_object()) {
        return result;
    }
    for (const auto& [name, value] : from.items()) {
        // Tested before the insert, so a count of 16 on nineteen members copies sixteen, a count
        // of 0 copies none, and a shorter set is copied whole. Which members come first depends on
        // the iteration order of the Json type.
        if (result.size() == count) {
            break;
        }
        result[name] = value;
    }
    return result;
}

} // namespace

void EventAnalyticsManager::InitAnalytics(SDKNeedData data, IDataProviderDelegates* provider) {
    // Stored before the start and on every call, so a repeated call still replaces the provider
    // although the service is not started again.
    commonDataProvider = provider;
    InitEventAnalytics(std::move(data));
}

void EventAnalyticsManager::InitEventAnalytics(SDKNeedData config) {
    // A second call leaves the first configuration and visitor id in place; the new ones are
    // dropped.
    if (started) {
        return;
    }
    // A service given to the constructor wins. Otherwise the installed one is borrowed here, and
    // its owner has to keep it alive.
    if (taInstance == nullptr) {
        taInstance = Services().eventAnalytics.get();
    }
    // Returns with started still false, so a later call can try again once a service is installed.
    if (taInstance == nullptr) {
        Debugger::LogError(kTag, "no event analytics service to start");
        return;
    }
    configData = std::move(config);
    // Set only past the null check above, so the methods that test started can use taInstance
    // without a check of their own.
    started = true;
    // The settings are read from configData because config has just been moved from. The visitor
    // id is set right after the start, before EnableAutoTrack can let an event through.
    taInstance->Start({configData.SDK_APP_ID, configData.SDK_SERVER_URL, configData.SDK_MODE_DEBUG});
    taInstance->Identify(configData.visitorID);
    if (configData.SDK_MODE_DEBUG) {
        Debugger::LogFormat(kTag, "visitor id: {0}", configData.visitorID);
    }
    // An empty function tests false; then no callback is set and this start adds no dynamic
    // properties to the events.
    if (configData.dynamicCommonPropertyGetter) {
        taInstance->SetDynamicSuperProperties(configData.dynamicCommonPropertyGetter);
    }
}

void EventAnalyticsManager::EnableAutoTrack() {
    // A call before a successful start has no effect and is not remembered, so it must be made
    // again afterwards.
    if (started) {
        init = true;
    }
}

void EventAnalyticsManager::SetSuperProperties(const Json& properties) {
    if (started) {
        taInstance->SetSuperProperties(properties);
    }
}

void EventAnalyticsManager::SetOnceValue(const std::string& key, const Json& value) {
    if (!started) {
        return;
    }
    // The double braces hold one pair that begins with a string, which nlohmann turns into an
    // object with a single member named by key. The builders below rely on the same rule.
    taInstance->UserSetOnce(Json{{key, value}});
    Debugger::LogFormat(kTag, "setOnceKey:{0}, value:{1}\n", key, value.dump());
}

// The parameter is this method's own copy, so its values can be moved out. From {"a": 0, "b":
// null} only a is kept: zero, false and empty text pass, since null alone is dropped. Input that
// is not an object becomes an empty object, which is still handed on.
void EventAnalyticsManager::UpdateUserData(Json properties) {
    Json kept = Json::object();
    if (properties.is_object()) {
        for (auto& [name, value] : properties.items()) {
            if (!value.is_null()) {
                kept[name] = std::move(value);
            }
        }
    }
    // Spares the indented dump, which would otherwise be built before the logger could discard it.
    if (Debugger::GetLogEnable(Debugger::TagText(kTag))) {
        Debugger::LogFormat(kTag, "updateUserData content:\n{0}\n", kept.dump(2));
    }
    UpdateAllUserData(kept);
}

// Passes the properties on as they are, null members included, unlike UpdateUserData.
void EventAnalyticsManager::UpdateAllUserData(const Json& properties) {
    if (started) {
        taInstance->UserSet(properties);
    }
}

// Writes into the caller's object and replaces members of the same name. The names sent differ
// from the keys asked: user_coin gets the provider's answer for cm_user_coin. The argument must be
// an object or null, because nlohmann's access by name throws on other types.
void EventAnalyticsManager::AddMoreUserPropertys(Json& properties) {
    if (commonDataProvider == nullptr) {
        return;
    }
    properties["user_lv"] = commonDataProvider->GetInt(CommonPropertyKey::userLv);
    properties["user_day_age"] = commonDataProvider->GetInt(CommonPropertyKey::userDayAge);
    properties["user_coin"] = commonDataProvider->GetInt(CommonPropertyKey::userCoin);
    properties["app_version"] = commonDataProvider->GetString("app_version");
    properties["user_deal_normal_level"] = commonDataProvider->GetInt(CommonPropertyKey::userDealNormalLevel);
}

void EventAnalyticsManager::AddCommonParams(Json& properties) {
    if (commonDataProvider == nullptr) {
        return;
    }
    IDataProviderDelegates& provider = *commonDataProvider;
    // These keys are asked as text and the ones below as whole numbers, each stored under the key
    // it was asked by. Moving a key to the other list would change the JSON type of its property.
    for (const char* key : {CommonPropertyKey::attributionId, CommonPropertyKey::gaid, CommonPropertyKey::channel,
                            CommonPropertyKey::platform}) {
        properties[key] = provider.GetString(key);
    }
    for (const char* key :
         {CommonPropertyKey::userDealNormalLevel, CommonPropertyKey::userDayAge, CommonPropertyKey::userCoin,
          CommonPropertyKey::userFishCount, CommonPropertyKey::userBuyFishCount, CommonPropertyKey::userLv}) {
        properties[key] = provider.GetInt(key);
    }
}

std::string EventAnalyticsManager::GetDeviceID() {
    return started ? taInstance->DeviceId() : std::string();
}

// Tests init, not started: between the start and EnableAutoTrack, user properties already pass
// while events are dropped, not queued. Since init is set only after started, taInstance is never
// null past this check.
void EventAnalyticsManager::LogEvent(const std::string& eventName, const Json& paras) {
    if (!init) {
        Debugger::LogErrorFormat(kTag, "event {0} came before the analytics were started; dropped", eventName);
        return;
    }
    // The service gets the event's own properties only. The common ones have to come from the
    // dynamic callback, not from the copy built below.
    taInstance->Track(eventName, paras.is_object() ? paras : Json::object());
    if (Debugger::GetLogEnable(Debugger::TagText(kTag))) {
        // A copy for the log. The event's members are written after the common ones, so for a
        // shared key the log shows the event's value. The provider is asked only when this log is
        // on.
        Json shown = Json::object();
        AddCommonParams(shown);
        for (const auto& [name, value] : paras.items()) {
            shown[name] = value;
        }
        Debugger::LogFormat(kTag, "eventName:{0}, content:\n{1}\n", eventName, shown.dump(2));
    }
}

// The name "x" becomes the event "dev_x".
void EventAnalyticsManager::Logself_define(std::string_view name) {
    LogEvent("dev_" + std::string(name), Json::object());
}

// Puts an empty object in place of other input first, so the caller gets back the same properties
// that were passed to LogEvent. The result does not tell whether the event went out: a dropped
// event returns its JSON too.
Json EventAnalyticsManager::Send(const std::string& eventName, Json paras) {
    if (!paras.is_object()) {
        paras = Json::object();
    }
    LogEvent(eventName, paras);
    return paras;
}

Json EventAnalyticsManager::Logapp_launch(const std::string& launchSource) {
    return Send("app_launch", {{"launch_source", launchSource}});
}

Json EventAnalyticsManager::Logapp_resume() {
    return Send("app_resume", Json::object());
}

Json EventAnalyticsManager::Logapp_end(const Json& userProperties) {
    // Of nineteen members the last three are left out. A member added earlier in the iteration
    // order would push another one past the limit.
    return Send("app_end", FirstMembers(userProperties, 16));
}

Json EventAnalyticsManager::Loguser_snapshot(const Json& userProperties) {
    // This is a limit as well: a twentieth member would be left out silently until the number is
    // raised.
    return Send("user_snapshot", FirstMembers(userProperties, 19));
}

Json EventAnalyticsManager::Logguide(int step) {
    return Send("guide", {{"step", step}});
}

Json EventAnalyticsManager::Logenter_view(const std::string& viewId) {
    return Send("enter_view", {{"view_id", viewId}});
}

Json EventAnalyticsManager::Loglevel_start(const LevelLog& level, const std::string& startType, int curDayLevel) {
    Json paras = LevelFields(level);
    paras["start_type"] = startType;
    paras["cur_day_level"] = curDayLevel;
    // Moved, because paras is not used again; Send takes it by value.
    return Send("level_start", std::move(paras));
}

Json EventAnalyticsManager::Loglevel_stuck(const LevelLog& level, int curDayLevel) {
    Json paras = LevelFields(level);
    paras["cur_day_level"] = curDayLevel;
    return Send("level_stuck", std::move(paras));
}

// The current day's level is read from the end record here, while the start and stuck events take
// it as an argument. All three send it as cur_day_level.
Json EventAnalyticsManager::Loglevel_end(const LevelLog& level, const LevelEndLog& end) {
    Json paras = LevelFields(level);
    paras["quit_type"] = end.quitType;
    paras["hint_times"] = end.hintTimes;
    paras["undo_times"] = end.undoTimes;
    paras["magic_times"] = end.magicTimes;
    paras["deal_score"] = end.dealScore;
    paras["deal_time"] = end.dealTime;
    paras["deal_steps"] = end.dealSteps;
    paras["stuck_times"] = end.stuckTimes;
    paras["card_face_id"] = end.cardFaceId;
    paras["card_back_id"] = end.cardBackId;
    paras["aquarium_id"] = end.aquariumId;
    paras["cur_day_level"] = end.curDayLevel;
    return Send("level_end", std::move(paras));
}

// Both counts come from the caller, and neither is worked out from the other.
Json EventAnalyticsManager::Logbooster_use(const LevelLog& level, const std::string& boosterId,
                                           const std::string& useType, int useCount, int useAfterCount) {
    Json paras = LevelFields(level);
    paras["booster_id"] = boosterId;
    paras["use_type"] = useType;
    paras["use_count"] = useCount;
    paras["use_after_count"] = useAfterCount;
    return Send("booster_use", std::move(paras));
}

// Gains and uses are told apart by the event name and by the got_ and use_ keys; the count keeps
// the sign the caller gives it.
Json EventAnalyticsManager::Logresource_got(const std::string& resourceId, const std::string& gotType, int gotCount) {
    return Send("resource_got", {{"resource_id", resourceId}, {"got_type", gotType}, {"got_count", gotCount}});
}

Json EventAnalyticsManager::Logresource_use(const std::string& resourceId, const std::string& useType, int useCount) {
    return Send("resource_use", {{"resource_id", resourceId}, {"use_type", useType}, {"use_count", useCount}});
}

// Like the deco and aqua events below, it names one id and has no count, so several pieces cannot
// be told from one.
Json EventAnalyticsManager::Logfish_got(const std::string& fishId, const std::string& gotType) {
    return Send("fish_got", {{"fish_id", fishId}, {"got_type", gotType}});
}

Json EventAnalyticsManager::Logdeco_got(const std::string& decoId, const std::string& gotType) {
    return Send("deco_got", {{"deco_id", decoId}, {"got_type", gotType}});
}

Json EventAnalyticsManager::Logaqua_got(const std::string& aquaId, const std::string& gotType) {
    return Send("aqua_got", {{"aqua_id", aquaId}, {"got_type", gotType}});
}

Json EventAnalyticsManager::Logfish_sell(const std::string& fishId, int sceneId) {
    return Send("fish_sell", {{"fish_id", fishId}, {"scene_id", sceneId}});
}

// The price is a float that nlohmann widens to its default double, so 4.99f is stored as about
// 4.98999977.
Json EventAnalyticsManager::Logiap_start(const std::string& productId, const std::string& position, float price) {
    return Send("iap_start", {{"product_id", productId}, {"position", position}, {"price", price}});
}

// Repeats the three keys of iap_start, so that both events can be compared by product and
// position, and adds the order.
Json EventAnalyticsManager::Logiap_success(const std::string& productId, const std::string& position, float price,
                                           const std::string& orderId) {
    return Send("iap_success",
                {{"product_id", productId}, {"position", position}, {"price", price}, {"order_id", orderId}});
}

Json EventAnalyticsManager::Logads_interstitial(const std::string& channel, const std::string& status,
                                                const std::string& position) {
    return Send("ads_interstitial", {{"channel", channel}, {"status", status}, {"position", position}});
}

// Has the three keys of the interstitial event and adds the interval, passed on without
// conversion.
Json EventAnalyticsManager::Logads_reward(const std::string& channel, const std::string& status,
                                          const std::string& position, int interval) {
    return Send("ads_reward",
                {{"channel", channel}, {"status", status}, {"position", position}, {"interval", interval}});
}

Json EventAnalyticsManager::Logrv_positions(const std::string& type, const std::string& action) {
    return Send("rv_positions", {{"type", type}, {"action", action}});
}

// The key type is a number here but text in rv_positions, so the two events cannot be read alike.
Json EventAnalyticsManager::Logrv_control(int type, int triggerTime) {
    return Send("rv_control", {{"type", type}, {"trigger_time", triggerTime}});
}

Json EventAnalyticsManager::Logmatch_start(int matchIndex) {
    return Send("match_start", {{"match_index", matchIndex}});
}

Json EventAnalyticsManager::Logmatch_over(int matchIndex, int rank, int starNum, int rank1StarNum) {
    // The key is spelled rank1star_num, without a separator after the 1. The service sees the key
    // as written, so another spelling would be a different property.
    return Send("match_over",
                {{"match_index", matchIndex}, {"rank", rank}, {"star_num", starNum}, {"rank1star_num", rank1StarNum}});
}

// The first four arguments are all ints, so two of them swapped at a call would compile and go out
// under the wrong keys.
Json EventAnalyticsManager::Logbingo(int index, int round, int bingoCard, int ballUsed, const std::string& bingoEvent,
                                     int ballCount) {
    return Send("bingo", {{"index", index},
                          {"round", round},
                          {"bingo_card", bingoCard},
                          {"ball_used", ballUsed},
                          {"bingo_event", bingoEvent},
                          {"ball_count", ballCount}});
}

Json EventAnalyticsManager::Logpass_levelup(int season, int level) {
    return Send("pass_levelup", {{"season", season}, {"level", level}});
}

Json EventAnalyticsManager::Logcharacter(int index) {
    return Send("character", {{"index", index}});
}

Json EventAnalyticsManager::Logpuzzle_start(int index, const std::string& rewardCreatureId) {
    return Send("puzzle_start", {{"index", index}, {"reward_creature_id", rewardCreatureId}});
}

// Repeats the index and creature id of puzzle_start, so an end can be matched to its start.
Json EventAnalyticsManager::Logpuzzle_over(int index, const std::string& rewardCreatureId, int pieceCount, int duration,
                                           int passLevels) {
    return Send("puzzle_over", {{"index", index},
                                {"reward_creature_id", rewardCreatureId},
                                {"piece_count", pieceCount},
                                {"duration", duration},
                                {"pass_levels", passLevels}});
}

Json EventAnalyticsManager::Logmission_start(const std::string& missionId, int missionStep) {
    return Send("mission_start", {{"mission_id", missionId}, {"mission_step", missionStep}});
}

// Carries the same two keys as mission_start; only the event name tells them apart.
Json EventAnalyticsManager::Logmission_end(const std::string& missionId, int missionStep) {
    return Send("mission_end", {{"mission_id", missionId}, {"mission_step", missionStep}});
}

// Changes the id in the service only; configData keeps the one from the start.
void EventAnalyticsManager::IdentifyVisitorID(const std::string& visitorId) {
    if (started) {
        taInstance->Identify(visitorId);
    }
}

std::string EventAnalyticsManager::GetVisitorID() {
    // Asks the service instead of reading configData, so an id identified later is the one
    // returned.
    return started ? taInstance->DistinctId() : std::string();
}

std::string EventAnalyticsManager::GetMainID() {
    return GetVisitorID();
}

void EventAnalyticsManager::OnLogin(const std::string& accountId) {
    // A login before the start is dropped and not kept for later, so the caller has to repeat it
    // afterwards.
    if (started) {
        taInstance->Login(accountId);
    }
}

void EventAnalyticsManager::OnLogout() {
    if (started) {
        taInstance->Logout();
    }
}

void EventAnalyticsManager::CalibrateTimeWithNpt(const std::string& /*unused*/) {
    // The desktop service stamps its events with the game clock, which has nothing to calibrate against.
}

Json EventAnalyticsManager::Logminimerge_start(int eventIndex) {
    return Send("minimerge_start", {{"event_index", eventIndex}});
}

// Nine ints in a row: the compiler cannot notice two swapped arguments, so a caller must keep
// exactly this order.
Json EventAnalyticsManager::Logminimerge_end(int eventIndex, int mergeTimes, int normalJarNum, int saleJarNum,
                                             int coinJarNum, int rewardBoxIndex, int unopenJarNum, int maxItemLevel,
                                             int levelNum) {
    return Send("minimerge_end", {{"event_index", eventIndex},
                                  {"merge_times", mergeTimes},
                                  {"normal_jar_num", normalJarNum},
                                  {"sale_jar_num", saleJarNum},
                                  {"coin_jar_num", coinJarNum},
                                  {"reward_box_index", rewardBoxIndex},
                                  {"unopen_jar_num", unopenJarNum},
                                  {"max_item_level", maxItemLevel},
                                  {"level_num", levelNum}});
}

Json EventAnalyticsManager::Logminimerge_guide(int step) {
    return Send("minimerge_guide", {{"step", step}});
}

// Shares the key merge_times with minimerge_end, and item_line and level with
// minimerge_merge_2_items; a renamed key has to change in each of them to stay comparable.
Json EventAnalyticsManager::Logminimerge_levelup_reward(int itemLine, int level, int mergeTimes) {
    return Send("minimerge_levelup_reward", {{"item_line", itemLine}, {"level", level}, {"merge_times", mergeTimes}});
}

Json EventAnalyticsManager::Logminimerge_sweetsale(const std::string& type) {
    return Send("minimerge_sweetsale", {{"type", type}});
}

Json EventAnalyticsManager::Logminimerge_merge_2_items(int itemLine, int level) {
    return Send("minimerge_merge_2_items", {{"item_line", itemLine}, {"level", level}});
}

} // namespace Velmora
