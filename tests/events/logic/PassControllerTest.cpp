/*
 * Tests the season pass and, separately, the record of the ocean pass. The pass is built from
 * planted save text on a virtual clock in a fixed zone: pending experience is committed into
 * levels, reached levels pay each reward once, and a season gives way to the next at its refresh
 * time. The ocean pass needs no controller here; its record is encoded, decoded and cleared
 * directly.
 */
#include "events/logic/PassController.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/save/SaveLoadMgr.h"
#include "data/save/SaveRecord.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "play/GameCtrl.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

// Two seasons of three levels: two normal ones needing 100 each, then a big one.
std::vector<PassConfig> Rows() {
    std::vector<PassConfig> rows;
    for (int season = 1; season <= 2; ++season) {
        // Season, level, experience needed and the big-level flag come first, followed by pairs of
        // item id and count: here 50 coins for the free claim and 100 for the rv claim.
        rows.push_back({season, 1, 0, 0, 20001, 50, 20001, 100, 20002, 5});
        rows.push_back({season, 2, 100, 0, 20001, 60, 20001, 120, 20002, 6});
        rows.push_back({season, 3, 100, 1, 20001, 500, 20002, 10, 20001, 1});
    }
    return rows;
}

class PassTest : public SaveTest {
protected:
    // No pass is built here; each test does that through StartWith, after choosing its save text
    // and rows.
    PassTest() { game.InitNecessaryData(); }
    ~PassTest() override {
        Clock::UseSystem();
        Clock::UseSystemZone();
    }

    void StartWith(const std::string& text, std::vector<PassConfig> rows = Rows()) {
        pass.reset();
        StoreText("Pass", text);
        Restart();
        // Zone and time are set before the controller exists, because loading may open a season
        // and compute its refresh time from them. 11:00 is 12:00 local at +01:00.
        Clock::SetFixedZone(60);
        Clock::SetVirtual(*DateTime::FromParts(2026, 3, 10, 11, 0, 0));
        pass = std::make_unique<PassController>();
        pass->InitWithConfig(&game, rows, {.enableLevel = 0, .levelExp = 100, .seasonDuration = 86400});
    }

    int Coins() const { return game.PlayerProperty()->GetItemCount(20001, false); }

    GameCtrl game;
    std::unique_ptr<PassController> pass;
};

TEST_F(PassTest, PendingExperienceRaisesOneLevelACommitAndStopsAtTheTop) {
    // The refresh time lies years ahead of the virtual clock, so the load keeps this season and
    // does not start another.
    StartWith(R"({"seasonId":1,"level":1,"exp":0,"tmpExp":250,"refreshTime":"2030-01-01T00:00:00+01:00",)"
              R"("freeStatusList":[0,0,0],"rvStatusList":[0,0,0]})");
    // Loading commits the pending 250 but raises a single level: 100 are spent for level 2 and 150
    // stay as experience.
    EXPECT_EQ(pass->CurLevel(), 2);
    EXPECT_EQ(pass->CurExp(), 150);
    EXPECT_EQ(pass->TmpExp(), 0);

    // The win adds 100 to the 150, and 250 would cover two levels at 100 each. The commit below
    // still raises one, which is already the top.
    EXPECT_EQ(pass->OnGamePass(), 2) << "250 of 100 due";
    pass->ClearTmpExp();
    EXPECT_EQ(pass->CurLevel(), 3);
    EXPECT_EQ(pass->CurExp(), 0) << "the top level keeps no experience";
    EXPECT_TRUE(pass->ReachMaxLevel());
    EXPECT_EQ(pass->OnGamePass(), 0);
    EXPECT_EQ(pass->TmpExp(), 0);
}

TEST_F(PassTest, ClaimsPayOnlyReachedLevelsOnceAndTheLastEndsTheSeasonAtMidnight) {
    StartWith("");
    ASSERT_EQ(pass->CurSeason(), 1);
    ASSERT_EQ(pass->CurLevel(), 1);
    EXPECT_EQ(pass->GetRecord().refreshTime, "2026-03-11T12:00:00+01:00") << Clock::LocalNow().ToIso8601();
    EXPECT_TRUE(pass->HasRedDot());
    // Later checks compare with this count, so they do not depend on what a new player owns.
    const int start = Coins();

    EXPECT_FALSE(pass->ClaimFreeReward(2)) << "above the current level";
    EXPECT_TRUE(pass->ClaimFreeReward(1));
    EXPECT_FALSE(pass->ClaimFreeReward(1));
    EXPECT_FALSE(pass->ClaimBigReward(1)) << "a normal level";
    EXPECT_TRUE(pass->ClaimRvReward(1));
    // 50 from the free claim and 100 from the rv claim; the three refused claims added nothing.
    EXPECT_EQ(Coins(), start + 150);
    EXPECT_FALSE(pass->HasRedDot());

    pass->BackDoorSetPassLevel(3);
    EXPECT_TRUE(pass->ClaimFreeReward(2));
    EXPECT_TRUE(pass->ClaimRvReward(2));
    EXPECT_FALSE(pass->ClaimFreeReward(3)) << "a big level";
    EXPECT_TRUE(pass->ClaimBigReward(3));
    EXPECT_FALSE(pass->ClaimBigReward(3));
    // Claiming the last level moves the refresh from noon of the next day to that day's midnight.
    EXPECT_EQ(pass->RefreshTime(), *DateTime::FromParts(2026, 3, 11, 0, 0, 0)) << "tomorrow 00:00 local";

    // The next season starts at that midnight; after the last season comes the first again.
    Clock::Advance(12 * 3600);
    pass->RefreshSeasonData(false);
    EXPECT_EQ(pass->CurSeason(), 2);
    EXPECT_EQ(pass->CurLevel(), 1);
    EXPECT_THAT(pass->GetRecord().freeStatusList, ElementsAre(0, 0, 0));
    // Exactly one season duration. Season 2 is the last in the table, so the count returns to 1.
    Clock::Advance(86400);
    pass->RefreshSeasonData(false);
    EXPECT_EQ(pass->CurSeason(), 1);
}

TEST_F(PassTest, RecordsThatDoNotFitAreMendedOnLoad) {
    // Status lists shorter than the season are padded.
    StartWith(R"({"seasonId":1,"level":2,"exp":0,"tmpExp":0,"refreshTime":"2030-01-01T00:00:00+01:00",)"
              R"("freeStatusList":[1],"rvStatusList":[]})");
    EXPECT_THAT(pass->GetRecord().freeStatusList, ElementsAre(1, 0, 0));
    EXPECT_THAT(pass->GetRecord().rvStatusList, ElementsAre(0, 0, 0));
    // A padded entry counts as unclaimed, so the reward of a reached level can still be collected.
    EXPECT_TRUE(pass->ClaimRvReward(1));

    // Unreadable text starts a fresh record with the first season.
    log.Clear();
    // The cut text names season 2, yet season 1 comes out: nothing is taken from a text that does
    // not parse.
    StartWith(R"({"seasonId":2,"level":)");
    EXPECT_EQ(pass->CurSeason(), 1);
    EXPECT_EQ(pass->CurLevel(), 1);
    EXPECT_FALSE(log.errors.empty());

    // Without a season in the table nothing starts and nothing divides by zero.
    log.Clear();
    StartWith("", {});
    EXPECT_EQ(pass->CurSeason(), 0);
    EXPECT_EQ(pass->OnGamePass(), 0);
    EXPECT_FALSE(pass->ClaimFreeReward(1));
    EXPECT_FALSE(log.errors.empty());
}

TEST(OceanPassRecordTest, ReadsBackWhatItWritesAndOlderTextKeepsTheDefaults) {
    MiniGameOceanPassSaveData kept;
    kept.currentPassIndex = 2;
    // Level 3 is stored as false and not left out, to check that such an entry survives the round
    // trip.
    kept.freeRewardState = {{1, true}, {3, false}};
    kept.rvRewardState = {{2, true}};
    kept.endTime = 1893456000;
    kept.keyTempCount = 4;
    kept.passEnded = true;
    const std::optional<std::string> text = SaveRecord::Encode("OceanPass", kept);
    ASSERT_TRUE(text.has_value());
    const std::optional<MiniGameOceanPassSaveData> back =
        SaveRecord::Decode<MiniGameOceanPassSaveData>("OceanPass", *text);
    ASSERT_TRUE(back.has_value());
    // Comparing the encoded texts covers every member that is written, including those not set
    // above.
    EXPECT_EQ(SaveRecord::Encode("OceanPass", *back), text);
    EXPECT_THAT(back->freeRewardState, ElementsAre(std::pair(1, true), std::pair(3, false)));
    EXPECT_EQ(back->endTime, 1893456000);

    // A text from before some members existed reads them as a new record has them.
    const std::optional<MiniGameOceanPassSaveData> older =
        SaveRecord::Decode<MiniGameOceanPassSaveData>("OceanPass", R"({"version":1,"keyCount":7})");
    ASSERT_TRUE(older.has_value());
    EXPECT_EQ(older->keyCount, 7);
    // These three default to -1, so a reader that filled missing members with zero would fail
    // here.
    EXPECT_EQ(older->currentPassIndex, -1);
    EXPECT_EQ(older->newPassAnimPlayIndex, -1);
    EXPECT_EQ(older->finishPassCount, -1);
    EXPECT_TRUE(older->freeRewardState.empty());

    // Ending a pass clears its claims, times and keys, but not where the row of passes stands.
    MiniGameOceanPassSaveData ended = *back;
    // Both were still at their default of -1; other values are needed to tell being kept from
    // being reset.
    ended.newPassAnimPlayIndex = 1;
    ended.finishPassCount = 2;
    ended.ClearOceanPass();
    EXPECT_TRUE(ended.freeRewardState.empty() && ended.rvRewardState.empty());
    EXPECT_EQ(ended.endTime, 0);
    EXPECT_EQ(ended.keyTempCount, 0);
    EXPECT_FALSE(ended.passEnded);
    EXPECT_EQ(ended.currentPassIndex, 2);
    EXPECT_EQ(ended.newPassAnimPlayIndex, 1);
    EXPECT_EQ(ended.finishPassCount, 2);
}

} // namespace
} // namespace Velmora
