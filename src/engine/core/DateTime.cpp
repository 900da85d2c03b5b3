/*
 * Keeps a moment as a count of ticks since 0001-01-01 and converts it to and from calendar parts,
 * Unix time and text. Calendar work goes through two inverse day-number functions: FromParts uses
 * one to build the ticks, and Civil uses the other for the date getters, AddMonths and Format.
 * Arithmetic ends in AddTicks, which stops at Min and Max, and what is read from outside passes
 * the range checks of FromParts.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include <fmt/format.h>

namespace Velmora {
namespace {

/// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719'162;
// The last tick of 9999-12-31, one before the year 10000 would begin.
constexpr std::int64_t kMaxTicks = 3'652'059 * DateTime::kTicksPerDay - 1;

/// Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // The year is counted from March, so that the leap day falls at its end and shifts no other
    // month. January and February thus belong to the year before.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 gives the days before month m: for April, 155 / 5 =
    // 31.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Each era of 400 years has 146,097 days. For 1970-01-01 the era is 4, yearOfEra 369 and
    // dayOfEra 135,080, which adds up to 719,468 and leaves 0.
    return era * 146'097 + dayOfEra - 719'468;
}

// The inverse of DaysFromCivil, again with years that begin in March. Day 59 after 1970-01-01
// gives era 4, yearOfEra 370 and dayOfYear 0, which is 1970-03-01.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    days += 719'468;
    const std::int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
    const std::int64_t dayOfEra = days - era * 146'097;
    // Takes out the leap days passed so far, so that dividing by 365 gives whole years.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    // Shifted months 0 to 9 are March to December; 10 and 11 are January and February, for which
    // the next line moves the year on by one.
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

/// Reads exactly `count` digits at `at`.
bool Digits(std::string_view text, size_t& at, int count, int& value) {
    if (at + count > text.size()) {
        return false;
    }
    value = 0;
    for (int index = 0; index < count; ++index) {
        const char c = text[at + index];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    // The position moves only on success.
    at += count;
    return true;
}

} // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    // The month is checked before DaysInMonth is asked about it. A leap second, written as 60, is
    // refused.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(year, month, day) + kUnixEpochDays;
    const std::int64_t seconds = (hour * 60 + minute) * 60 + second;
    return DateTime(days * kTicksPerDay + seconds * kTicksPerSecond + millisecond * kTicksPerMillisecond);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return Min().AddTicks(kUnixEpochDays * kTicksPerDay).AddTicks(seconds * kTicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return Min().AddTicks(kUnixEpochDays * kTicksPerDay).AddTicks(milliseconds * kTicksPerMillisecond);
}

DateTime DateTime::Max() {
    return DateTime(kMaxTicks);
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::int64_t DateTime::ToUnixSeconds() const {
    const std::int64_t sinceEpoch = ticks - kUnixEpochDays * kTicksPerDay;
    // Rounds towards the past, so that a moment before 1970 keeps its second.
    return sinceEpoch >= 0 ? sinceEpoch / kTicksPerSecond : -((-sinceEpoch + kTicksPerSecond - 1) / kTicksPerSecond);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    const std::int64_t sinceEpoch = ticks - kUnixEpochDays * kTicksPerDay;
    // Rounds down like ToUnixSeconds: half a millisecond before 1970 is -1, not 0.
    return sinceEpoch >= 0 ? sinceEpoch / kTicksPerMillisecond
                           : -((-sinceEpoch + kTicksPerMillisecond - 1) / kTicksPerMillisecond);
}

void DateTime::Civil(int& year, int& month, int& day) const {
    CivilFromDays(ticks / kTicksPerDay - kUnixEpochDays, year, month, day);
}

int DateTime::Year() const {
    int year, month, day;
    Civil(year, month, day);
    return year;
}

int DateTime::Month() const {
    int year, month, day;
    Civil(year, month, day);
    return month;
}

int DateTime::Day() const {
    int year, month, day;
    Civil(year, month, day);
    return day;
}

int DateTime::DayOfYear() const {
    const std::int64_t firstOfJanuary = DaysFromCivil(Year(), 1, 1) + kUnixEpochDays;
    // Counted from 1, so 1 February is 32.
    return static_cast<int>(ticks / kTicksPerDay - firstOfJanuary + 1);
}

DateTime DateTime::AddTicks(std::int64_t count) const {
    // Compares with the room left instead of adding first, so the sum cannot overflow.
    if (count > 0 && count > kMaxTicks - ticks) {
        return Max();
    }
    if (count < 0 && count < -ticks) {
        return Min();
    }
    return DateTime(ticks + count);
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double count = std::round(seconds * kTicksPerSecond);
    // The limits are tested while the count is still a double, because converting one that does
    // not fit an integer is undefined. A count this large reaches the end of the range from any
    // start.
    if (count >= static_cast<double>(kMaxTicks)) {
        return Max();
    }
    if (count <= -static_cast<double>(kMaxTicks)) {
        return Min();
    }
    return AddTicks(static_cast<std::int64_t>(count));
}

DateTime DateTime::AddMonths(int months) const {
    int year, month, day;
    Civil(year, month, day);
    // Months are numbered through from year 0, so carrying over a year is plain division.
    // 2024-01-31 plus one month gives 24,289, hence year 2024 and month 2, and the day is cut from
    // 31 to 29. The time of day is kept.
    const std::int64_t total = static_cast<std::int64_t>(year) * 12 + (month - 1) + months;
    const int newYear = static_cast<int>(std::clamp<std::int64_t>(total / 12, 1, 9999));
    const int newMonth = static_cast<int>(total % 12) + 1;
    const auto date = FromParts(newYear, newMonth, std::min(day, DaysInMonth(newYear, newMonth)));
    return date ? date->AddTicks(TimeOfDayTicks()) : (months < 0 ? Min() : Max());
}

std::string DateTime::Format(std::string_view pattern) const {
    int year, month, day;
    Civil(year, month, day);
    std::string out;
    for (size_t at = 0; at < pattern.size();) {
        const char letter = pattern[at];
        // Text between single quotes is copied as it stands; without a closing quote it runs to
        // the end of the pattern.
        if (letter == '\'') {
            const size_t end = pattern.find('\'', at + 1);
            out += pattern.substr(at + 1, end == std::string_view::npos ? std::string_view::npos : end - at - 1);
            at = end == std::string_view::npos ? pattern.size() : end + 1;
            continue;
        }
        size_t run = 1;
        while (at + run < pattern.size() && pattern[at + run] == letter) {
            ++run;
        }
        // The length of the run of equal letters sets the width, padded with zeros: for May, "M"
        // gives 5 and "MM" gives 05.
        const auto number = [&](int value, size_t width) { out += fmt::format("{:0{}}", value, width); };
        switch (letter) {
        case 'y': run >= 3 ? number(year, run) : number(year % 100, run); break;
        case 'M': number(month, std::min<size_t>(run, 2)); break;
        case 'd': number(day, std::min<size_t>(run, 2)); break;
        case 'H': number(Hour(), std::min<size_t>(run, 2)); break;
        // Hours 0 and 12 both show as 12, and 15 as 3.
        case 'h': number(Hour() % 12 == 0 ? 12 : Hour() % 12, std::min<size_t>(run, 2)); break;
        case 'm': number(Minute(), std::min<size_t>(run, 2)); break;
        case 's': number(Second(), std::min<size_t>(run, 2)); break;
        case 'f': {
            const std::int64_t fraction = TimeOfDayTicks() % kTicksPerSecond;
            const size_t digits = std::min<size_t>(run, 7);
            std::int64_t scaled = fraction;
            // Digits not asked for are cut off, not rounded: with "fff", a fraction of 1,239,999
            // ticks gives 123.
            for (size_t cut = digits; cut < 7; ++cut) {
                scaled /= 10;
            }
            out += fmt::format("{:0{}}", scaled, digits);
            break;
        }
        case 't': out += Hour() < 12 ? "AM" : "PM"; break;
        default: out.append(run, letter);
        }
        at += run;
    }
    return out;
}

std::string DateTime::ToIso8601(int offsetMinutes, bool milliseconds) const {
    std::string text = Format(milliseconds ? "yyyy-MM-dd'T'HH:mm:ss.fff" : "yyyy-MM-dd'T'HH:mm:ss");
    // The offset is only appended; the time itself is not shifted by it. The sign is written
    // separately because -30 has zero hours, which could not carry it: the result is -00:30.
    const int magnitude = std::abs(offsetMinutes);
    return text + fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

// Takes a date, optionally followed by hours and minutes, then seconds, a fraction, and a Z or an
// offset. The time is returned as written, not moved to UTC: "2024-05-01T10:00+02:00" gives 10:00
// and an offset of 120. The offset is 0 when the text has none, and is stored only on success.
std::optional<DateTime> DateTime::Parse(std::string_view text, int* offsetMinutes) {
    size_t at = 0;
    int year, month, day, hour = 0, minute = 0, second = 0;
    if (!Digits(text, at, 4, year) || at >= text.size() || text[at++] != '-' || !Digits(text, at, 2, month) ||
        at >= text.size() || text[at++] != '-' || !Digits(text, at, 2, day)) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    int offset = 0;
    if (at < text.size()) {
        if ((text[at] != 'T' && text[at] != ' ') || !Digits(text, ++at, 2, hour) || at >= text.size() ||
            text[at++] != ':' || !Digits(text, at, 2, minute)) {
            return std::nullopt;
        }
        if (at < text.size() && text[at] == ':' && !Digits(text, ++at, 2, second)) {
            return std::nullopt;
        }
        if (at < text.size() && text[at] == '.') {
            std::int64_t scale = kTicksPerSecond;
            for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
                // Each digit is worth a tenth of the one before, so .25 adds two tenths and five
                // hundredths of a second. Digits finer than a tick add nothing.
                scale /= 10;
                fraction += (text[at] - '0') * scale;
            }
        }
        if (at < text.size() && text[at] == 'Z') {
            ++at;
        } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            const int sign = text[at++] == '-' ? -1 : 1;
            int hours, minutes = 0;
            if (!Digits(text, at, 2, hours)) {
                return std::nullopt;
            }
            // The colon and the minutes are optional: +02, +0230 and +02:30 are all read.
            if (at < text.size() && text[at] == ':') {
                ++at;
            }
            if (at < text.size() && !Digits(text, at, 2, minutes)) {
                return std::nullopt;
            }
            offset = sign * (hours * 60 + minutes);
        }
    }
    // Anything left over makes the whole text invalid.
    if (at != text.size()) {
        return std::nullopt;
    }
    const auto parts = FromParts(year, month, day, hour, minute, second);
    if (!parts) {
        return std::nullopt;
    }
    if (offsetMinutes) {
        *offsetMinutes = offset;
    }
    // The fraction is added afterwards because FromParts takes nothing finer than milliseconds.
    return parts->AddTicks(fraction);
}

} // namespace Velmora
