#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace Velmora {

/// A length of time in ticks of 100 ns, as the difference of two date-times gives it. Its components (days, hours,
/// minutes, seconds) all carry the sign of the whole.
struct TimeSpan {
    std::int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(double seconds) {
        return {static_cast<std::int64_t>(seconds * DateTime::kTicksPerSecond)};
    }
    static constexpr TimeSpan FromParts(std::int64_t days, std::int64_t hours, std::int64_t minutes,
                                        std::int64_t seconds) {
        return {(((days * 24 + hours) * 60 + minutes) * 60 + seconds) * DateTime::kTicksPerSecond};
    }
    static TimeSpan Between(DateTime later, DateTime earlier) { return {later.Ticks() - earlier.Ticks()}; }

    constexpr int Days() const { return static_cast<int>(ticks / DateTime::kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / (3600 * DateTime::kTicksPerSecond) % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / (60 * DateTime::kTicksPerSecond) % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / DateTime::kTicksPerSecond % 60); }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / DateTime::kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / (3600.0 * DateTime::kTicksPerSecond); }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / (60.0 * DateTime::kTicksPerSecond); }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / DateTime::kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / DateTime::kTicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    // Its comparison category is compared with a literal 0, which the null pointer check mistakes.
    constexpr auto operator<=>(const TimeSpan&) const = default; // NOLINT(modernize-use-nullptr)
};

inline DateTime operator+(DateTime time, TimeSpan span) {
    return time.AddTicks(span.ticks);
}

inline DateTime operator-(DateTime time, TimeSpan span) {
    return time.AddTicks(-span.ticks);
}

} // namespace Velmora
