/*
 * Plays short scripts of claims, clock moves and focus changes against the daily reward controller
 * and compares its state after the last step. The fixture fixes the zone and the clock, switches
 * the feature on and sends the currency reports of the property store to a string log. Each table
 * row gets its own controller, while the game, its store and the log are shared by the whole
 * table, so the checks read reported grants and not balances.
 */
#include "economy/logic/DailyRewardCtrl.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/config/FeatureConfigMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "play/GameCtrl.h"
#include "services/logic/ApplicationMgr.h"
#include "services/logic/GameLogController.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

// Joins each currency grant as id:count:source, so that one string compare checks amounts, sources
// and order; the balance is left out.
class GrantLog : public GameLogController {
public:
    void CurrencyAdd(int itemId, int count, int, ItemGotSourceType source) override {
        lines += fmt::format("{}:{}:{} ", itemId, count, EnumName(source));
    }
    std::string lines;
};

/// Three rounds of seven rows, ids 1 to 21 in table order; day d of round r pays r x 100 + d coins, and day 1 of
/// round 1 also 5 diamonds.
std::vector<DailyRewardConfig> Rounds() {
    std::vector<DailyRewardConfig> rows;
    for (int round = 1; round <= 3; ++round) {
        for (int day = 1; day <= 7; ++day) {
            // Round 2 day 3, for example, gets id (2 - 1) x 7 + 3 = 10 and 203 coins, so a paid
            // amount tells its row.
            rows.push_back({(round - 1) * 7 + day, day, round, round * 100 + day, 0, round == 1 && day == 1 ? 5 : 0});
        }
    }
    return rows;
}

struct Case {
    const char* name;
    /// c plain claim, v video claim, +N / -N move the clock N dates, d day check, f focus gained, D the debug
    /// record, x the repair of a missing row, r a fresh controller reading the saved text.
    const char* steps;
    int todayDays; // 0 = no row today
    int usedRound;
    int finishedRound;
    DailyRewardClaimProgress claimState;
    const char* dayStates; // days 1 to 7: F finished, C claimable, - future
    bool canShow;
    bool button;
    int videoGold;
    const char* grantsOfLastStep;
};

class DailyRewardTest : public SaveTest {
protected:
    DailyRewardTest() {
        FeatureConfigMgr::LoadRows({{"DailyReward_IsEnable", "true"}, {"DailyReward_EnableLevel", "0"}}, true);
        // Dates decide the current day, so zone and time are fixed before the game is built; the
        // machine's own clock plays no part.
        Clock::SetFixedZone(0);
        Clock::SetVirtual(now);
        game = std::make_unique<GameCtrl>();
        game->InitNecessaryData();
        game->PlayerProperty()->SetLogController(&log);
    }
    ~DailyRewardTest() override {
        // The store inside the game has a pointer to log, which is declared last and so destroyed
        // first; dropping the game here ends that use in time.
        game.reset();
        FeatureConfigMgr::LoadRows({}, true);
        Clock::UseSystem();
        Clock::UseSystemZone();
    }

    std::unique_ptr<DailyRewardCtrl> Make(const std::string& saved) {
        auto reward = std::make_unique<DailyRewardCtrl>();
        reward->Init(game.get());
        reward->LoadRows(Rounds());
        reward->RecoverSaveData(saved);
        return reward;
    }

    DateTime now = *DateTime::FromParts(2021, 1, 5, 10);
    std::unique_ptr<GameCtrl> game;
    GrantLog log;
};

// A day has two equal shares, a plain one and a video one. Before a claim the video is worth both,
// 2 x 101 = 202 on day 1, and after a plain claim the remaining 101. Round 2 day 1 gives 2 x 201 =
// 402. Claiming day 7 moves usedRound to 2 and finishedRound to 1 at once, though day 7 stays
// today's row until the date changes.
TEST_F(DailyRewardTest, CalendarRoundsSlideOverGapsAndPayEachShareOnce) {
    using enum DailyRewardClaimProgress;
    const char* both = "20001:101:daily_reward 20001:101:daily_reward_rv 20004:5:daily_reward 20004:5:daily_reward_rv ";
    const std::vector<Case> cases = {
        {"a new record offers day 1", "", 1, 1, 0, Init, "C------", true, true, 202, ""},
        {"a plain claim", "c", 1, 1, 0, NormalOnly, "F------", false, true, 101,
         "20001:101:daily_reward 20004:5:daily_reward "},
        {"a video claim after it pays the second share only", "cv", 1, 1, 0, Both, "F------", false, true, 101,
         "20001:101:daily_reward_rv 20004:5:daily_reward_rv "},
        {"a video claim at once pays both shares", "v", 1, 1, 0, Both, "F------", false, true, 101, both},
        {"nothing more after both shares", "vcv", 1, 1, 0, Both, "F------", false, true, 101, ""},
        {"the next date is the next day", "c+1d", 2, 1, 0, Init, "FC-----", true, true, 204, ""},
        {"two skipped dates slide the round", "c+3d", 2, 1, 0, Init, "FC-----", true, true, 204, ""},
        {"dates without a claim restart day 1", "+3d", 1, 1, 0, Init, "C------", true, true, 202, ""},
        {"a backward clock changes nothing", "c+1dc-2d", 2, 1, 0, NormalOnly, "FF-----", false, true, 102, ""},
        {"focus on the same date skips the check", "cf", 1, 1, 0, NormalOnly, "F------", false, true, 101, ""},
        {"focus on a later date runs it", "c+1f", 2, 1, 0, Init, "FC-----", true, true, 204, ""},
        {"the debug record sits on day 7", "D", 7, 1, 0, Init, "FFFFFFC", true, true, 214, ""},
        {"day 7 ends the round at the claim", "Dcv", 7, 2, 1, Both, "FFFFFFF", false, false, 107,
         "20001:107:daily_reward_rv "},
        {"the next date starts round 2", "Dc+1d", 1, 2, 1, Init, "C------", true, true, 402, ""},
        {"the repair counts an open day as claimed", "x", 1, 1, 0, Init, "C------", true, true, 101, ""},
        {"the repair restarts a complete round", "Dc+1x", 1, 2, 1, Init, "C------", true, true, 402, ""},
        {"the record survives a reload", "c+1dcr", 2, 1, 0, NormalOnly, "FF-----", false, true, 102, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DateTime clock = now;
        Clock::SetVirtual(clock);
        std::unique_ptr<DailyRewardCtrl> reward = Make("");
        std::istringstream steps(c.steps);
        for (char step = 0; steps.get(step);) {
            // Cleared at each step, so the final compare sees the last step alone: "cv" expects
            // the video share and not the plain one.
            log.lines.clear();
            if (step == '+' || step == '-') {
                int days = 0;
                // Reads the digits after the sign and stops at the next letter: "+1dc" moves one
                // date and leaves d and c for later passes.
                steps >> days;
                clock = clock.AddDays(step == '+' ? days : -days);
                Clock::SetVirtual(clock);
            } else if (step == 'c' || step == 'v') {
                reward->ClaimToday(step == 'v');
            } else if (step == 'd') {
                reward->OnDailyReawrdCrossDay();
            } else if (step == 'f') {
                // Worked out before the focus event, since the day check may change the date. With
                // the save flag cleared, a set flag afterwards shows that the check ran: no for
                // "cf", yes for "c+1f".
                const bool stale = !reward->Record().lastActiveDate.starts_with(clock.Format("yyyy-MM-dd"));
                reward->SetIsNeedSave(false);
                ApplicationMgr::Instance().HandleFocus(true);
                EXPECT_EQ(reward->IsNeedSave(), stale);
            } else if (step == 'D') {
                reward->Debug();
            } else if (step == 'x') {
                reward->FixSaveWhenTodayItemIsNull();
            } else if (step == 'r') {
                const std::string saved = reward->SaveContent().value_or("");
                // Progress is saved as a number. The row that uses r ends on NormalOnly, hence the
                // 1; a row reloading in another state would fail here.
                EXPECT_NE(saved.find(R"("claimProgress":1)"), std::string::npos) << saved;
                reward = Make(saved);
            }
        }
        const DailyRewardConfig* today = reward->TodayConfig();
        EXPECT_EQ(today != nullptr ? today->Days : 0, c.todayDays);
        EXPECT_EQ(reward->Record().usedRound, c.usedRound);
        EXPECT_EQ(reward->Record().finishedRound, c.finishedRound);
        EXPECT_EQ(reward->TodayClaimState(), c.claimState);
        std::string states;
        for (int day = 1; day <= 7; ++day) {
            // The enum value is the index into the text, so finished, claimable and future have to
            // keep the values 0, 1 and 2.
            states += "FC-"[static_cast<int>(reward->GetDayState(day))];
        }
        EXPECT_EQ(states, c.dayStates);
        EXPECT_EQ(reward->CanShowDailyReward(), c.canShow);
        EXPECT_EQ(reward->CanShowDailyRewardBtn(), c.button);
        EXPECT_EQ(reward->GetTodayGoldReward(true), c.videoGold);
        EXPECT_EQ(log.lines, c.grantsOfLastStep);
    }
}

} // namespace
} // namespace Velmora
