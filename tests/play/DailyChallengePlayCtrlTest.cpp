/*
 * Starts daily challenge deals through the game root and checks which seed, draw rule and
 * difficulty each one gets, then how wins count towards progress. The day data has to be set
 * before the level starts, since the start takes the seed and the draw rule from it.
 */
#include "play/DailyChallengePlayCtrl.h"

#include <gmock/gmock.h>

#include "home/logic/PlayerInfoCtrl.h"
#include "home/logic/PlayerSettingCtrl.h"
#include "play/GameCtrl.h"
#include "support/base/SaveFixture.h"
#include "support/engine/LogCapture.h"

namespace Velmora {
namespace {

using Enter = DailyChallengeEnterLevel;

TEST_F(SaveTest, ADaysThirdDealDrawsThreeWhateverTheSetting) {
    GameCtrl game;
    game.InitNecessaryData();
    DailyChallengePlayCtrl* play = game.GetDailyChallengePlayCtrl();
    for (const bool settingDraw3 : {false, true}) {
        game.PlayerSetting()->SetIsDraw3(settingDraw3);
        for (const auto& [enter, seed, draw3] :
             {std::tuple{Enter::LevelOne, 101, false}, {Enter::LevelTwo, 202, false}, {Enter::LevelThree, 303, true}}) {
            DailyChallengeDayData day;
            day.Year = 2021;
            day.Month = 1;
            day.Day = 5;
            // Three different seeds, so the one in use tells which deal was picked.
            day.firstLevelSeed = 101;
            day.secondLevelSeed = 202;
            day.thirdLevelSeed = 303;
            day.enterLevel = enter;
            play->SetDailyLevelData(day);
            play->StartLevel(1, {});
            EXPECT_EQ(play->GetUsedSolitaireSeed(), seed);
            EXPECT_EQ(play->GetSolitaireParam()->isDraw3, draw3);
            EXPECT_EQ(play->GetSolitaireParam()->hareLevel, SolitaireHardLevel::Medium);
        }
    }
    // Two settings times three deals give six starts, and starts alone leave the main level at 1.
    EXPECT_EQ(game.PlayerInfo()->GetGamePlayedTimesByMode(SolitaireMode::DailyChallenge), 6);
    EXPECT_EQ(game.MainMaxLevel(), 1);
    game.PlayerInfo()->OnLevelPass(SolitaireMode::DailyChallenge, true);
    game.PlayerInfo()->OnLevelPass(SolitaireMode::Main, true);
    EXPECT_EQ(game.AllFinishedLevelCount(), 2) << "a daily win and a draw-three main win count alike";
    EXPECT_EQ(game.MainMaxLevel(), 2);

    LogCapture log;
    // A day with no deal chosen is logged and leaves the seed at 0.
    play->SetDailyLevelData({});
    play->StartLevel(1, {});
    EXPECT_EQ(play->GetUsedSolitaireSeed(), 0);
    EXPECT_TRUE(log.Contains("error in DailyChallengePlayCtrl InitSolitaireParams: "));
}

} // namespace
} // namespace Velmora
