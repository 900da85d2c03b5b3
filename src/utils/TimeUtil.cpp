/*
 * Converts between date-times, 32-bit Unix seconds, zone texts and fixed date strings. The current
 * time and the zone offset come from the engine's Clock on each call, so nothing is cached here.
 * Results in seconds pass through Saturate, and the calendar differences compare dates with the
 * time of day removed.
 */
#include "utils/TimeUtil.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"

namespace Velmora {
namespace {

constexpr const char* kFullPattern = "yyyy-MM-dd HH:mm:ss";

int OffsetMinutes() {
    // Asked for the present moment, because the offset of a zone can change with daylight saving.
    return Clock::UtcOffsetMinutes(Clock::UtcNow());
}

// Seconds since 1970 outgrow 32 bits in 2038; later times stay at the highest value instead of
// wrapping to negative ones.
std::int32_t Saturate(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < low ? low : value > high ? high : value);
}

// Left-padded with "0" to two characters, a minus sign counting as one.
std::string TwoDigits(std::int64_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

} // namespace

std::int32_t TimeUtil::DateTimeToSec(DateTime time) {
    return Saturate((time.Ticks() - DateTime::FromUnixSeconds(0).Ticks()) / DateTime::kTicksPerSecond);
}

DateTime TimeUtil::SecToDateTime(std::int32_t seconds) {
    return DateTime::FromUnixSeconds(seconds);
}

std::int32_t TimeUtil::GetUtcDtSec() {
    return DateTimeToSec(Clock::UtcNow());
}

std::int32_t TimeUtil::GetLocalDtSec() {
    return DateTimeToSec(Clock::LocalNow());
}

std::int64_t TimeUtil::GetTimeStamp() {
    return Clock::UnixMilliseconds();
}

std::int32_t TimeUtil::GetTodayFirstUtcSec() {
    const DateTime local = Clock::LocalNow();
    // Takes the time elapsed since local midnight off the UTC clock. At 10:30 in a +08:00 zone it
    // is 02:30 UTC, and the result is 16:00 UTC of the day before.
    return DateTimeToSec(Clock::UtcNow().AddTicks(-local.TimeOfDayTicks()));
}

std::int32_t TimeUtil::GetLocalCurrentDay24() {
    const DateTime local = Clock::LocalNow();
    // At 10:30:15 this removes 37815 seconds and adds 86400. The result is on the local scale, so
    // compare it with GetLocalDtSec and not with GetUtcDtSec.
    return DateTimeToSec(local) - 3600 * local.Hour() - 60 * local.Minute() - local.Second() + INTERVAL_DAY;
}

int TimeUtil::DiffDaysByDistance(DateTime to, DateTime from) {
    return static_cast<int>((to.Date().Ticks() - from.Date().Ticks()) / DateTime::kTicksPerDay);
}

int TimeUtil::DiffDays(DateTime to, DateTime from) {
    const int distance = DiffDaysByDistance(to, from);
    if (distance > 0) {
        return distance;
    }
    // Reached for the same date or an earlier one: from 5 May back to 3 May the distance is -2 and
    // the answer 1.
    return to.Day() != from.Day() ? 1 : 0;
}

int TimeUtil::DiffSeconds(DateTime a, DateTime b) {
    // From 23:59 to 00:01 the next day this gives 86400, where DiffSpanSeconds gives 120.
    return Saturate((a.Date().Ticks() - b.Date().Ticks()) / DateTime::kTicksPerSecond);
}

int TimeUtil::DiffSpanSeconds(DateTime a, DateTime b) {
    return Saturate((a.Ticks() - b.Ticks()) / DateTime::kTicksPerSecond);
}

DateTime TimeUtil::GetLocalTimeFromUtc(DateTime utc) {
    return Clock::ToLocal(utc);
}

DateTime TimeUtil::GetUtcTimeFromLocal(DateTime local) {
    return Clock::ToUtc(local);
}

std::string TimeUtil::GetTimeZone() {
    const int minutes = OffsetMinutes();
    return fmt::format("{}{}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60);
}

std::string TimeUtil::GetTimezone() {
    const int minutes = OffsetMinutes();
    // The sign is written apart and both parts use the absolute value, since a remainder of a
    // negative number is negative: -210 minutes reads "-0330".
    return fmt::format("{}{:02}{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

float TimeUtil::GetTimezoneFloat() {
    const std::string zone = GetTimezone();
    // As "zzz" writes it: sign and hours, a colon, minutes.
    const int hours = ParseNumber<int>(zone.substr(0, 3)).value_or(0);
    const int minutes = ParseNumber<int>(zone.substr(3)).value_or(0);
    // The minutes are parsed without a sign, so they must be subtracted when the hours are
    // negative: -3 and 30 give -3.5.
    return hours < 0 ? hours - minutes / 60.0f : hours + minutes / 60.0f;
}

std::string TimeUtil::GetDateTimeFullString(DateTime time) {
    return time.Format(kFullPattern);
}

std::string TimeUtil::GetDateStringYear_Month_Day(DateTime time) {
    return time.Format("yyyy-MM-dd");
}

std::string TimeUtil::GetDateTimeStringForGTA(std::int32_t seconds) {
    return SecToDateTime(seconds).Format(kFullPattern);
}

std::string TimeUtil::GetDateTimeStringForGTA(DateTime time) {
    return time.Format(kFullPattern);
}

std::string TimeUtil::GetLocalDateTimeStringForGTA(std::int32_t seconds) {
    return Clock::ToLocal(SecToDateTime(seconds)).Format(kFullPattern);
}

std::string TimeUtil::GetLocalDateTimeStringForGTA(DateTime utc) {
    return Clock::ToLocal(utc).Format(kFullPattern);
}

std::string TimeUtil::GetUtcTimeString() {
    return Clock::UtcNow().Format("yyyy-MM-dd'T'HH:mm:ss");
}

std::string TimeUtil::GetUtcTimeStringISO8601() {
    return Clock::UtcNow().Format("yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
}

std::string TimeUtil::GetTimeStringISO8601(DateTime local) {
    // Converted first, because the closing Z declares the time to be UTC.
    return Clock::ToUtc(local).Format("yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
}

std::string TimeUtil::FormatTimeSpan(TimeSpan span) {
    // Computed from the ticks because TimeSpan::Hours starts again at 24: a span of 26 hours, 5
    // minutes and 9 seconds reads "26:05:09".
    const std::int64_t hours = span.ticks / (3600 * DateTime::kTicksPerSecond);
    return TwoDigits(hours) + ":" + TwoDigits(span.Minutes()) + ":" + TwoDigits(span.Seconds());
}

} // namespace Velmora
