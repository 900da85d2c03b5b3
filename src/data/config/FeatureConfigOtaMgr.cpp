/*
 * Downloads a feature file, judges it and lays it over the store of FeatureConfigMgr, keeping its
 * text for the save. Init comes first: it restores the saved text, parses it into otaFeatureDict
 * and applies it if the version check allows. RequestFromNet then fetches a file, and OnResponse
 * accepts it when its version code both suits this client and exceeds the held one. Accepting it
 * replaces the held set, the matching store values and the text to be saved, which a later start
 * gets back through RecoverSaveData.
 */
#include "data/config/FeatureConfigOtaMgr.h"

#include <charconv>
#include <stdexcept>

#include "data/config/CommonConst.h"
#include "data/save/SaveLoadMgr.h"
#include "data/save/SaveRecord.h"
#include "engine/core/Settings.h"
#include "engine/io/Http.h"
#include "utils/BlockCipher.h"
#include "utils/Debugger.h"

namespace Velmora {
namespace {

// Throws instead of giving a default, so that CheckOtaFeatureAvailable can refuse a whole set over
// a bad code.
int ParseCode(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars does not skip spaces, so leading ones are passed over here. A trailing space is
    // not, and makes the text fail the end check below.
    while (begin < end && *begin == ' ') {
        ++begin;
    }
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (begin == end || error != std::errc() || stop != end) {
        throw std::invalid_argument("\"" + text + "\" is not an integer");
    }
    return value;
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

} // namespace

std::string FeatureOtaStateData::ToString() const {
    return "otaVersionCode:" + std::to_string(otaVerCode) + ", isClientSupport:" + Flag(isClientSupport) +
           ", isNewerThanSaveData:" + Flag(isNewerThanSaveData);
}

bool FeatureConfigOtaMgr::RecoverSaveData(std::string_view recordContent) {
    // Text that has just come from the save does not need writing back.
    isNeedSave = false;
    if (SaveRecord::IsBlank(recordContent)) {
        featureContentFromNet.clear();
        return false;
    }
    featureContentFromNet = std::string(recordContent);
    return true;
}

void FeatureConfigOtaMgr::Init() {
    isNeedSave = false;
    // Registering has to precede ApplySaved, since it is what restores featureContentFromNet.
    SaveLoadMgr::Instance().RegisterAutoSave(this, true);
    ApplySaved();
}

void FeatureConfigOtaMgr::Init(std::optional<std::string> savedText) {
    RecoverSaveData(savedText.value_or(""));
    ApplySaved();
}

void FeatureConfigOtaMgr::ApplySaved() {
    otaFeatureDict.clear();
    if (!featureContentFromNet.empty()) {
        // The set is held even when the check below finds it unsuitable for this client, so its
        // version code is still the one a download has to exceed.
        otaFeatureDict = GetFeaturesByContent(featureContentFromNet);
        if (otaFeatureDict.empty()) {
            Debugger::LogDError("error in FeatureConfigOtaMgr init");
        } else if (CheckOtaFeatureAvailable(otaFeatureDict).isClientSupport) {
            FeatureConfigMgr::RewriteValueByOtaConfig(otaFeatureDict);
        }
    }
    Debugger::LogD("FeatureConfigOtaMgr Init Over count: " + std::to_string(otaFeatureDict.size()));
}

FeatureConfigMgr::Rows FeatureConfigOtaMgr::GetFeaturesByContent(std::string_view strContent) {
    FeatureConfigMgr::Rows rows;
    if (strContent.empty()) {
        return rows;
    }
    std::vector<FeatureConfig> list;
    try {
        list = FromJsonText<std::vector<FeatureConfig>>(strContent);
    } catch (const JsonError&) {
        // Text that does not parse and an empty array end the same way: a log entry and no rows.
        list.clear();
    }
    if (list.empty()) {
        Debugger::LogDError("error in GetFeaturesByContent content: " + FeatureConfigMgr::MaskedForLog(strContent));
        return rows;
    }
    for (FeatureConfig& row : list) {
        // The key is copied before the row is moved. Passing row.Key straight to emplace would
        // hand over a reference that is read after the move. A key listed twice keeps its first
        // row.
        const std::string key = row.Key;
        rows.emplace(key, std::make_shared<const FeatureConfig>(std::move(row)));
    }
    return rows;
}

FeatureOtaStateData
FeatureConfigOtaMgr::CheckOtaFeatureAvailable(const FeatureConfigMgr::Rows& pOtaFeatureConfigs) const {
    FeatureOtaStateData state;
    const auto code = pOtaFeatureConfigs.find(std::string_view("AppOta_VersionCode"));
    if (code == pOtaFeatureConfigs.end()) {
        // Without a version code both flags stay false, so the set is refused.
        return state;
    }
    try {
        if (!code->second) {
            throw std::invalid_argument("AppOta_VersionCode has no value");
        }
        state.otaVerCode = ParseCode(code->second->Value);
        const int appVersion =
            appVersionSource ? appVersionSource()
                             : FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::AppConfig_VersionCodeGoogle);
        // Integer division drops the last digit before comparing: code 1975 gives 197, which suits
        // app version 197 and lower but not 198.
        state.isClientSupport = state.otaVerCode / 10 >= appVersion;
        const auto held = otaFeatureDict.find(std::string_view("AppOta_VersionCode"));
        if (held == otaFeatureDict.end()) {
            // With no held code to compare against, any readable code counts as newer.
            state.isNewerThanSaveData = true;
        } else {
            if (!held->second) {
                throw std::invalid_argument("the held AppOta_VersionCode has no value");
            }
            // The full codes are compared here, last digit included: 1976 is newer than 1975, and
            // an equal code is not.
            state.isNewerThanSaveData = state.otaVerCode > ParseCode(held->second->Value);
        }
    } catch (const std::exception& error) {
        Debugger::LogDError(error.what());
        // The held code can fail to parse after isClientSupport was already set, so both flags are
        // cleared; otaVerCode keeps what was read.
        state.isClientSupport = false;
        state.isNewerThanSaveData = false;
    }
    return state;
}

// Apple, 197 and a non-debug build give "feature_ota_ios_197.bytes". Every channel other than
// Apple uses the "google" name.
std::string FeatureConfigOtaMgr::GetOtaFileName(DistChannel platform, int versionCode, bool isDebug) {
    return std::string("feature_ota_") + (platform == DistChannel::Apple ? "ios" : "google") + "_" +
           std::to_string(versionCode) + (isDebug ? ".json" : ".bytes");
}

std::string FeatureConfigOtaMgr::OtaUrl() {
    const DistChannel channel = BuildSettings::GetDistChannel();
    const int versionCode = FeatureConfigMgr::GetValueByKey<int>(channel == DistChannel::Apple
                                                                     ? FeatureConfigEnum::AppConfig_VersionCodeApple
                                                                     : FeatureConfigEnum::AppConfig_VersionCodeGoogle);
    const std::string base = Settings::Text("remoteConfigUrl");
    if (base.empty()) {
        return {};
    }
    return base + std::string(kRemotePath) + GetOtaFileName(channel, versionCode, BuildSettings::IsDebug());
}

void FeatureConfigOtaMgr::RequestFromNet() {
    // Follows the same switch as the file name in OtaUrl: a debug build asks for ".json" and reads
    // it as it is, others ask for ".bytes" and decrypt it.
    const bool encrypted = !BuildSettings::IsDebug();
    const std::string url = OtaUrl();
    Debugger::LogD("web request ota url: " + url);
    Http::Get(
        url,
        [encrypted](const HttpResponse& response) {
            // The answer may arrive after the manager is gone, so the callback captures no pointer
            // to it and asks for the instance first.
            if (HasInstance()) {
                Instance().OnResponse(response.status, response.body, response.error, encrypted);
            }
        },
        kTimeoutSeconds);
}

void FeatureConfigOtaMgr::OnResponse(int status, const std::string& body, const std::string& error, bool encrypted) {
    if (!error.empty() || status != 200) {
        Debugger::LogDWarning("ota web request failed. " +
                              (error.empty() ? "status " + std::to_string(status) : error));
        return;
    }
    try {
        Debugger::LogD("Response ota file data size: " + std::to_string(body.size()));
        const std::string text = encrypted ? BlockCipher::Aes(BlockCipher::Direction::Decrypt, body,
                                                              CommonConst::PRIVATE_LEVEL_DATA_KEY_ENCRYPT())
                                           : body;
        // Kept apart until it is judged, because the check compares it with the set still in
        // otaFeatureDict.
        FeatureConfigMgr::Rows candidate = GetFeaturesByContent(text);
        Debugger::LogD("ota tempDictCount: " + std::to_string(candidate.size()));
        const FeatureOtaStateData state = CheckOtaFeatureAvailable(candidate);
        Debugger::LogD("ota stateInfo: " + state.ToString());
        if (state.isClientSupport && state.isNewerThanSaveData) {
            otaFeatureDict = std::move(candidate);
            // The store is rewritten before the update callback runs, so that what the callback
            // works out again reads the new values.
            FeatureConfigMgr::RewriteValueByOtaConfig(otaFeatureDict);
            OnUpdateOtaFromOta();
            // ApplySaved parses the saved text without a decryption step, so the decrypted text is
            // kept and not the received body.
            featureContentFromNet = text;
            isNeedSave = true;
        }
    } catch (const std::exception& failure) {
        Debugger::LogDError(failure.what());
    }
    // Runs for accepted, refused and unreadable files alike, but not after a failed request, which
    // has returned above.
    callBackOnComplete();
}

} // namespace Velmora
