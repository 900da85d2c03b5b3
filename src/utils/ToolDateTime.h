#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "utils/TimeSpan.h"

namespace Velmora {

/// The day and month identifiers of the daily features (20260301 for a day, 202603 for a month), countdown texts and
/// the English names of week days and months.
class ToolDateTime {
public:
    static int GetDayID(DateTime time) { return GetDayID(time.Year(), time.Month(), time.Day()); }
    static int GetDayID(int year, int month, int day) { return year * 10000 + month * 100 + day; }
    static int GetMonthID(DateTime time) { return GetMonthID(time.Year(), time.Month()); }
    static int GetMonthID(int year, int month) { return year * 100 + month; }
    static int GetMonthDayId(int month, int day) { return month * 100 + day; }
    static int GetDailyChallengeLevelId(int year, int month, int day, int levelIdInDay) {
        return year * 100000 + month * 1000 + day * 10 + levelIdInDay;
    }
    static int GetYeatByDayID(int dayId) { return dayId / 10000; }
    static int GetMonthByDayID(int dayId) { return dayId / 100 - dayId / 10000 * 100; }
    static int GetDayByDayID(int dayId) { return dayId % 100; }
    static int GetMonthByMonthID(int monthId) { return monthId % 100; }

    /// From local now until `end`, or zero once it has passed.
    static TimeSpan GetTimeSpanFromNow(DateTime end);
    /// "HH:mm:ss" from an hour on (whole days not shown), else "mm:ss"; "00:00" below zero.
    static std::string GetTimeCountDownString(TimeSpan span);
    /// "2d", "2d 3h" from one whole day on, else the plain countdown.
    static std::string GetTimeCountDownStringWithDay(TimeSpan span);
    /// "1 Day", "3 Days" from one whole day on, else the plain countdown.
    static std::string GetTimeCountDownStringWithDay2(TimeSpan span);

    /// 0 is Sunday; "Unknow", logged, outside 0 to 6.
    static std::string GetWeekDayShortName(int dayInWeek);
    static std::string GetMonthShortName(int month);
    static std::string GetMonthFullName(int month);
    static int GetMonthDaysCount(int year, int month);
};

} // namespace Velmora
