/*
 * Checks how HardLevelConfigMgr sorts deal seeds into difficulties by pass rate, and how
 * MainLevelConfigMgr finds a level's difficulty in its rows or, past them, in a rotating list. Two
 * tests feed small rows through LoadRows so that each expected value can be traced by hand. The
 * one between them loads the shipped tables and judges the result by what is logged.
 */
#include "play/HardLevelConfigMgr.h"

#include <gmock/gmock.h>

#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "engine/assets/Assets.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "support/base/SaveFixture.h"
#include "support/engine/LogCapture.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Level = SolitaireHardLevel;

TEST_F(SaveTest, EachSeedJoinsTheFirstDifficultyWhoseRangeHoldsItsPassRate) {
    HardLevelConfigMgr& library = HardLevelConfigMgr::Instance();
    library.LoadRows({{2, "85-99", "55-74", 1, 1},
                      {3, "60-90", "35-60", 1, 1},
                      {7, "101-101", "101-101", 1, 1},
                      {8, "0-100", "0-100", 0, 0}},
                     {{11, 0, 88}, {12, 0, 70}, {13, 1, 88}, {14, 1, 58}, {15, 0, 10}, {16, 1, 101}},
                     {{7, "5,6", "7"}, {9, "1", "1"}});
    // Seed 11 at rate 88 lies in both 85-99 and 60-90, and seed 14 at 58 in both 55-74 and 35-60.
    // Each goes only to the earlier row. Seed 12 at 70 misses 85-99 and so falls to Medium.
    EXPECT_THAT(library.GetHardLevelConfigData(Level::Easy)->seedsDraw1, ElementsAre(11));
    EXPECT_THAT(library.GetHardLevelConfigData(Level::Easy)->seedsDraw3, ElementsAre(14));
    EXPECT_THAT(library.GetHardLevelConfigData(Level::Medium)->seedsDraw1, ElementsAre(12));
    EXPECT_TRUE(library.GetHardLevelConfigData(Level::Medium)->seedsDraw3.empty()) << "88 is no draw-three rate";
    // These seeds come from the explicit lists in the third table. Seed 16 at rate 101 fits this
    // row's range, yet the draw-three list holds only 7.
    EXPECT_THAT(library.GetHardLevelConfigData(Level::OldSolitaireAllWin)->seedsDraw1, ElementsAre(5, 6));
    EXPECT_THAT(library.GetHardLevelConfigData(Level::OldSolitaireAllWin)->seedsDraw3, ElementsAre(7));
    EXPECT_TRUE(library.GetHardLevelConfigData(Level::Random)->seedsDraw1.empty());
    // A difficulty without data gives null, while Random above gives an entry with no draw-one
    // seeds, so a caller has to handle both.
    EXPECT_EQ(library.GetHardLevelConfigData(Level::Master), nullptr);
    EXPECT_EQ(library.GetMinSeedCountRequired(Level::Easy, true), 1);
}

TEST_F(SaveTest, TheShippedLibraryHasEnoughSeedsForEveryDifficulty) {
    ASSERT_TRUE(Assets::Mount(Assets::DefaultPack()));
    ConfigManager::LoadAllConfig();
    ASSERT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
    // Capturing starts after the tables have loaded, so only the lines of LoadDictConfig are
    // counted and searched.
    LogCapture log;
    HardLevelConfigMgr::Instance().LoadDictConfig();
    int infoLines = 0;
    for (const std::string& line : log.lines) {
        infoLines += line.find("HardConfigInfo hardLevel:") != std::string::npos ? 1 : 0;
    }
    // One info line is due per difficulty row, so a row passed over without any error still fails
    // here.
    EXPECT_EQ(infoLines, static_cast<int>(ConfigManager::GetHardLevelConfigData().size()));
    EXPECT_FALSE(log.Contains("too few seedCount"));
    EXPECT_FALSE(log.Contains("error"));
}

TEST_F(SaveTest, PastTheTableTheDifficultyRotatesWithTheDaysWins) {
    GameCtrl game;
    game.InitNecessaryData();
    MainLevelConfigMgr& levels = MainLevelConfigMgr::Instance();
    levels.Init(&game);
    levels.LoadRows({{1, 2, 8498, 1}, {2, 3, 0, 0}});
    FeatureConfigMgr::LoadRows({{"MainLevel_DefaultHardLevels", "2,3,3,4,3,3,5,3,4,6"}}, true);
    for (int win = 0; win < 13; ++win) {
        game.PlayerInfo()->OnLevelPass(SolitaireMode::Main, false);
    }
    EXPECT_EQ(levels.GetMainLevelConfigData(1).Draw1, 8498);
    // Level 5000 has no row, so the day's 13 wins choose from the ten entries: 13 % 10 = 3, and
    // the entry at index 3 is 4.
    EXPECT_EQ(levels.GetMainLevelConfigData(5000).Difficulty, 4);

    LogCapture log;
    // Nine entries instead of ten make the lookup fall back to Medium with no fixed seed and log
    // the level asked for. The new list counts without another Init.
    FeatureConfigMgr::LoadRows({{"MainLevel_DefaultHardLevels", "2,3,3,4,3,3,5,3,4"}}, true);
    const MainLevelConfig fallback = levels.GetMainLevelConfigData(5000);
    EXPECT_EQ(fallback.Difficulty, static_cast<int>(Level::Medium));
    EXPECT_EQ(fallback.Draw1, 0);
    EXPECT_TRUE(log.Contains("error in MainLevelConfigMgr configData is null. guideStepID:5000"));
}

} // namespace
} // namespace Velmora
