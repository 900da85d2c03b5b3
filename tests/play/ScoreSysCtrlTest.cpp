/*
 * Runs ScoreSysCtrl and ComboCtrl on the save fixture without a game, each initialised with a null
 * owner. Results are read through the getters and from the text that SaveLoadMgr stores. Cases
 * about old or unreadable records put their text in the store before Init, because that is when a
 * controller takes up its saved state.
 */
#include "play/ScoreSysCtrl.h"

#include <memory>

#include <gmock/gmock.h>

#include "data/save/SaveLoadMgr.h"
#include "support/base/SaveFixture.h"
#include "support/engine/LogCapture.h"

namespace Velmora {
namespace {

using Mode = SolitaireMode;

TEST_F(SaveTest, AFreshInstallWritesZeroScoresAndTheComboOutlivesARestart) {
    auto score = std::make_unique<ScoreSysCtrl>();
    score->Init(nullptr);
    auto combo = std::make_unique<ComboCtrl>();
    combo->Init(nullptr);
    // Nothing has been scored yet, so the flag is set by hand to have the zero record written.
    score->SetIsNeedSave(true);
    combo->OnAnswerResult(AnswerResult::Correct, Mode::Main, false);
    combo->OnAnswerResult(AnswerResult::Correct, Mode::Main, false);
    // Two correct answers give a count of 1: the first one starts the combo and is not counted.
    EXPECT_EQ(combo->ComboCount(), 1);
    SaveLoadMgr::Instance().SaveAll();
    // The whole text is compared, so the names and the order of the fields are part of what must
    // stay the same.
    EXPECT_EQ(StoredText("ScoreSysModleSave"),
              R"({"Version":1,"HistoryScore":0,"CurrentScore":0,"mainLevelCache":{"Score":0,"CleanCache":false},)"
              R"("dailyPuzzleCache":{"Score":0,"CleanCache":false},"CurrentRewardStage":0})");
    EXPECT_EQ(StoredText("ComboModelSave"), R"({"comboInTopLevel":{"isTriggered":true,"comboCount":1},)"
                                            R"("comboInDP":{"isTriggered":false,"comboCount":0}})");

    // Both controllers are gone before the restart, so the new combo can get its count only from
    // the store.
    combo.reset();
    score.reset();
    Restart();
    combo = std::make_unique<ComboCtrl>();
    combo->Init(nullptr);
    EXPECT_TRUE(combo->IsComboTriggered(Mode::Main, false));
    EXPECT_EQ(combo->ComboCount(Mode::Main, false), 1);

    // The `""` that earlier versions wrote is no fault: a cleared combo, a clean module, nothing logged.
    combo.reset();
    Restart();
    StoreText("ComboModelSave", "\"\"");
    LogCapture log;
    combo = std::make_unique<ComboCtrl>();
    combo->Init(nullptr);
    EXPECT_FALSE(combo->IsComboTriggered(Mode::Main, false));
    EXPECT_FALSE(combo->IsNeedSave());
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(combo->Load("\"\""), "\"\"");
}

TEST_F(SaveTest, LevelScoresWaitInTheirModesCacheUntilTheLevelIsPassed) {
    ScoreSysCtrl score;
    score.Init(nullptr);
    // With the last argument true the 50 points are not added: the history stays at 0 and the main
    // cache later reads 30, not 80. The module is marked for saving all the same.
    score.AddScore(50, Mode::Main, true);
    EXPECT_EQ(score.HistoryScore(), 0);
    EXPECT_TRUE(score.IsNeedSave());

    score.AddScore(30, Mode::Main, false);
    score.AddScore(20, Mode::DailyChallenge, false);
    EXPECT_EQ(score.CurrentScoreIncludeLevelCache(Mode::Main, false), 30);
    EXPECT_EQ(score.CurrentScoreIncludeLevelCache(Mode::Main, true), 0);
    score.SetCacheCleanTag(Mode::DailyChallenge, false);
    // Only a cache with its clean tag set is moved. The daily 20 goes into the current score,
    // while the untagged 30 of the main level stays where it is.
    score.UpdateCacheScore();
    EXPECT_EQ(score.CurrentScoreOld(), 20);
    EXPECT_EQ(score.CurrentLevelScore(Mode::Main, false), 30);
    EXPECT_TRUE(score.CurrentRewardState(Mode::Bet, false)) << "no stages, so every state is reached";
}

TEST_F(SaveTest, AnUnreadableScoreRecordStartsAtZero) {
    // One field has text for a number and the cache is null. Neither may stop Init, and both
    // scores must read zero afterwards.
    StoreText("ScoreSysModleSave", R"({"HistoryScore":"many","mainLevelCache":null})");
    ScoreSysCtrl score;
    score.Init(nullptr);
    EXPECT_EQ(score.HistoryScore(), 0);
    EXPECT_EQ(score.MainLevelCache().Score, 0);
}

} // namespace
} // namespace Velmora
