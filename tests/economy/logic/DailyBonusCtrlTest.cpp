/*
 * Walks a seven-day login bonus through claims, date jumps, restarts and application events on a
 * virtual clock. Most tests load generated rows whose coin amounts reveal round and day, and the
 * last one checks the shipped table instead. Claims pay into the game's property store, which
 * reports to a recording log. The bonus works on the game object, so the game is built first and
 * released last.
 */
#include "economy/logic/DailyBonusCtrl.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "data/config/ConfigManager.h"
#include "data/save/SaveLoadMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/ApplicationMgr.h"
#include "services/logic/GameLogController.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

// Keeps one text per currency gain, made of item, count and source, so a test can tell a base
// payment from a video payment of the same size.
class CoinLog : public GameLogController {
public:
    void CurrencyAdd(int itemId, int count, int, ItemGotSourceType source) override {
        lines.push_back(fmt::format("{} {} {}", itemId, count, EnumName(source)));
    }
    std::vector<std::string> lines;
};

/// Rounds of seven rows; day d of round r pays r x 100 + d coins, and day 2 of round 1 pays a fish only.
std::vector<DailyRewardConfig> Rounds(int count) {
    std::vector<DailyRewardConfig> rows;
    for (int round = 1; round <= count; ++round) {
        // Days are built from 7 down to 1, so the controller cannot rely on rows arriving in day
        // order.
        for (int day = 7; day >= 1; --day) {
            const bool fishDay = round == 1 && day == 2;
            // Round 3, day 7 gets the first value 37 and 307 coins, so an amount names its row.
            rows.push_back({round * 10 + day, day, round, fishDay ? 0 : round * 100 + day, fishDay ? 40001 : 0, 0});
        }
    }
    return rows;
}

class DailyBonusTest : public SaveTest {
protected:
    DailyBonusTest() { Start(); }
    // The log is declared last and would be destroyed before the game that points to it, so both
    // objects are released here by hand. The clock is shared by the whole process and must return
    // to system time for later tests.
    ~DailyBonusTest() override {
        bonus.reset();
        game.reset();
        Clock::UseSystem();
        Clock::UseSystemZone();
    }

    // The clock is set before anything is built, so whatever reads the date during Init sees the
    // test's date. Rows are loaded after Init and are therefore the ones in force.
    void Start(int rounds = 3) {
        Clock::SetFixedZone(0);
        Clock::SetVirtual(now);
        game = std::make_unique<GameCtrl>();
        game->InitNecessaryData();
        game->PlayerProperty()->SetLogController(&coins);
        bonus = std::make_unique<DailyBonusCtrl>();
        bonus->Init(game.get());
        bonus->LoadRows(Rounds(rounds));
    }

    // Moves the member as well as the clock, because Start sets the clock from the member again
    // after a restart.
    void NextDays(int days) {
        now = now.AddDays(days);
        Clock::SetVirtual(now);
    }

    DateTime now = *DateTime::FromParts(2021, 1, 5, 10);
    std::unique_ptr<GameCtrl> game;
    std::unique_ptr<DailyBonusCtrl> bonus;
    CoinLog coins;
};

TEST_F(DailyBonusTest, MissedDatesCostNothingAndABackwardClockOffersNothing) {
    EXPECT_TRUE(bonus->CanClaimToday());
    EXPECT_EQ(bonus->GetDayState(1), DailyBonusDayState::eClaimable);
    EXPECT_EQ(bonus->GetDayState(2), DailyBonusDayState::eFuture);
    EXPECT_EQ(bonus->ClaimToday(false).at(20001).Count, 101);
    EXPECT_FALSE(bonus->CanClaimToday());
    EXPECT_TRUE(bonus->ClaimToday(false).empty()) << "one claim a date";
    // The index counts from 0 and stays on the claimed day until the date changes.
    EXPECT_EQ(bonus->TodayIndex(), 0);
    EXPECT_EQ(bonus->TodayClaimState(), DailyBonusClaimProgress::Both);

    NextDays(3);
    // Saving comes before the controllers are destroyed, so the claim is in storage when the new
    // ones load.
    SaveLoadMgr::Instance().SaveAll();
    bonus.reset();
    game.reset();
    Restart();
    Start();
    EXPECT_TRUE(bonus->CanClaimToday());
    EXPECT_EQ(bonus->TodayIndex(), 1) << "day 2 follows whatever dates were skipped";
    EXPECT_EQ(bonus->GetTodayReward().at(40001).Count, 1);
    bonus->ClaimToday(false);

    // The last claim was on 8 January and the clock now says 6 January. An earlier date gives no
    // claim and leaves the index at 1.
    NextDays(-2);
    EXPECT_FALSE(bonus->CanClaimToday());
    EXPECT_TRUE(bonus->ClaimToday(false).empty());
    EXPECT_EQ(bonus->Record().gotBonusIndex, 1);
}

TEST_F(DailyBonusTest, RoundOneIsPlayedOnceThenTheLaterRoundsRepeat) {
    for (const auto& [rounds, expected] :
         {std::pair{3, std::vector{1, 2, 3, 2, 3}}, std::pair{1, std::vector{1, 1, 1}}}) {
        bonus->RecoverSaveData("");
        bonus->LoadRows(Rounds(rounds));
        std::vector<int> seen;
        for (size_t round = 0; round < expected.size(); ++round) {
            // Read before the day's claim, so the round must already have moved on through the
            // date change alone.
            seen.push_back(bonus->GetCurRound());
            for (int day = 0; day < DailyBonusCtrl::dayCountPerRound; ++day) {
                ASSERT_FALSE(bonus->ClaimToday(false).empty());
                NextDays(1);
            }
            // Over midnight after day 7 an open window reads day 1 of the next round, not an eighth day.
            ASSERT_NE(bonus->TodayConfig(), nullptr);
            EXPECT_EQ(bonus->GetDayState(1), DailyBonusDayState::eClaimable);
        }
        EXPECT_EQ(seen, expected) << rounds << " rounds";
    }
}

TEST_F(DailyBonusTest, TheVideoNeedsThreeWinsAndDoublesTheCoins) {
    NextDays(0);
    EXPECT_FALSE(bonus->CanOfferVideo(true));
    for (int win = 0; win < 3; ++win) {
        game->PlayerInfo()->OnLevelPass(SolitaireMode::Main, false);
    }
    // Three wins are not enough by themselves; the argument must be true too.
    EXPECT_FALSE(bonus->CanOfferVideo(false));
    EXPECT_TRUE(bonus->CanOfferVideo(true));

    bonus->RecoverSaveData("");
    std::vector<DailyRewardConfig> rows = Rounds(2);
    // With days stored in descending order, day 1 sits at index 6.
    rows[6].Coins = 100; // day 1 of round 1
    bonus->LoadRows(rows);
    const int before = game->PlayerProperty()->GetItemCount(20001, true);
    coins.lines.clear();
    // The returned count is the base 100, while the log shows two payments of 100 and the balance
    // rises by 200.
    EXPECT_EQ(bonus->ClaimTodayByVideo().at(20001).Count, 100);
    EXPECT_THAT(coins.lines, ElementsAre("20001 100 daily_reward", "20001 100 rv_daily_bonus"));
    EXPECT_EQ(game->PlayerProperty()->GetItemCount(20001, true), before + 200);
    EXPECT_FALSE(bonus->CanOfferVideo(true));

    // Day 2 of round 1 has 0 coins, which leaves nothing to double.
    NextDays(1);
    EXPECT_FALSE(bonus->CanOfferVideo(true)) << "a fish-only day has no video";
}

TEST_F(DailyBonusTest, FocusAndResumeStartTheNextRoundButAPauseDoesNot) {
    ApplicationMgr& app = ApplicationMgr::Instance();
    for (const auto& [report, restarts] : std::vector<std::pair<std::function<void()>, bool>>{
             {[&] { app.HandlePause(true); }, false},
             {[&] { app.HandleFocus(false); }, false},
             {[&] { app.HandlePause(false); }, true},
             {[&] { app.HandleFocus(true); }, true},
         }) {
        bonus->RecoverSaveData("");
        for (int day = 0; day < DailyBonusCtrl::dayCountPerRound; ++day) {
            ASSERT_FALSE(bonus->ClaimToday(false).empty());
            NextDays(1);
        }
        // Clears what the claims left behind, so a raised flag afterwards can come only from the
        // reported event.
        bonus->SetIsNeedSave(false);
        report();
        // Seven claims leave the index at 6. A restart counts the round as finished and sets the
        // index to -1, meaning no day claimed yet.
        EXPECT_EQ(bonus->Record().finishedRound, restarts ? 1 : 0);
        EXPECT_EQ(bonus->Record().gotBonusIndex, restarts ? -1 : 6);
        EXPECT_EQ(bonus->IsNeedSave(), restarts) << "a restart is written";
    }
}

TEST_F(DailyBonusTest, ABrokenSavedIndexIsHeldInRange) {
    // Index 12 lies outside 0 to 6, round 9 is beyond the three loaded, and the date cannot be
    // parsed. The record must still give a usable row, and the bad date must not block a claim.
    bonus->RecoverSaveData(R"({"gotBonusIndex":12,"usedRound":9,"lastRewardDate":"garbage"})");
    EXPECT_EQ(bonus->GetCurRound(), 2);
    EXPECT_NE(bonus->TodayConfig(), nullptr);
    EXPECT_TRUE(bonus->CanClaimToday());
}

TEST_F(SaveTest, TheShippedRoundsHaveSevenPayingDaysEach) {
    ASSERT_TRUE(Assets::Mount(Assets::DefaultPack()));
    ConfigManager::LoadAllConfig();
    // Loading finishes later than the call that starts it, so the test waits before reading the
    // table.
    ASSERT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
    DailyBonusCtrl bonus;
    bonus.Init(nullptr);
    int rounds = 0;
    // Rounds are asked for from 1 upwards, and a null result marks the end.
    while (const std::vector<DailyRewardConfig>* round = bonus.GetCurrentRoundData(rounds + 1)) {
        ++rounds;
        // Stops the test on a wrong size, because the loop below indexes seven rows.
        ASSERT_EQ(round->size(), 7u) << "round " << rounds;
        for (int day = 0; day < 7; ++day) {
            EXPECT_EQ((*round)[day].Days, day + 1);
            // Comparing the two conditions with != demands exactly one of them: a day with both
            // rewards fails, and so does a day with neither.
            EXPECT_TRUE(((*round)[day].Coins > 0) != ((*round)[day].FishID > 0)) << "coins or a fish";
        }
    }
    // Also catches an empty table, for which the loop above would check nothing.
    EXPECT_GE(rounds, 2);
}

} // namespace
} // namespace Velmora
