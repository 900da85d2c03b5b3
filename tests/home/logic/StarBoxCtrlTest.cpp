/*
 * Checks the star box chain: its daily restart, the rotation of items in a box, recovery from odd
 * records and the shipped configuration. The fixture installs three small boxes, and PlayDay runs
 * one day's cycle through refresh, stars and claims, and returns what box 2 offered. Won items and
 * positions carry over from day to day, so the order of wins and losses decides the later offers.
 * The final test covers the copy of a mission record made for the view.
 */
#include "home/logic/StarBoxCtrl.h"

#include <memory>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveLoadMgr.h"
#include "engine/assets/Assets.h"
#include "support/base/SaveFixture.h"
#include "utils/ToolString.h"

namespace Velmora {
namespace {

// The items box 2 rotates through, in list order; the entry after them is 20001, the extra coins.
constexpr int A = 11002, B = 11003, C = 50002;

class StarBoxTest : public SaveTest {
protected:
    StarBoxTest() { Start(); }

    void Start() {
        box = std::make_unique<StarBoxCtrl>();
        box->Init(nullptr);
        // 1 -> 2 -> 3 -> 3; box 2 holds the rotating items, whose last entry is the extra coins.
        box->CreateEasyConfig({{1, 10, 2, 50, 80, "", 0, 0},
                               {2, 20, 3, 80, 120, "11002,11003,50002,20001", 200, 300},
                               {3, 30, 3, 120, 160, "", 0, 0}});
    }

    /// Starts the day's cycle and, when `win`, claims boxes 1 and 2 with exactly the stars they need.
    int PlayDay(bool win) {
        box->EnterNewDay();
        EXPECT_TRUE(box->TryRefresh());
        EXPECT_EQ(box->UIData().curBoxId, 1) << "each new day restarts at box 1";
        EXPECT_EQ(box->UIData().curStarNum, 0);
        const StarBoxOneBoxUIData* rotating = box->GetBox(2);
        const int offered = rotating->IsExtraCoinsToday() ? 20001 : rotating->TodayItemId();
        if (win) {
            for (int claim = 0; claim < 2; ++claim) {
                // Two stars more than needed, so box 1 gets 12 for its 10 and box 2 gets 22 for
                // its 20. The cache is refreshed before the box is asked whether it can be
                // claimed.
                box->AddProgress(box->CurrentBox()->needStarNum + 2);
                box->RefreshCache();
                EXPECT_TRUE(box->IsCanReward());
                box->RefreshNextBox();
            }
            EXPECT_EQ(box->UIData().curBoxId, 3);
            EXPECT_EQ(box->UIData().curStarNum, 0) << "surplus stars are dropped";
        }
        return offered;
    }

    std::unique_ptr<StarBoxCtrl> box;
};

TEST_F(StarBoxTest, ItemsRotateDailyUntilAllAreWonThenExtraCoinsStay) {
    std::vector<int> offers;
    // The item of day two is not won. The rotation still moves on to the third, then passes over
    // the won first item and returns to the second on day four.
    for (const bool win : {true, false, true, true}) {
        offers.push_back(PlayDay(win));
    }
    EXPECT_THAT(offers, testing::ElementsAre(A, B, C, B));
    // With all three items won the offer stays at the coins, whether or not the day is won.
    for (int day = 0; day < 3; ++day) {
        EXPECT_EQ(PlayDay(day == 0), 20001);
    }
    EXPECT_FALSE(box->TryRefresh()) << "the same day keeps its cycle";

    SaveLoadMgr::Instance().SaveAll();
    box.reset();
    Restart();
    Start();
    EXPECT_EQ(box->UIData().curBoxId, 1);
    // Index 3 is the coins entry, counted from zero, so the position has survived the restart.
    EXPECT_EQ(box->GetBox(2)->index, 3);
}

TEST_F(StarBoxTest, UnknownBoxesReadAsBoxOneAndStrayPositionsAreIgnored) {
    // Neither id exists in the chain. The ten saved stars are kept and are just enough for box 1,
    // and position 7 lies outside the four entries, so it reads as 0.
    for (const int savedId : {0, 99}) {
        box->RecoverSaveData(
            nlohmann::json{{"curId", savedId}, {"curStarNum", 10}, {"curRewardIndex", {{"2", 7}}}}.dump());
        EXPECT_EQ(box->UIData().curBoxId, 1) << savedId;
        EXPECT_TRUE(box->IsCanReward()) << "box 1 needs 10 stars";
        EXPECT_EQ(box->GetBox(2)->index, 0);
    }
    box->InitNewRecordData();
    EXPECT_EQ(box->GetBox(2)->index, 0) << "a saved position past the list starts the box over";

    box->RecoverSaveData("{not json");
    // An id of 0 means that no cycle has started, which is why the refresh below goes ahead.
    EXPECT_EQ(box->Record().curId, 0);
    EXPECT_TRUE(box->TryRefresh()) << "no cycle yet starts one at the next home visit";
}

TEST_F(SaveTest, TheShippedChainRunsOneToFourThenRepeatsFourAndEndsItsItemsInCoins) {
    ASSERT_TRUE(Assets::Mount(Assets::DefaultPack()));
    ConfigManager::LoadAllConfig();
    // Loading finishes over later engine steps, so the test has to run until the tables are ready.
    ASSERT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
    StarBoxCtrl box;
    box.Init(nullptr);
    const int starsAWin = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::CommonLevel_RewardStar);
    std::vector<int> chain;
    // Box 4 leads back to itself, so the walk stops after six steps instead of at an end of the
    // chain.
    for (int id = 1; chain.size() < 6; id = box.GetBox(id)->nextId) {
        ASSERT_NE(box.GetBox(id), nullptr) << id;
        chain.push_back(id);
        const StarBoxOneBoxUIData& row = *box.GetBox(id);
        // One win from zero stars must not be enough to fill a box.
        EXPECT_GT(row.needStarNum, starsAWin) << id;
        EXPECT_GE(row.minCoins, 1) << id;
        if (row.isOtherReward) {
            EXPECT_EQ(row.otherRewardID.back(), 20001) << id;
        }
    }
    EXPECT_THAT(chain, testing::ElementsAre(1, 2, 3, 4, 4, 4));
}

TEST(CollectMissionRecordTest, TheViewCopyDropsVersionAndInMissionProgressButKeepsTheTotals) {
    CollectMissionRecordData record;
    record.version = 4;
    record.missionId = 24003;
    record.finishedSegmentCountInCurMission = 2;
    record.hasFinishedAllSegment = true;
    record.unClaimedCount = 3;
    record.finishedSegmentCount = 9;
    // False while the record holds a version and progress within its mission; the clone has
    // dropped both and passes.
    EXPECT_FALSE(record.CheckDataForView());
    const CollectMissionRecordData copy = record.Clone();
    EXPECT_TRUE(copy.CheckDataForView());
    EXPECT_EQ(copy.finishedSegmentCountInCurMission, 0);
    EXPECT_FALSE(copy.hasFinishedAllSegment);
    EXPECT_EQ(std::tie(copy.missionId, copy.unClaimedCount, copy.finishedSegmentCount), std::tuple(24003, 3, 9));
    EXPECT_EQ(record.version, 4) << "the original is left as it was";
}

} // namespace
} // namespace Velmora
