/*
 * Follows daily missions from progress to payout: wins and stars fill counters up to a target, a
 * finished mission is claimed for points, and enough points open boxes that pay coins into the
 * property store. The date is virtual, so a day change can be forced without a restart.
 * Configuration must be loaded before the feature values, and the store must exist before the
 * missions that pay into it.
 */
#include "economy/logic/DailyMissionCtrl.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveLoadMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "support/base/SaveFixture.h"
#include "support/logic/StartingCosmetics.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

/// The missions over the shipped table: 23001 needs 2, 23002 needs 3 and pays 40 points, 23003 needs 5.
class DailyMissionTest : public SaveTest {
protected:
    DailyMissionTest() { Start(); }

    void Start() {
        Clock::SetFixedZone(0);
        Clock::SetVirtual(*DateTime::FromParts(2021, 1, 5, 10));
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        ConfigManager::LoadAllConfig();
        EXPECT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
        // Asks for three missions and two boxes; the second group gives a threshold but no coin
        // amount.
        LoadFeaturesWithStartingCosmetics({{"DailyMissionNum", "3"}, {"DailyMissionReward", "50,100;120"}});
        store = std::make_unique<PlayerPropertyCtrl>();
        store->Init(nullptr);
        missions = std::make_unique<DailyMissionCtrl>();
        missions->SetPropertyStore(store.get());
        missions->Init(nullptr);
    }

    void RestartGame() {
        // Writes the progress to storage first, since the rebuilt controllers and Stored both read
        // from there.
        SaveLoadMgr::Instance().SaveAll();
        missions.reset();
        store.reset();
        Restart();
        Start();
    }

    // Reads the text in storage and not the live controller, so recent changes appear after a
    // save.
    nlohmann::json Stored() { return nlohmann::json::parse(StoredText("DailyMission").value_or("null")); }

    std::unique_ptr<PlayerPropertyCtrl> store;
    std::unique_ptr<DailyMissionCtrl> missions;
};

TEST_F(DailyMissionTest, WinsFillTheDaysMissionsAndANewDayStartsAfresh) {
    missions->AddMissionProgress(DailyMissionConst::MISSION_ID_MAIN_LEVEL, 1);
    missions->AddMissionProgress(DailyMissionConst::MISSION_ID_MAIN_LEVEL, 1);
    // Nine stars against a target of 5 are held at 5, as the saved counter shows below.
    missions->AddMissionProgress(DailyMissionConst::MISSION_ID_COLLECT_STAR, 9);
    RestartGame();
    const nlohmann::json saved = Stored();
    EXPECT_EQ(saved["cacheList"]["23002"], 2);
    EXPECT_EQ(saved["cacheList"]["23003"], 5);
    EXPECT_EQ(saved["yearDay"], "2021-1-5");
    // Here x is the mission and z its target. The y value is still 0 because running progress is
    // kept in cacheList until the claim.
    EXPECT_EQ(saved["missions"], nlohmann::json::parse(R"([{"x":23001,"y":0,"z":2},{"x":23002,"y":0,"z":3},)"
                                                       R"({"x":23003,"y":0,"z":5}])"));
    // Mission 23002 stands at 2 of 3, so 23003 is the one finished; the next win completes 23002
    // as well.
    EXPECT_EQ(missions->GetFinishButNoClaimMissionID(), DailyMissionConst::MISSION_ID_COLLECT_STAR);
    missions->AddMissionProgress(DailyMissionConst::MISSION_ID_MAIN_LEVEL, 1);
    EXPECT_THAT(missions->GetClaimableMissions(), ElementsAre(23002, 23003));

    // An unfinished mission, one not drawn today, or one claimed already pays nothing.
    missions->ClaimMissinPoint(DailyMissionConst::MISSION_ID_DAILY_CHALLENGE);
    missions->ClaimMissinPoint(29999);
    EXPECT_TRUE(missions->GetRecord().claimedMissionIds.empty());
    missions->ClaimMissinPoint(DailyMissionConst::MISSION_ID_MAIN_LEVEL);
    missions->ClaimMissinPoint(DailyMissionConst::MISSION_ID_MAIN_LEVEL);
    EXPECT_THAT(missions->GetRecord().claimedMissionIds, ElementsAre(23002));
    // Claiming writes the reached progress into the entry, turning its middle value from 0 to 3.
    EXPECT_EQ(missions->GetDailyMissions()[1], (MissionEntry{23002, 3, 3}));
    // Two claims in a row still give 40 points, not 80.
    EXPECT_EQ(missions->GetDailyRewardCache(DailyMissionCtrl::POINT_CACHE_KEY), 40);
    missions->ClaimMissinPoint(DailyMissionConst::MISSION_ID_COLLECT_STAR);
    // Mission 23003 adds 30 to the 40 already there.
    EXPECT_EQ(missions->GetDailyRewardCache(DailyMissionCtrl::POINT_CACHE_KEY), 70);
    missions->AddMissionProgress(DailyMissionConst::MISSION_ID_MAIN_LEVEL, 1);
    // Once a mission is claimed its counter reads 0, and further wins do not start it again.
    EXPECT_EQ(missions->GetDailyRewardCache(DailyMissionConst::MISSION_ID_MAIN_LEVEL), 0);

    // Five seconds past midnight, adding progress is itself what starts the new day. Claims and
    // the 70 points are dropped before the win is counted, so the counter shows 1.
    Clock::SetVirtual(*DateTime::FromParts(2021, 1, 6, 0, 0, 5));
    missions->AddMissionProgress(DailyMissionConst::MISSION_ID_MAIN_LEVEL, 1);
    EXPECT_EQ(missions->GetRecord().yearDay, "2021-1-6");
    EXPECT_TRUE(missions->GetRecord().claimedMissionIds.empty());
    EXPECT_EQ(missions->GetDailyRewardCache(DailyMissionConst::MISSION_ID_MAIN_LEVEL), 1);
    EXPECT_EQ(missions->GetDailyRewardCache(DailyMissionCtrl::POINT_CACHE_KEY), 0);
}

TEST_F(DailyMissionTest, BoxesFallBackPerGroupAndPayTemporaryCoinsOnceTheirThresholdIsReached) {
    // The incomplete second group falls back to the default box of 200 points and 200 coins, so
    // its threshold of 120 is not used.
    EXPECT_THAT(missions->GetProgressConfig(), ElementsAre(MissionBox{50, 100}, MissionBox{200, 200}));
    // Box 5 does not exist and box 0 has no points behind it yet; neither call pays.
    missions->ClaimProgressReward(5);
    missions->ClaimProgressReward(0);
    EXPECT_TRUE(missions->GetDailyMissionClaimedBoxIndex().empty());
    EXPECT_EQ(store->GetTempItemCount(ItemHelper::Coin), 0);
    // 60 points cover the threshold of 50 but not 200. Box 0 pays its 100 coins once despite two
    // claims, and box 1 is refused.
    missions->AddDailyMissionPoint(60);
    missions->ClaimProgressReward(0);
    missions->ClaimProgressReward(0);
    missions->ClaimProgressReward(1);
    EXPECT_THAT(missions->GetDailyMissionClaimedBoxIndex(), ElementsAre(0));
    EXPECT_EQ(store->GetTempItemCount(ItemHelper::Coin), 100);
    // An identifier missing from the table is worth 0 points.
    EXPECT_EQ(missions->GetMissionReward(29999), 0);
    EXPECT_EQ(missions->GetMissionDes(29999), "");
}

TEST_F(DailyMissionTest, TheReachedBoxIsTheFirstUnclaimedOneThePointsCover) {
    for (const auto& [points, claimed, expected] : std::vector<std::tuple<int, std::vector<int>, int>>{
             {49, {}, -1}, {50, {}, 0}, {250, {}, 0}, {250, {0}, 1}, {250, {0, 1}, -1}, {120, {1}, 0}}) {
        missions->RecoverSaveData("");
        missions->AddDailyMissionPoint(points);
        for (const int box : claimed) {
            missions->ClaimProgressReward(box);
        }
        EXPECT_EQ(missions->ReachProgressTarget(), expected) << points << " points";
        // The yes-or-no query must agree with the index, where -1 means no box.
        EXPECT_EQ(missions->AnyBoxClaimable(), expected >= 0);
    }
}

} // namespace
} // namespace Velmora
