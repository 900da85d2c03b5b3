#pragma once

#include <string_view>

namespace Velmora {

/// Compares versions of the form "major" or "major.minor", each part a whole number: 1, -1 or 0. With equal majors a
/// first version without a minor part is below the second whatever it is ("2" is below "2.1" and below "2"), and
/// otherwise a second without one is below the first. Parts after the second count not.
int CompareVersion(std::string_view first, std::string_view second);

/// The current volume step as a percentage of the largest, to the nearest whole number with halves to even; 0 when
/// there are no steps.
int VolumePercent(int current, int largest);

} // namespace Velmora
