/*
 * Tests the ball machine: how its six balls are drawn, how missing fish replace owned ones, what a
 * draw costs and how the machine refills or survives a reload. The fixture builds a fake aquarium
 * and pins the clock and time zone, because each machine carries a refresh time at local midnight.
 * Start() then wires a coin store and the fake into a new controller, and RestartGame() saves and
 * repeats this with the stored record. Draws take a ball out of the saved list, so the tests
 * compare that list with the fake's grants and the coin balance.
 */
#include "aquarium/logic/BallController.h"

#include <memory>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveLoadMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "support/base/SaveFixture.h"
#include "support/logic/FakeAquarium.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr int Tank = 41101;

class BallTest : public SaveTest {
protected:
    BallTest() {
        // Eight candidates of the tank, two of them rare or epic, and fish of another tank or not fishable.
        for (int k = 0; k < 6; ++k) {
            // The first five are colour 1 fish of the tank; the sixth, 40006, has colour 0 and
            // aquarium 0, which still makes it a candidate here.
            aquarium.AddFish(40001 + k, k == 5 ? 0 : 1, k == 5 ? 0 : Tank);
        }
        aquarium.AddFish(40007, 2, Tank);
        aquarium.AddFish(40008, 3, Tank);
        aquarium.AddFish(40009, 3, 41102);
        // This fish belongs to the tank but its last argument differs, and the new-day test
        // accepts only fish whose GetFrom is 1.
        aquarium.AddFish(40010, 2, Tank, 10, 2);
        aquarium.AddAquarium(Tank, 60);
        Start();
    }
    // The clock and zone are global, so they are put back for the tests that run afterwards.
    ~BallTest() override {
        Clock::UseSystem();
        Clock::UseSystemZone();
    }

    /// A restart sets the clock afresh, so the run's instant and zone are laid over it each time.
    void Start() {
        Clock::SetFixedZone(120);
        Clock::SetVirtual(utc);
        FeatureConfigMgr::LoadRows({{"CommonConst_InitCoin", "0"}, {"CommonConst_InitDiamond", "0"}}, true);
        store = std::make_unique<PlayerPropertyCtrl>();
        store->Init(nullptr);
        balls = std::make_unique<BallController>();
        balls->SetAquarium(&aquarium);
        balls->SetPropertyStore(store.get());
        balls->Init(nullptr);
    }

    void RestartGame() {
        SaveLoadMgr::Instance().SaveAll();
        balls.reset();
        store.reset();
        Restart();
        Start();
    }

    // 19:30 UTC is 21:30 in the fixed zone two hours ahead, so the next local midnight is still
    // the start of 2 March.
    DateTime utc = *DateTime::FromParts(2026, 3, 1, 19, 30);
    FakeAquarium aquarium;
    std::unique_ptr<PlayerPropertyCtrl> store;
    std::unique_ptr<BallController> balls;
};

// The draw is random, so twenty days are tried. The date is moved in utc as well as on the clock
// because Start() sets the clock from utc again after each restart. On the first pass it is 2
// March, 21:30 local time, and the machine must refresh at 00:00 on 3 March.
TEST_F(BallTest, ANewDayFillsTheCurrentMachineWithSixDistinctFishAndARareOneUntilMidnight) {
    for (int day = 0; day < 20; ++day) {
        SCOPED_TRACE(day);
        utc = utc.AddDays(1);
        Clock::SetVirtual(utc);
        balls->OnEnterNewDay();
        RestartGame();
        const nlohmann::json stored = nlohmann::json::parse(StoredText("Ball").value_or("null"));
        ASSERT_EQ(stored["ballAquariumDataList"].size(), 1u);
        const nlohmann::json& machine = stored["ballAquariumDataList"][0];
        EXPECT_EQ(machine["ID"], Tank);
        const std::vector<int> ids = machine["ballList"];
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 6u);
        int rare = 0;
        for (int id : ids) {
            const FishConfig* row = aquarium.GetFishConfig(id);
            EXPECT_TRUE(row->UnlockAquarium == 0 || row->UnlockAquarium == Tank) << id;
            EXPECT_EQ(row->GetFrom, 1) << id;
            rare += row->ColorType >= 2 ? 1 : 0;
        }
        EXPECT_GE(rare, 1);
        const DateTime midnight = Clock::LocalNow().Date().AddDays(1);
        EXPECT_EQ(machine["refreshTime"], midnight.ToIso8601(120, false));
    }
}

TEST_F(BallTest, MissingNewFishReplaceTheOwnedBallsOfLowestColourThenId) {
    for (const FishConfig& row : aquarium.fish) {
        aquarium.owned.insert(row.ID);
    }
    // Fish 40007 and 40008 are now missing from the collection, along with 40011 and 40012, which
    // are added after the owned set was filled.
    aquarium.owned.erase(40008);
    aquarium.owned.erase(40007);
    aquarium.AddFish(40011, 1, Tank);
    aquarium.AddFish(40012, 1, Tank);
    aquarium.aquariums[Tank].BallNewFish = 2;
    // Only the two epic and rare fish are worth anything, so the first pick is one of them.
    for (FishConfig& row : aquarium.fish) {
        // A weight of zero keeps a fish out of the weighted draw, but it can still come in as a
        // replacement for an owned ball.
        row.WeightValue = row.ID == 40011 || row.ID == 40012 ? 0 : 10;
    }
    for (int run = 0; run < 20; ++run) {
        const std::vector<int> list = balls->GenerateBallList(Tank);
        ASSERT_EQ(list.size(), 6u);
        const int unowned = static_cast<int>(
            std::count_if(list.begin(), list.end(), [this](int id) { return !aquarium.IsHaveFish(id); }));
        EXPECT_GE(unowned, 2);
    }

    // Six owned balls (the weightless new fish are never drawn at first), two wanted: the rare and epic balls stay,
    // and the two new fish stand at the end.
    aquarium.owned.insert({40007, 40008});
    aquarium.owned.erase(40011);
    aquarium.owned.erase(40012);
    for (FishConfig& row : aquarium.fish) {
        row.WeightValue = row.ID >= 40011 ? 0 : 10;
    }
    for (int run = 0; run < 20; ++run) {
        const std::vector<int> list = balls->GenerateBallList(Tank);
        ASSERT_EQ(list.size(), 6u);
        EXPECT_THAT(std::vector<int>(list.end() - 2, list.end()), UnorderedElementsAre(40011, 40012));
        // Of the eight weighted candidates only two are rare or epic, so at least four of the six
        // balls are common. Taking out the two of lowest colour therefore never reaches a rare
        // one.
        const int rare = static_cast<int>(std::count_if(
            list.begin(), list.end(), [this](int id) { return aquarium.GetFishConfig(id)->ColorType >= 2; }));
        EXPECT_GE(rare, 1) << "an owned common ball goes before any rare one";
    }
}

// Three rows give three balls, with no rare fish to be had and only one fish not owned. The nine
// wanted replacements must shrink to what the list and the table allow, without repeating an id.
TEST_F(BallTest, AShortTableGivesASmallerMachineAndCapsTheReplacements) {
    aquarium.fish.resize(3);
    aquarium.aquariums[Tank].BallNewFish = 9;
    aquarium.owned.insert({40001, 40002});
    const std::vector<int> list = balls->GenerateBallList(Tank);
    EXPECT_THAT(list, UnorderedElementsAre(40001, 40002, 40003));

    aquarium.fish.clear();
    store->AddItem(ItemHelper::Coin, 100, ItemGotSourceType::init, false);
    EXPECT_EQ(balls->GenerateBallResult(Tank), 0);
    EXPECT_EQ(store->GetItemCount(ItemHelper::Coin, true), 100) << "an empty machine charges nothing";
}

TEST_F(BallTest, DrawsPayTakeABallAndRefillTheEmptiedMachine) {
    store->AddItem(ItemHelper::Coin, 450, ItemGotSourceType::init, false);
    // The list is copied, since the draws below remove balls from the machine's own list.
    const std::vector<int> first = balls->GetBallAquariumData(Tank).ballList;
    std::vector<int> drawn;
    for (int draw = 0; draw < 6; ++draw) {
        drawn.push_back(balls->GenerateBallResult(Tank));
    }
    EXPECT_THAT(drawn, UnorderedElementsAre(first[0], first[1], first[2], first[3], first[4], first[5]));
    EXPECT_EQ(aquarium.grants, drawn);
    EXPECT_THAT(aquarium.sources, testing::Each("ball"));
    EXPECT_EQ(balls->GetBallAquariumData(Tank).ballList.size(), 6u) << "the seventh access refills";
    // Six draws cost 360 of the 450 coins. The seventh leaves 30, so the eighth returns 0 and
    // takes no ball, and the refilled machine stays at five.
    EXPECT_EQ(store->GetItemCount(ItemHelper::Coin, true), 90);
    EXPECT_NE(balls->GenerateBallResult(Tank), 0);
    EXPECT_EQ(balls->GenerateBallResult(Tank), 0) << "30 coins do not pay";
    EXPECT_EQ(balls->GetBallAquariumData(Tank).ballList.size(), 5u);

    aquarium.room = 0;
    store->AddItem(ItemHelper::Coin, 60, ItemGotSourceType::init, false);
    EXPECT_LT(balls->GenerateBallResult(Tank), 0) << "a full aquarium sends the fish to the bag";
}

// Two stored entries share one ID and must load as a single machine. The first has an unreadable
// time; the second refreshes at the coming local midnight, so it is not yet due. With 49999
// dropped, 40002 is the only ball left to draw.
TEST_F(BallTest, SavedBallsWithoutAFishRowAreDroppedBeforeADraw) {
    StoreText("Ball", R"({"version":0,"ballAquariumDataList":[{"ID":41101,"ballList":[49999],"refreshTime":"x"},)"
                      R"({"ID":41101,"ballList":[49999,40002],"refreshTime":"2026-03-02T00:00:00+02:00"}]})");
    Restart();
    Start();
    ASSERT_EQ(balls->GetRecord().ballAquariumDataList.size(), 1u);
    store->AddItem(ItemHelper::Coin, 60, ItemGotSourceType::init, false);
    EXPECT_EQ(balls->GenerateBallResult(Tank), 40002);
    EXPECT_THAT(aquarium.grants, ElementsAre(40002));
}

} // namespace
} // namespace Velmora
