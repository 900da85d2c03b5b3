/*
 * Deals main levels over the shipped tables and checks which seed and difficulty each deal gets
 * and what the MainPlay record keeps. Deal starts the player's top level and returns its seed. The
 * tests then look at the live record or, through Saved, at the JSON in the store. Passing a level
 * is a separate step, so repeated deals without it count as new starts.
 */
#include "play/MainLevelPlayCtrl.h"

#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/config/ConfigManager.h"
#include "data/save/SaveLoadMgr.h"
#include "engine/assets/Assets.h"
#include "home/logic/MainProgressCtrl.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "play/HardLevelConfigMgr.h"
#include "support/logic/ShippedGameTest.h"

namespace Velmora {
namespace {

/// The main levels over the shipped tables.
class MainPlayTest : public ShippedGameTest {
protected:
    // Called from this constructor's body because a virtual call made while the base is being
    // built would not reach the OnGameStarted below. The nullptr initialiser of play has also run
    // by now and cannot overwrite the pointer.
    MainPlayTest() { StartGame(); }

    void OnGameStarted() override { play = game->GetMainLevelPlayCtrl(); }

    nlohmann::json Saved() {
        // Saving first brings the stored text up to date. With nothing stored, the text null still
        // parses, to a JSON null.
        SaveLoadMgr::Instance().SaveAll();
        return nlohmann::json::parse(StoredText("MainPlay").value_or("null"));
    }

    int Deal(bool replay = false) {
        play->SetCurrentLevelID(game->MainMaxLevel());
        play->StartLevel(play->CurrentLevelID(), {false, replay});
        return play->GetUsedSolitaireSeed();
    }

    // Set again at each game start. Do not use it between game.reset() and the next StartGame.
    MainLevelPlayCtrl* play = nullptr;
};

TEST_F(MainPlayTest, AReplayDealsTheSameSeedAndAWinEndsTheLevel) {
    const int first = Deal();
    EXPECT_EQ(first, 8498) << "the first scripted row names its seed";
    nlohmann::json saved = Saved();
    EXPECT_EQ(saved["Version"], 1);
    EXPECT_EQ(saved["topLevelData"]["curSeed"], first);
    EXPECT_EQ(saved["topLevelData"]["levelDealStartTimes"], 1);

    // A replay keeps the seed but still counts as a start, so the counter goes from 1 to 2.
    EXPECT_EQ(Deal(true), first);
    EXPECT_EQ(Saved()["topLevelData"]["levelDealStartTimes"], 2);

    play->PassLevel({});
    saved = Saved();
    EXPECT_EQ(saved["topLevelData"]["curSeed"], 0);
    EXPECT_EQ(game->MainMaxLevel(), 2);
    EXPECT_EQ(game->MainProgress()->MaxFinishLevelId, 1);
}

TEST_F(MainPlayTest, ALevelInProgressDealsItsSeedAgainAfterARestart) {
    const int first = Deal();
    RestartGame();
    // Asked before Deal, which would itself set a seed, so a true here can only come from the
    // saved record.
    EXPECT_TRUE(play->HasCurrentSeed());
    EXPECT_EQ(Deal(true), first);
}

TEST_F(MainPlayTest, PastTheScriptedRowsTheDaysFirstDealAndADealAfterAStuckAreEasy) {
    const int scripted = MainLevelConfigMgr::Instance().GetMainLevelCountInConfig();
    // Nothing is won in this loop; the deals alone use up the scripted rows.
    for (int deal = 0; deal < scripted; ++deal) {
        Deal();
    }
    game->PlayerInfo()->EnterNewDay();
    Deal();
    EXPECT_EQ(play->CurrentHardLevel(), SolitaireHardLevel::Easy);
    Deal();
    EXPECT_EQ(play->CurrentHardLevel(), SolitaireHardLevel::Medium);
    game->PlayerInfo()->OnLevelStuck(SolitaireMode::Main, false, true);
    Deal();
    EXPECT_EQ(play->CurrentHardLevel(), SolitaireHardLevel::Easy);

    for (int deal = 0; deal < 40; ++deal) {
        Deal();
    }
    const std::vector<int>& used = play->Record().usedSeedsMediumDraw1;
    const size_t window = static_cast<size_t>(
        std::max(5, HardLevelConfigMgr::Instance().GetNoRepeatCount(SolitaireHardLevel::Medium, false)));
    // The window is the shipped no-repeat count, but at least 5. Holding 40 seeds within it
    // therefore needs a count of 40 or more. The set drops duplicates, so equal sizes mean that no
    // seed came twice.
    EXPECT_GE(used.size(), 40u);
    EXPECT_LE(used.size(), window);
    EXPECT_EQ(std::set<int>(used.begin(), used.end()).size(), used.size());
}

TEST_F(MainPlayTest, AnUnreadableRecordStartsANewOne) {
    game.reset();
    // The JSON is valid but curSeed has the wrong type. The whole record is given up, so the count
    // of starts begins again at 1.
    StoreText("MainPlay", R"({"Version":1,"topLevelData":{"curSeed":"x"}})");
    Restart();
    StartGame();
    EXPECT_FALSE(play->HasCurrentSeed());
    EXPECT_TRUE(play->Record().usedSeedsEasyDraw1.empty());
    Deal();
    EXPECT_EQ(play->Record().topLevelData.levelDealStartTimes, 1);
}

} // namespace
} // namespace Velmora
