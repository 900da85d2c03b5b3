#pragma once

#include <string>

#include "utils/TimeSpan.h"

namespace Velmora::TimeTexts {

/// Time left in the player's language: days and hours ("2d 5h", "2日5時間") from a whole day, the clock below it.
std::string DaysHoursOrClock(TimeSpan span);
/// Days as a word ("3 Days", "3日") from a whole day, the clock below it.
std::string DaysOrClock(TimeSpan span);
/// Hours and minutes ("5h 12m"), whatever the length.
std::string HoursMinutes(TimeSpan span);

} // namespace Velmora::TimeTexts
