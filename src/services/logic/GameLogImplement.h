#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/network/TvNetwork.h"
#include "services/logic/EventAnalyticsManager.h"

namespace Velmora {

class AnalyticsReadings;
class GameCtrl;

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
    int InterstitialSource() const { return interstitialSource; }
    void SetInterstitialSource(int value) { interstitialSource = value; }
    int AppLastLaunchTime() const { return appLastLaunchTime; }
    void SetAppLastLaunchTime(int value) { appLastLaunchTime = value; }

private:
    GameCtrl* gameController;
    const AnalyticsReadings* readings;
    bool isInGamePlay = false;
    int appLastLaunchTime = 0;
    int interstitialSource = 0;
    /// Shared with the advertising-id answer, which may come after the provider is gone.
    std::shared_ptr<std::string> gaid = std::make_shared<std::string>();
    std::string randomSourceID;
};

} // namespace Velmora
