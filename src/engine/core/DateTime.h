#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day from 0001-01-01 to 9999-12-31, counted in ticks of 100 ns since the first instant,
/// in an int64, so far-off sentinels and differences of centuries neither overflow nor lose precision. It carries no
/// zone: whether it is UTC or local time is the caller's knowledge (Clock gives both).
class DateTime {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    constexpr DateTime() = default;
    static constexpr DateTime FromTicks(std::int64_t ticks) { return DateTime(ticks); }
    /// Nothing for a day that does not exist or a time outside the day.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             int millisecond = 0);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static constexpr DateTime Min() { return DateTime(0); }
    static DateTime Max();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return ticks; }
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(TimeOfDayTicks() / (3600 * kTicksPerSecond)); }
    int Minute() const { return static_cast<int>(TimeOfDayTicks() / (60 * kTicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(TimeOfDayTicks() / kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(TimeOfDayTicks() / kTicksPerMillisecond % 1000); }
    Weekday DayOfWeek() const { return static_cast<Weekday>((ticks / kTicksPerDay + 1) % 7); }
    /// 1 for the first of January.
    int DayOfYear() const;
    /// Midnight at the start of the same day.
    DateTime Date() const { return DateTime(ticks - TimeOfDayTicks()); }
    std::int64_t TimeOfDayTicks() const { return ticks % kTicksPerDay; }

    /// These stay within Min and Max.
    DateTime AddTicks(std::int64_t count) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400); }
    /// Keeps the day of the month where it can, else the month's last day.
    DateTime AddMonths(int months) const;

    /// In seconds; ticks when precision matters.
    double SecondsSince(DateTime earlier) const { return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond; }

    /// Patterns of the usual letters: yyyy yy MM M dd d HH H hh h mm m ss s fff (any number of f) tt; anything
    /// else, and text in single quotes, stands as it is. "yyyy-MM-dd HH:mm:ss", "yyyyMMdd", "yyMMddHHmmssffffff".
    std::string Format(std::string_view pattern) const;
    /// "2026-03-01T10:00:00.000+09:00" for a local time with its offset from UTC in minutes.
    std::string ToIso8601(int offsetMinutes = 0, bool milliseconds = true) const;
    /// Reads ISO 8601 ("2026-03-01", "2026-03-01T10:00:00", with optional fraction and "Z" or "+hh:mm"), and the
    /// "yyyy-MM-dd HH:mm:ss" form. The result is the time as written; `offsetMinutes` gets the offset when one is.
    static std::optional<DateTime> Parse(std::string_view text, int* offsetMinutes = nullptr);

    // Its comparison category is compared with a literal 0, which the null pointer check mistakes.
    auto operator<=>(const DateTime&) const = default; // NOLINT(modernize-use-nullptr)

private:
    constexpr explicit DateTime(std::int64_t ticks) : ticks(ticks) {}
    void Civil(int& year, int& month, int& day) const;

    std::int64_t ticks = 0;
};

} // namespace Velmora
