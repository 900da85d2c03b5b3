/*
 * Logs the player in, settles whether the server's save copy or this device's is kept, and uploads
 * saves afterwards. Init sets the address and starts a one-second schedule, so it has to come
 * before any request. RequestUserLogin sends the login and starts a timer; whichever finishes
 * first sets logined. ResponseHandleUserLogin stores the account fields, lets CheckVer judge the
 * copy, applies the config and requests the A/B records. Write passes reported through
 * SetDataDirty add up until the schedule calls SaveToServer. All of it shares one ServerState.
 */
#include "data/network/GameLogicServerController.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "data/FeatureLink.h"
#include "data/app/AppServiceController.h"
#include "data/config/ABTestController.h"
#include "data/network/LogMask.h"
#include "data/network/TrackingLogCacheManager.h"
#include "data/network/TvNetwork.h"
#include "data/save/SaveLoadMgr.h"
#include "data/save/SaveModleName.h"
#include "engine/core/PerRun.h"
#include "engine/core/Settings.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Routine.h"
#include "framework/BuildSettings.h"
#include "utils/Debugger.h"
#include "utils/TimeUtil.h"

namespace Velmora {
namespace {

struct ServerState {
    std::string requestTargetUrl;
    bool noLogin = false;
    GameCtrl* gameCtrl = nullptr;
    bool isDirty = false;
    // Write passes since the schedule last called SaveToServer; passesSinceLogin counts the same
    // passes but restarts with the login request.
    int times = 0;
    /// A JSON object kept for building request bodies in place; the requests build their own, so it stays empty.
    JsonDocument serializeJson{Json::object()};
    bool mUserDataInitialized = false;
    // True only after a valid answer that came in time. logined just says that the wait is over,
    // which also holds after an error, a timeout or with noLogin set.
    bool loginSuccess = false;
    bool logined = false;
    /// The login answer held a server copy that could not be read; nothing of this run overwrites it.
    bool uploadBlocked = false;
    /// Write passes of server-synced modules since the login was sent: play that a late answer must not discard.
    int passesSinceLogin = 0;
    RoutineHandle schedule;
    RoutineHandle loginTimer;
};

ServerState& State() {
    return PerRun<ServerState>();
}

std::string TextOf(const Json& value) {
    // A string is taken without its JSON quotes; other values keep their JSON form, so the number
    // 42 becomes "42".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// A document that isn't an object, a missing name and a JSON null all give nullptr, so callers
// need one test. The result points into the document and must not outlive it.
const Json* Member(const JsonDocument& document, std::string_view name) {
    const Json& object = document.Reader().Value();
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(name);
    return found != object.end() && !found->is_null() ? &*found : nullptr;
}

} // namespace

// Without an app record among the copies, or with no app service running, there are no ids to
// compare and this device's data goes up. An empty set of copies, as when the answer has no user,
// ends here too.
GameLogicServerController::Decision GameLogicServerController::CheckVer(const SaveLoadMgr::RemoteData& copies) {
    const AppServiceController* service = AppServiceController::Current();
    const auto appCopy = copies.find(std::string(SaveModleName::AppService));
    if (appCopy == copies.end() || !service) {
        return {.upload = true, .adopt = false};
    }
    const std::optional<AppServiceRecordData> record = AppServiceController::ParseRecord(appCopy->second);
    if (!record) {
        // The cloud copy may be newer than this device's; without its stamp nothing may overwrite or replace it.
        Debugger::LogDError("The server copy's app record does not decode; nothing is uploaded over it");
        return {};
    }
    return DecideAdoption(record->process_id, service->GetSyncID(), service->GetProcessID(), service->UserID(),
                          record->userID);
}

// Compares upload ids. With a confirmed id of 7, a copy at 7 leads to an upload and a copy at 5 to
// nothing. A copy at 9 is adopted if the local id is also 7; if it is 8, an upload is still
// unconfirmed and the copy is adopted only when it belongs to another user.
GameLogicServerController::Decision GameLogicServerController::DecideAdoption(std::int64_t copyProcessId,
                                                                              std::int64_t localSyncId,
                                                                              std::int64_t localProcessId,
                                                                              std::string_view savedUserId,
                                                                              std::string_view copyUserId) {
    if (copyProcessId == localSyncId) {
        // The server holds the copy this device last had confirmed.
        return {.upload = true, .adopt = false};
    }
    // The copy is older than what the server once confirmed to this device, so it is neither taken
    // nor replaced.
    if (copyProcessId < localSyncId) {
        return {};
    }
    // A newer copy: take it unless this device holds an upload of the same player that was never confirmed.
    return {.upload = false, .adopt = localProcessId == localSyncId || savedUserId != copyUserId};
}

std::string GameLogicServerController::RequestTargetUrl() {
    return State().requestTargetUrl;
}

std::string GameLogicServerController::UrlOf(std::string_view path) {
    const std::string& base = State().requestTargetUrl;
    // Without a base the result stays empty, so that a bare path is never passed off as an
    // address.
    return base.empty() ? std::string() : base + std::string(path);
}

void GameLogicServerController::Init(GameCtrl* pGameCtrl) {
    ServerState& state = State();
    if (BuildSettings::IsDebug()) {
        const std::string beta = Settings::Text("betaServerUrl");
        // The suffix is added only to a configured address; otherwise the URL would be the suffix
        // alone and UrlOf would no longer see it as empty.
        state.requestTargetUrl = beta.empty() ? std::string() : beta + "/corv_v4";
    } else {
        state.requestTargetUrl = Settings::Text("serverUrl");
    }
    state.gameCtrl = pGameCtrl;
    TvNetwork::SetIsEncrypt(!BuildSettings::IsDebug());
    InitGameLog();
    // A second Init replaces the running schedule; without the stop, two of them would work on the
    // same counters.
    state.schedule.Stop();
    state.schedule = TimeUtil::WaitForSecondsRealtime(
        1, [] { OneSecondSchedule(); }, 0);
}

void GameLogicServerController::InitGameLog() {
    ServerState& state = State();
    state.mUserDataInitialized = false;
    // An index that can't be read must not stop the start: it is logged, and the sequence keeps
    // the value it had.
    try {
        LoadLogIndex();
    } catch (const std::exception& error) {
        Debugger::LogError("bilog", std::string("exception in InitGameLog: ") + error.what());
    }
    state.mUserDataInitialized = true;
}

void GameLogicServerController::LoadLogIndex() {
    const std::optional<std::string> entry = KeyValueStore::Default().Find(LOG_SEQ_INDEX);
    if (!entry) {
        return;
    }
    std::uint32_t index = 0;
    const auto [end, error] = std::from_chars(entry->data(), entry->data() + entry->size(), index);
    // Both tests are needed. "12x" parses as 12 without an error but stops before the end, while
    // "4294967296" is read to the end but doesn't fit 32 bits.
    if (error != std::errc() || end != entry->data() + entry->size()) {
        throw std::runtime_error("not an unsigned number: " + *entry);
    }
    TrackingLogRecord::seqIndex() = index;
}

void GameLogicServerController::SaveLogIndex() {
    // Written as plain decimal digits, the form that LoadLogIndex accepts.
    KeyValueStore::Default().Set(LOG_SEQ_INDEX, std::to_string(TrackingLogRecord::seqIndex()));
}

void GameLogicServerController::SetLogEventCommonSeg(ILogEventCommonSegment* logEventCommonSeg) {
    TvNetwork::SetCommonSegment(logEventCommonSeg);
}

void GameLogicServerController::SetNoLogin(bool noLogin) {
    State().noLogin = noLogin;
}

bool GameLogicServerController::IsLogined() {
    return State().logined;
}

void GameLogicServerController::MarkLogined() {
    State().logined = true;
}

bool GameLogicServerController::LoginSuccess() {
    return State().loginSuccess;
}

void GameLogicServerController::SetDataDirty() {
    ServerState& state = State();
    state.isDirty = true;
    ++state.times;
    ++state.passesSinceLogin;
}

void GameLogicServerController::OneSecondSchedule() {
    ServerState& state = State();
    // Strictly more than the limit: with exactly SAVE_TO_SERVER_LIMIT passes the upload waits for
    // one more.
    if (state.isDirty && state.times > SAVE_TO_SERVER_LIMIT) {
        SaveToServer();
        state.times = 0;
        state.isDirty = false;
    }
}

void GameLogicServerController::SaveToServer(Action<> /*callback*/) {
    const ServerState& state = State();
    AppServiceController* service = AppServiceController::Current();
    // An upload needs a session, which the login answer brings, and is refused for the rest of the
    // run once the server's copy proved unreadable.
    if (state.noLogin || state.uploadBlocked || !service || service->SessionId().empty() ||
        !SaveLoadMgr::HasInstance()) {
        return;
    }
    // The id is assigned before the data is collected and goes into the callback by value. If a
    // second upload starts before the first is answered, the first answer still confirms its own
    // id and not the newer one.
    service->AssignProcessID();
    const std::int64_t processId = service->GetProcessID();
    JsonDocument copy = SaveLoadMgr::Instance().Save();
    copy.Writer().Value()["_id"] = service->GetAppServiceData().userID;
    TvNetwork::SendPost(UrlOf(URL_PATH_USER_DATA_SYNC), copy,
                        [processId](const JsonDocument* answer, const std::string& error) {
                            ResponseHandleUserDataSync(answer, error, processId);
                        });
}

void GameLogicServerController::ResponseHandleUserDataSync(const JsonDocument* responseData,
                                                           const std::string& errorInfo, std::int64_t processId) {
    // Only an answer without an error confirms, and only the upload it answers.
    if (responseData && errorInfo.empty()) {
        // Looked up again because the answer arrives later, when the service may be gone.
        if (AppServiceController* service = AppServiceController::Current()) {
            service->ConfirmSyncID(processId);
        }
    }
    Debugger::Log("bilog", "userDataSync reponse from dorrik server: " +
                               (responseData ? LogMask::MaskedText(responseData->Reader().Value()) : std::string()));
}

void GameLogicServerController::RequestUserLogin(Action<> callback) {
    ServerState& state = State();
    if (state.noLogin) {
        MarkLogined();
        return;
    }
    // Ends the wait if no answer comes in time. The request itself goes on, and its answer then
    // finds logined set and is handled as late.
    state.loginTimer = TimeUtil::WaitForSecondsRealtime(kLoginWaitSeconds, [] { MarkLogined(); });
    state.passesSinceLogin = 0;
    const std::string deviceId = AppServiceController::GetDeviceID();
    const AppServiceController* service = AppServiceController::Current();
    const std::string savedUserId = service ? service->GetAppServiceData().userID : std::string();
    JsonDocument payload;
    Json& object = payload.Writer().Value();
    object = Json::object();
    object["device_id"] = deviceId;
    // A device without a saved user id logs in under its device id.
    object["user_id"] = savedUserId.empty() ? deviceId : savedUserId;
    TvNetwork::SendPost(UrlOf(URL_PATH_LOGIN), payload,
                        [callback](const JsonDocument* answer, const std::string& error) {
                            ResponseHandleUserLogin(answer, error, callback);
                        });
}

bool GameLogicServerController::CheckResponseData(const JsonDocument* responseJson) {
    // A null "error" counts as none, because Member treats it as missing.
    return responseJson && responseJson->Reader().IsObject() && !Member(*responseJson, "error");
}

void GameLogicServerController::UpdateConfigData(const std::string& strConfigContent) {
    if (!strConfigContent.empty()) {
        FeatureLink::ApplyServerConfig(strConfigContent);
    }
}

// Four ways through: a failed request only ends the wait, a refused answer still asks for the A/B
// records, a late one may at most upload, and one in time is applied in full. MarkLogined comes
// last there, so whoever waits for IsLogined finds the config and the adopted saves in place.
void GameLogicServerController::ResponseHandleUserLogin(const JsonDocument* responseData, const std::string& errorInfo,
                                                        const Action<>& /*callback*/) {
    ServerState& state = State();
    if (!errorInfo.empty()) {
        MarkLogined();
        return;
    }
    if (!CheckResponseData(responseData)) {
        state.loginSuccess = false;
        Debugger::LogDWarning("userLogin reponse from dorrik server. False");
        RequestNBTest({});
        MarkLogined();
        return;
    }
    const JsonDocument& answer = *responseData;
    AppServiceController* service = AppServiceController::Current();
    // Done for late answers as well, and before any upload: SaveToServer does nothing while the
    // session id is empty.
    if (service) {
        if (const Json* userId = Member(answer, "userId")) {
            service->SetUserID(TextOf(*userId));
        }
        if (const Json* country = Member(answer, "country")) {
            service->SetCountryName(TextOf(*country));
        }
        if (const Json* session = Member(answer, "sessionId")) {
            service->SetSessionId(TextOf(*session));
        }
    }

    // The server's copy, all of it or none. One that is there but cannot be read is neither adopted nor overwritten.
    SaveLoadMgr::RemoteData copies;
    bool isCopyUnreadable = false;
    // An answer without a user isn't an unreadable copy; copies stays empty and CheckVer decides
    // for an upload.
    if (const Json* user = Member(answer, "user"); user && SaveLoadMgr::HasInstance()) {
        std::optional<SaveLoadMgr::RemoteData> decoded = SaveLoadMgr::Instance().LoadRemote(JsonDocument(*user));
        isCopyUnreadable = !decoded;
        copies = std::move(decoded).value_or(SaveLoadMgr::RemoteData{});
    }
    // The copies may decode while the app record inside them doesn't. Its ids are what the
    // decision rests on, so this blocks uploads just the same.
    if (const auto appCopy = copies.find(std::string(SaveModleName::AppService));
        appCopy != copies.end() && !AppServiceController::ParseRecord(appCopy->second)) {
        isCopyUnreadable = true;
    }
    if (isCopyUnreadable) {
        state.uploadBlocked = true;
        Debugger::LogDError("The server copy of the saves cannot be read; it is neither taken nor uploaded over");
    }
    const Decision decision = isCopyUnreadable ? Decision{} : CheckVer(copies);

    if (state.logined) {
        // Too late for this start: what the rule would adopt is not taken now. Play saved since the login was sent
        // goes up at once, so that the next start does not adopt the older copy over it; without any, the next
        // start adopts the copy and loses nothing.
        if (decision.adopt && !state.uploadBlocked && state.passesSinceLogin > 0) {
            Debugger::LogDWarning("The login answer came late with a newer cloud save; this run's play is uploaded");
            SaveToServer();
        }
        return;
    }

    // Placed after the check for a late answer, so that the config doesn't change once the start
    // has stopped waiting.
    if (const Json* config = Member(answer, "clientConfig")) {
        if (config->is_object()) {
            UpdateConfigData(config->dump());
        } else {
            Debugger::LogDError("The login answer's clientConfig is not an object; it is left out");
        }
    }
    state.loginSuccess = true;
    Debugger::LogDWarning("userLogin reponse from dorrik server. True");
    // DecideAdoption and CheckVer never ask for both, so an upload can't send data that the next
    // step replaces.
    if (decision.upload) {
        SaveToServer();
    }
    if (decision.adopt && SaveLoadMgr::HasInstance()) {
        SaveLoadMgr& saves = SaveLoadMgr::Instance();
        // The order matters: the remote data goes in first, since it brings its own app record,
        // then the sync id is set on that record, and SaveLocal stores both. With the ids equal,
        // the next login sees this copy as already confirmed and doesn't adopt it again.
        saves.UseRemoteData(copies);
        // The adopted record's own upload is the one the server holds: it counts as confirmed.
        if (AppServiceController* adopted = AppServiceController::Current()) {
            adopted->AssignSyncID();
        }
        saves.SaveLocal();
    }
    RequestNBTest({});
    MarkLogined();
}

void GameLogicServerController::ResponseHandleLogEvent(const std::vector<TrackingLogRecord>& records,
                                                       const std::string& errorInfo) {
    TrackingLogCacheManager& cache = TrackingLogCacheManager::Instance();
    const std::string biUrl = Settings::Text("serverUrl") + std::string(URL_PATH_BI_LOG);
    if (errorInfo.empty()) {
        cache.CleanCachedRecords(biUrl);
    } else {
        // After a failure the records stay in the cache with their skip mark cleared. The cache is
        // persisted on both paths, so the stored state follows the result.
        cache.SetRecordIsSkiped(records, false);
        Debugger::LogWarning("bilog", "发送BI日志失败，检查代码...");
    }
    cache.PersistCachedRecords(false);
}

void GameLogicServerController::ResponseHandleGDPRPrivacyLevel(const JsonDocument* /*responseData*/,
                                                               const std::string& /*errorInfo*/) {
    Debugger::LogDError("gdpr reponse from dorrik");
}

void GameLogicServerController::ResponseHandleNBTest(const JsonDocument* responseData, const std::string& errorInfo,
                                                     ABTestController* abTest) {
    // Masked before it is logged, on the failure path as well.
    const std::string text = responseData ? LogMask::MaskedText(responseData->Reader().Value()) : std::string();
    if (!errorInfo.empty() || !CheckResponseData(responseData)) {
        Debugger::Log("bilog", text);
        return;
    }
    Debugger::Log("bilog", "NBTest reponse from dorrik server: " + text);
    const Json& answer = responseData->Reader().Value();
    const auto nbList = answer.find("nbList");
    // A missing list keeps the current A/B records as they are, whereas an empty list is passed on
    // like any other.
    if (nbList == answer.end() || !nbList->is_array()) {
        Debugger::LogDError("The server A/B answer has no nbList list; it is left out");
        return;
    }
    std::vector<ABTestConfigFromServer> records = ABTestController::ReadConfigFromServer(*nbList);
    Debugger::LogDWarning("nbTestArrayObject: count: " + std::to_string(records.size()));
    // Without a controller the records are only read and counted.
    if (abTest) {
        abTest->SetConfigFromServer(std::move(records));
    }
}

} // namespace Velmora
