/*
 * Checks which native class and method each device question goes to, with which arguments, and
 * what the caller gets when the device does not answer. Tests set answers on the fake bridge
 * first, then call the facade and read the recorded calls in order. The same facade can be
 * switched to a constant variant that asks nothing native, and an older bridge is tested beside
 * it. The last two tests need no fixture, because they only turn given texts and device facts into
 * results.
 */
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/scene/Node.h"
#include "services/logic/PlatformUtil.h"
#include "services/logic/SelfSDKUsed.h"
#include "support/engine/EngineTest.h"
#include "support/logic/FakeNativeBridge.h"

namespace Velmora {
namespace {

class PlatformUtilTest : public EngineTest {
protected:
    PlatformUtilTest() { native = InstallFakeDevice().native; }

    // Answers are stored under "Class.method", and setting one again replaces it. The volume test
    // uses this to change the maximum from 15 to 0.
    void Answer(const std::string& className, const std::string& method, Json answer) {
        native->answers[className + "." + method] = std::move(answer);
    }

    FakeNativeBridge* native = nullptr;
};

TEST_F(PlatformUtilTest, TheBuzzIsAOneShotFromLevel26AndAPatternBelow) {
    Answer(NativeClasses::kUtils, "GetAndroidVersion", 25);
    PlatformUtil::StartShock();
    ASSERT_EQ(native->Methods(), (std::vector<std::string>{"GetAndroidVersion", "StartShock"}));
    // Index 1, because the version query is recorded first. Below level 26 the arguments carry an
    // on/off pattern as an array.
    EXPECT_EQ(native->calls[1].arguments, Json::parse(R"(["currentActivity", [10, 10], -1])"));

    // Emptied so that the second round's calls are counted from index 0 again.
    native->calls.clear();
    Answer(NativeClasses::kUtils, "GetAndroidVersion", 26);
    PlatformUtil::StartShock();
    ASSERT_EQ(native->Methods(), (std::vector<std::string>{"GetAndroidVersion", "CreateOneShot"}));
    // From level 26, where Android has one-shot vibration effects, two plain numbers replace the
    // pattern.
    EXPECT_EQ(native->calls[1].arguments, Json::parse(R"(["currentActivity", 10, 100])"));
    EXPECT_EQ(native->calls[1].className, NativeClasses::kUtils);
}

TEST_F(PlatformUtilTest, TheFacadeAsksTheNativeClassesByDefault) {
    Answer(NativeClasses::kUtils, "isNetworkConnected", true);
    Answer(NativeClasses::kUtils, "IsNotificationEnable0", true);
    Answer(NativeClasses::kScreenInfo, "getScreentHeight", 2400);
    EXPECT_TRUE(PlatformUtil::GetNetworkPermissionState());
    EXPECT_TRUE(PlatformUtil::CheckNotificationState());
    EXPECT_EQ(PlatformUtil::GetHeight(), 2400);
    PlatformUtil::TryToNotificationSettings();
    // Method names are matched as text, odd spellings included, so they must stay the same on both
    // sides.
    EXPECT_EQ(native->Methods(), (std::vector<std::string>{"isNetworkConnected", "IsNotificationEnable0",
                                                           "getScreentHeight", "OpenPush"}));
    EXPECT_TRUE(PlatformUtilAndroid::IsInitialized());

    // A method the device does not answer reads as no.
    native->answers.clear();
    EXPECT_FALSE(PlatformUtil::GetNetworkPermissionState());
    EXPECT_EQ(PlatformUtil::GetHeight(), 0);
}

TEST_F(PlatformUtilTest, TheConstantVariantTouchesNothingNative) {
    PlatformUtil::UseVariant(PlatformUtil::Variant::Editor);
    // Both native answers are the opposite of what is expected below, so a call that slipped
    // through to the device would show in the result.
    Answer(NativeClasses::kUtils, "isNetworkConnected", false);
    Answer(NativeClasses::kUtils, "IsNotificationEnable0", true);
    EXPECT_TRUE(PlatformUtil::GetNetworkPermissionState());
    EXPECT_FALSE(PlatformUtil::CheckNotificationState());
    EXPECT_EQ(PlatformUtil::GetSystemVolume(), 0);
    PlatformUtil::StartShock();
    PlatformUtil::TryToNotificationSettings();
    EXPECT_TRUE(native->calls.empty());
}

TEST_F(PlatformUtilTest, VolumeIsAPercentageOfTheMusicStreamAndZeroWithoutSteps) {
    Answer("audio", "getStreamVolume", 7);
    Answer("audio", "getStreamMaxVolume", 15);
    // 7 of 15 steps is 46.67 percent, so the result is rounded; cutting off the fraction would
    // give 46.
    EXPECT_EQ(PlatformUtil::GetSystemVolume(), 47);
    // 3 is Android's number for the music stream.
    EXPECT_EQ(native->calls[1].arguments, Json::array({3}));
    // A stream with no steps must not lead to a division by zero.
    Answer("audio", "getStreamMaxVolume", 0);
    EXPECT_EQ(PlatformUtil::GetSystemVolume(), 0);
}

TEST_F(PlatformUtilTest, TheKeychainValueNeverReachesTheLog) {
    PlatformUtil::UseVariant(PlatformUtil::Variant::Editor);
    PlatformUtil::SaveKeyChain("session", "s3cr3t-value");
    // The key is logged but the value is masked.
    EXPECT_TRUE(log.Contains("iOS SaveKeyChain session: ***"));
    EXPECT_FALSE(log.Contains("s3cr3t-value"));
    // In this variant nothing is kept: the value just saved reads back as empty and is logged as
    // null.
    EXPECT_EQ(PlatformUtil::LoadKeyChain("session"), "");
    EXPECT_TRUE(log.Contains("iOS LoadKeyChain Result. session: null"));
}

TEST_F(PlatformUtilTest, ShareWithoutARecordDoesNothingAndOtherwiseHearsTheDevice) {
    PlatformUtil::NativeShare(nullptr);
    EXPECT_TRUE(native->shared.empty());

    std::optional<EShareResult> result;
    // The callback writes to result by reference, so both must outlive the pending share.
    const ShareUserDefineData data{"shot.png", "Look", "My aquarium", [&](EShareResult r, std::string) { result = r; }};
    PlatformUtil::NativeShare(&data);
    ASSERT_EQ(native->shared.size(), 1u);
    EXPECT_EQ(native->shared[0].subject, "Look");
    // The fake holds the answer back until this call, so the result can only come from the
    // device's reply.
    native->pendingShare(EShareResult::EShare_Failed, "");
    EXPECT_EQ(result, EShareResult::EShare_Failed);
}

// The older bridge asks the tool library's own classes, and the phone-only questions have constant answers.
TEST_F(PlatformUtilTest, TheOlderBridgeAsksTheToolLibraryAndAnswersPhoneQuestionsItself) {
    Answer(SelfSDKUsed::kNativeTool, "GetAndroidVersion", 26);
    Answer(SelfSDKUsed::kMyNativeTool, "IsNotificationEnable", true);
    Answer(SelfSDKUsed::kScreenInfo, "getScreentHeight", 2400);
    SelfSDKUsed::StartShock();
    EXPECT_TRUE(SelfSDKUsed::CheckNotificationState());
    EXPECT_EQ(SelfSDKUsed::GetHeight(), 2400);
    ASSERT_EQ(native->Methods(), (std::vector<std::string>{"GetAndroidVersion", "CreateOneShot", "IsNotificationEnable",
                                                           "getScreentHeight"}));
    // The buzz goes to one tool class and the notification question to the other, so the two names
    // must not be swapped.
    EXPECT_EQ(native->calls[1].className, SelfSDKUsed::kNativeTool);
    EXPECT_EQ(native->calls[2].className, SelfSDKUsed::kMyNativeTool);
    EXPECT_EQ(SelfSDKUsed::GetiOSSystemVolume(), -2);
    EXPECT_EQ(SelfSDKUsed::GetIdfaAuthorState(), IdfaAuthorState::None);
    // Equal versions also give -1: this is a fixed answer, not a comparison.
    EXPECT_EQ(SelfSDKUsed::CompareVersion("2", "2"), -1);
}

// Without a server address the connection check answers no at once: the game asks nowhere else.
TEST_F(PlatformUtilTest, TheConnectionCheckWithoutAServerAnswersNo) {
    // The test depends on this setting being empty, so it stops here if an address is configured.
    ASSERT_EQ(Settings::Text("serverUrl"), "");
    Node* owner = Node::Create("Owner");
    int answers = 0;
    // Starts as true, so a final false proves that the callback wrote it.
    bool reached = true;
    Routines::Start(*owner, SelfSDKUsed::CheckInternetConnection([&](bool ok) {
        ++answers;
        reached = ok;
    }));
    RunSeconds(0.5f);
    // The callback has to run exactly once, even when there is nothing to ask.
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(reached);
    owner->DestroyImmediately();
}

TEST_F(PlatformUtilTest, TheConnectionKindIsLoggedButNeverOpensTheUpdate) {
    native->reachability = NetworkReachability::LocalNetwork;
    // A local network is named in the log, yet the answer is false just as it is with no network.
    EXPECT_FALSE(PlatformUtil::NetworkOpenState());
    EXPECT_TRUE(log.Contains("ReachableViaLocalAreaNetwork"));
    native->reachability = NetworkReachability::NotReachable;
    EXPECT_FALSE(PlatformUtil::NetworkOpenState());
    // The two trailing spaces are part of the logged text.
    EXPECT_TRUE(log.Contains("None  "));
}

TEST(DeviceTexts, SystemTextsGiveTheirVersions) {
    // The level is the digits after "API-", in upper or lower case, returned as text. Without that
    // mark the result is empty.
    EXPECT_EQ(ApiLevelOf("Android OS 13 / API-33 (TP1A)"), "33");
    EXPECT_EQ(ApiLevelOf("android os 7 / api-24"), "24");
    EXPECT_EQ(ApiLevelOf("Linux 6.1.0"), "");
    // Everything after the system name is kept, including the suffix; a name alone gives an empty
    // text.
    EXPECT_EQ(VersionOf("Linux 6.1.0-amd64"), "6.1.0-amd64");
    EXPECT_EQ(VersionOf("Linux"), "");
}

TEST(DeviceTexts, DevicesAreRatedByVendorCoresAndMemory) {
    // The values are listed as vendor, cores and two memory sizes. From the High case, halving the
    // last value to 4096 gives Medium, while 1024 in the third place, only 4 cores, or vendor
    // 32902 each give Low although the rest is unchanged.
    const std::pair<DeviceFacts, QualityLevelIndex> cases[] = {
        {{0, 8, 6144, 8192}, QualityLevelIndex::High}, {{0, 8, 6144, 4096}, QualityLevelIndex::Medium},
        {{0, 8, 1024, 8192}, QualityLevelIndex::Low},  {{0, 8, 3000, 4096}, QualityLevelIndex::Medium},
        {{0, 4, 6144, 8192}, QualityLevelIndex::Low},  {{32902, 8, 6144, 8192}, QualityLevelIndex::Low},
    };
    for (const auto& [facts, rating] : cases) {
        EXPECT_EQ(DevicePerformanceUtil::GetQualityLevel(facts), rating) << facts.graphicsMemory;
    }
}

} // namespace
} // namespace Velmora
