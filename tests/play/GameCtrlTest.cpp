/*
 * Builds a real GameCtrl over the save fixture and checks what its first wave, InitNecessaryData,
 * leaves behind. The first test reads the registered save modules back from SaveLoadMgr, then
 * follows granted items from PlayerPropertyCtrl into the profile and the aquarium. The second
 * steps a virtual clock through focus changes and compares the server summary with the store. The
 * last puts in a recording log controller before the wave runs, because the A/B report is sent
 * during the wave.
 */
#include "play/GameCtrl.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "aquarium/logic/AquariumController.h"
#include "data/config/ABTestController.h"
#include "data/save/SaveLoadMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "services/logic/GameLogController.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST_F(SaveTest, TheFirstWaveMakesItsControllersOnceInTheirFixedOrder) {
    GameCtrl game;
    EXPECT_EQ(GameCtrl::Instance(), &game);
    game.InitNecessaryData();
    ASSERT_TRUE(game.IsInitNecessaryData());
    std::vector<std::string> keys;
    // The keys are compared in sequence below, so a controller moved to another place in the wave
    // fails the test even when every key is still present.
    for (ISaveDelegate* module : SaveLoadMgr::Instance().Modules()) {
        keys.push_back(module->SaveContentKey());
    }
    // The analytics facade starts last, with the partner rules' counters.
    EXPECT_THAT(keys, ElementsAre("AppService", "PlayerProfileSave", "PropertySave", "GDPR", "InitDataModleSave",
                                  "OneOffSave", "LevelProgressMainSave", "LevelProgressDailyChallenge",
                                  "LevelProgressBet", "ABTestSave", "IAPSave", "PlayerSettingSave", "DailyMission",
                                  "CollectMission", "Aquarium", "Ball", "Fishing", "Pass", "ForceRv", "Character",
                                  "FeautreConfigFromNet", "GameLogThirdSDKSave"));

    // The pointer is kept across a second InitNecessaryData. The same pointer and an unchanged
    // module count show that a repeated call neither rebuilds the controllers nor registers their
    // saves twice.
    PlayerPropertyCtrl* store = game.PlayerProperty();
    game.InitNecessaryData();
    EXPECT_EQ(game.PlayerProperty(), store);
    EXPECT_EQ(SaveLoadMgr::Instance().Modules().size(), keys.size());

    // Experience granted as an item reaches the profile through the logic root.
    store->AddItem(ItemHelper::Experience, 40, ItemGotSourceType::daily_reward, true);
    // The 40 points wait in PlayerExpCache and the store keeps no balance of them, hence the 0 in
    // the next check.
    EXPECT_EQ(game.PlayerInfo()->GetAllPlayInfo().PlayerExpCache, 40);
    EXPECT_EQ(store->GetItemCount(ItemHelper::Experience, true), 0);
    // So do fish and aquariums.
    store->AddItem(40001, 1, ItemGotSourceType::pass, false);
    store->AddItem(41102, 1, ItemGotSourceType::player_levelup, false);
    EXPECT_EQ(game.Aquarium()->GetTotalFishCountByFishId(40001), 1);
    EXPECT_TRUE(game.Aquarium()->AquariumIsUnLock(41102));
}

} // namespace
} // namespace Velmora

namespace Velmora {
namespace {

TEST_F(SaveTest, TheFacadeForwardsWithItsOwnSmallRules) {
    Clock::SetVirtual(*DateTime::FromParts(2027, 1, 10, 8));
    GameCtrl game;
    game.InitNecessaryData();
    EXPECT_EQ(game.GetCurPlayCtrl(SolitaireMode::Bet), nullptr);
    EXPECT_NE(game.GetCurPlayCtrl(SolitaireMode::Main), nullptr);
    EXPECT_GE(game.GetPlayDay(), 1);
    EXPECT_FALSE(game.EnableModule(ModuleName::Banner)) << "no banner module";
    EXPECT_TRUE(game.EnableModule(ModuleName::LevelCompleteBoxReward));

    game.SetFocusType(FocusLoseType::RvAds);
    // The return after 0.5 seconds leaves RvAds in place. The same call two seconds later is
    // accepted, and the type then reads None although NoneAndInGame was passed in.
    Clock::Advance(0.5);
    game.SetFocusType(FocusLoseType::NoneAndInGame);
    EXPECT_EQ(game.GetFocusLoseType(), FocusLoseType::RvAds) << "half a second later the return is ignored";
    Clock::Advance(2);
    game.SetFocusType(FocusLoseType::NoneAndInGame);
    EXPECT_EQ(game.GetFocusLoseType(), FocusLoseType::None);

    game.PlayerProperty()->AddItem(ItemConst::GoldID, 40, ItemGotSourceType::backdoor, true);
    const SaveDataInServer summary = game.GetUserDataForSyncInServer();
    // Compared with the store's own count and not with 40, so the check holds whatever coins the
    // player started with.
    EXPECT_EQ(summary.goldCoinCount, game.PlayerProperty()->GetItemCount(ItemConst::GoldID, true));
    EXPECT_EQ(summary.maxUnlockLevel, summary.maxFinishLevel + 1);
    Clock::UseSystem();
}

/// Keeps what the A/B tests report.
class ABTestLog : public GameLogController {
public:
    // The list is held by reference because the game takes ownership of the log. It must outlive
    // the game, so the test declares it first.
    explicit ABTestLog(std::vector<std::vector<std::string>>& reports) : reports(reports) {}
    void ABTextTakeEffect(const std::vector<ABTestInstanceData>& nbTestInstanceDatas) override {
        std::vector<std::string> names;
        for (const ABTestInstanceData& data : nbTestInstanceDatas) {
            names.push_back(data.name);
        }
        // One entry per call, even for an empty list, so the outer size counts the reports.
        reports.push_back(names);
    }

private:
    std::vector<std::vector<std::string>>& reports;
};

// The first wave decides the A/B groups and hands every test's group to the analytics facade.
TEST_F(SaveTest, TheFirstWaveReportsTheABGroupsToTheFacade) {
    std::vector<std::vector<std::string>> reports;
    GameCtrl game;
    game.SetLogController(std::make_unique<ABTestLog>(reports));
    game.InitNecessaryData();
    // The single inner matcher demands exactly one report. The order of the tests within it is
    // left open.
    EXPECT_THAT(reports, ElementsAre(UnorderedElementsAre("AB_PauseUIReplay_Stay", "AB_FishPrice", "AB_QuickPlay")));
}

} // namespace
} // namespace Velmora
