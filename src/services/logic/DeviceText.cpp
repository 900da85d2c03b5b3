/*
 * Orders version texts by their first two numbers and turns a volume step into a percentage.
 * CompareVersion parses both texts, then lets the major part decide, then the presence of a minor
 * part, then its value.
 */
#include "services/logic/DeviceText.h"

#include <cmath>

#include "engine/core/Strings.h"

namespace Velmora {

namespace {

struct Version {
    long major = 0;
    long minor = 0;
    bool hasMinor = false;
};

Version ParseVersion(std::string_view text) {
    const auto parts = Split(Trim(text), '.');
    Version version;
    if (!parts.empty()) {
        version.major = ParseNumber<long>(parts[0]).value_or(0);
    }
    if (parts.size() > 1) {
        version.minor = ParseNumber<long>(parts[1]).value_or(0);
        // Set even when the minor text is no number, so "2.x" compares as 2.0 and not as a bare
        // "2".
        version.hasMinor = true;
    }
    return version;
}

int Sign(long difference) {
    return (difference > 0) - (difference < 0);
}

} // namespace

int CompareVersion(std::string_view first, std::string_view second) {
    const Version a = ParseVersion(first);
    const Version b = ParseVersion(second);
    if (a.major != b.major) {
        return Sign(a.major - b.major);
    }
    // Without a minor part the first counts as older, even against the same major alone.
    if (!a.hasMinor) {
        return -1;
    }
    if (!b.hasMinor) {
        return 1;
    }
    // Compares numbers, not text: "1.10" against "1.9" gives 1.
    return Sign(a.minor - b.minor);
}

int VolumePercent(int current, int largest) {
    if (largest <= 0) {
        return 0;
    }
    // Step 3 of 15 gives 20, and 1 of 8 is 12.5, which becomes 12.
    return static_cast<int>(std::nearbyint(static_cast<float>(current) * 100.0f / static_cast<float>(largest)));
}

} // namespace Velmora
