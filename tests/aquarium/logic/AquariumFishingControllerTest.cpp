/*
 * Runs fishing casts through the fishing controller, a coin store and the save system, with a fake
 * aquarium standing in for the fish tables and the tank. The fixture fills the fake, then Start()
 * loads the config, builds the store and wires both into a new controller. A paid cast costs 60
 * coins, grants the waiting fish and rolls the next one by a script of colours. Tests read the
 * outcome from the cast result, the coin balance, the fake's list of grants and the saved record,
 * which RestartGame() carries into a second run.
 */
#include "aquarium/logic/AquariumFishingController.h"

#include <memory>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveLoadMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "support/base/SaveFixture.h"
#include "support/logic/FakeAquarium.h"

namespace Velmora {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Tank = 41101;

class FishingTest : public SaveTest {
protected:
    // Four fish can be caught in the tank: two of colour 1, one of colour 2 and one of colour 3.
    // Fish 40005 is tied to aquarium 0 and 40006 to another tank, so either of them turning up
    // breaks the tests that list the allowed ids.
    FishingTest() {
        aquarium.AddFish(40001, 1, Tank);
        aquarium.AddFish(40002, 1, Tank);
        aquarium.AddFish(40003, 2, Tank);
        aquarium.AddFish(40004, 3, Tank);
        aquarium.AddFish(40005, 0, 0);
        aquarium.AddFish(40006, 1, 41102);
        aquarium.AddAquarium(Tank, 60);
        Start();
    }

    void Start() {
        // Starting balances of zero make each expected balance follow from GiveCoins() and the 60
        // coins per cast alone.
        FeatureConfigMgr::LoadRows({{"CommonConst_InitCoin", "0"},
                                    {"CommonConst_InitDiamond", "0"},
                                    {"Fishing_Next_Epic", "100"},
                                    {"Fishing_Next_New", "0"}},
                                   true);
        store = std::make_unique<PlayerPropertyCtrl>();
        store->Init(nullptr);
        fishing = std::make_unique<AquariumFishingController>();
        fishing->SetAquarium(&aquarium);
        fishing->SetPropertyStore(store.get());
        FishingConfig row;
        row.ID = Tank;
        row.MaxScreenFishNum = 6;
        // The script is copied into the row here, so a test that changes it has to go through
        // Start() again before the controller sees the new value.
        row.NewFishArray = script;
        fishing->SetFishingConfigs({row});
        fishing->Init(nullptr);
    }

    // Saving comes first, while the controllers still hold their state. The fishing controller
    // goes before the store because it was handed the store's raw pointer.
    void RestartGame() {
        SaveLoadMgr::Instance().SaveAll();
        fishing.reset();
        store.reset();
        Restart();
        Start();
    }

    void GiveCoins(int permanent, int temporary = 0) {
        store->AddItem(ItemHelper::Coin, permanent, ItemGotSourceType::init, false);
        store->AddItem(ItemHelper::Coin, temporary, ItemGotSourceType::main_level_pass_reward, true);
    }
    // The flag makes the count include temporary coins; with false only the permanent ones are
    // counted.
    int Coins() const { return store->GetItemCount(ItemHelper::Coin, true); }
    // A missing record parses as JSON null, so a test fails on its own check instead of on a parse
    // error.
    nlohmann::json Stored() { return nlohmann::json::parse(StoredText("Fishing").value_or("null")); }

    std::string script = "1,1,2,3";
    FakeAquarium aquarium;
    // Members are destroyed in reverse order, so the fishing controller goes before the store and
    // the aquarium it points to.
    std::unique_ptr<PlayerPropertyCtrl> store;
    std::unique_ptr<AquariumFishingController> fishing;
};

// The price of 60 uses up all 30 permanent coins and then 30 of the 50 temporary ones, which
// leaves 0 and 20. The second cast finds 20 coins, too few, and must neither charge nor grant.
TEST_F(FishingTest, ACastTakesThePermanentCoinsFirstThenTheTemporaryOnes) {
    store->InitRecored();
    GiveCoins(30, 50);
    const FishingCastResult cast = fishing->GetFishingResult(Tank);
    EXPECT_EQ(cast.state, FishingCastState::Caught);
    EXPECT_EQ(store->GetItemCount(ItemHelper::Coin, false), 0);
    EXPECT_EQ(store->GetTempItemCount(ItemHelper::Coin), 20);

    const FishingCastResult poor = fishing->GetFishingResult(Tank);
    EXPECT_EQ(poor.state, FishingCastState::NoCoins);
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(aquarium.grants.size(), 1u);
}

// Rolling ahead already moves the script on to index 1, and both that index and the fish must
// survive the restart. The cast then hands out that same fish instead of rolling again, and 100
// coins become 40.
TEST_F(FishingTest, TheFishRolledAheadIsSavedAndCaughtAfterARestartForExactlyItsPrice) {
    store->InitRecored();
    const int waiting = fishing->GenerateFishingResult(Tank, false);
    ASSERT_NE(waiting, 0);
    RestartGame();
    const nlohmann::json stored = Stored();
    ASSERT_TRUE(stored.contains("fishingAquariumDataList")) << stored.dump();
    const nlohmann::json& tank = stored["fishingAquariumDataList"][std::to_string(Tank)];
    EXPECT_EQ(tank["NextFishId"], waiting);
    EXPECT_EQ(tank["curIndex"], 1);

    GiveCoins(100);
    const FishingCastResult cast = fishing->GetFishingResult(Tank);
    EXPECT_EQ(cast.state, FishingCastState::Caught);
    EXPECT_EQ(cast.caughtFishId, waiting);
    EXPECT_EQ(Coins(), 40);
    EXPECT_THAT(aquarium.sources, ElementsAre("ball"));
}

// The script is as long as the list of catchable fish, so four casts empty the fresh pools. The 30
// casts after that can only repeat known fish, and curIndex stays at 4, the script's length,
// instead of running on.
TEST_F(FishingTest, TheScriptCatchesEachFreshFishOnceInItsColourOrderThenOnlyRepeats) {
    GiveCoins(100000);
    std::vector<int> colours;
    std::set<int> caught;
    for (int cast = 0; cast < 4; ++cast) {
        const FishingCastResult result = fishing->GetFishingResult(Tank);
        ASSERT_EQ(result.state, FishingCastState::Caught);
        colours.push_back(aquarium.GetFishConfig(result.caughtFishId)->ColorType);
        caught.insert(result.caughtFishId);
    }
    EXPECT_THAT(colours, ElementsAre(1, 1, 2, 3));
    EXPECT_EQ(caught, (std::set<int>{40001, 40002, 40003, 40004}));

    for (int cast = 0; cast < 30; ++cast) {
        const FishingCastResult result = fishing->GetFishingResult(Tank);
        ASSERT_EQ(result.state, FishingCastState::Caught);
        EXPECT_TRUE(caught.contains(result.caughtFishId)) << result.caughtFishId;
    }
    const AquariumFishingData& data = fishing->GetFishingAquariumDatas(Tank);
    EXPECT_EQ(data.curIndex, 4);
    EXPECT_THAT(data.commonFish_New, IsEmpty());
    EXPECT_THAT(data.rareFish_New, IsEmpty());
    EXPECT_THAT(data.epicFish_New, IsEmpty());
    EXPECT_THAT(data.allFish_Old, Each(testing::AnyOf(40001, 40002, 40003, 40004)));
}

// Only two fish of colour 1 exist, so the third "1" in the script has nothing fresh to give. Five
// paid casts take 300 of the 1000 coins.
TEST_F(FishingTest, AScriptEntryWhosePoolRanDryIsPassedOverSoEveryCastCatches) {
    script = "1,1,1,2";
    RestartGame();
    store->InitRecored();
    GiveCoins(1000);
    for (int cast = 0; cast < 5; ++cast) {
        const FishingCastResult result = fishing->GetFishingResult(Tank);
        EXPECT_EQ(result.state, FishingCastState::Caught) << cast;
        EXPECT_NE(result.nextFishId, 0) << cast;
    }
    EXPECT_EQ(Coins(), 700);
    ASSERT_EQ(aquarium.grants.size(), 5u);
    // The third entry found no common fish left and repeated a catch; the fourth still gave the rare one.
    EXPECT_TRUE(aquarium.grants[2] == 40001 || aquarium.grants[2] == 40002) << aquarium.grants[2];
    EXPECT_EQ(aquarium.grants[3], 40003);
    EXPECT_EQ(fishing->GetFishingAquariumDatas(Tank).curIndex, 4);
}

TEST_F(FishingTest, NothingIsChargedForAnAquariumWithoutAFishingRowOrForAFishWithoutARow) {
    store->InitRecored();
    GiveCoins(1000);
    aquarium.AddAquarium(41102, 60);
    EXPECT_EQ(fishing->GetFishingResult(41102).state, FishingCastState::NoCast);

    fishing->GetFishingAquariumDatas(Tank).NextFishId = 49999;
    // The pool gets rowless ids too, so the replacement for the bad waiting fish must also pass
    // over these.
    fishing->GetFishingAquariumDatas(Tank).commonFish_New.insert(
        fishing->GetFishingAquariumDatas(Tank).commonFish_New.begin(), {49998, 49997});
    const FishingCastResult cast = fishing->GetFishingResult(Tank);
    EXPECT_EQ(cast.state, FishingCastState::Caught);
    EXPECT_TRUE(cast.caughtFishId == 40001 || cast.caughtFishId == 40002) << cast.caughtFishId;
    // Only the successful cast was paid for: 1000 - 60 = 940.
    EXPECT_EQ(Coins(), 940);

    fishing->DebugOptions_SetSpin(true);
    fishing->DebugOptions_SpinReslut(49999);
    EXPECT_EQ(fishing->GetFishingResult(Tank).state, FishingCastState::Caught) << "a rowless debug fish is ignored";
    EXPECT_NE(aquarium.grants.back(), 49999);
}

// The forced fish is granted on each of the three casts, yet the script index still reaches its
// end and the common pool is emptied.
TEST_F(FishingTest, TheDebugFishIsAlwaysCaughtAndEmptiesTheFreshPools) {
    GiveCoins(1000);
    fishing->DebugOptions_SetSpin(true);
    fishing->DebugOptions_SpinReslut(40004);
    for (int cast = 0; cast < 3; ++cast) {
        fishing->GetFishingResult(Tank);
    }
    EXPECT_THAT(aquarium.grants, ElementsAre(40004, 40004, 40004));
    const AquariumFishingData& data = fishing->GetFishingAquariumDatas(Tank);
    EXPECT_THAT(data.commonFish_New, IsEmpty());
    EXPECT_EQ(data.curIndex, 4);
}

TEST_F(FishingTest, AFullAquariumAnswersTheNextFishNegativeAndAnEpicIsAnnounced) {
    GiveCoins(1000);
    aquarium.room = 0;
    const FishingCastResult cast = fishing->GetFishingResult(Tank);
    EXPECT_LT(cast.nextFishId, 0);
    // The sign only tells the caller that there is no room; the record keeps the id positive.
    EXPECT_EQ(cast.nextFishId, -fishing->GetFishingAquariumDatas(Tank).NextFishId);

    // The first cast rolled script entry two, so two more casts bring entry four, colour 3, into
    // waiting.
    for (int cast = 0; cast < 2; ++cast) {
        fishing->GetFishingResult(Tank);
    }
    EXPECT_EQ(aquarium.GetFishConfig(fishing->GetFishingAquariumDatas(Tank).NextFishId)->ColorType, 3);
    EXPECT_EQ(fishing->GetFishingAquariumDatas(Tank).curSpeekKey, "new_epic") << "Fishing_Next_Epic is 100";
}

// The row asks for six fish and only four are catchable, so the last two places must be repeats.
TEST_F(FishingTest, TheSceneShowsEachFishableFishOnceBeforeAnyRepeats) {
    const std::vector<int> fishes = fishing->GetAllFishes(Tank);
    ASSERT_EQ(fishes.size(), 6u);
    EXPECT_EQ(std::set<int>(fishes.begin(), fishes.begin() + 4), (std::set<int>{40001, 40002, 40003, 40004}));
    EXPECT_THAT(fishes, Each(testing::AnyOf(40001, 40002, 40003, 40004)));
    EXPECT_THAT(fishing->GetAllFishes(41102), IsEmpty());
}

} // namespace
} // namespace Velmora
