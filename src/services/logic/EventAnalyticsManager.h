#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace Velmora {

class EventAnalytics;

/// Answers the analytics sink's questions by key at the moment an event is tracked.
class IDataProviderDelegates {
public:
    virtual ~IDataProviderDelegates() = default;
    virtual int GetInt(std::string_view key) = 0;
    virtual std::string GetString(std::string_view key) = 0;
    virtual float GetFloat(std::string_view key) = 0;
    virtual bool GetBool(std::string_view key) = 0;
};

/// A provider that knows nothing: 0, "", 0 and false for every key.
class BaseAnalyticsDataProvider : public IDataProviderDelegates {
public:
    int GetInt(std::string_view) override { return 0; }
    std::string GetString(std::string_view) override { return {}; }
    float GetFloat(std::string_view) override { return 0; }
    bool GetBool(std::string_view) override { return false; }
};

/// The keys of the properties that every event carries, in the order they are added.
struct CommonPropertyKey {
    static constexpr const char* attributionId = "cm_attribution_id";
    static constexpr const char* gaid = "cm_gaid";
    static constexpr const char* channel = "cm_channel";
    static constexpr const char* platform = "cm_platform";
    static constexpr const char* userDealNormalLevel = "cm_user_deal_normal_level";
    static constexpr const char* userDayAge = "cm_user_day_age";
    static constexpr const char* userCoin = "cm_user_coin";
    static constexpr const char* userFishCount = "cm_user_fish_count";
    static constexpr const char* userBuyFishCount = "cm_user_buy_fish_count";
    static constexpr const char* userLv = "cm_user_lv";
};

/// What the event analytics service is started with.
struct SDKNeedData {
    std::string SDK_APP_ID;
    std::string SDK_SERVER_URL;
    /// The device's local zone, as minutes east of UTC.
    int TimeZone = 0;
    bool SDK_MODE_DEBUG = false;
    std::string visitorID;
    /// Asked at each event for the properties that change as the game goes on.
    std::function<Json()> dynamicCommonPropertyGetter;
};

/// The fields of a level's end event, after the five every level event shares.
struct LevelEndLog {
    std::string quitType;
    int hintTimes = 0, undoTimes = 0, magicTimes = 0, dealScore = 0, dealTime = 0, dealSteps = 0, stuckTimes = 0;
    int cardFaceId = 0, cardBackId = 0, aquariumId = 0, curDayLevel = 0;
};

/// The five fields every level event begins with.
struct LevelLog {
    int levelId = 0;
    std::string levelSeed;
    std::string levelType;
    int levelDiff = 0;
    std::string levelMode;
};

/// The game's side of the event analytics service. It starts the service, refuses events until automatic tracking
/// is on, adds the ten common properties to each event through the service's dynamic callback, writes user
/// properties, and has one typed builder per event so that every caller sends the same keys and types. The facade
/// owns it; a few features call its builders directly.
class EventAnalyticsManager {
public:
    /// `service` null: the one installed among the outside services when the sink starts.
    explicit EventAnalyticsManager(EventAnalytics* service = nullptr) : taInstance(service) {}

    void InitAnalytics(SDKNeedData data, IDataProviderDelegates* provider);
    /// Starts the service once: its token, the device's identity and the dynamic properties.
    void InitEventAnalytics(SDKNeedData config);
    /// From here on events are accepted.
    void EnableAutoTrack();
    bool IsInit() const { return init; }

    void SetSuperProperties(const Json& properties);
    void SetOnceValue(const std::string& key, const Json& value);
    /// Drops the members whose value is null, then sets the rest.
    void UpdateUserData(Json properties);
    void UpdateAllUserData(const Json& properties);
    void AddMoreUserPropertys(Json& properties);
    void AddCommonParams(Json& properties);
    std::string GetDeviceID();

    // The service's identity and account; nothing in the game calls these yet. Before the start they do nothing and
    // the ids are empty.
    void IdentifyVisitorID(const std::string& visitorId);
    std::string GetVisitorID();
    std::string GetMainID();
    void OnLogin(const std::string& accountId);
    void OnLogout();
    /// The service's clock would be set against a time server; the argument is ignored.
    void CalibrateTimeWithNpt(const std::string& unused);

    void LogEvent(const std::string& eventName, const Json& paras);
    /// A marker event "dev_" + name, without properties.
    void Logself_define(std::string_view name);

    Json Logapp_launch(const std::string& launchSource);
    Json Logapp_resume();
    /// `app_end` takes the first sixteen members of the common user property set, `user_snapshot` all nineteen.
    Json Logapp_end(const Json& userProperties);
    Json Loguser_snapshot(const Json& userProperties);
    Json Logguide(int step);
    Json Logenter_view(const std::string& viewId);
    Json Loglevel_start(const LevelLog& level, const std::string& startType, int curDayLevel);
    Json Loglevel_stuck(const LevelLog& level, int curDayLevel);
    Json Loglevel_end(const LevelLog& level, const LevelEndLog& end);
    Json Logbooster_use(const LevelLog& level, const std::string& boosterId, const std::string& useType, int useCount,
                        int useAfterCount);
    Json Logresource_got(const std::string& resourceId, const std::string& gotType, int gotCount);
    Json Logresource_use(const std::string& resourceId, const std::string& useType, int useCount);
    Json Logfish_got(const std::string& fishId, const std::string& gotType);
    Json Logdeco_got(const std::string& decoId, const std::string& gotType);
    Json Logaqua_got(const std::string& aquaId, const std::string& gotType);
    Json Logfish_sell(const std::string& fishId, int sceneId);
    Json Logiap_start(const std::string& productId, const std::string& position, float price);
    Json Logiap_success(const std::string& productId, const std::string& position, float price,
                        const std::string& orderId);
    Json Logads_interstitial(const std::string& channel, const std::string& status, const std::string& position);
    Json Logads_reward(const std::string& channel, const std::string& status, const std::string& position,
                       int interval);
    Json Logrv_positions(const std::string& type, const std::string& action);
    Json Logrv_control(int type, int triggerTime);
    Json Logmatch_start(int matchIndex);
    Json Logmatch_over(int matchIndex, int rank, int starNum, int rank1StarNum);
    Json Logbingo(int index, int round, int bingoCard, int ballUsed, const std::string& bingoEvent, int ballCount);
    Json Logpass_levelup(int season, int level);
    Json Logcharacter(int index);
    Json Logpuzzle_start(int index, const std::string& rewardCreatureId);
    Json Logpuzzle_over(int index, const std::string& rewardCreatureId, int pieceCount, int duration, int passLevels);
    Json Logmission_start(const std::string& missionId, int missionStep);
    Json Logmission_end(const std::string& missionId, int missionStep);
    // The merge event's builders; no feature of the game sends them yet.
    Json Logminimerge_start(int eventIndex);
    Json Logminimerge_end(int eventIndex, int mergeTimes, int normalJarNum, int saleJarNum, int coinJarNum,
                          int rewardBoxIndex, int unopenJarNum, int maxItemLevel, int levelNum);
    Json Logminimerge_guide(int step);
    Json Logminimerge_levelup_reward(int itemLine, int level, int mergeTimes);
    Json Logminimerge_sweetsale(const std::string& type);
    Json Logminimerge_merge_2_items(int itemLine, int level);

private:
    Json Send(const std::string& eventName, Json paras);

    /// The running service; null until started unless one was given.
    EventAnalytics* taInstance = nullptr;
    SDKNeedData configData;
    IDataProviderDelegates* commonDataProvider = nullptr;
    bool started = false;
    bool init = false;
};

} // namespace Velmora
