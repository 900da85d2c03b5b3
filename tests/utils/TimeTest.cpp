/*
 * Checks clock readings, day differences, countdown texts and date identifiers against fixed
 * moments. Tests that read the current time share a fixture that pins the static Clock to one UTC
 * instant and one zone, then hands both back to the system. Countdown and identifier tests pass
 * their spans and dates in, so they run without that fixture.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "support/engine/LogCapture.h"
#include "utils/TimeUtil.h"
#include "utils/ToolDateTime.h"
#include "utils/ToolMath.h"
#include "utils/ToolString.h"

namespace Velmora {
namespace {

// The result of FromParts is dereferenced at once, so the parts must form a real date.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *DateTime::FromParts(year, month, day, hour, minute, second);
}

TimeSpan Span(int days, int hours, int minutes, int seconds) {
    return TimeSpan::FromParts(days, hours, minutes, seconds);
}

class GameClock : public testing::Test {
protected:
    GameClock() {
        Clock::SetVirtual(At(2026, 3, 1, 10, 30, 15));
        Clock::SetFixedZone(8 * 60);
    }
    // Clock settings are static, so without this restore the frozen time and zone would carry over
    // into tests that run later in the same process.
    ~GameClock() override {
        Clock::UseSystem();
        Clock::UseSystemZone();
    }
};

TEST_F(GameClock, SecondsDaysAndZones) {
    EXPECT_EQ(TimeUtil::GetUtcDtSec(), At(2026, 3, 1, 10, 30, 15).ToUnixSeconds());
    // Local seconds are the UTC count shifted by the zone, here 28800 more.
    EXPECT_EQ(TimeUtil::GetLocalDtSec() - TimeUtil::GetUtcDtSec(), 8 * 3600);
    EXPECT_EQ(TimeUtil::SecToDateTime(TimeUtil::GetUtcDtSec()), At(2026, 3, 1, 10, 30, 15));
    // The year 2100 lies beyond what signed 32-bit seconds reach (January 2038), so the result
    // stops at the maximum instead of wrapping.
    EXPECT_EQ(TimeUtil::DateTimeToSec(At(2100, 1, 1)), INT32_MAX);
    EXPECT_EQ(TimeUtil::GetTimeStamp(), At(2026, 3, 1, 10, 30, 15).ToUnixMilliseconds());
    // Local time is 18:30:15, so the local day began 18.5 hours and 15 seconds ago.
    EXPECT_EQ(TimeUtil::GetTodayFirstUtcSec(), TimeUtil::DateTimeToSec(At(2026, 2, 28, 16)));
    // Both values are on the local scale, so the zone cancels out: from 18:30:15 to midnight is 5
    // h 29 min 45 s.
    const int untilMidnight = TimeUtil::GetLocalCurrentDay24() - TimeUtil::GetLocalDtSec();
    EXPECT_EQ(untilMidnight, 5 * 3600 + 29 * 60 + 45);

    EXPECT_EQ(TimeUtil::GetTimeZone(), "+8");
    EXPECT_EQ(TimeUtil::GetTimezone(), "+0800");
    Clock::SetFixedZone(5 * 60 + 30);
    EXPECT_EQ(TimeUtil::GetTimezoneFloat(), 5.5f);
    // The half hour is dropped towards zero in the whole-hour text, giving -3 and not -4, while
    // the other two forms keep it.
    Clock::SetFixedZone(-(3 * 60 + 30));
    EXPECT_EQ(TimeUtil::GetTimezone(), "-0330");
    EXPECT_EQ(TimeUtil::GetTimezoneFloat(), -3.5f);
    EXPECT_EQ(TimeUtil::GetTimeZone(), "-3");

    EXPECT_EQ(TimeUtil::GetUtcTimeString(), "2026-03-01T10:30:15");
    EXPECT_EQ(TimeUtil::GetUtcTimeStringISO8601(), "2026-03-01T10:30:15.000Z");
    // The argument is taken as local time. The zone is still -3:30 from the steps above, so 07:00
    // becomes 10:30 UTC; moving these lines would change the result.
    EXPECT_EQ(TimeUtil::GetTimeStringISO8601(At(2026, 3, 1, 7)), "2026-03-01T10:30:00.000Z");
    EXPECT_EQ(TimeUtil::GetLocalDateTimeStringForGTA(0), "1969-12-31 20:30:00");
    // Days fold into the hours: 24 + 2 = 26.
    EXPECT_EQ(TimeUtil::FormatTimeSpan(Span(1, 2, 3, 4)), "26:03:04");
}

TEST_F(GameClock, TimeStampLineShowsTheLocalTimeOfDay) {
    LogCapture log;
    ToolString::ShowTimeStamp("boot");
    EXPECT_TRUE(log.Contains("[default]: boot TimeStampInfo : 18:30:15 : ")) << testing::PrintToString(log.lines);
}

TEST_F(GameClock, DayDifferencesCountAClockSetBackAsANewDay) {
    // Calendar dates are compared, not elapsed time: two minutes across midnight count as 1, while
    // almost a full day inside one date counts as 0.
    EXPECT_EQ(TimeUtil::DiffDays(At(2026, 3, 2, 0, 1), At(2026, 3, 1, 23, 59)), 1);
    EXPECT_EQ(TimeUtil::DiffDays(At(2026, 3, 1, 23, 59), At(2026, 3, 1, 0, 1)), 0);
    EXPECT_EQ(TimeUtil::DiffDays(At(2026, 2, 28), At(2026, 3, 1)), 1);
    EXPECT_EQ(TimeUtil::DiffDays(At(2026, 2, 1), At(2026, 3, 1)), 0);
    // This variant keeps the sign, so the pair that gave 1 above gives -1.
    EXPECT_EQ(TimeUtil::DiffDaysByDistance(At(2026, 2, 28), At(2026, 3, 1)), -1);
    EXPECT_EQ(TimeUtil::DiffSeconds(At(2026, 3, 1, 23), At(2026, 3, 1, 1)), 0);
    // Dates are counted and then turned into seconds: the real gap is 26 hours, yet two dates
    // apart gives 172800. DiffSpanSeconds below measures the actual gap.
    EXPECT_EQ(TimeUtil::DiffSeconds(At(2026, 3, 3, 1), At(2026, 3, 1, 23)), 2 * 86400);
    EXPECT_EQ(TimeUtil::DiffSpanSeconds(At(2026, 3, 1, 0, 0, 1), At(2026, 3, 1)), 1);
}

TEST(Countdowns, PlainWithDaysAndCoarse) {
    struct Case {
        TimeSpan span;
        const char* plain;
        const char* withDay;
        const char* withDay2;
        const char* coarse;
    };
    // The plain form leaves out days, so exactly one day reads 00:00:00, and it shows hours once
    // the span reaches an hour. withDay drops an hour part of zero, withDay2 shows days alone with
    // a plural, and coarse names the largest unit without a plural. A negative span reads as zero.
    const Case cases[] = {
        {Span(0, 0, 59, 59), "59:59", "59:59", "59:59", "59 Min"},
        {Span(0, 1, 0, 0), "01:00:00", "01:00:00", "01:00:00", "1 Hour"},
        {Span(0, 23, 59, 59), "23:59:59", "23:59:59", "23:59:59", "23 Hour"},
        {Span(1, 0, 0, 0), "00:00:00", "1d", "1 Day", "1 Day"},
        {Span(1, 1, 0, 0), "01:00:00", "1d 1h", "1 Day", "1 Day"},
        {Span(1, 23, 0, 0), "23:00:00", "1d 23h", "1 Day", "1 Day"},
        {Span(2, 0, 0, 0), "00:00:00", "2d", "2 Days", "2 Day"},
        {Span(2, 3, 0, 0), "03:00:00", "2d 3h", "2 Days", "2 Day"},
        {Span(0, 0, 5, 30), "05:30", "05:30", "05:30", "05 Min"},
        {Span(0, 0, 0, -1), "00:00", "00:00", "00:00", "00 Min"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.plain);
        EXPECT_EQ(ToolDateTime::GetTimeCountDownString(each.span), each.plain);
        EXPECT_EQ(ToolDateTime::GetTimeCountDownStringWithDay(each.span), each.withDay);
        EXPECT_EQ(ToolDateTime::GetTimeCountDownStringWithDay2(each.span), each.withDay2);
        EXPECT_EQ(ToolMath::GetCountDownTime(each.span), each.coarse);
    }
    // One second apart, on both sides of the switch to the form with hours.
    EXPECT_EQ(ToolDateTime::GetTimeCountDownString(TimeSpan::FromSeconds(3599)), "59:59");
    EXPECT_EQ(ToolDateTime::GetTimeCountDownString(TimeSpan::FromSeconds(3600)), "01:00:00");
}

TEST(ToolDateTime, IdentifiersNamesAndMonthLengths) {
    EXPECT_EQ(ToolDateTime::GetDayID(At(2026, 3, 1)), 20260301);
    EXPECT_EQ(ToolDateTime::GetMonthID(2026, 12), 202612);
    // The last argument becomes one more digit after the day id: 20260301 * 10 + 2.
    EXPECT_EQ(ToolDateTime::GetDailyChallengeLevelId(2026, 3, 1, 2), 202603012);
    EXPECT_EQ(ToolDateTime::GetYeatByDayID(20260301), 2026);
    EXPECT_EQ(ToolDateTime::GetMonthByDayID(20260301), 3);
    EXPECT_EQ(ToolDateTime::GetDayByDayID(20260301), 1);
    // Century years are leap years only when divisible by 400, hence 28 for 1900 and 29 for 2000.
    // A month outside the calendar gives 0.
    EXPECT_EQ(ToolDateTime::GetMonthDaysCount(1900, 2), 28);
    EXPECT_EQ(ToolDateTime::GetMonthDaysCount(2000, 2), 29);
    EXPECT_EQ(ToolDateTime::GetMonthDaysCount(2024, 2), 29);
    EXPECT_EQ(ToolDateTime::GetMonthDaysCount(2025, 13), 0);
    EXPECT_EQ(ToolDateTime::GetWeekDayShortName(2), "TUES");
    EXPECT_EQ(ToolDateTime::GetMonthShortName(9), "SEPT");
    EXPECT_EQ(ToolDateTime::GetMonthFullName(12), "December");
    LogCapture log;
    // Weekday 7 and month 0 are out of range and return this exact fallback text instead of
    // failing.
    EXPECT_EQ(ToolDateTime::GetWeekDayShortName(7), "Unknow");
    EXPECT_EQ(ToolDateTime::GetMonthShortName(0), "Unknow");
    EXPECT_TRUE(log.Contains("[default]: error in GetWeekDayShortName"));
}

} // namespace
} // namespace Velmora
