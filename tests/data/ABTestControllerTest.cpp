/*
 * Checks how the controller turns a device group and an install version into the variant of three
 * A/B tests, when it reports and asks to be saved, and what it makes of stored records. The
 * fixture fills the static feature table before each test and feeds the controller through
 * callbacks, so a test changes an input by assigning a fixture member and calling UpdateABTest
 * again. RecoverSaveData has to come first, since it settles the group that the update then uses.
 */
#include "data/config/ABTestController.h"

#include "data/config/FeatureConfigMgr.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using testing::SizeIs;

class ABTestControllerTest : public EngineTest {
protected:
    ABTestControllerTest() {
        FeatureConfigMgr::LoadRows({{"AB_PauseUIReplay_Stay_A", "1"},
                                    {"AB_PauseUIReplay_Stay_B", "2"},
                                    {"AB_PauseUIReplay_Stay_GroupB", "2"},
                                    {"AB_PauseUIReplay_Stay_InstallVersionB", "100,120"},
                                    {"AB_PauseUIReplay_Stay_VersionCode", "1"},
                                    {"AB_FishPrice_A", "1"},
                                    {"AB_FishPrice_B", "2"},
                                    {"AB_FishPrice_GroupB", "2"},
                                    {"AB_FishPrice_InstallVersionB", "100,110,120"},
                                    {"AB_FishPrice_VersionCode", "1"},
                                    {"AB_QuickPlay_A", "0"},
                                    {"AB_QuickPlay_B", "1"},
                                    {"AB_QuickPlay_GroupB", "1,2"},
                                    {"AB_QuickPlay_InstallVersionB", "100,999"},
                                    {"AB_QuickPlay_VersionCode", "1"}},
                                   false);
        controller.SetSources({.clientId = [this] { return clientId; },
                               .installVersion = [this] { return installVersion; },
                               .report = [this](const std::vector<ABTestInstanceData>&) { ++reports; }});
    }

    // The callbacks read these values through the fixture at call time. They are declared ahead of
    // the controller and so are destroyed after it.
    std::string clientId = "a1b2c35";
    int installVersion = 118;
    int reports = 0;
    ABTestController controller;
};

TEST_F(ABTestControllerTest, VariantsFollowGroupAndInstallRange) {
    // An empty text counts as a fresh record and succeeds, unlike a broken one.
    ASSERT_TRUE(controller.RecoverSaveData(""));
    EXPECT_EQ(controller.GetDeviceGroupId(), 2);
    controller.UpdateABTest(false);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(controller.IsNeedSave());
    // Group 2 is listed for B and 118 lies within 100 to 120, so this test gives B.
    EXPECT_EQ(controller.GetPauseUIReplayLogicGroup(), ABLogicValue_PauseUIReplay::WithoutReplay);
    EXPECT_EQ(controller.GetFishPriceLogicGroup(), ABLogicValue_FishPrice::Normal) << "three range entries give A";
    EXPECT_EQ(controller.GetQuickPlayLogicGroup(), ABLogicValue_QuickPlay::WithQuickPlay);

    // A restart with the same features reports once and marks nothing; from the remote file, it is silent.
    const std::string saved = controller.SaveContent().value();
    ABTestController again;
    // No client id source is set here: this controller works from the saved record.
    again.SetSources({.installVersion = [] { return 118; }, .report = [this](const auto&) { ++reports; }});
    ASSERT_TRUE(again.RecoverSaveData(saved));
    FeatureConfigMgr::LoadRows({{"AB_PauseUIReplay_Stay_VersionCode", "2"}}, true);
    again.UpdateABTest(true);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(again.IsNeedSave());
    EXPECT_EQ(again.Record().abTestDict.at("AB_PauseUIReplay_Stay").versionCode, 1) << "the variant did not change";
    // 121 is past the upper bound of 120, so the variant goes back to A, and only with that change
    // does the record take the new version code 2.
    installVersion = 121;
    controller.UpdateABTest(true);
    EXPECT_EQ(controller.GetPauseUIReplayLogicGroup(), ABLogicValue_PauseUIReplay::WithReplay);
    EXPECT_EQ(controller.Record().abTestDict.at("AB_PauseUIReplay_Stay").versionCode, 2);

    controller.BD_SetDeviceGroupId(7);
    EXPECT_EQ(controller.GetDeviceGroupId(), 7);
    EXPECT_THAT(controller.GetGroupInfoForLog(), SizeIs(3));
}

TEST_F(ABTestControllerTest, UnreadableRecordsStartAfresh) {
    for (const char* text : {"{not json", "null", "[1,2]"}) {
        EXPECT_FALSE(controller.RecoverSaveData(text)) << text;
        EXPECT_EQ(controller.GetDeviceGroupId(), 2);
    }
    // A null map is accepted as an empty one, and the stored group 3 takes precedence over the
    // group 2 derived above.
    EXPECT_TRUE(controller.RecoverSaveData(R"({"groupId": 3, "abTestDict": null})"));
    EXPECT_EQ(controller.GetDeviceGroupId(), 3);
    EXPECT_TRUE(controller.Record().abTestDict.empty());
}

} // namespace
} // namespace Velmora
