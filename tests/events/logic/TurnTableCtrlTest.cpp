#include "events/logic/TurnTableCtrl.h"

#include <memory>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "data/save/SaveLoadMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "play/GameCtrl.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

WheelTuning Tuning(std::vector<int> weights = {1, 1, 1, 1, 0, 1, 1, 1}) {
    WheelTuning tuning{.maxFeelSpinCount = 3, .maxRVSpinCount = 2, .unlockLevel = 0, .wheelWeights = weights};
    for (int id = 1; id <= 8; ++id) {
        tuning.rows.push_back({.Reward_ID = id, .Reward_ItemID = 20001, .Reward_ItemNum = id * 10});
    }
    return tuning;
}

class WheelTest : public SaveTest {
protected:
    WheelTest() {
        game.InitNecessaryData();
        StartWith("");
    }

    void StartWith(const std::string& text, WheelTuning tuning = Tuning()) {
        wheel.reset();
        StoreText("Wheel", text);
        Restart();
        wheel = std::make_unique<TurnTableCtrl>();
        wheel->InitWithConfig(&game, std::move(tuning));
    }

    std::vector<int> Rungs(const DailyWheelDialogUIData& data) {
        std::vector<int> ids;
        for (const LuckyWheelConfig& row : data.rewards) {
            ids.push_back(row.Reward_ID);
        }
        return ids;
    }

    GameCtrl game;
    std::unique_ptr<TurnTableCtrl> wheel;
};

TEST_F(WheelTest, TheFirstSpinLandsLastAndEachFreeSpinPromotesTheWeakestWedge) {
    DailyWheelDialogUIData data = wheel->GetDailyWheelDialogUIData();
    EXPECT_THAT(Rungs(data), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_TRUE(data.isFirst);
    EXPECT_TRUE(data.isUnlocked);
    EXPECT_FALSE(data.isCanChange) << "three spins left";
    EXPECT_EQ(wheel->PickWedge(data), 7);
    wheel->FreeSpin(data);
    EXPECT_EQ(wheel->GetRecord().nextChangeIndex, 0);

    // The second opening promotes wedge 0 to rung 2; the spin keeps it, and the tie of rungs 2 goes to the later wedge.
    data = wheel->GetDailyWheelDialogUIData();
    ASSERT_TRUE(data.isCanChange);
    EXPECT_TRUE(wheel->PromoteWedge(data));
    EXPECT_THAT(Rungs(data), ElementsAre(2, 2, 3, 4, 5, 6, 7, 8));
    std::set<int> landed;
    for (int i = 0; i < 300; ++i) {
        landed.insert(wheel->PickWedge(data));
    }
    EXPECT_FALSE(landed.contains(4)) << "weight 0";
    EXPECT_EQ(landed.size(), 7u);
    wheel->FreeSpin(data);
    EXPECT_EQ(wheel->GetRecord().nextChangeIndex, 1);

    // A video spin leaves the wedges alone; the reward pays from the row, held as temporary until it lands.
    wheel->VRSpin();
    EXPECT_EQ(wheel->GetRecord().nextChangeIndex, 1);
    const int coins = game.PlayerProperty()->GetItemCount(20001, true);
    wheel->GrantReward(*wheel->GetWheelConfigs(3), true);
    EXPECT_EQ(game.PlayerProperty()->GetItemCount(20001, true), coins + 30);
    EXPECT_EQ(game.PlayerProperty()->GetTempItemCount(20001), 30);
    EXPECT_EQ(wheel->GetRecord().curDayRewardCount, 1);

    // The last free spin leaves nothing to promote; a new day puts the ladder back and keeps the spin count.
    data = wheel->GetDailyWheelDialogUIData();
    wheel->FreeSpin(data);
    data = wheel->GetDailyWheelDialogUIData();
    EXPECT_EQ(data.feelSpinCount, 0);
    EXPECT_FALSE(wheel->PromoteWedge(data));
    wheel->EnterNewDay();
    data = wheel->GetDailyWheelDialogUIData();
    EXPECT_THAT(Rungs(data), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(data.feelSpinCount, 3);
    EXPECT_EQ(wheel->GetRecord().spinCount, 4);
    EXPECT_FALSE(data.isFirst);
}

TEST_F(WheelTest, SavedWedgesAndWeightsThatDoNotFitAreHandledSafely) {
    // A wedge without a row restarts the day; an index off the wheel reads as 0.
    StartWith(R"({"rewards":[1,2,3,4,5,6,7,42],"feelSpinCount":2,"spinCount":5,"nextChangeIndex":12})");
    EXPECT_THAT(wheel->GetRecord().rewards, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(wheel->GetRecord().feelSpinCount, 0);
    EXPECT_EQ(wheel->GetRecord().nextChangeIndex, 0);
    EXPECT_EQ(wheel->GetRecord().spinCount, 5);

    StartWith(R"({"rewards":[1,2,)");
    EXPECT_THAT(wheel->GetRecord().rewards, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(wheel->GetRecord().spinCount, 0);

    // Too few weights: logged, the wheel stays shut and picks nothing.
    log.Clear();
    StartWith("", Tuning({1, 1, 1}));
    const DailyWheelDialogUIData data = wheel->GetDailyWheelDialogUIData();
    EXPECT_FALSE(data.isUnlocked);
    EXPECT_EQ(wheel->PickWedge(data), -1);
    EXPECT_FALSE(log.errors.empty());
}

} // namespace
} // namespace Velmora
