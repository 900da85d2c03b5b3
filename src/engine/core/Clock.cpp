/*
 * Answers every question about the date from one State, obtained through PerRun, that may hold a
 * virtual instant and a fixed offset; whichever is unset falls back to the system. The other
 * readings go through UtcNow and UtcOffsetMinutes, so setting either override changes them all.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "engine/core/PerRun.h"

namespace Velmora::Clock {
namespace {

struct State {
    std::optional<DateTime> virtualNow;
    std::optional<int> fixedOffset;
};

State& Current() {
    return PerRun<State>();
}

// The offset is looked up for the given instant, not for today, so summer and winter dates can
// differ. Falls back to 0 when the system cannot convert the time.
int SystemOffsetMinutes(DateTime utc) {
    const std::time_t seconds = static_cast<std::time_t>(utc.ToUnixSeconds());
    std::tm local{};
    if (!localtime_r(&seconds, &local)) {
        return 0;
    }
    return static_cast<int>(local.tm_gmtoff / 60);
}

} // namespace

DateTime UtcNow() {
    if (const auto& now = Current().virtualNow) {
        return *now;
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

DateTime LocalNow() {
    return ToLocal(UtcNow());
}

std::int64_t UnixSeconds() {
    return UtcNow().ToUnixSeconds();
}

std::int64_t UnixMilliseconds() {
    return UtcNow().ToUnixMilliseconds();
}

int UtcOffsetMinutes(DateTime utc) {
    const auto& fixed = Current().fixedOffset;
    return fixed ? *fixed : SystemOffsetMinutes(utc);
}

// The result is a shifted DateTime that carries no zone: with an offset of 120, 22:30 becomes
// 00:30 of the next day.
DateTime ToLocal(DateTime utc) {
    return utc.AddSeconds(UtcOffsetMinutes(utc) * 60.0);
}

DateTime ToUtc(DateTime local) {
    // The offset at the local time read as UTC is right except within hours of a change, where it is one side's.
    return local.AddSeconds(-UtcOffsetMinutes(local) * 60.0);
}

void SetVirtual(DateTime utc) {
    Current().virtualNow = utc;
}

// Does nothing while the clock follows the system.
void Advance(double seconds) {
    if (auto& now = Current().virtualNow) {
        now = now->AddSeconds(seconds);
    }
}

bool IsVirtual() {
    return Current().virtualNow.has_value();
}

void UseSystem() {
    Current().virtualNow.reset();
}

void SetFixedZone(int offsetMinutes) {
    Current().fixedOffset = offsetMinutes;
}

void UseSystemZone() {
    Current().fixedOffset.reset();
}

} // namespace Velmora::Clock
