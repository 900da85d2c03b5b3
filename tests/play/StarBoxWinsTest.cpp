#include <gtest/gtest.h>

#include "data/config/FeatureConfigMgr.h"
#include "economy/logic/DailyChallengeCtrl.h"
#include "engine/core/Clock.h"
#include "home/logic/StarBoxCtrl.h"
#include "play/DailyChallengePlayCtrl.h"
#include "play/MainLevelPlayCtrl.h"
#include "support/logic/ShippedGameTest.h"

namespace Velmora {
namespace {

/// The shipped game with the star box switched on at the fifth win of all modes.
class StarBoxWinsTest : public ShippedGameTest {
protected:
    StarBoxWinsTest() {
        Clock::SetFixedZone(0);
        Clock::SetVirtual(*DateTime::FromParts(2021, 1, 5, 12));
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        ConfigManager::LoadAllConfig();
        EXPECT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
        // The first row of a key stays when the shipped table is read at the start.
        FeatureConfigMgr::LoadRows({{"StarBox_EnableLevel", "5"}}, false);
        game = std::make_unique<GameCtrl>();
        game->InitNecessaryData();
    }
    ~StarBoxWinsTest() override {
        FeatureConfigMgr::LoadConfig(true);
        Clock::UseSystem();
        Clock::UseSystemZone();
    }

    int WinMain() {
        MainLevelPlayCtrl* play = game->GetMainLevelPlayCtrl();
        play->SetCurrentLevelID(game->MainMaxLevel());
        play->StartLevel(play->CurrentLevelID(), {});
        return play->PassLevel({})->addStarCount;
    }

    int WinDaily(DailyChallengeEnterLevel level) {
        DailyChallengePlayCtrl* play = game->GetDailyChallengePlayCtrl();
        DailyChallengeDayData day = *game->DailyChallenge()->GetDayData(2021, 1, 5);
        day.enterLevel = level;
        play->SetDailyLevelData(day);
        play->StartLevel(static_cast<int>(level), {});
        return play->PassLevel({})->addStarCount;
    }

    int Cached() const { return game->StarBox()->Record().cacheStarNum; }
};

// The fourth win of all modes fills nothing and leaves the box off; the fifth, here a daily deal, already counts.
TEST_F(StarBoxWinsTest, TheWinThatReachesTheEnableLevelIsTheFirstToFillTheBox) {
    StarBoxCtrl* box = game->StarBox();
    ASSERT_EQ(box->GetEnableLevel(), 5);
    for (int win = 1; win <= 3; ++win) {
        WinMain();
    }
    WinDaily(DailyChallengeEnterLevel::LevelOne);
    EXPECT_EQ(game->AllFinishedLevelCount(), 4);
    EXPECT_FALSE(box->CheckEnabled()) << "the home entrance stays hidden";
    EXPECT_EQ(Cached(), 0);

    const int stars = WinDaily(DailyChallengeEnterLevel::LevelTwo);
    EXPECT_GT(stars, 0);
    EXPECT_TRUE(box->CheckEnabled());
    EXPECT_EQ(Cached(), stars);
    WinMain();
    EXPECT_EQ(Cached(), 2 * stars) << "a main win after it as well";
}

} // namespace
} // namespace Velmora
