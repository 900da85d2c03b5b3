#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Velmora {

/// Small application-level queries: dotted versions compared part by part as numbers, version codes tested against
/// ranges, and the operating system's level.
class ToolApplication {
public:
    /// -1, 0 or 1; a missing version is logged and gives -1.
    static int CompareVersion(std::string_view curVersion, std::string_view baseVersion);
    /// The number from `index` up to the next "." and where that "." is (or the length). Throws
    /// std::invalid_argument when the part is no whole number.
    static std::pair<int, size_t> GetVersionSubCode(std::string_view strVersion, size_t index);
    /// Entries "low,high" joined by ";"; a high bound of 0 or less has no end.
    static bool IsVersionInRange(int versionCode, std::string_view versionRange);
    /// The two characters after "api-" in an operating-system description, or from position 3 without one.
    static std::string GetDeviceOSVerionAsString(std::string_view osDescription);
    static bool IsNewerVersionByInstall(int /*installVersion*/) { return false; }
    static bool CheckReviewInApp() { return false; }
};

} // namespace Velmora
