/*
 * Checks the tournament's free-standing rules on small hand-made inputs: reward bands, the
 * player's place, picking opponents by place, settling a list, the start hours and the start tip
 * key. Settlement is the one rule here that changes its input: it updates the chosen opponents and
 * leaves the list in ranking order. The place and section rules take a list that is already in
 * that order.
 */
#include "events/logic/StarRankRules.h"

#include <set>

#include <gtest/gtest.h>

namespace Velmora {
namespace {

AIData WithStars(int stars, std::int64_t stamp) {
    AIData ai;
    ai.currentActivityTotalStarCount = stars;
    ai.lastTotalStarNumUpdateTimeStamp = stamp;
    return ai;
}

TEST(StarRankRules, RewardOfTheFirstBandHoldingTheRank) {
    const auto bands = ReadStarRankRewardBands({{1, 1, 1000}, {2, 3}, {2, 5, 500}, {4, 9, 100}});
    ASSERT_EQ(bands.size(), 3u); // the two-number band is skipped
    struct Case {
        int rank;
        int coins;
    };
    // Rank 4 lies in both {2, 5, 500} and {4, 9, 100}, and the earlier band decides, so it pays
    // 500. Ranks outside the bands, such as 10 and 0, pay 0.
    for (const Case c : {Case{1, 1000}, Case{2, 500}, Case{4, 500}, Case{6, 100}, Case{10, 0}, Case{0, 0}})
        EXPECT_EQ(StarRankRewardOf(bands, c.rank), c.coins) << "rank " << c.rank;
}

// An opponent stays ahead on more stars, or on equal stars with an earlier stamp. With 6 stars at
// stamp 20 the player is behind 9/5 and 6/10 but ahead of 6/30, so the place is 3. An equal stamp
// favours the player: 6/10 gives 2.
TEST(StarRankRules, PlayerRanksBehindEarlierTiesAndAheadOfLaterOnes) {
    const std::vector<AIData> sorted = {WithStars(9, 5), WithStars(6, 10), WithStars(6, 30), WithStars(2, 1)};
    struct Case {
        int stars;
        std::int64_t stamp;
        int rank;
    };
    for (const Case c : {Case{10, 0, 1}, Case{6, 20, 3}, Case{6, 10, 2}, Case{6, 40, 4}, Case{3, 99, 4}, Case{0, 0, 50},
                         Case{2, 1, 4}})
        EXPECT_EQ(StarRankPlayerRank(sorted, c.stars, c.stamp, 50), c.rank) << c.stars << "/" << c.stamp;
    EXPECT_EQ(StarRankPlayerRank({WithStars(3, 1)}, 1, 0, 50), 50); // behind everyone: the last place
}

// A section is {first place, last place} for one pick, or those two followed by the least and
// greatest number of picks. Places count from 1 and ids from 100, so places 2 and 3 are ids 101
// and 102.
TEST(StarRankRules, SectionsPickDistinctOpponentsFromTheirPlaces) {
    std::vector<AIData> sorted(5);
    for (int i = 0; i < 5; ++i)
        sorted[static_cast<std::size_t>(i)].id = 100 + i;
    // The picks are random, so the checks are repeated and test bounds and distinctness instead of
    // one fixed result.
    for (int round = 0; round < 20; ++round) {
        const auto one = GetRandomAIsFromRankSection(sorted, {2, 3});
        ASSERT_EQ(one.size(), 1u);
        EXPECT_TRUE(one[0] == 101 || one[0] == 102);
        const auto all = GetRandomAIsFromRankSection(sorted, {4, 9, 6, 8}); // more asked than the two candidates
        EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{103, 104}));
        EXPECT_EQ(all.size(), 2u);
        const auto some = GetRandomAIsFromRankSection(sorted, {1, 5, 2, 3});
        EXPECT_GE(some.size(), 2u);
        EXPECT_LE(some.size(), 3u);
        EXPECT_EQ(std::set<int>(some.begin(), some.end()).size(), some.size());
    }
    // Places 6 to 10 lie past the five opponents, which gives an empty result.
    EXPECT_TRUE(GetRandomAIsFromRankSection(sorted, {6, 10}).empty());
}

TEST(StarRankRules, SettlementStampsTiesApartAndKeepsEarlierTotalsAhead) {
    const DateTime start = *DateTime::FromParts(2026, 3, 2, 10);
    std::vector<AIData> opponents(3);
    for (int i = 0; i < 3; ++i) {
        AIData& ai = opponents[static_cast<std::size_t>(i)];
        ai.id = ai.config.id = i + 1;
        ai.config.onePlayGainStarNum = 2;
        ai.config.onePlayTakeSeconds = 180;
        ai.expectiveActiveTime = 3600;
        ai.StartActive(start);
    }
    // Only opponent 3 is settled: 180 s earns it 2 stars, which moves it from the end of the list
    // to the front.
    EXPECT_EQ(SettleStarRankOpponents(opponents, {3}, start.AddSeconds(180)), 0);
    EXPECT_EQ(opponents[0].id, 3);
    // At 200 s the exact value is 2.22, so opponents 1 and 2 also get 2 stars and tie with
    // opponent 3. Id 99 matches no opponent.
    EXPECT_EQ(SettleStarRankOpponents(opponents, {1, 2, 99}, start.AddSeconds(200)), 1);
    ASSERT_EQ(opponents[0].id, 3); // reached two stars first
    EXPECT_EQ(opponents[1].currentActivityTotalStarCount, 2);
    EXPECT_EQ(opponents[2].currentActivityTotalStarCount, 2);
    // Both were settled in the same call at the same time, so without separate stamps their order
    // would be undecided.
    EXPECT_NE(opponents[1].lastTotalStarNumUpdateTimeStamp, opponents[2].lastTotalStarNumUpdateTimeStamp);
    EXPECT_LT(opponents[0].lastTotalStarNumUpdateTimeStamp, opponents[1].lastTotalStarNumUpdateTimeStamp);
}

// The first hour is inside the window and the last is outside: 19:59 passes for 8 to 20, while
// 20:00 and 07:59:59 do not.
TEST(StarRankRules, StartWindowAndNextLook) {
    const DateTime day = *DateTime::FromParts(2026, 3, 2);
    EXPECT_TRUE(StarRankGoodStartHour(day.AddSeconds(19 * 3600 + 59 * 60), 8, 20));
    EXPECT_FALSE(StarRankGoodStartHour(day.AddSeconds(20 * 3600), 8, 20));
    EXPECT_FALSE(StarRankGoodStartHour(day.AddSeconds(7 * 3600 + 3599), 8, 20));
    // Inside the window: one second past the opening.
    EXPECT_DOUBLE_EQ(StarRankNextOpenCheckSeconds(day.AddSeconds(10 * 3600), 60, 8, 20), 61);
    // Before the window: on to 08:00 the same day, plus a second.
    EXPECT_DOUBLE_EQ(StarRankNextOpenCheckSeconds(day.AddSeconds(6 * 3600), 0, 8, 20), 1 + 2 * 3600 - 1 + 1);
    // After it: on to 08:00 the next day.
    EXPECT_DOUBLE_EQ(StarRankNextOpenCheckSeconds(day.AddSeconds(21 * 3600), 0, 8, 20), 1 + 11 * 3600 - 1 + 1);
}

// Month and day are written without padding, so 5 January 2025 in round 3 becomes "3-202515".
TEST(StarRankRules, StartTipKeyDropsLeadingZeros) {
    EXPECT_EQ(StarRankStartTipKey(3, *DateTime::FromParts(2025, 1, 5, 23, 59)), "3-202515");
    EXPECT_EQ(StarRankStartTipKey(12, *DateTime::FromParts(2026, 11, 30)), "12-20261130");
}

} // namespace
} // namespace Velmora
