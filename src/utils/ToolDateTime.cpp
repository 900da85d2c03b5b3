/*
 * Turns time spans into countdown texts and day or month numbers into English names, and works out
 * how long a month is. Both countdowns that show days hand spans below one day to the plain
 * countdown, so short spans read the same in all three. A day or month number without a name is
 * logged and answered with one shared placeholder text.
 */
#include "utils/ToolDateTime.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "utils/Debugger.h"

namespace Velmora {
namespace {

constexpr const char* kUnknown = "Unknow";

} // namespace

TimeSpan ToolDateTime::GetTimeSpanFromNow(DateTime end) {
    // The clock is read once, so the test and the difference use the same moment; with two
    // readings `end` could pass in between.
    const DateTime now = Clock::LocalNow();
    return now < end ? TimeSpan::Between(end, now) : TimeSpan{};
}

std::string ToolDateTime::GetTimeCountDownString(TimeSpan span) {
    const double total = span.TotalSeconds();
    // The total picks the form, while the fields printed are parts of the span: 90 seconds reads
    // "01:30", and 25 hours reads "01:00:00" because the whole day is dropped.
    if (total >= 3600) {
        return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
    }
    if (total < 0) {
        return "00:00";
    }
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

// From one whole day inclusive, so that a day left reads "1d" and not "00:00:00".
std::string ToolDateTime::GetTimeCountDownStringWithDay(TimeSpan span) {
    if (span.TotalDays() >= 1) {
        // 49 hours reads "2d 1h". Minutes are not shown, so 48 hours and 30 minutes reads "2d".
        return span.Hours() == 0 ? fmt::format("{}d", span.Days()) : fmt::format("{}d {}h", span.Days(), span.Hours());
    }
    return GetTimeCountDownString(span);
}

std::string ToolDateTime::GetTimeCountDownStringWithDay2(TimeSpan span) {
    if (span.TotalDays() >= 1) {
        return fmt::format("{} Day{}", span.Days(), span.Days() == 1 ? "" : "s");
    }
    return GetTimeCountDownString(span);
}

std::string ToolDateTime::GetWeekDayShortName(int dayInWeek) {
    static constexpr const char* kNames[] = {"SUN", "MON", "TUES", "WED", "THUR", "FRI", "SAT"};
    if (dayInWeek < 0 || dayInWeek > 6) {
        Debugger::LogDError("error in GetWeekDayShortName");
        return kUnknown;
    }
    return kNames[dayInWeek];
}

std::string ToolDateTime::GetMonthShortName(int month) {
    static constexpr const char* kNames[] = {"JAN", "FEB", "MAR",  "APR", "MAY", "JUN",
                                             "JUL", "AUG", "SEPT", "OCT", "NOV", "DEC"};
    if (month < 1 || month > 12) {
        Debugger::LogDError("error in GetMonthShortName");
        return kUnknown;
    }
    return kNames[month - 1];
}

std::string ToolDateTime::GetMonthFullName(int month) {
    static constexpr const char* kNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};
    if (month < 1 || month > 12) {
        Debugger::LogDError("error in GetMonthFullName");
        return kUnknown;
    }
    // Months count from 1 and the table from 0: month 3 reads entry 2, "March".
    return kNames[month - 1];
}

int ToolDateTime::GetMonthDaysCount(int year, int month) {
    if (month < 1 || month > 12) {
        return 0;
    }
    if (month == 2) {
        // Century years are leap years only when 400 divides them: 2000 and 2024 give 29, 1900
        // gives 28.
        return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0) ? 29 : 28;
    }
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

} // namespace Velmora
