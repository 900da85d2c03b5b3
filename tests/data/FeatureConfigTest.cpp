/*
 * Tests the feature table from stored text to typed reads, and the two ways its values change at
 * run time: a JSON object of server overrides, and a downloaded set that carries a version code.
 * Both write into the same static table that the typed reads use. The first fixture loads that
 * table with good and deliberately odd rows, and the second adds a loopback server in place of the
 * remote host. An accepted download is also kept as save text, which Init lays over the packed
 * values at the next start.
 */
#include "data/config/FeatureConfigMgr.h"

#include "data/FeatureLink.h"
#include "data/config/FeatureConfigOtaMgr.h"
#include "engine/core/Settings.h"
#include "support/engine/EngineTest.h"
#include "support/engine/LoopbackServer.h"
#include "utils/BlockCipher.h"
#include "utils/Debugger.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FeatureConfigTest : public EngineTest {
protected:
    FeatureConfigTest() {
        // The doubled key, the leading space, the negative flag and the empty or non-numeric list
        // items are intended, and the tests below depend on them. The final false means that this
        // is no reload, so the first row of a doubled key stays.
        FeatureConfigMgr::LoadRows({{"Shuffle_Cost", "100"},
                                    {"Shuffle_Cost", "200"},
                                    {"AppConfig_VersionCodeGoogle", "123"},
                                    {"AutoRemindTapCard_ShowStayDuration", "0.75"},
                                    {"GDPR_IsEnable", "1"},
                                    {"DailyReward_IsEnable", " 0"},
                                    {"RemoveAds_IsEnable_Apple", "-3"},
                                    {"Fish_LayersWeight", "1,,2"},
                                    {"InterstitialAds_BlockLevelArray", "1,x,3"},
                                    {"StarRank_ReawrdList", ";;1,2;"},
                                    {"CustomerChat_ApiKey", "secret"},
                                    {"AppOta_VersionCode", "0"}},
                                   false);
    }
};

TEST_F(FeatureConfigTest, TypedReadsParseTheStoredText) {
    EXPECT_EQ(FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Shuffle_Cost), 100) << "the first row wins";
    EXPECT_FLOAT_EQ(FeatureConfigMgr::GetValueByKey<float>(FeatureConfigEnum::AutoRemindTapCard_ShowStayDuration),
                    0.75f);
    // A flag is not simply any text other than "0": "1" reads as true, while " 0" with its space
    // and the negative "-3" both read as false.
    EXPECT_TRUE(FeatureConfigMgr::GetValueByKey<bool>(FeatureConfigEnum::GDPR_IsEnable));
    EXPECT_FALSE(FeatureConfigMgr::GetValueByKey<bool>(FeatureConfigEnum::DailyReward_IsEnable));
    EXPECT_FALSE(FeatureConfigMgr::GetValueByKey<bool>(FeatureConfigEnum::RemoveAds_IsEnable_Apple));
    // Empty items are dropped without a log entry, so "1,,2" gives two numbers.
    EXPECT_THAT(FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::Fish_LayersWeight), ElementsAre(1, 2));
    // The first separator splits groups and the second splits items. In ";;1,2;" the empty groups
    // vanish and a single group of 1 and 2 remains.
    EXPECT_THAT(FeatureConfigMgr::GetListValueListByKey<int>(FeatureConfigEnum::StarRank_ReawrdList, ";", ","),
                ElementsAre(ElementsAre(1, 2)));
    EXPECT_TRUE(log.errors.empty());

    // A missing key reads as the default; a bad value or list item is logged and skipped.
    EXPECT_EQ(FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Race_Duration), 0);
    EXPECT_THAT(log.errors, ElementsAre("[default]: GetValueByKey error key is not exist :Race_Duration"));
    EXPECT_THAT(FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::InterstitialAds_BlockLevelArray),
                ElementsAre(1, 3));
    // The stored text "secret" is no number, so the read falls back to 0.
    EXPECT_EQ(FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::CustomerChat_ApiKey), 0);
    // A missing key read as a list gives an empty list and leaves a warning that names the key.
    EXPECT_TRUE(FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::Race_Duration).empty());
    EXPECT_THAT(log.warnings.back(), HasSubstr("At least one must be supported name:Race_Duration"));
}

// Overrides replace only keys the table has; a JSON flag is read back as a bool; secrets never reach the log.
TEST_F(FeatureConfigTest, ServerOverridesReplaceKnownKeysAndMaskSecrets) {
    // Numbers and booleans in the JSON need no quotes: they can be read back through the same
    // typed calls as packed text.
    FeatureConfigMgr::RewriteValueByNetTinyConfig(
        R"({"Shuffle_Cost": 30, "NoSuchKey": 1, "GDPR_IsEnable": false, "CustomerChat_ApiKey": "hunter2"})");
    EXPECT_EQ(FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Shuffle_Cost), 30);
    EXPECT_FALSE(FeatureConfigMgr::GetValueByKey<bool>(FeatureConfigEnum::GDPR_IsEnable));
    EXPECT_FALSE(FeatureConfigMgr::Contains("NoSuchKey"));
    EXPECT_FALSE(log.Contains("hunter2"));
    // Masking concerns the log only; the table holds the full value for its readers.
    EXPECT_EQ(*FeatureConfigMgr::RawValue("CustomerChat_ApiKey"), "hunter2");

    // The array is not a usable value. The override before it in the text holds and the one after
    // it does not, so a bad entry can leave a text partly applied.
    FeatureConfigMgr::RewriteValueByNetTinyConfig(
        R"({"Shuffle_Cost": 40, "GDPR_IsEnable": [1], "AppOta_VersionCode": 5})");
    EXPECT_EQ(FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Shuffle_Cost), 40);
    EXPECT_EQ(FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::AppOta_VersionCode), 0);
    EXPECT_TRUE(log.Contains("parse tiny net abconfig failed"));
    // Called directly, a text that is not an object throws, so a direct caller has to handle that.
    EXPECT_THROW(FeatureConfigMgr::RewriteValueByNetTinyConfig("[1]"), JsonError);

    // Through the link that the server client uses; what is not an object is logged and changes nothing.
    int recomputed = 0;
    // The callback runs after an applied override. The second text below is rejected, so the count
    // stays at 1.
    FeatureConfigMgr::ConnectLink([&] { ++recomputed; });
    FeatureLink::ApplyServerConfig(R"({"Shuffle_Cost": 31})");
    EXPECT_EQ(FeatureLink::GetInt("Shuffle_Cost"), 31);
    EXPECT_EQ(FeatureLink::GetInt("Race_Duration", -1), -1);
    FeatureLink::ApplyServerConfig("[1]");
    EXPECT_EQ(recomputed, 1);
}

/// A feature file on a loopback server, in the release form unless the build is a debug one.
class RemoteFeatureTest : public FeatureConfigTest {
protected:
    RemoteFeatureTest() {
        Settings::Set("remoteConfigUrl", server.Url());
        BuildSettings::SetInstance(BuildSettings{});
        // The app version is part of the requested file name and also decides which sets the
        // client supports.
        FeatureConfigOtaMgr::Instance().SetAppVersionSource([] { return 123; });
        // The default log tag is switched on because a test reads the state message from the log.
        // The switch is static, so the destructor turns it off again.
        Debugger::SetLogEnable(Debugger::logTagDefault, true);
    }
    ~RemoteFeatureTest() override { Debugger::SetLogEnable(Debugger::logTagDefault, false); }

    // Builds a set of two rows. For app version 123 the code 1235, which begins with 123, is
    // accepted, while 1229, which begins with 122, is refused.
    static std::string Set(int code, int shuffleCost) {
        return R"([{"Key":"AppOta_VersionCode","Value":")" + std::to_string(code) +
               R"("},{"Key":"Shuffle_Cost","Value":")" + std::to_string(shuffleCost) + R"("}])";
    }
    void Serve(const std::string& body) {
        server.Serve("/solitaire/corvalis4/current_version/feature_ota_google_123.bytes", {.body = body});
    }
    static std::string Encrypted(const std::string& text) {
        return BlockCipher::Aes(BlockCipher::Direction::Encrypt, text, Settings::Text("configKey"));
    }
    // Waits in real time, up to five seconds, because the answer comes over a real socket. Either
    // the completion callback or a new warning ends the wait, so a request that ends only in a
    // warning returns as well.
    void Download() {
        bool done = false;
        FeatureConfigOtaMgr::Instance().callBackOnComplete = [&] { done = true; };
        FeatureConfigOtaMgr::Instance().RequestFromNet();
        const size_t warnings = log.warnings.size();
        EXPECT_TRUE(RunUntilReal([&] { return done || log.warnings.size() > warnings; }, 5));
    }
    int ShuffleCost() const { return FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Shuffle_Cost); }

    LoopbackServer server;
};

TEST_F(RemoteFeatureTest, ASupportedNewerSetIsAppliedSavedAndStillInForceOffline) {
    // Without a saved record there is no earlier set to compare with, so the packed values stay in
    // force until the download.
    FeatureConfigOtaMgr::Instance().Init(std::nullopt);
    Serve(Encrypted(Set(1235, 55)));
    Download();
    EXPECT_EQ(server.Requests().at(0).path, "/solitaire/corvalis4/current_version/feature_ota_google_123.bytes");
    EXPECT_EQ(ShuffleCost(), 55);
    ASSERT_TRUE(FeatureConfigOtaMgr::Instance().IsNeedSave());
    const std::string saved = FeatureConfigOtaMgr::Instance().SaveContent().value();

    // The next start, with no server at all: the saved set is laid over the packed values.
    FeatureConfigMgr::LoadRows({{"Shuffle_Cost", "100"}}, true);
    // Confirms that the reload really removed the downloaded value; otherwise the 55 read after
    // Init would prove nothing.
    EXPECT_EQ(ShuffleCost(), 100);
    Settings::Set("remoteConfigUrl", "");
    FeatureConfigOtaMgr::Instance().Init(saved);
    EXPECT_EQ(ShuffleCost(), 55);
    Download();
    EXPECT_EQ(ShuffleCost(), 55);
    EXPECT_EQ(FeatureConfigOtaMgr::Instance().GetCurrentOtaStateData().otaVerCode, 1235);
}

TEST_F(RemoteFeatureTest, OlderSetsAndPlainBodiesInReleaseChangeNothing) {
    FeatureConfigOtaMgr::Instance().Init(std::nullopt);
    // This set is newer than the saved state but not supported by the client. Both conditions must
    // hold before a set is applied.
    Serve(Encrypted(Set(1229, 66)));
    Download();
    EXPECT_EQ(ShuffleCost(), 100);
    EXPECT_TRUE(log.Contains("ota stateInfo: otaVersionCode:1229, isClientSupport:False, isNewerThanSaveData:True"));

    // The code 1236 would be supported, so only the missing encryption keeps this set out.
    Serve(Set(1236, 77));
    Download();
    EXPECT_EQ(ShuffleCost(), 100);
    EXPECT_FALSE(FeatureConfigOtaMgr::Instance().IsNeedSave());

    server.Serve("/solitaire/corvalis4/current_version/feature_ota_google_123.bytes", {.status = 500});
    Download();
    EXPECT_TRUE(log.Contains("ota web request failed."));
    EXPECT_EQ(ShuffleCost(), 100);
}

TEST(FeatureOtaFileName, NamesThePlatformVersionAndForm) {
    EXPECT_EQ(FeatureConfigOtaMgr::GetOtaFileName(DistChannel::Google, 123, false), "feature_ota_google_123.bytes");
    EXPECT_EQ(FeatureConfigOtaMgr::GetOtaFileName(DistChannel::Apple, 7, true), "feature_ota_ios_7.json");
    // Amazon shares the google name. The last argument picks the form: true gives .json, false
    // gives .bytes.
    EXPECT_EQ(FeatureConfigOtaMgr::GetOtaFileName(DistChannel::Amazon, 7, false), "feature_ota_google_7.bytes");
}

} // namespace
} // namespace Velmora
