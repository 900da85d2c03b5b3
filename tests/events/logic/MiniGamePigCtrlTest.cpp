/*
 * Plays the piggy bank event on a virtual clock: a won level puts coins in a cache, the next level
 * start commits them to the saved count up to a maximum, and breaking the bank pays that count
 * out. The fixture passes its tuning in directly, so limits and times are those of Tuning and not
 * of a table. State crosses a restart through the save text, which is also planted damaged to
 * check how it is read back.
 */
#include "events/logic/MiniGamePigCtrl.h"

#include <memory>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/save/SaveLoadMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "play/GameCtrl.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

using testing::HasSubstr;

PigConfigData Tuning() {
    return {.enableLevel = 0,
            .durationTimeInConfig = 7200,
            .cdTimeInConfig = 3600,
            .levelRewardCoin = 50,
            .minCoins = 740,
            .maxCoin = 2000};
}

class PigTest : public SaveTest {
protected:
    PigTest() {
        Clock::SetVirtual(*DateTime::FromParts(2026, 3, 10, 12, 0, 0));
        game.InitNecessaryData();
        Start();
    }
    // The virtual clock is static state, so leaving it set would carry this date into tests that
    // run later.
    ~PigTest() override { Clock::UseSystem(); }

    void Start(PigConfigData tuning = Tuning()) {
        pig = std::make_unique<MiniGamePigCtrl>();
        pig->InitWithConfig(&game, tuning);
    }

    // The save runs while the controller still lives; its successor then has to take its state
    // from the stored text.
    void RestartGame() {
        SaveLoadMgr::Instance().SaveAll();
        pig.reset();
        Restart();
        Start();
    }

    GameCtrl game;
    std::unique_ptr<MiniGamePigCtrl> pig;
};

TEST_F(PigTest, WonDealsSaveIntoTheCacheAndTheCommitDropsWhatIsAboveTheMaximum) {
    ASSERT_TRUE(pig->CheckWillEnterActivity());
    ASSERT_TRUE(pig->StartNewMiniGameCycle());
    EXPECT_EQ(pig->GetCoinCount(false), 740);
    // Ten short of the maximum, so one win of 50 overshoots: 1990 + 50 = 2040 reads as 2000 with
    // the cache counted (true), and 40 are dropped at the commit.
    pig->SetCoin(1990);

    pig->OnLevelPass();
    EXPECT_EQ(pig->GetCoinCountOnlyInCache(), 50);
    EXPECT_EQ(pig->GetCoinCount(false), 1990);
    EXPECT_EQ(pig->GetCoinCount(true), 2000);
    pig->OnLevelStart();
    EXPECT_EQ(pig->GetCoinCount(false), 2000) << "40 coins dropped";
    EXPECT_TRUE(pig->isFull());

    // A win on a full piggy bank still counts and fills the cache, but commits nothing.
    pig->OnLevelPass();
    EXPECT_EQ(pig->GetPassLevel(), 2);
    EXPECT_EQ(pig->GetFullPassLevel(), 1);
    EXPECT_EQ(pig->GetCoinCountTotal(), 100);
    EXPECT_EQ(pig->GetCoinCountOnlyInCache(), 50);

    // Reading the record back commits the cache; the counters restart with the app.
    RestartGame();
    EXPECT_EQ(pig->GetCoinCountOnlyInCache(), 0);
    EXPECT_EQ(pig->GetCoinCount(false), 2000);
    EXPECT_EQ(pig->GetPassLevel(), 0);
    EXPECT_EQ(pig->GetCoinCountTotal(), 100);

    // Breaking it pays the coins as temporary ones and starts the next one at once.
    pig->AddReward();
    EXPECT_EQ(game.PlayerProperty()->GetRecord().tempPlayerPropertyDic.at(20001), 2000);
    ASSERT_TRUE(pig->StartNewMiniGameCycle());
    EXPECT_EQ(pig->GetCoinCount(true), 740);
}

TEST_F(PigTest, AnUnboughtPiggyBankEndsWithItsTimeAndTheNextComesStrictlyAfterTheCooldown) {
    ASSERT_TRUE(pig->StartNewMiniGameCycle());
    Clock::Advance(7199);
    pig->TryFinishActivity();
    EXPECT_TRUE(pig->CheckInActivity(false));
    Clock::Advance(1);
    pig->TryFinishActivity();
    EXPECT_EQ(pig->GetMiniGameState(), MiniGameState::HasFinished);
    EXPECT_FALSE(pig->CheckInActivity(false));
    EXPECT_FALSE(pig->ClaimCurReward());

    // The bank ended at 7200 s. At 10800 s the wait is exactly 3600 and still too short; at 10801
    // s it is over.
    Clock::Advance(3600);
    EXPECT_FALSE(pig->CheckWillEnterActivity()) << "exactly the cooldown";
    Clock::Advance(1);
    EXPECT_TRUE(pig->CheckWillEnterActivity());
}

TEST_F(PigTest, BadTuningOrRecordsAreLoggedAndHandledSafely) {
    // A usable minimum is above zero and below the maximum: 0, an equal 2000 and 3000 over 2000
    // each break that rule.
    for (const auto& [low, high] : {std::pair{0, 2000}, {2000, 2000}, {3000, 2000}}) {
        log.Clear();
        pig.reset();
        PigConfigData tuning = Tuning();
        tuning.minCoins = low;
        tuning.maxCoin = high;
        Start(tuning);
        EXPECT_FALSE(pig->StartNewMiniGameCycle()) << low;
        EXPECT_EQ(pig->GetMiniGameState(), MiniGameState::NotStart);
        EXPECT_FALSE(log.errors.empty());
    }

    // The first text stops in the middle of the JSON; the second parses but holds a state number
    // that the load rejects.
    for (const std::string text : {R"({"miniGameState":10,"coinCount":)", R"({"miniGameState":7})"}) {
        log.Clear();
        pig.reset();
        StoreText("MiniGamePig", text);
        Restart();
        Start();
        EXPECT_EQ(pig->GetMiniGameState(), MiniGameState::NotStart) << text;
        EXPECT_EQ(pig->GetCoinCount(true), 0);
        EXPECT_FALSE(log.errors.empty()) << text;
    }
    EXPECT_TRUE(pig->StartNewMiniGameCycle());
}

} // namespace
} // namespace Velmora
