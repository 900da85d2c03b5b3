#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/save/SaveLoadMgr.h"
#include "engine/core/Callback.h"
#include "engine/core/Json.h"

namespace Velmora {

class ABTestController;
class GameCtrl;
class ILogEventCommonSegment;
struct TrackingLogRecord;

/// The client of the game's own server. At start it logs the installation in, takes the player's ids, session and
/// feature overrides, and decides by the adoption rule whether the server's copy of the save modules replaces the
/// local state or the local state is uploaded. Afterwards it uploads the cloud save once enough write passes of
/// server-synced modules have piled up. Nothing it hears from the server, late, broken or refused, stops the game or
/// loses local progress. The privacy, server A/B and event-log requests are switched off.
class GameLogicServerController {
public:
    static constexpr int SAVE_TO_SERVER_LIMIT = 10;
    static constexpr float kLoginWaitSeconds = 3;
    static constexpr std::string_view LOG_SEQ_INDEX = "trackinglogindex";
    static constexpr std::string_view URL_PATH_LOGIN = "/api/login_all";
    static constexpr std::string_view URL_PATH_USER_DATA_SYNC = "/api/user/save";
    static constexpr std::string_view URL_PATH_PRIVACY = "/api/pre_check";
    static constexpr std::string_view URL_PATH_NB_TEST = "/api/abtest/get_info";
    static constexpr std::string_view URL_PATH_BI_LOG = "/api/bi/log_event";

    /// What the login rule makes of the server's copy.
    struct Decision {
        bool upload = false;
        bool adopt = false;
        bool operator==(const Decision&) const = default;
    };
    /// The adoption rule over the server's decoded copies: without an app record, upload and keep the local state;
    /// with one that does not decode, neither; otherwise what `DecideAdoption` says.
    static Decision CheckVer(const SaveLoadMgr::RemoteData& copies);
    /// P the copy's `process_id`, S and R the local `sync_id` and `process_id`, U the user id saved at start.
    static Decision DecideAdoption(std::int64_t copyProcessId, std::int64_t localSyncId, std::int64_t localProcessId,
                                   std::string_view savedUserId, std::string_view copyUserId);

    /// Reads the server addresses and the event-log index, has the transport read answers in the build's form, and
    /// starts the one-second upload check.
    static void Init(GameCtrl* pGameCtrl);
    /// Sends the login; whatever becomes of it, the game counts as logged in after at most 3 seconds.
    static void RequestUserLogin(Action<> callback = {});
    static bool IsLogined();
    static void MarkLogined();
    static bool LoginSuccess();
    static void SetNoLogin(bool noLogin);

    /// A write pass wrote a server-synced module.
    static void SetDataDirty();
    static void OneSecondSchedule();
    static void SaveToServer(Action<> callback = {});

    static void ResponseHandleUserLogin(const JsonDocument* responseData, const std::string& errorInfo,
                                        const Action<>& callback);
    static bool CheckResponseData(const JsonDocument* responseJson);
    static void UpdateConfigData(const std::string& strConfigContent);
    static void ResponseHandleUserDataSync(const JsonDocument* responseData, const std::string& errorInfo,
                                           std::int64_t processId);
    /// The answer to an event-log request that carried these records.
    static void ResponseHandleLogEvent(const std::vector<TrackingLogRecord>& records, const std::string& errorInfo);

    static void SetLogEventCommonSeg(ILogEventCommonSegment* logEventCommonSeg);
    static void InitGameLog();
    static void LoadLogIndex();
    static void SaveLogIndex();

    // Switched off: they send nothing. Their answer handlers below stay for the protocol's paths.
    static void RequestGDPRPrivacyLevel(Action<> /*callback*/) {}
    static void RequestNBTest(Action<> /*callback*/) {}
    /// The privacy answer: logged as an error.
    static void ResponseHandleGDPRPrivacyLevel(const JsonDocument* responseData, const std::string& errorInfo);
    /// The server A/B answer: its "nbList" read into assignments that the A/B controller keeps. A failed answer, or
    /// one without a list, is logged and left out: the controller keeps what it had.
    static void ResponseHandleNBTest(const JsonDocument* responseData, const std::string& errorInfo,
                                     ABTestController* abTest);
    static void LogEvent(std::string_view /*eventName*/, const JsonDocument& /*param*/) {}
    static void LogEvent(const TrackingLogRecord& /*record*/) {}
    static void ForceSaveCachedRecords() {}
    static void ConvertObjectToJson() {}

    static std::string RequestTargetUrl();
    /// The base address followed by the path, or "" when no server is set, which fails at once.
    static std::string UrlOf(std::string_view path);
};

} // namespace Velmora
