#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "utils/TimeSpan.h"

namespace Velmora {

class Routine;
class RoutineHandle;

/// The game clock: the engine clock's UTC time in whole seconds since 1970, which every saved timestamp uses, with
/// local wall-clock seconds, calendar-day differences, zone texts and the fixed date formats. Seconds values read a
/// date-time's wall-clock fields as they are, with no zone conversion, in 32 bits.
class TimeUtil {
public:
    static constexpr int INTERVAL_FIFTEEN_MINUTES = 900;
    static constexpr int INTERVAL_HALF_HOUR = 1800;
    static constexpr int INTERVAL_HOUR = 3600;
    static constexpr int INTERVAL_HALF_DAY = 43200;
    static constexpr int INTERVAL_DAY = 86400;
    static constexpr int INTERVAL_WEEK = 604800;

    /// Truncated toward zero; saturates beyond 32 bits.
    static std::int32_t DateTimeToSec(DateTime time);
    static DateTime SecToDateTime(std::int32_t seconds);
    static std::int32_t GetUtcDtSec();
    static std::int32_t GetLocalDtSec();
    /// Milliseconds since 1970 UTC.
    static std::int64_t GetTimeStamp();
    /// UTC seconds of the start of the current local day.
    static std::int32_t GetTodayFirstUtcSec();
    /// Local wall-clock seconds of the next local midnight.
    static std::int32_t GetLocalCurrentDay24();

    /// Calendar days from the date of `from` to that of `to`; negative when `to` is earlier.
    static int DiffDaysByDistance(DateTime to, DateTime from);
    /// A forward distance, else 1 when the days of the month differ: a clock set back counts as a new day.
    static int DiffDays(DateTime to, DateTime from);
    /// Between the two dates, times of day left out.
    static int DiffSeconds(DateTime a, DateTime b);
    static int DiffSpanSeconds(DateTime a, DateTime b);

    static DateTime GetLocalTimeFromUtc(DateTime utc);
    static DateTime GetUtcTimeFromLocal(DateTime local);
    /// Whole hours of the zone with a sign: "+8", "-5".
    static std::string GetTimeZone();
    /// "+0800", "+0530".
    static std::string GetTimezone();
    /// 5.5 for +05:30, -3.5 for -03:30.
    static float GetTimezoneFloat();

    static std::string GetDateTimeFullString(DateTime time);
    static std::string GetDateStringYear_Month_Day(DateTime time);
    static std::string GetDateTimeStringForGTA(std::int32_t seconds);
    static std::string GetDateTimeStringForGTA(DateTime time);
    static std::string GetLocalDateTimeStringForGTA(std::int32_t seconds);
    static std::string GetLocalDateTimeStringForGTA(DateTime utc);
    static std::string GetUtcTimeString();
    static std::string GetUtcTimeStringISO8601();
    /// The time is local; it is written in UTC.
    static std::string GetTimeStringISO8601(DateTime local);
    /// Total hours, minutes and seconds, each of at least two digits.
    static std::string FormatTimeSpan(TimeSpan span);

    // Delayed calls, run as routines on the routine host; the callback belongs to its owner as usual. Each returns
    // the routine's handle. An iteration count of 0 or less repeats until stopped.
    static RoutineHandle WaitForSeconds(float delay, Action<> callback, int iterations = 1);
    static RoutineHandle WaitForSecondsRealtime(float delay, Action<> callback, int iterations = 1);
    /// Calls at once, inside this call, for 0 frames or fewer.
    static RoutineHandle WaitForFrames(int delayFrame, Action<> callback);
    static RoutineHandle WaitForEndOfFrame(Action<> callback);
    static Routine WaitForSecondsEnumerator(float delay, Action<> callback, int iterations);
    static Routine WaitForSecondsRealtimeEnumerator(float delay, Action<> callback, int iterations);
    static Routine WaitForFramesEnumerator(int delayFrame, Action<> callback);
    static Routine WaitForEndOfFrameEnumerator(Action<> callback);
    /// Whole seconds of unscaled time since the game started.
    static std::int64_t GetElapsedRealtime();
};

} // namespace Velmora
