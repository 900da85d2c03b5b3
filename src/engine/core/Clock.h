#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace Velmora {

/// The wall clock and the time zone, the game's only source of the date. It follows the system, or a virtual instant
/// that the host advances frame by frame (the playtest driver, tests), so runs repeat exactly. The zone is the
/// system's, or a fixed offset.
namespace Clock {

DateTime UtcNow();
DateTime LocalNow();
std::int64_t UnixSeconds();
std::int64_t UnixMilliseconds();
/// Minutes to add to UTC for local time at that UTC instant.
int UtcOffsetMinutes(DateTime utc);
DateTime ToLocal(DateTime utc);
DateTime ToUtc(DateTime local);

/// From here on the clock stands at `utc` and moves only by Advance.
void SetVirtual(DateTime utc);
void Advance(double seconds);
bool IsVirtual();
void UseSystem();

/// A fixed offset from UTC instead of the system's zone.
void SetFixedZone(int offsetMinutes);
void UseSystemZone();

} // namespace Clock

} // namespace Velmora
