#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <ranges>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/config/CommonConst.h"
#include "data/config/FeatureConfigEnum.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/config/FeatureConfigOtaMgr.h"
#include "data/network/GameLogicServerController.h"
#include "data/save/SaveLoadMgr.h"
#include "data/save/SaveModleName.h"
#include "engine/core/Clock.h"
#include "engine/core/Enum.h"
#include "engine/core/Settings.h"
#include "engine/io/Http.h"
#include "framework/BuildSettings.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"
#include "support/engine/LoopbackServer.h"
#include "tools/logic/BackDoorCtrl.h"
#include "utils/BlockCipher.h"
#include "utils/Encrypter.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;

VELMORA_ENUM(Damage, Truncated, Garbled, Null, WrongType, ExtremeNumbers);

constexpr std::string_view kLoginAnswer = "login answer";
constexpr std::string_view kSyncAnswer = "upload answer";
constexpr std::string_view kFeatureFile = "feature file";
constexpr std::string_view kLoginPath = "/api/login_all";
constexpr std::string_view kSyncPath = "/api/user/save";

/// Every number, and every text that reads as one, becomes one of the numbers that break arithmetic.
void MakeExtreme(Json& value, int& count) {
    static const Json kExtremes[] = {2147483647, -2147483648LL, 9223372036854775807LL, -1, 1e308, 0};
    const auto next = [&count] { return kExtremes[count++ % std::size(kExtremes)]; };
    if (value.is_number()) {
        value = next();
    } else if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (!text.empty() && text.find_first_not_of("-0123456789.") == std::string::npos) {
            value = next().dump();
        }
    } else if (value.is_structured()) {
        for (Json& member : value) {
            MakeExtreme(member, count);
        }
    }
}

/// Each member of a kind that cannot stand for it: numbers become words, single values lists or objects, lists
/// numbers and objects lists. (A number in a text member, or "true" in a switch, still reads as that value.)
Json WrongTypes(const Json& value) {
    if (!value.is_object()) {
        return Json::array({value});
    }
    Json wrong = Json::object();
    for (const auto& [name, member] : value.items()) {
        wrong[name] = member.is_number()   ? Json("many")
                      : member.is_string() ? Json::object({{"text", member}})
                      : member.is_array()  ? Json(7)
                      : member.is_object() ? Json::array({1, "two"})
                                           : Json::array();
    }
    return wrong;
}

/// The text damaged. Cutting and spoiling bytes applies to what is stored or sent; the rest to what it says.
std::string DamagedText(std::string_view text, Damage damage) {
    const Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() && text.find('\n') != std::string_view::npos) {
        // A journal: each line by itself.
        std::string lines;
        for (const auto line : std::views::split(text, '\n')) {
            if (!line.empty()) {
                lines += DamagedText(std::string_view(line.begin(), line.end()), damage) + "\n";
            }
        }
        return lines;
    }
    switch (damage) {
    case Damage::Null: return "null";
    case Damage::WrongType: return WrongTypes(parsed).dump();
    case Damage::ExtremeNumbers: {
        Json extreme = parsed;
        int count = 0;
        MakeExtreme(extreme, count);
        return extreme.dump();
    }
    default: return std::string(text);
    }
}

std::string DamagedBytes(std::string bytes, Damage damage) {
    if (damage == Damage::Truncated) {
        bytes.resize(bytes.size() / 2);
    } else if (damage == Damage::Garbled) {
        for (size_t at = 3; at < bytes.size(); at += 7) {
            bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
        }
    }
    return bytes;
}

/// A feature file as the remote-file server holds it: every packed value, under a version this client takes.
std::string FeatureFileText() {
    Json rows = Json::array();
    for (const EnumTable::Member& member : EnumTable::Of<FeatureConfigEnum>().Members()) {
        const std::string_view name = member.name;
        if (const std::string* value = FeatureConfigMgr::RawValue(name); value && name != "AppOta_VersionCode") {
            rows.push_back({{"Key", name}, {"Value", *value}});
        }
    }
    rows.push_back({{"Key", "AppOta_VersionCode"}, {"Value", "99990"}});
    return rows.dump();
}

/// The whole game started over a save folder in which one file, one server answer or the downloaded feature file is
/// damaged in one way. A file that cannot be read, or an answer that cannot be used, is logged and taken as missing:
/// every other module holds what it holds after the same start without that file or answer. Extreme numbers may be
/// taken as they are, but the game comes up and plays on with them, and no other module is set aside.
class DamagedFilesTest : public MainSceneTest, public testing::WithParamInterface<std::string> {
protected:
    static void SetClock() { Clock::SetVirtual(DateTime::FromUnixSeconds(1772359200)); } // 2026-03-01 10:00 UTC

    DamagedFilesTest() {
        SetClock();
        for (const char* key : {"serverUrl", "betaServerUrl", "testServerUrl", "remoteConfigUrl"}) {
            settings.emplace_back(key, Settings::Text(key));
        }
    }
    ~DamagedFilesTest() override {
        for (const auto& [key, text] : settings) {
            Settings::Set(key, text);
        }
        Clock::UseSystem();
    }

    bool IsSave() const {
        return GetParam() != kLoginAnswer && GetParam() != kSyncAnswer && GetParam() != kFeatureFile;
    }
    /// The game's files in the data directory that are plain JSON rather than a save module.
    bool IsPlain() const { return GetParam().find('.') != std::string::npos && IsSave(); }

    std::set<std::string> Complaints() const {
        std::set<std::string> lines(log.warnings.begin(), log.warnings.end());
        lines.insert(log.errors.begin(), log.errors.end());
        return lines;
    }

    /// Up to the main scene, taking the terms if they are asked, and on until the answers are in.
    bool Start() {
        StartupRoad::Begin();
        const bool started = RunUntil(
            [] {
                if (TakesInput(Id::TermsNotice)) {
                    Press(Id::TermsNotice, "Window/Panel/Content/Confirm");
                }
                return InMainScene() && !Input::IsLocked();
            },
            40);
        if (server) {
            RunUntilReal([] { return Http::InFlight() == 0; }, 10);
            // A login answer that comes after the start's wait on a busy machine is followed by no upload: the
            // upload that the next save would make is made now.
            if (GetParam() == kSyncAnswer && server->Requests(std::string(kSyncPath)).empty()) {
                GameLogicServerController::SaveToServer();
                RunUntilReal([] { return Http::InFlight() == 0; }, 10);
            }
        }
        // Long enough for a window or two to open over what was read.
        RunSeconds(5);
        return started;
    }

    void Stop() {
        SaveLoadMgr::Instance().SaveLocal();
        Restart();
        SetClock();
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
    }

    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(saves.Path())) {
            files[entry.path().filename().string()] = *Files::Read(entry.path());
        }
        return files;
    }

    void PutBack(const std::map<std::string, std::string>& files) const {
        for (const auto& entry : fs::directory_iterator(saves.Path())) {
            fs::remove_all(entry.path());
        }
        for (const auto& [name, bytes] : files) {
            Files::Replace(saves.Path() / name, bytes);
        }
    }

    /// Every module's stored text.
    static std::map<std::string, std::string> Modules() {
        std::map<std::string, std::string> texts;
        for (const std::string& key : SaveModleName::GetAllPoint()) {
            texts[key] = SaveLoadMgr::ReadFile(key).value_or("");
        }
        return texts;
    }

    /// The server for the answer cases: the login gets `login`, the feature file `featureFile`.
    void Serve(const std::string& login, const std::string& featureFile) {
        server = std::make_unique<LoopbackServer>();
        for (const char* key : {"serverUrl", "betaServerUrl", "testServerUrl", "remoteConfigUrl"}) {
            Settings::Set(key, server->Url());
        }
        server->Serve(std::string(kLoginPath), {.body = login});
        server->Serve(featurePath, {.body = featureFile});
    }

    /// An answer of the game's server as it comes over the wire: the text encrypted in an envelope.
    static std::string AnswerBody(const std::string& answer) {
        return Json::object({{"content", Encrypter(Settings::Text("transportKey")).DESEncrypt(answer)}}).dump();
    }

    std::unique_ptr<LoopbackServer> server;
    std::string featurePath;
    std::vector<std::pair<std::string, std::string>> settings;
};

TEST_P(DamagedFilesTest, IsLoggedAndSurvivedWithTheOtherModulesUntouched) {
    // A player some way in: levels won, a level up, and the feature file of an earlier download.
    ASSERT_TRUE(Start());
    GameCtrl::Instance()->BackDoor()->BD_EndMainGame(24);
    GameCtrl::Instance()->PlayerInfo()->BD_SetPlayerLevel(9);
    RunSeconds(1);
    const std::string featureText = FeatureFileText();
    featurePath = std::string(FeatureConfigOtaMgr::kRemotePath) +
                  FeatureConfigOtaMgr::GetOtaFileName(
                      BuildSettings::GetDistChannel(),
                      FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::AppConfig_VersionCodeGoogle),
                      BuildSettings::IsDebug());
    if (GetParam() == FeatureConfigOtaMgr::kSaveContentKey) {
        SaveLoadMgr::WriteFile(FeatureConfigOtaMgr::kSaveContentKey, featureText);
    }
    Stop();
    const std::map<std::string, std::string> intact = Files();

    const Json login = {{"userId", "u-77"},
                        {"sessionId", "s-77"},
                        {"country", "jp"},
                        {"clientConfig", {{"CommonConst_InitCoin", "300"}, {"Pass_StartLevel", "8"}}},
                        {"user", {{"PropertySave", R"({"Version":3,"coins":12})"}}}};
    // The answer to the upload that follows a login; the game reads no more of it than that it came.
    const Json sync = {{"saved", true}, {"serverTime", 1772359200}, {"size", 5210}};
    // A damaged file or answer counts as none: the start to compare with has no such file, or no answer.
    if (IsSave()) {
        fs::remove(saves.Path() / GetParam());
    } else if (GetParam() == kSyncAnswer) {
        Serve(AnswerBody(login.dump()), "");
        server->Serve(std::string(kSyncPath), {.status = 500});
    } else {
        Serve("", "");
        server->Serve(std::string(kLoginPath), {.status = 500});
    }
    log.Clear();
    ASSERT_TRUE(Start());
    const std::set<std::string> usual = Complaints();
    Stop();
    const std::map<std::string, std::string> expected = Modules();
    server.reset();

    for (const Damage damage : EnumValues<Damage>()) {
        SCOPED_TRACE(EnumName(damage));
        PutBack(intact);
        if (IsPlain()) {
            const fs::path file = saves.Path() / GetParam();
            const std::string text = Files::Read(file).value_or("{}");
            Files::Replace(file, DamagedBytes(DamagedText(text, damage), damage));
        } else if (IsSave()) {
            const std::string key = GetParam();
            const std::string text = SaveLoadMgr::ReadFile(key).value_or("{}");
            SaveLoadMgr::WriteFile(key, DamagedText(text, damage));
            Files::Replace(saves.Path() / key, DamagedBytes(*Files::Read(saves.Path() / key), damage));
        } else if (GetParam() == kLoginAnswer) {
            Serve(DamagedBytes(AnswerBody(DamagedText(login.dump(), damage)), damage), "");
        } else if (GetParam() == kSyncAnswer) {
            Serve(AnswerBody(login.dump()), "");
            server->Serve(std::string(kSyncPath),
                          {.body = DamagedBytes(AnswerBody(DamagedText(sync.dump(), damage)), damage)});
        } else {
            const std::string text = DamagedText(featureText, damage);
            Serve("", DamagedBytes(BlockCipher::Aes(BlockCipher::Direction::Encrypt, text,
                                                    CommonConst::PRIVATE_LEVEL_DATA_KEY_ENCRYPT()),
                                   damage));
        }
        log.Clear();
        ASSERT_TRUE(Start()) << "the game did not come up";
        EXPECT_TRUE(InMainScene());
        if (server) {
            const std::string path = GetParam() == kLoginAnswer  ? std::string(kLoginPath)
                                     : GetParam() == kSyncAnswer ? std::string(kSyncPath)
                                                                 : featurePath;
            EXPECT_FALSE(server->Requests(path).empty()) << "the damaged answer was never asked for";
        }
        // What the start read must be logged when it could not be used: a module that registered, an answer that
        // came. A plain file that its reader set aside says so; the others are read when their service is used.
        const bool isExtreme = damage == Damage::ExtremeNumbers;
        // An upload's answer that is an object without an error confirms the upload, whatever its members hold.
        const bool isUnread = GetParam() == kSyncAnswer && damage == Damage::WrongType;
        const auto modules = SaveLoadMgr::Instance().Modules();
        const bool wasRead = !IsSave() || std::ranges::any_of(modules, [this](const ISaveDelegate* module) {
            return module->SaveContentKey() == GetParam();
        });
        const bool setAside = fs::exists(saves.Path() / (GetParam() + ".unreadable"));
        const std::set<std::string> complaints = Complaints();
        const bool logged = std::ranges::any_of(complaints, [&](const auto& line) { return !usual.contains(line); });
        EXPECT_TRUE(logged || isExtreme || isUnread || (IsPlain() ? !setAside : !wasRead))
            << "nothing was logged that a start without it does not log";
        Stop();
        server.reset();

        const std::map<std::string, std::string> after = Modules();
        for (const auto& [key, text] : expected) {
            EXPECT_FALSE(fs::exists(saves.Path() / (key + ".unreadable")) && key != GetParam()) << key << " set aside";
            // The login's own records follow the answer; a new device id comes with new preferences.
            if (isExtreme || key == GetParam() ||
                (!IsSave() && (key == SaveModleName::AppService || key == FeatureConfigOtaMgr::kSaveContentKey)) ||
                (GetParam() == "preferences.json" && key == SaveModleName::AppService)) {
                continue;
            }
            EXPECT_EQ(after.at(key), text) << key << " changed";
        }
    }
}

std::vector<std::string> Targets() {
    std::vector<std::string> targets = SaveModleName::GetAllPoint();
    for (const char* file : {"preferences.json", "store.json", "store_purchases.json", "services_ids.json",
                             "analytics_user.json", "notifications.json", "services.jsonl"}) {
        targets.emplace_back(file);
    }
    targets.emplace_back(kLoginAnswer);
    targets.emplace_back(kSyncAnswer);
    targets.emplace_back(kFeatureFile);
    return targets;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedFilesTest, testing::ValuesIn(Targets()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

} // namespace
} // namespace Velmora
