#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/app/AppServiceRecordData.h"
#include "data/save/ISaveDelegate.h"
#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"

namespace Velmora {

class GameCtrl;

/// The app session service: the installation's ids, version codes, launch and open counts, play seconds and day
/// counters, saved as the module "AppService". It hears pause and resume through the app helper, notices new UTC and
/// local days at each open, and on a new local day runs the hooks that the logic root adds to `newLocalDay`. The
/// server session of the run is kept in memory only. One instance at a time, reached by the server client and the
/// transport through Current().
class AppServiceController : public ISaveDelegate {
public:
    static constexpr std::string_view logTag = "app";
    static constexpr std::int32_t kLaunchGapSeconds = 30;

    AppServiceController() = default;
    AppServiceController(const AppServiceController&) = delete;
    AppServiceController& operator=(const AppServiceController&) = delete;
    ~AppServiceController() override;

    /// The instance whose Init ran last and that still lives, or null.
    static AppServiceController* Current();

    void Init(GameCtrl* pGameCtrl);
    /// The first open of the run, when the loading bar is full.
    void OnLoadingBarFinished();
    void OnAppPauseOrResume(bool isPause);
    void OnLocalDayChanged(int days);

    // ISaveDelegate
    std::string SaveContentKey() const override;
    std::optional<std::string> SaveContent() override;
    bool IsNeedSave() const override { return isNeedSave; }
    void SetIsNeedSave(bool value) override { isNeedSave = value; }
    bool RecoverSaveData(std::string_view recordContent) override;
    std::optional<std::string> Load(std::string_view recordContent) override;
    /// A server or stored text read as the record, or nothing.
    static std::optional<AppServiceRecordData> ParseRecord(std::string_view recordContent);

    /// The version code now: the Apple or Google feature value by the distribution channel.
    static int Version();
    static std::string GetDeviceID();
    std::string GetClientId() const { return recordData.clientID; }
    std::string GetVisitorId() const { return recordData.visitorId; }
    int InstallVersion() const { return recordData.installVer; }
    int FristInstallTime() const { return recordData.installUtcTime; }
    int PlayDay() const { return recordData.playday; }
    bool IsNewInstall() const { return isNewInstall; }
    bool InstallByUpdate() const { return installByUpdate; }
    int PreviousVersion() const { return recordData.prevVer; }
    int AppOpenCount() const { return recordData.openCount; }
    int TodayOpenCount() const { return recordData.todayOpenCount; }
    int LocalTodayOpenCount() const { return recordData.localTodayOpenCount; }
    int AppLaunchCount() const { return recordData.launchCount; }
    int LastOpenTime() const { return recordData.sessionBegUtcTime; }
    int LastInactiveSeconds() const;
    int SessionPlaySeconds() const;
    int TodayPlaySeconds() const;
    int TotalPlaySeconds() const;
    float GetSessionPurePlaySeconds() const { return sessionPurePlaySeconds; }
    int TotalPurePlaySec() const { return static_cast<int>(recordData.totalPurePlaySec); }
    bool IsUserReturn() const;
    bool IsAppPause() const { return isAppPause; }
    int PureSessionPlaySeconds() const { return static_cast<int>(sessionPurePlaySeconds); }
    /// There is no store id on the desktop.
    int AppId() const { return 0; }
    /// Kept with the record, but a change alone does not make it save.
    int LastUpdateDialogShowTime() const { return recordData.lastUpdateDialogShowTime; }
    void SetLastUpdateDialogShowTime(int utcSeconds) { recordData.lastUpdateDialogShowTime = utcSeconds; }
    const std::string& AttributionInfo() const { return recordData.attributionInfo; }
    bool AlreadySendAttributionLogInfo() const { return recordData.alreadySendAttributionLogInfo != 0; }
    /// The game's window counts as seen whenever it runs, whether or not it is to be checked.
    bool IsViewVisible() const { return true; }
    void SetCheckViewVisible(bool check) { checkViewVisible = check; }
    bool CheckViewVisible() const { return checkViewVisible; }
    /// Whether the session's events are tracked without being asked for; kept for the analytics side, which does
    /// its own switching on.
    bool AutoTrack() const { return autoTrack; }
    void SetAutoTrack(bool on) { autoTrack = on; }
    /// Hooks for work after a version change or after the record is read; this game has none.
    void AppUpdateLogic(int /*lastVer*/, int /*nowVer*/) {}
    void ProcessAfterLoadRecord() {}

    /// The user id of the record as it was restored, not as the server set it since.
    const std::string& UserID() const { return userID; }
    const std::string& SessionId() const { return sessionId; }
    void SetSessionId(std::string id) { sessionId = std::move(id); }
    const std::string& LastCloseTag() const { return lastCloseTag; }
    void SetLastCloseTag(std::string tag) { lastCloseTag = std::move(tag); }

    void SetUserID(const std::string& strUserIDFromServer);
    void SetCountryName(const std::string& strCountryCode);
    void SetDebugUser(bool isDebug);
    void AssignProcessID();
    /// `sync_id` becomes `process_id`.
    void AssignSyncID();
    /// Confirms the upload stamped `processId`; never lowers `sync_id`.
    void ConfirmSyncID(std::int64_t processId);
    std::int64_t GetProcessID() const { return recordData.process_id; }
    std::int64_t GetSyncID() const { return recordData.sync_id; }
    void UpdateLastLaunchTime();
    void FakeReboot();
    const AppServiceRecordData& GetAppServiceData() const { return recordData; }
    static AppServiceRecordData NewRecord();

    /// The day hooks of the controllers, run in the order added, at each new local day.
    Signal<> newLocalDay;
    /// At the first open of the run, after the session is opened.
    Signal<> loadingBarFinished;
    /// At the first open of a UTC day.
    Signal<> firstLaunchToday;

private:
    void InitRecord();
    void AddLaunchCount();
    void AddOpenCount();
    void EnterNewUtcDay();
    void EnterNewLocalDay();
    void ResetPurePlaySeconds(bool isPause);
    void StartPlayRoutine(bool isStart);
    Routine CheckPlaySeconds(bool isStart);

    /// The platform's own id of the device, where it has one; the desktop has none, and GetDeviceID answers the
    /// engine's id.
    [[maybe_unused]] std::string mAndroidId;
    AppServiceRecordData recordData;
    bool isAppPause = true;
    bool isNewInstall = false;
    bool installByUpdate = false;
    GameCtrl* gameCtrl = nullptr;
    std::string userID;
    std::string sessionId;
    std::string lastCloseTag;
    bool autoTrack = false;
    float sessionPurePlaySeconds = 0;
    bool checkViewVisible = true;
    double lastCheckTime = 0;
    RoutineHandle checkPlaySecondsRoutine;
    bool isNeedSave = false;
    bool isRegistered = false;
};

} // namespace Velmora
