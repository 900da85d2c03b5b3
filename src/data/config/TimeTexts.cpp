/*
 * Turns a time span into text, using the localized day and hour patterns from one whole day up and
 * the plain countdown clock below that, except in HoursMinutes.
 */
#include "data/config/TimeTexts.h"

#include "data/config/TextConfigManager.h"
#include "utils/ToolDateTime.h"

namespace Velmora::TimeTexts {

namespace {

std::string Text(std::string_view key, const std::vector<std::string>& values) {
    return TextConfigManager::Instance().GetText(key, values);
}

} // namespace

std::string DaysHoursOrClock(TimeSpan span) {
    if (span.TotalDays() < 1) {
        return ToolDateTime::GetTimeCountDownString(span);
    }
    const std::string days = std::to_string(span.Days());
    // Exactly two days reads as days alone, without a zero for the hours.
    return span.Hours() == 0 ? Text("Time_Days_Short", {days})
                             : Text("Time_Days_Hours", {days, std::to_string(span.Hours())});
}

std::string DaysOrClock(TimeSpan span) {
    if (span.TotalDays() < 1) {
        return ToolDateTime::GetTimeCountDownString(span);
    }
    return Text(span.Days() == 1 ? "Time_Day_Long" : "Time_Days_Long", {std::to_string(span.Days())});
}

std::string HoursMinutes(TimeSpan span) {
    // Taken from the total so that days count as hours: 1 day 5 hours is 104400 seconds, which
    // gives 29.
    const long long hours = static_cast<long long>(span.TotalSeconds()) / 3600;
    return Text("Time_Hours_Minutes", {std::to_string(hours), std::to_string(span.Minutes())});
}

} // namespace Velmora::TimeTexts
