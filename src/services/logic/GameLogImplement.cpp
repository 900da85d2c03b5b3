/*
 * Answers questions about the player, device and install for analytics events and server requests.
 * GetInt and GetString serve single keys, while FillCommonSegment writes a whole block into a
 * request; both draw on the same small readers. Most readers look through the game controller at
 * the moment of the call and fall back to a fixed value when a link in that chain is missing. The
 * advertising id and the attribution record arrive through callbacks instead, and are held in
 * shared caches so that a late answer never writes into a destroyed object.
 */
#include "services/logic/GameLogImplement.h"

#include <sys/utsname.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "data/app/AppServiceController.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "framework/BuildSettings.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/AnalyticsReadings.h"
#include "services/logic/Attribution.h"
#include "services/logic/GameLogController.h"
#include "services/logic/OutsideServices.h"
#include "utils/Debugger.h"
#include "utils/ToolString.h"

namespace Velmora {
namespace {

// Returns a pointer into the controller's own data, or null when the game or its app service is
// absent. Each reader must test it and choose its own fallback.
const AppServiceRecordData* Record(GameCtrl* game) {
    AppServiceController* app = game != nullptr ? game->AppService() : nullptr;
    return app != nullptr ? &app->GetAppServiceData() : nullptr;
}

/// The attribution record's members by the names the analytics know them under.
constexpr std::pair<const char*, const char*> kAttributionMembers[] = {{"attribution_trackerToken", "trackerToken"},
                                                                       {"attribution_trackerName", "trackerName"},
                                                                       {"attribution_network", "network"},
                                                                       {"attribution_creative", "creative"},
                                                                       {"attribution_clickLabel", "clickLabel"},
                                                                       {"attribution_campaign", "campaign"},
                                                                       {"attribution_adid", "adid"},
                                                                       {"attribution_adgroup", "adgroup"}};

/// The latest attribution record, kept where a late answer can still find it after the provider is gone.
std::shared_ptr<Json>& AttributionRecordCache() {
    // One record for the whole process, so every provider instance sees the same one. It starts as
    // JSON null, which GetAttributionTrackInfo takes to mean that no record has come yet.
    static std::shared_ptr<Json> record = std::make_shared<Json>();
    return record;
}

/// The ad close times of the preference: an object from ad type to date-time text. Anything else is logged and gives
/// an empty map; an entry whose time does not read is left out.
std::map<std::string, DateTime> ReadAdCloseTimes(std::string_view text) {
    std::map<std::string, DateTime> times;
    if (text.empty()) {
        return times;
    }
    // With exceptions turned off, broken text gives a discarded value instead of a throw. That
    // value isn't an object, so broken text and valid JSON of another kind, such as an array, both
    // end in the branch below.
    const Json parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        Log::Error(std::string("[GameLogImplement]: unreadable ad close times: ") + std::string(text));
        return times;
    }
    for (const auto& [adType, value] : parsed.items()) {
        if (value.is_string()) {
            if (const std::optional<DateTime> time = DateTime::Parse(value.get<std::string>())) {
                times.emplace(adType, *time);
            }
        }
    }
    return times;
}

// The close times are loaded under this name when the provider is constructed.
constexpr std::string_view kAdCloseTimeKey = "GameTrackDataAdTime";
// The quoted T is a literal separator, and fff keeps milliseconds, so anything finer is lost when
// a time is written out.
constexpr std::string_view kDateTimePattern = "yyyy-MM-dd'T'HH:mm:ss.fff";

} // namespace

GameLogImplement::GameLogImplement(GameCtrl* gameController, const AnalyticsReadings* readings)
    : gameController(gameController), readings(readings),
      adViewCloseTime(ReadAdCloseTimes(Preferences::GetString(kAdCloseTimeKey))) {
    if (Attribution* attribution = Services().attribution.get()) {
        // The callback holds only a weak reference. An answer that comes after the cache is gone
        // fails to lock and is dropped.
        std::weak_ptr<Json> cache = AttributionRecordCache();
        attribution->AttributionRecord([cache](Json record) {
            if (std::shared_ptr<Json> kept = cache.lock()) {
                *kept = std::move(record);
            }
        });
    }
}

// Without a game controller the level and the day answer 1, their first valid value, while counts
// answer 0. An unknown key also gives 0, so a mistyped key looks like a real zero.
int GameLogImplement::GetInt(std::string_view key) {
    if (key == CommonPropertyKey::userDealNormalLevel) {
        return gameController != nullptr ? gameController->MainMaxLevel() : 1;
    }
    if (key == CommonPropertyKey::userDayAge) {
        return gameController != nullptr ? gameController->GetPlayDay() : 1;
    }
    if (key == CommonPropertyKey::userCoin) {
        return UserCoins();
    }
    if (key == CommonPropertyKey::userFishCount) {
        return readings != nullptr ? readings->FishTotalIncludeCache() : 0;
    }
    if (key == CommonPropertyKey::userBuyFishCount) {
        return readings != nullptr ? readings->BoughtFishCount() : 0;
    }
    if (key == CommonPropertyKey::userLv) {
        PlayerInfoCtrl* info = gameController != nullptr ? gameController->PlayerInfo() : nullptr;
        return info != nullptr ? info->GetPlayerLevel() : 0;
    }
    return 0;
}

std::string GameLogImplement::GetString(std::string_view key) {
    if (key == CommonPropertyKey::attributionId) {
        // Adid() may be JSON null, and reading null as a string would throw, so an unknown id
        // becomes empty text here.
        const Json id = Adid();
        return id.is_string() ? id.get<std::string>() : std::string();
    }
    if (key == CommonPropertyKey::gaid) {
        return Gaid();
    }
    // The channel key gives the distribution channel's name, while the platform key below is the
    // constant "mobile". The server's platform field is a third value, from DeployPlatform().
    if (key == CommonPropertyKey::channel) {
        return Platform();
    }
    if (key == CommonPropertyKey::platform) {
        return "mobile";
    }
    if (key == "app_version") {
        // This version comes from AppServiceController itself; Version() in this class reads the
        // ver stored in the player's record.
        return std::to_string(AppServiceController::Version());
    }
    return {};
}

// Writes into the caller's JSON, replacing fields of the same name and leaving others as they are.
// The content must be an object or null, because indexing another JSON kind by key throws.
void GameLogImplement::FillCommonSegment(Json& content, std::string_view targetUrl) {
    using Key = GameLogEventParams::CommonSeg;
    content[Key::PLATFORM] = DeployPlatform();
    content[Key::CLIENT_ID] = ClientID();
    // Stays in the request as JSON null while the id is unknown, so the field is present either
    // way.
    content[Key::ADID] = Adid();
    content[Key::USER_ID] = UserID();
    content[Key::USER_COINS] = UserCoins();
    content[Key::CAN_PLAY_LEVEL] = MaxFinishLevel();
    content[Key::CURRENT_LEVEL] = CurrentLevel();
    content[Key::VERSION] = Version();
    content[Key::GAME_VERSION] = GameVersion();
    content[Key::CLIENT_REPORT_TIME] = ClientReportTime();
    if (CheckNeedSession(targetUrl)) {
        content[Key::SESSION_ID] = Session();
    }
    content[Key::GAID] = Gaid();
    content[Key::OS_VERSION] = OSVersion();
    content[Key::INSTALL_VERSION] = InstallVer();
    content[Key::DAY_AGE] = DayAge();
    content[Key::DEBUG_USER] = DebugUser();
}

std::string GameLogImplement::Platform() {
    return std::string(EnumName(BuildSettings::GetDistChannel()));
}

// Every channel other than Google is reported as "ios".
std::string GameLogImplement::DeployPlatform() {
    return BuildSettings::GetDistChannel() == DistChannel::Google ? "googleplay" : "ios";
}

// Matches the path anywhere in the address, so a host in front or a query behind makes no
// difference. Requests to other paths carry no session field at all, not an empty one.
bool GameLogImplement::CheckNeedSession(std::string_view targetUrl) {
    return targetUrl.find("/api/user/save") != std::string_view::npos ||
           targetUrl.find("/api/abtest/get_info") != std::string_view::npos;
}

std::string GameLogImplement::Session() const {
    AppServiceController* app = gameController != nullptr ? gameController->AppService() : nullptr;
    return app != nullptr ? app->SessionId() : std::string();
}

std::string GameLogImplement::ClientID() const {
    const AppServiceRecordData* record = Record(gameController);
    return record != nullptr ? record->clientID : std::string();
}

std::string GameLogImplement::VisitorID() const {
    const AppServiceRecordData* record = Record(gameController);
    return record != nullptr ? record->visitorId : std::string();
}

Json GameLogImplement::Adid() const {
    Attribution* attribution = Services().attribution.get();
    std::optional<std::string> id = attribution != nullptr ? attribution->DeviceId() : std::nullopt;
    return id ? Json(*id) : Json();
}

Json GameLogImplement::GetAttributionTrackInfo() const {
    Json info = Json::object();
    const Json& record = *AttributionRecordCache();
    // Before a record arrives the result is an empty object and not eight blank fields, so a
    // caller can tell "no record" from "a record with gaps".
    if (!record.is_object() || record.empty()) {
        return info;
    }
    for (const auto& [key, member] : kAttributionMembers) {
        // A member that is missing or isn't text becomes "". A record holding only a network thus
        // fills attribution_network and leaves the other seven keys empty.
        const auto found = record.find(member);
        info[key] = found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
    }
    return info;
}

std::string GameLogImplement::UserID() const {
    const AppServiceRecordData* record = Record(gameController);
    return record != nullptr ? record->userID : std::string();
}

std::string GameLogImplement::Version() const {
    const AppServiceRecordData* record = Record(gameController);
    // A missing record is reported as version "0".
    return std::to_string(record != nullptr ? record->ver : 0);
}

std::string GameLogImplement::ClientReportTime() {
    // The trailing Z is literal text that marks the time as UTC, so it is true only because the
    // clock read here is the UTC one.
    return Clock::UtcNow().Format("yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
}

std::string GameLogImplement::Gaid() {
    // An empty cache means "not known yet". An answer of empty text therefore doesn't settle the
    // matter, and the next call asks again.
    if (!gaid->empty()) {
        return *gaid;
    }
    try {
        if (Attribution* attribution = Services().attribution.get()) {
            std::weak_ptr<std::string> cache = gaid;
            // The answer may come during this call or later. The lambda holds the cache weakly, so
            // a pending request neither keeps it alive nor writes to it once the provider is gone.
            attribution->AdvertisingId([cache](std::string id) {
                if (std::shared_ptr<std::string> kept = cache.lock()) {
                    *kept = std::move(id);
                }
            });
        }
    } catch (const std::exception& error) {
        Debugger::LogDError(std::string("exception in get Gaid : ") + error.what());
    }
    // Read again after the request, so an answer given at once is returned by this same call.
    return *gaid;
}

std::string GameLogImplement::OSVersion() {
    utsname system{};
    if (uname(&system) != 0) {
        return {};
    }
    // Joins kernel name and release: "Linux" and "6.1.0" give "Linux 6.1.0".
    return std::string(system.sysname) + " " + system.release;
}

std::string GameLogImplement::DeviceModel() {
    utsname system{};
    return uname(&system) == 0 ? std::string(system.machine) : std::string();
}

int GameLogImplement::UserCoins() const {
    PlayerPropertyCtrl* property = gameController != nullptr ? gameController->PlayerProperty() : nullptr;
    return property != nullptr ? property->GetItemCount(ItemHelper::Coin, true) : 0;
}

int GameLogImplement::MaxFinishLevel() const {
    return gameController != nullptr ? gameController->AllFinishedLevelCount() : 0;
}

// During play this is the level on screen, and -1 when there are no readings to ask. Outside play
// it is the furthest level entered, so the in-play flag must be kept current for the value to mean
// what it says.
int GameLogImplement::CurrentLevel() const {
    if (isInGamePlay) {
        return readings != nullptr ? readings->PlayingMainLevelId() : -1;
    }
    return MaxEnteredLevel();
}

int GameLogImplement::MaxEnteredLevel() const {
    const int entered = readings != nullptr ? readings->MaxEnteredLevelId() : 0;
    // Zero or less counts as "nothing recorded", and the main mode's level takes its place.
    if (entered > 0) {
        return entered;
    }
    return gameController != nullptr ? gameController->MainMaxLevel() : 1;
}

std::string GameLogImplement::InstallVer() const {
    const AppServiceRecordData* record = Record(gameController);
    return std::to_string(record != nullptr ? record->installVer : 0);
}

int GameLogImplement::DayAge() const {
    const AppServiceRecordData* record = Record(gameController);
    return record != nullptr ? record->playday : 0;
}

int GameLogImplement::DebugUser() const {
    const AppServiceRecordData* record = Record(gameController);
    return record != nullptr ? record->debugUser : 0;
}

void GameLogImplement::CreateRandomSourceId() {
    randomSourceID = ToolString::GetRandString(16);
}

// Created on first use and then kept until CreateRandomSourceId() runs again. The reference points
// at the member, so a caller that needs the old id after that must copy it.
const std::string& GameLogImplement::RandomSourceId() {
    if (randomSourceID.empty()) {
        CreateRandomSourceId();
    }
    return randomSourceID;
}

std::string GameLogImplement::InterstitialSource() const {
    return std::string(EnumName(InterstitialAdsSourceTypeValue));
}

std::string GameLogImplement::CountryName() const {
    const AppServiceRecordData* record = Record(gameController);
    return record != nullptr ? record->countryName : std::string();
}

int GameLogImplement::MainLevel() const {
    return gameController != nullptr ? gameController->MainLastLevel() : 0;
}

int GameLogImplement::MaxLevel() const {
    if (gameController == nullptr) {
        return 1;
    }
    // A recorded level wins even when it is lower than MainMaxLevel(), which is used only when the
    // record is 0 or less.
    const int played = gameController->LastPlayMaxLevelId();
    return played > 0 ? played : gameController->MainMaxLevel();
}

// Both numbers are taken together, so later reports see the levels as they stood at this moment
// even if the player has moved on. Until the first call both are 1.
void GameLogImplement::SetLevelIdForS() {
    levelIdForS = MainLevel();
    levelMaxIdForS = MaxLevel();
}

void GameLogImplement::SetLevelIdForRV() {
    levelIdForRV = MainLevel();
    levelMaxIdForRV = MaxLevel();
}

std::string GameLogImplement::CurrentScreen() const {
    // The source is a callable that may not be set, hence the test before it is called. It yields
    // a pair with the current window first and the previous one second, which PreviousScreen()
    // reads.
    const auto& source = gameController != nullptr ? gameController->LogController().GetViewIdSource()
                                                   : GameLogController::ViewIdSource();
    return source ? std::string(EnumName(source().first)) : std::string();
}

std::string GameLogImplement::PreviousScreen() const {
    const auto& source = gameController != nullptr ? gameController->LogController().GetViewIdSource()
                                                   : GameLogController::ViewIdSource();
    return source ? std::string(EnumName(source().second)) : std::string();
}

std::int64_t GameLogImplement::GetDuration(const std::string& adType) const {
    const auto found = adViewCloseTime.find(adType);
    if (found == adViewCloseTime.end()) {
        return 0;
    }
    // Integer division drops the fraction, so 90.7 seconds count as 90. A close time ahead of the
    // clock, as after the device clock was set back, gives a negative number that the next line
    // raises to 0.
    const std::int64_t seconds = (Clock::UtcNow().Ticks() - found->second.Ticks()) / DateTime::kTicksPerSecond;
    return std::max<std::int64_t>(seconds, 0);
}

std::string GameLogImplement::GetSaveInfo() const {
    if (adViewCloseTime.empty()) {
        return {};
    }
    // Builds the same shape ReadAdCloseTimes() accepts, an object from ad type to time text, so
    // the two must change together.
    Json times = Json::object();
    for (const auto& [adType, time] : adViewCloseTime) {
        times[adType] = time.Format(kDateTimePattern);
    }
    return times.dump();
}

} // namespace Velmora
