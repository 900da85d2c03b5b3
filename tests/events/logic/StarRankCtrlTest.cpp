#include "events/logic/StarRankCtrl.h"

#include <gmock/gmock.h>

#include "data/config/FeatureConfigMgr.h"
#include "engine/core/Clock.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "support/logic/ShippedGameTest.h"

namespace Velmora {
namespace {

/// The tournament over the shipped tables; a round is started by hand, as nothing in the game starts one.
class StarRankTest : public ShippedGameTest {
protected:
    StarRankTest() {
        StartGame();
        Start();
    }
    ~StarRankTest() override {
        Clock::UseSystem();
        Clock::UseSystemZone();
    }

    void BeforeStart() override {
        Clock::SetFixedZone(0);
        Clock::SetVirtual(now);
    }

    void Start() {
        rank = std::make_unique<StarRankCtrl>();
        rank->Init(game.get());
        for (int win = 0; win < 20; ++win) {
            game->PlayerInfo()->OnLevelPass(SolitaireMode::Main, false);
        }
    }

    DateTime now = *DateTime::FromParts(2027, 4, 6, 10);
    std::unique_ptr<StarRankCtrl> rank;
};

TEST_F(StarRankTest, ARoundRanksThePlayerAmongOpponentsAndPaysOnlyAfterItEnds) {
    rank->AddSelfStarNum(2);
    EXPECT_EQ(rank->GetSelfStarNum(), 0) << "no round is open";
    EXPECT_EQ(rank->GetStarRankState(), StarRankState::eLocked);

    rank->ActivityStart();
    EXPECT_EQ(rank->GetStarRankState(), StarRankState::eOpen);
    EXPECT_EQ(rank->Record().allAIRankedList.size(), 49u);
    // The home button counts down to the round's end while it is open, and never to the next opening.
    EXPECT_DOUBLE_EQ(rank->GetStarRankLeftTime(), rank->GetEndTimePoint().SecondsSince(Clock::LocalNow()));
    EXPECT_GT(rank->GetStarRankLeftTime(), 0);
    EXPECT_EQ(rank->GetStarRankOpenLeftTime(), 0);
    rank->AddSelfStarNum(2);
    rank->AddSelfStarNum(-5);
    EXPECT_EQ(rank->GetSelfStarNum(), 0) << "never below 0";
    EXPECT_EQ(rank->ProcessSettlementAndGetStarRank(), -1) << "a player without stars has no rank";
    rank->AddSelfStarNum(6);

    Clock::Advance(3600);
    const int place = rank->ProcessSettlementAndGetStarRank();
    EXPECT_GE(place, 1);
    EXPECT_LE(place, 50);
    const std::vector<UserRankData>& shown = rank->GetUserRankData();
    EXPECT_GT(shown.size(), 1u) << "opponents earn stars in their active periods";
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const UserRankData& row) { return !row.isAI; }), 1);
    EXPECT_FALSE(rank->CanPopStarRankEndReward());

    // The record reads back, and the round runs on after a restart.
    const int round = rank->CurrentRoundID();
    now = Clock::UtcNow();
    RestartGame();
    Start();
    EXPECT_EQ(rank->CurrentRoundID(), round);
    EXPECT_EQ(rank->GetSelfStarNum(), 6);
    EXPECT_EQ(rank->GetStarRankState(), StarRankState::eOpen);

    Clock::Advance(2 * 86400);
    rank->CheckRankListActivity();
    EXPECT_EQ(rank->GetStarRankState(), StarRankState::eEndNormal);
    EXPECT_EQ(rank->GetStarRankLeftTime(), 0);
    EXPECT_DOUBLE_EQ(rank->GetStarRankOpenLeftTime(), rank->GetNextOpenTime().SecondsSince(Clock::LocalNow()));
    EXPECT_TRUE(rank->CanPopStarRankEndReward());
    EXPECT_FALSE(rank->CanStartNewActivity()) << "an unclaimed reward blocks the next round";
    rank->ClaimActivityEndReward();
    EXPECT_FALSE(rank->CanPopStarRankEndReward());
    rank->CheckRankListActivity();
    EXPECT_EQ(rank->CurrentRoundID(), round + 1) << "claimed, in the start hours and past the cool-down";
}

// The two countdowns each run in their own state only: the round's end while open, the next opening once ended.
TEST_F(StarRankTest, CountdownsRunOnlyInTheirState) {
    EXPECT_EQ(rank->GetStarRankLeftTime(), 0);
    EXPECT_EQ(rank->GetStarRankOpenLeftTime(), 0);

    const int duration = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::StarRank_Duration);
    const int cd = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::StarRank_CD);
    ASSERT_GT(duration, 100);
    ASSERT_GT(cd, 100);
    rank->ActivityStart();
    EXPECT_TRUE(rank->IsAnyAIActive()) << "the opponents were just given their periods";
    Clock::Advance(100);
    EXPECT_EQ(rank->GetStarRankLeftTime(), duration - 100);
    EXPECT_EQ(rank->GetStarRankOpenLeftTime(), 0);

    Clock::Advance(duration - 100 + 50);
    ASSERT_EQ(rank->GetStarRankState(), StarRankState::eEndNormal);
    EXPECT_EQ(rank->GetStarRankLeftTime(), 0);
    EXPECT_EQ(rank->GetStarRankOpenLeftTime(), cd - 50);
}

// The start window's mark holds for its round and day only, and a player holding stars counts as having seen it.
TEST_F(StarRankTest, TheStartTipMarkLastsForTheRoundAndTheDay) {
    rank->ActivityStart();
    EXPECT_FALSE(rank->StarRankStartTipPoped());
    rank->SetStartHintPopState(1);
    EXPECT_TRUE(rank->StarRankStartTipPoped());
    EXPECT_EQ(rank->Record().startTipPopStateDes, std::to_string(rank->CurrentRoundID()) + "-202746");

    // The mark is saved with the round.
    now = Clock::UtcNow();
    RestartGame();
    Start();
    EXPECT_TRUE(rank->StarRankStartTipPoped());

    Clock::Advance(86400);
    EXPECT_FALSE(rank->StarRankStartTipPoped()) << "a new day";
    rank->SetStarNumBD(1);
    EXPECT_TRUE(rank->StarRankStartTipPoped()) << "stars in hand";
}

// Settlement runs in the local hours [first, last): the ends of the shipped window, and the hours just outside.
TEST_F(StarRankTest, SettlementHoursIncludeTheFirstAndExcludeTheLast) {
    const auto [first, last] = rank->GetWhiteDayTimeSection();
    ASSERT_LT(first, last);
    const DateTime midnight = *DateTime::FromParts(2027, 4, 7, 0);
    for (const auto& [hour, inside] :
         std::vector<std::pair<int, bool>>{{first - 1, false}, {first, true}, {last - 1, true}, {last, false}}) {
        if (hour < 0 || hour > 23) {
            continue;
        }
        Clock::SetVirtual(midnight.AddSeconds(hour * 3600));
        EXPECT_EQ(rank->IsWhiteDayTime(), inside) << "hour " << hour;
    }
}

TEST_F(StarRankTest, TheStartWindowIsOfferedOncePerRoundAndDayUntilTheFirstStar) {
    rank->ActivityStart();
    EXPECT_FALSE(rank->StarRankStartTipPoped());
    rank->SetStartHintPopState(1);
    EXPECT_TRUE(rank->StarRankStartTipPoped());
    // The key names the round and the day, so a new local day offers it again.
    Clock::Advance(86400);
    EXPECT_FALSE(rank->StarRankStartTipPoped());
    rank->ActivityStart();
    rank->AddSelfStarNum(1);
    EXPECT_TRUE(rank->StarRankStartTipPoped()) << "a player with a star is not offered the start";
}

TEST_F(StarRankTest, TheNextStartCheckWaitsForTheStartHours) {
    const std::vector<int> hours = FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::StarRank_TimeRange);
    ASSERT_EQ(hours.size(), 2u);
    const int earliest = hours[0];
    const int latest = hours[1];
    ASSERT_TRUE(earliest >= 1 && earliest + 1 < latest && latest < 24);
    // Inside the start hours the next look is a second away.
    Clock::SetVirtual(*DateTime::FromParts(2027, 4, 6, earliest + 1));
    EXPECT_EQ(rank->GetNextOpenCheckEarliestSeconds(), 1);
    // Before them it waits for the start of today's hours; after them for tomorrow's.
    Clock::SetVirtual(*DateTime::FromParts(2027, 4, 6, earliest - 1, 30));
    EXPECT_EQ(rank->GetNextOpenCheckEarliestSeconds(), 1 + (30 * 60 - 1) + 1);
    Clock::SetVirtual(*DateTime::FromParts(2027, 4, 6, latest));
    EXPECT_EQ(rank->GetNextOpenCheckEarliestSeconds(), 1 + ((24 - latest + earliest) * 3600 - 1) + 1);
}

} // namespace
} // namespace Velmora
