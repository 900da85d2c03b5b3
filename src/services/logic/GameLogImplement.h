#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/network/TvNetwork.h"
#include "engine/core/DateTime.h"
#include "services/logic/AdTypes.h"
#include "services/logic/EventAnalyticsManager.h"

namespace Velmora {

class AnalyticsReadings;
class GameCtrl;

/// The keys of the common segment of every game-server request.
struct GameLogEventParams {
    struct CommonSeg {
        static constexpr const char* APP_ID = "appId";
        static constexpr const char* PLATFORM = "deployPlatform";
        static constexpr const char* CLIENT_ID = "clientId";
        static constexpr const char* ADID = "adid";
        static constexpr const char* USER_ID = "userId";
        static constexpr const char* SESSION_ID = "session";
        static constexpr const char* USER_COINS = "userCoins";
        static constexpr const char* CAN_PLAY_LEVEL = "canPlayLevel";
        static constexpr const char* CURRENT_LEVEL = "currentLevel";
        static constexpr const char* VERSION = "version";
        static constexpr const char* GAME_VERSION = "gameVersion";
        static constexpr const char* CLIENT_REPORT_TIME = "clientReportTime";
        static constexpr const char* GAID = "gaid";
        static constexpr const char* IDFA = "idfa";
        static constexpr const char* IDFV = "idfv";
        static constexpr const char* OS_VERSION = "osVersion";
        static constexpr const char* INSTALL_VERSION = "installVersion";
        static constexpr const char* DAY_AGE = "dayAge";
        static constexpr const char* DEBUG_USER = "debugUser";
    };
};

/// The analytics data provider. It answers the sink's common properties by key, fills the common segment of every
/// game-server request, and keeps the few identifiers the facade needs (advertising id, random source id, the
/// in-play flag). Everything is read live from the logic root's controllers at the moment of the question.
class GameLogImplement : public BaseAnalyticsDataProvider, public ILogEventCommonSegment {
public:
    GameLogImplement(GameCtrl* gameController, const AnalyticsReadings* readings);

    // IDataProviderDelegates
    int GetInt(std::string_view key) override;
    std::string GetString(std::string_view key) override;
    float GetFloat(std::string_view) override { return 0; }
    bool GetBool(std::string_view) override { return false; }

    // ILogEventCommonSegment
    void FillCommonSegment(Json& content, std::string_view targetUrl) override;

    static std::string AppID() { return "quelbarine"; }
    static std::string Platform();
    static std::string DeployPlatform();
    static bool CheckNeedSession(std::string_view targetUrl);
    std::string Session() const;
    std::string ClientID() const;
    std::string VisitorID() const;
    /// Null while the attribution service does not know the device.
    Json Adid() const;
    /// The attribution record's eight members, or nothing while there is none.
    Json GetAttributionTrackInfo() const;
    std::string UserID() const;
    std::string Version() const;
    static std::string GameVersion() { return "0"; }
    static std::string ClientReportTime();
    /// The cached advertising id; while none is known, each call asks again and answers "".
    std::string Gaid();
    /// The phone advertising and vendor ids, which a desktop has none of.
    static std::string Idfa() { return {}; }
    static std::string Idfv() { return {}; }
    static std::string OSVersion();
    static std::string DeviceModel();
    int UserCoins() const;
    int MaxFinishLevel() const;
    int CurrentLevel() const;
    int MaxEnteredLevel() const;
    std::string InstallVer() const;
    /// Distinct days played, 0 on a record that has counted none.
    int DayAge() const;
    int DebugUser() const;

    void CreateRandomSourceId();
    const std::string& RandomSourceId();
    std::string GetViewPosCode() const { return isInGamePlay ? "1" : "0"; }
    std::string GetViewPosName() const { return isInGamePlay ? "level" : "home"; }
    bool IsInGamePlay() const { return isInGamePlay; }
    void SetIsInGamePlay(bool value) { isInGamePlay = value; }
    /// Where the next interstitial comes from, kept for the reports that follow.
    InterstitialAdsSourceType GetInterstitialAdsSourceType() const { return InterstitialAdsSourceTypeValue; }
    void SetInterstitialAdsSourceType(InterstitialAdsSourceType value) { InterstitialAdsSourceTypeValue = value; }
    /// The stored placement's name.
    std::string InterstitialSource() const;
    int AppLastLaunchTime() const { return appLastLaunchTime; }
    void SetAppLastLaunchTime(int value) { appLastLaunchTime = value; }

    // Readings that no report of this game asks for yet.
    std::string CountryName() const;
    /// The main mode's last level.
    int MainLevel() const;
    int GetDailyLevel() const { return DailyLevel; }
    /// The highest main level played, or the next main level when none was recorded.
    int MaxLevel() const;
    static std::string GetLevelDifficulty() { return {}; }
    int ShowLevelIdForS() const { return levelIdForS; }
    int ShowMaxLevelIdForS() const { return levelMaxIdForS; }
    int ShowLevelIdForRV() const { return levelIdForRV; }
    int ShowMaxLevelIdForRV() const { return levelMaxIdForRV; }
    /// Snapshots of the main level and `MaxLevel` at an interstitial or a rewarded video.
    void SetLevelIdForS();
    void SetLevelIdForRV();
    const std::string& RVViewName() const { return tempRVViewName; }
    const std::string& RVButtonName() const { return tempRVButtonName; }
    /// The window manager's current and previous windows by name; empty while the views have not said.
    std::string CurrentScreen() const;
    std::string PreviousScreen() const;
    std::string GetEventViewName() const { return CurrentScreen(); }
    static std::string TargetView() { return {}; }
    static std::string SourceView() { return {}; }
    static std::string AutoPop() { return {}; }
    /// Whole seconds since that ad type last closed; 0 when it never did or the time lies ahead.
    std::int64_t GetDuration(const std::string& adType) const;
    /// The ad close times as JSON text, empty while there are none; nothing is kept.
    std::string GetSaveInfo() const;

private:
    GameCtrl* gameController;
    const AnalyticsReadings* readings;
    bool isInGamePlay = false;
    int appLastLaunchTime = 0;
    /// Shared with the advertising-id answer, which may come after the provider is gone.
    std::shared_ptr<std::string> gaid = std::make_shared<std::string>();
    std::string randomSourceID;
    int DailyLevel = 0;
    int levelIdForS = 1, levelMaxIdForS = 1, levelIdForRV = 1, levelMaxIdForRV = 1;
    std::string tempRVViewName, tempRVButtonName;
    InterstitialAdsSourceType InterstitialAdsSourceTypeValue = InterstitialAdsSourceType::MainLevelComplete;
    /// Read once from the preference "GameTrackDataAdTime"; nothing in the game writes it.
    std::map<std::string, DateTime> adViewCloseTime;
};

} // namespace Velmora
