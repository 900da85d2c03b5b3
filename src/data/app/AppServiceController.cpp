/*
 * Keeps the installation's usage record current. Init registers the record for saving, fills in
 * missing ids, compares the stored version with the running one and hooks into the app helper.
 * After that a pause closes the session and books its seconds, and a resume opens one and counts
 * it, entering a new UTC or local day when the stored date is not today's. A separate routine adds
 * up real seconds of play. The isNeedSave flag asks for a save; the resume path and the play
 * routine do not set it themselves.
 */
#include "data/app/AppServiceController.h"

#include <fmt/format.h>

#include "data/FeatureLink.h"
#include "data/app/AppServiceHelper.h"
#include "data/save/SaveLoadMgr.h"
#include "data/save/SaveModleName.h"
#include "data/save/SaveRecord.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Time.h"
#include "framework/BuildSettings.h"
#include "utils/Debugger.h"
#include "utils/TimeUtil.h"
#include "utils/ToolString.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {
namespace {

struct CurrentService {
    AppServiceController* service = nullptr;
};

} // namespace

AppServiceController* AppServiceController::Current() {
    const CurrentService* current = PerRunIfMade<CurrentService>();
    return current ? current->service : nullptr;
}

AppServiceController::~AppServiceController() {
    checkPlaySecondsRoutine.Stop();
    // A later service may have taken the slot in its own Init; in that case it stays as it is.
    if (CurrentService* current = PerRunIfMade<CurrentService>(); current && current->service == this) {
        current->service = nullptr;
    }
    // The remove calls would create the helper's lists if there were none, hence the check.
    if (AppServiceHelper::Exists()) {
        AppServiceHelper::RemoveOnSystem("app_onsystem_pureseconds");
        AppServiceHelper::RemoveOnSystem("app");
        AppServiceHelper::RemoveOnSystem("app_close_tag");
        AppServiceHelper::RemoveOnLocalDayChanged("app");
    }
    if (isRegistered && SaveLoadMgr::HasInstance()) {
        SaveLoadMgr::Instance().UnregisterAutoSave(this);
    }
}

int AppServiceController::Version() {
    return FeatureLink::GetInt(BuildSettings::GetDistChannel() == DistChannel::Apple ? "AppConfig_VersionCodeApple"
                                                                                     : "AppConfig_VersionCodeGoogle");
}

std::string AppServiceController::GetDeviceID() {
    return Preferences::DeviceId();
}

AppServiceRecordData AppServiceController::NewRecord() {
    return AppServiceRecordData{};
}

// To be run once per object: every run adds a set of helper entries, and the destructor takes out
// one set, by the same names.
void AppServiceController::Init(GameCtrl* pGameCtrl) {
    gameCtrl = pGameCtrl;
    PerRun<CurrentService>().service = this;
    Log::Info("============================AppService Init begin");
    if (BuildSettings::IsDebug()) {
        Debugger::SetLogEnable(ToolString::SplitStringToStringList(BuildSettings::DebugLogTags(), ","), true);
    }
    SaveLoadMgr::Instance().RegisterAutoSave(this, true);
    isRegistered = true;

    const int version = Version();
    if (recordData.installVer == 0) {
        recordData.installVer = version;
    }
    if (recordData.clientID.empty()) {
        recordData.clientID = GetDeviceID();
    }
    if (recordData.visitorId.empty()) {
        recordData.visitorId = ToolString::GetUuid();
    }
    Debugger::LogDFormat("AppServiceControler.Init clientId or deviceId: {0}, visitorId:{1}", recordData.clientID,
                         recordData.visitorId);
    Log::Info(
        fmt::format("prstData.ver ======================{}   Version ========================================= {}",
                    recordData.ver, version));

    const std::int32_t now = TimeUtil::GetUtcDtSec();
    // A ver of 0 marks a record that has not been through here yet. A lower stored version means
    // an update: with 120 stored and 125 running, prevVer becomes 120, ver 125, and both flags are
    // set. An equal or higher one changes nothing.
    if (recordData.ver == 0) {
        recordData.ver = version;
        recordData.installUtcTime = now;
        recordData.lastAppLaunchtcTime = recordData.installUtcTime;
        isNewInstall = true;
    } else if (recordData.ver < version) {
        recordData.prevVer = recordData.ver;
        recordData.ver = version;
        isNewInstall = true;
        installByUpdate = true;
    }
    recordData.appLaunchtcTime = now;

    StartPlayRoutine(true);
    AppServiceHelper::AddOnSystem("app_onsystem_pureseconds", {this, &AppServiceController::ResetPurePlaySeconds}, 0);
    // FIFO entries run in rising order on pause and on resume alike, so "app" (0) has handled the
    // report before "app_close_tag" (11) looks at the tag.
    AppServiceHelper::AddFIFOOnSystem("app", {this, &AppServiceController::OnAppPauseOrResume}, 0);
    AppServiceHelper::AddFIFOOnSystem("app_close_tag",
                                      {this,
                                       [this](bool isPause) {
                                           if (!isPause && lastCloseTag == "rate") {
                                               lastCloseTag.clear();
                                           }
                                       }},
                                      11);
    AppServiceHelper::AddOnLocalDayChanged("app", {this, &AppServiceController::OnLocalDayChanged}, 0);

    // Has to come before the first open of the run: in a new record dlyOpenUtcTime is still 0
    // here, so the very first launch is not counted.
    AddLaunchCount();
    isNeedSave = true;
    Log::Info("============================AppService Init over");
}

std::string AppServiceController::SaveContentKey() const {
    return std::string(SaveModleName::AppService);
}

std::optional<std::string> AppServiceController::SaveContent() {
    std::optional<std::string> text = SaveRecord::Encode(SaveContentKey(), recordData);
    // Cleared only after a successful encoding, so a record that failed to encode stays marked for
    // saving.
    if (text) {
        isNeedSave = false;
    }
    return text;
}

void AppServiceController::InitRecord() {
    recordData = NewRecord();
    isNeedSave = true;
}

// Blank text gives a new record and counts as success; unreadable text also ends in a new record
// but returns false. Both mark it for saving.
bool AppServiceController::RecoverSaveData(std::string_view recordContent) {
    if (SaveRecord::IsBlank(recordContent)) {
        InitRecord();
        userID = recordData.userID;
        return true;
    }
    std::optional<AppServiceRecordData> record = ParseRecord(recordContent);
    if (!record) {
        Debugger::LogDError("Record Content error...In AppServiceController RecoverSaveData");
        InitRecord();
        userID.clear();
        return false;
    }
    recordData = std::move(*record);
    userID = recordData.userID;
    return true;
}

std::optional<AppServiceRecordData> AppServiceController::ParseRecord(std::string_view recordContent) {
    return SaveRecord::Decode<AppServiceRecordData>(SaveModleName::AppService, recordContent);
}

std::optional<std::string> AppServiceController::Load(std::string_view recordContent) {
    return SaveRecord::Normalize<AppServiceRecordData>(SaveModleName::AppService, recordContent);
}

// A launch counts once 30 seconds have passed since the last pause. With sessionEndUtcTime at
// 1000, a start at 1029 is not counted and one at 1030 is.
void AppServiceController::AddLaunchCount() {
    if (recordData.dlyOpenUtcTime > 0 && TimeUtil::GetUtcDtSec() - recordData.sessionEndUtcTime >= kLaunchGapSeconds) {
        ++recordData.launchCount;
        isNeedSave = true;
    }
}

void AppServiceController::OnAppPauseOrResume(bool isPause) {
    const std::int32_t now = TimeUtil::GetUtcDtSec();
    if (isPause) {
        recordData.sessionEndUtcTime = now;
        // Only an open session counts: during loading, or at a quit that follows a pause, there is none.
        if (!isAppPause) {
            // The floor of 0 keeps the totals from shrinking when the clock was set back during
            // the session.
            const std::int32_t seconds = std::max(0, recordData.sessionEndUtcTime - recordData.sessionBegUtcTime);
            recordData.todayPlaySec += seconds;
            recordData.totalPlaySec += seconds;
        }
        isNeedSave = true;
        isAppPause = true;
    } else {
        recordData.sessionBegUtcTime = now;
        // The newLocalDay hooks run inside this call, so they see the new session start, while
        // isAppPause is still true and openCount does not yet include this open.
        AddOpenCount();
        isAppPause = false;
    }
    Debugger::Log(logTag, std::string("application ") + (isPause ? "paused." : "open or resumed.") + ".");
}

// The UTC and local days are judged apart, so one open can begin a new local day and still add to
// the current UTC day's count.
void AppServiceController::AddOpenCount() {
    const DateTime utcNow = Clock::UtcNow();
    if (recordData.dlyOpenUtcTime <= 0 ||
        TimeUtil::DiffDays(utcNow, TimeUtil::SecToDateTime(recordData.dlyOpenUtcTime)) != 0) {
        EnterNewUtcDay();
    } else {
        ++recordData.todayOpenCount;
    }
    const DateTime localNow = Clock::LocalNow();
    if (recordData.dlyOpenLocalTime <= 0 ||
        TimeUtil::DiffDays(localNow, TimeUtil::SecToDateTime(recordData.dlyOpenLocalTime)) != 0) {
        EnterNewLocalDay();
    } else {
        ++recordData.localTodayOpenCount;
    }
    ++recordData.openCount;
}

// Later opens of the day do not move dlyOpenUtcTime. playday counts days with an open, not days
// since the install: opens on days 1, 2 and 5 give 3.
void AppServiceController::EnterNewUtcDay() {
    recordData.dlyOpenUtcTime = TimeUtil::GetUtcDtSec();
    recordData.todayOpenCount = 1;
    ++recordData.playday;
    recordData.todayPlaySec = 0;
}

void AppServiceController::EnterNewLocalDay() {
    recordData.dlyOpenLocalTime = TimeUtil::GetLocalDtSec();
    recordData.localTodayOpenCount = 1;
    newLocalDay();
}

// Closes the session and opens a new one at once, so that AddOpenCount can find the new day. If a
// resume has entered that day already, the open is counted but newLocalDay does not run again.
void AppServiceController::OnLocalDayChanged(int /*days*/) {
    OnAppPauseOrResume(true);
    OnAppPauseOrResume(false);
}

void AppServiceController::OnLoadingBarFinished() {
    OnAppPauseOrResume(false);
    loadingBarFinished();
    // The open above has already counted itself: the first of the UTC day gives 1 and runs the
    // signal, a second gives 2 and does not.
    if (recordData.todayOpenCount < 2) {
        firstLaunchToday();
    }
}

void AppServiceController::ResetPurePlaySeconds(bool isPause) {
    if (!isPause) {
        checkPlaySecondsRoutine.Stop();
        StartPlayRoutine(false);
    }
}

void AppServiceController::StartPlayRoutine(bool isStart) {
    checkPlaySecondsRoutine = RoutineStarter::StartRoutine(CheckPlaySeconds(isStart));
}

// On a restart the old session total stays readable until the next frame, so other callbacks of
// the same resume report still see it. The loop has no end of its own; Stop ends it.
Routine AppServiceController::CheckPlaySeconds(bool isStart) {
    if (!isStart) {
        co_await NextFrame();
    }
    sessionPurePlaySeconds = 0;
    for (;;) {
        lastCheckTime = Time::RealSinceStart();
        co_await RealSeconds(1);
        // Measured, not taken as 1, because the wait can overrun: a wake after 1.02 seconds adds
        // 1.02.
        const auto elapsed = static_cast<float>(Time::RealSinceStart() - lastCheckTime);
        sessionPurePlaySeconds += elapsed;
        recordData.totalPurePlaySec += elapsed;
    }
}

// Runs from the last pause to the latest open: paused at 5000 and resumed at 5600 gives 600. A
// record that has seen no pause gives 0.
int AppServiceController::LastInactiveSeconds() const {
    return recordData.sessionEndUtcTime == 0 ? 0 : recordData.sessionBegUtcTime - recordData.sessionEndUtcTime;
}

int AppServiceController::SessionPlaySeconds() const {
    return TimeUtil::GetUtcDtSec() - recordData.sessionBegUtcTime;
}

// The record holds closed sessions only, so a running one is added here: 300 stored and 45 running
// give 345. After the pause those 45 are in the record.
int AppServiceController::TodayPlaySeconds() const {
    return recordData.todayPlaySec + (isAppPause ? 0 : SessionPlaySeconds());
}

int AppServiceController::TotalPlaySeconds() const {
    return recordData.totalPlaySec + (isAppPause ? 0 : SessionPlaySeconds());
}

// Measured from the last pause, so a pause in this run makes it false again. A distance of exactly
// 6 is not enough.
bool AppServiceController::IsUserReturn() const {
    if (recordData.sessionEndUtcTime == 0) {
        return false;
    }
    const DateTime lastPause = TimeUtil::SecToDateTime(recordData.sessionEndUtcTime);
    return TimeUtil::DiffDaysByDistance(Clock::UtcNow(), lastPause) > 6;
}

// A different id is logged but still replaces the stored one; the same id returns early and asks
// for no save.
void AppServiceController::SetUserID(const std::string& strUserIDFromServer) {
    if (!recordData.userID.empty()) {
        if (recordData.userID == strUserIDFromServer) {
            return;
        }
        Debugger::LogDError("Logic Server give a difference userID");
    }
    recordData.userID = strUserIDFromServer;
    isNeedSave = true;
}

void AppServiceController::SetCountryName(const std::string& strCountryCode) {
    recordData.countryName = strCountryCode;
    isNeedSave = true;
}

void AppServiceController::SetDebugUser(bool isDebug) {
    recordData.debugUser = isDebug ? 1 : 0;
    isNeedSave = true;
}

void AppServiceController::AssignProcessID() {
    recordData.process_id = TimeUtil::GetUtcDtSec();
    isNeedSave = true;
}

void AppServiceController::AssignSyncID() {
    recordData.sync_id = recordData.process_id;
    isNeedSave = true;
}

// Late or repeated confirmations change nothing: with sync_id at 520, neither 480 nor another 520
// has an effect.
void AppServiceController::ConfirmSyncID(std::int64_t processId) {
    if (processId > recordData.sync_id) {
        recordData.sync_id = processId;
        isNeedSave = true;
    }
}

// Init overwrites appLaunchtcTime but leaves lastAppLaunchtcTime alone unless the record is new,
// so the earlier launch can be read until this call.
void AppServiceController::UpdateLastLaunchTime() {
    recordData.lastAppLaunchtcTime = recordData.appLaunchtcTime;
    isNeedSave = true;
}

// Counts as a launch under the same 30-second rule as Init, without repeating the version and id
// checks.
void AppServiceController::FakeReboot() {
    recordData.appLaunchtcTime = TimeUtil::GetUtcDtSec();
    AddLaunchCount();
    isNeedSave = true;
}

} // namespace Velmora
