/*
 * Settles single opponents at chosen moments and checks the stars, active time and gain stamp that
 * result. Opponent() builds one that is active from kStart, so each settlement time reads as an
 * offset from that instant. The ordering case skips settlement and sets totals and stamps by hand,
 * since CompareTo is checked on those two values.
 */
#include "events/logic/StarRankAI.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

const DateTime kStart = *DateTime::FromParts(2026, 3, 2, 10, 0, 0);

AIData Opponent(int plannedSeconds = 3600) {
    AIData ai;
    ai.config = {.id = 7, .onePlayGainStarNum = 2, .onePlayTakeSeconds = 180};
    ai.id = 7;
    ai.expectiveActiveTime = plannedSeconds;
    ai.StartActive(kStart);
    return ai;
}

TEST(StarRankAI, StarsFollowActiveTimeRoundingHalvesUp) {
    struct Case {
        int seconds;
        int stars;
    };
    // One star takes 90 s here, so 45 s is 0.5 and gives 1, and 225 s is 2.5 and gives 3. Rounding
    // halves to even would give 0 and 2 instead.
    for (const Case c : {Case{44, 0}, Case{45, 1}, Case{225, 3}, Case{270, 3}, Case{0, 0}}) {
        AIData ai = Opponent();
        ai.ProcessSettlement(kStart.AddSeconds(c.seconds), 0);
        EXPECT_EQ(ai.currentActivityTotalStarCount, c.stars) << c.seconds << " s";
        EXPECT_EQ(ai.realActiveTime, c.seconds);
        // A settlement that yields no star leaves the stamp at 0.
        EXPECT_EQ(ai.lastTotalStarNumUpdateTimeStamp, c.stars > 0 ? kStart.AddSeconds(c.seconds).Ticks() : 0);
    }
}

TEST(StarRankAI, GainsStopAtThePlannedLength) {
    AIData ai = Opponent(600);
    ai.ProcessSettlement(kStart.AddSeconds(300), 3);
    EXPECT_EQ(ai.currentActivityTotalStarCount, 3);
    // The second argument is added to the stamp as ticks, which lets opponents settled at the same
    // moment differ.
    EXPECT_EQ(ai.lastTotalStarNumUpdateTimeStamp, kStart.AddSeconds(300).Ticks() + 3);
    ai.ProcessSettlement(kStart.AddSeconds(900), 0);
    EXPECT_EQ(ai.currentActivityTotalStarCount, 7); // 600 s at 2 stars per 180 s
    EXPECT_EQ(ai.realActiveTime, 600);
    EXPECT_FALSE(ai.isActive);
    // The plan is used up, so a much later settlement must change neither the total nor the stamp.
    const std::int64_t stamp = ai.lastTotalStarNumUpdateTimeStamp;
    ai.ProcessSettlement(kStart.AddSeconds(5000), 0);
    EXPECT_EQ(ai.currentActivityTotalStarCount, 7);
    EXPECT_EQ(ai.lastTotalStarNumUpdateTimeStamp, stamp);

    // Before the period starts, or once inactive, nothing is credited.
    AIData early = Opponent();
    early.ProcessSettlement(kStart.AddSeconds(-10), 0);
    early.SetInactive();
    early.ProcessSettlement(kStart.AddSeconds(900), 0);
    EXPECT_EQ(early.currentActivityTotalStarCount, 0);
    EXPECT_EQ(early.activeStartTimePoint, DateTime::Max());
}

TEST(StarRankAI, MoreStarsThenEarlierGainRanksAhead) {
    AIData a = Opponent(), b = Opponent();
    a.currentActivityTotalStarCount = b.currentActivityTotalStarCount = 4;
    a.lastTotalStarNumUpdateTimeStamp = 10;
    b.lastTotalStarNumUpdateTimeStamp = 20;
    EXPECT_LT(a.CompareTo(b), 0);
    EXPECT_GT(b.CompareTo(a), 0);
    b.currentActivityTotalStarCount = 5;
    EXPECT_LT(b.CompareTo(a), 0);
    EXPECT_EQ(a.CompareTo(a), 0);
}

} // namespace
} // namespace Velmora
