/*
 * Checks the timing of the bet event and the way its tuning values are read. The fixture lays
 * fixed feature rows and a fixed time zone under a whole GameCtrl, then borrows the bet controller
 * from it. Tests move the virtual clock and ask the controller for its state, or feed it deals and
 * read back its save data.
 */
#include "home/logic/BetProgressCtrl.h"

#include <gmock/gmock.h>

#include "data/config/FeatureConfigMgr.h"
#include "engine/core/Clock.h"
#include "play/GameCtrl.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

class BetTest : public SaveTest {
protected:
    BetTest() {
        Clock::SetFixedZone(0);
        // Loaded before the game is initialised, so these values are in place when the controller
        // reads them. Three reward positions face two reward texts on purpose.
        FeatureConfigMgr::LoadRows({{"Bet_EnableLevel", "0"},
                                    {"Bet_EventDuration", "3600"},
                                    {"Bet_EventMinCD", "600"},
                                    {"Bet_BetTimeArray", "1,2,5"},
                                    {"Bet_WinRateMin", "0.4"},
                                    {"Bet_WinRateMax", "0.8"},
                                    {"Bet_CardToFinalAreaReward", "5"},
                                    {"Bet_RewardCardCount", "3"},
                                    {"Bet_MapRewardPos", "3,6,9"},
                                    {"Bet_MapRewardData", "20001-100,20001-200"},
                                    {"Bet_LevelCompleteRvReward", "50|30,100|80"}},
                                   true);
        game.InitNecessaryData();
        bet = game.BetProgress();
    }
    ~BetTest() override {
        // The clock and its zone are global, so both go back to the system's for the tests that
        // follow.
        Clock::UseSystem();
        Clock::UseSystemZone();
    }

    GameCtrl game;
    BetProgressCtrl* bet = nullptr;
};

TEST_F(BetTest, ACycleEndsAtTheNextOneOClockPlusItsDuration) {
    // From 0:30 it is 1800 seconds to one o'clock, plus the 3600 of the duration. At exactly 1:00
    // the wait is zero, and from 13:00 it is twelve hours.
    for (const auto& [hour, minute, endsAfter] :
         {std::tuple{0, 30, 1800 + 3600}, {1, 0, 3600}, {13, 0, 12 * 3600 + 3600}}) {
        Clock::SetVirtual(*DateTime::FromParts(2027, 5, 3, hour, minute));
        bet->StartNewEventCycle();
        EXPECT_EQ(bet->SaveData().eventEndTime - bet->SaveData().eventStartTime, endsAfter) << hour << ":" << minute;
    }
    EXPECT_EQ(bet->CheckEventState(), BetEventState::InProgress);
    Clock::SetVirtual(DateTime::FromUnixSeconds(bet->SaveData().eventEndTime + 1));
    EXPECT_EQ(bet->CheckEventState(), BetEventState::EndAndWaitForNextCycle);
    // The 600 second pause is over by one second, yet the state moves on only after
    // EnterNewEventState has closed the old cycle.
    Clock::SetVirtual(DateTime::FromUnixSeconds(bet->SaveData().eventEndTime + 601));
    EXPECT_EQ(bet->CheckEventState(), BetEventState::EndAndWaitForNextCycle) << "the ended cycle is not closed yet";
    bet->EnterNewEventState(BetEventState::EndAndWaitForNextCycle);
    EXPECT_EQ(bet->CheckEventState(), BetEventState::InProgress);
}

TEST_F(BetTest, MultipliersCycleDealsAreKeptElevenAndUnmatchedTuningPaysNothing) {
    EXPECT_EQ(bet->SetNextBetTimes(), 2);
    EXPECT_EQ(bet->SetNextBetTimes(), 5);
    EXPECT_EQ(bet->SetNextBetTimes(), 1);

    KlondikeSolitaireSDK::SolitaireParam deal;
    // Twelve deals against a limit of eleven push out the oldest, seed 1, so the list begins at
    // seed 2.
    for (int seed = 1; seed <= 12; ++seed) {
        deal.curSeed = seed;
        bet->StartLevel(deal);
    }
    EXPECT_EQ(bet->SaveData().newestLevels.size(), 11u);
    EXPECT_EQ(bet->SaveData().newestLevels.front().seed, 2);
    EXPECT_TRUE(bet->CheckTooHardForPlayer());
    EXPECT_EQ(bet->GetHardLevelForNewDeal(), 6);

    EXPECT_EQ(std::tuple(bet->minWinRate, bet->maxWinRate, bet->cardToFinalAreaReward, bet->cardWithRewardCount),
              std::tuple(0.4f, 0.8f, 5, 3));
    EXPECT_EQ(bet->RewardConfigDatas().size(), 2u) << "the position without a reward text is left out";
    EXPECT_FALSE(bet->QueryMapReward(9));
    // The weights 30 and 80 add up to 110, so no draw is made and the first entry's 50 is
    // returned.
    EXPECT_EQ(bet->CalculateRvRewardInLevelComplete(), 50) << "weights that are not 100 give the first gold";
}

} // namespace
} // namespace Velmora
