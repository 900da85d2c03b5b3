/*
 * Checks calendar arithmetic, text forms and the clock against fixed moments. Most cases go
 * through At, which builds a date from its parts, and compare it with a known count, string or
 * shifted date. The clock is shared by the whole process, so the test that makes it virtual must
 * hand it back at the end.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"

namespace Velmora {
namespace {

// Dereferences the result directly, so it may be given only parts that form a real date; FromParts
// yields nothing for others, such as 29 February 2026.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0) {
    return *DateTime::FromParts(year, month, day, hour, minute, second, millisecond);
}

TEST(DateTime, CalendarFieldsAndUnixTimeAgree) {
    struct Case {
        DateTime date;
        std::int64_t unixSeconds;
        Weekday weekday;
        int dayOfYear;
    };
    // The rows cover the epoch, a leap day (31 + 29 = day 60), a late date in a common year (334 +
    // 28 = day 362) and the second before the epoch, where the count turns negative.
    const Case cases[] = {
        {At(1970, 1, 1), 0, Weekday::Thursday, 1},
        {At(2000, 2, 29, 12), 951'825'600, Weekday::Tuesday, 60},
        {At(2026, 12, 28, 18, 44, 2), 1'798'483'442, Weekday::Monday, 362},
        {At(1969, 12, 31, 23, 59, 59), -1, Weekday::Wednesday, 365},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.date.ToUnixSeconds(), each.unixSeconds);
        EXPECT_EQ(DateTime::FromUnixSeconds(each.unixSeconds), each.date);
        EXPECT_EQ(each.date.DayOfWeek(), each.weekday);
        EXPECT_EQ(each.date.DayOfYear(), each.dayOfYear);
    }
    EXPECT_EQ(DateTime::Min().Ticks(), 0);
    EXPECT_EQ(DateTime::Min().DayOfWeek(), Weekday::Monday);
    EXPECT_EQ(DateTime::Max().Format("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    EXPECT_FALSE(DateTime::FromParts(2026, 2, 29));
    // 1900 divides by 100 but not by 400 and so has no leap day, whereas 2000 has one.
    EXPECT_FALSE(DateTime::FromParts(1900, 2, 29));
    EXPECT_TRUE(DateTime::FromParts(2000, 2, 29));
}

TEST(DateTime, ArithmeticStaysInRangeAndMonthsKeepTheirEnds) {
    // Results beyond either end stop at that end instead of wrapping round.
    EXPECT_EQ(DateTime::Max().AddDays(1), DateTime::Max());
    EXPECT_EQ(DateTime::Min().AddSeconds(-1), DateTime::Min());
    // A day the target month lacks becomes that month's last day: 31 January gives 28 February in
    // 2026. The time of day is kept.
    EXPECT_EQ(At(2026, 1, 31).AddMonths(1), At(2026, 2, 28));
    EXPECT_EQ(At(2024, 3, 31, 4).AddMonths(-1), At(2024, 2, 29, 4));
    EXPECT_EQ(At(2026, 12, 31, 23).AddSeconds(3600), At(2027, 1, 1));
    // Doubles of this size lie about 0.00006 apart, so the comparison holds to a fraction of a
    // millisecond and not to the single tick.
    EXPECT_DOUBLE_EQ(DateTime::Max().SecondsSince(DateTime::Min()), 315'537'897'599.9999999);
}

TEST(DateTime, FormatsAndReadsItsForms) {
    const DateTime moment = At(2026, 3, 1, 9, 5, 7, 42);
    EXPECT_EQ(moment.Format("yyyy-MM-dd HH:mm:ss"), "2026-03-01 09:05:07");
    EXPECT_EQ(moment.Format("yyyyMMdd"), "20260301");
    EXPECT_EQ(moment.Format("yyMMddHHmmssffffff"), "260301090507042000");
    EXPECT_EQ(moment.Format("h:mm tt 'on' d/M"), "9:05 AM on 1/3");
    // The offset is in minutes and is only written behind the time, never added to it: 540 gives
    // +09:00 with the hour still 09.
    EXPECT_EQ(moment.ToIso8601(540), "2026-03-01T09:05:07.042+09:00");
    EXPECT_EQ(moment.ToIso8601(-90, false), "2026-03-01T09:05:07-01:30");

    int offset = 0;
    // Parse likewise returns the time as written and hands the offset back separately, so a caller
    // who wants UTC has to subtract it.
    EXPECT_EQ(DateTime::Parse("2026-03-01T09:05:07.042+09:00", &offset), moment);
    EXPECT_EQ(offset, 540);
    EXPECT_EQ(DateTime::Parse("2026-03-01 09:05:07"), At(2026, 3, 1, 9, 5, 7));
    EXPECT_EQ(DateTime::Parse("2026-03-01T10:00"), At(2026, 3, 1, 10));
    EXPECT_EQ(DateTime::Parse("2026-03-01"), At(2026, 3, 1));
    for (const char* bad : {"", "2026-3-1", "2026-02-30", "2026-03-01T25:00:00", "2026-03-01T10:00:00 junk"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(Clock, AVirtualClockMovesOnlyWhenAdvancedAndTheZoneCanBeFixed) {
    Clock::SetVirtual(At(2026, 3, 1, 23, 30));
    Clock::SetFixedZone(60);
    // 23:30 plus the zone's 60 minutes crosses midnight into 2 March.
    EXPECT_EQ(Clock::LocalNow(), At(2026, 3, 2, 0, 30));
    Clock::Advance(90.5);
    EXPECT_EQ(Clock::UtcNow(), At(2026, 3, 1, 23, 31, 30, 500));
    EXPECT_EQ(Clock::ToUtc(Clock::LocalNow()), Clock::UtcNow());
    // Both the time and the zone must be released, or later tests would go on seeing a frozen
    // clock or a fixed offset.
    Clock::UseSystem();
    Clock::UseSystemZone();
    EXPECT_FALSE(Clock::IsVirtual());
    EXPECT_GT(Clock::UtcNow(), At(2026, 1, 1));
}

} // namespace
} // namespace Velmora
