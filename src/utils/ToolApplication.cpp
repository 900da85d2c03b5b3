/*
 * Orders dotted version texts, tests a version code against a list of ranges and cuts the level
 * out of an operating-system description. CompareVersion walks both texts in step:
 * GetVersionSubCode returns each part's number with the position where the part stopped, and the
 * next part starts one past that. No state is kept between calls.
 */
#include "utils/ToolApplication.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "utils/Debugger.h"
#include "utils/ToolString.h"

namespace Velmora {

std::pair<int, size_t> ToolApplication::GetVersionSubCode(std::string_view strVersion, size_t index) {
    size_t stop = strVersion.find('.', index);
    if (stop == std::string_view::npos) {
        stop = strVersion.size();
    }
    const std::string_view part = strVersion.substr(index, stop - index);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops at the first character it can't use and still reports success, so the end
    // pointer is what refuses "3b". A number too large for int is refused through the error code.
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
        throw std::invalid_argument("\"" + std::string(part) + "\" is not a whole number");
    }
    return {value, stop};
}

int ToolApplication::CompareVersion(std::string_view curVersion, std::string_view baseVersion) {
    if (curVersion.empty() || baseVersion.empty()) {
        Debugger::LogDError("error in CompareVersion");
        return -1;
    }
    size_t cur = 0;
    size_t base = 0;
    while (true) {
        const auto [curValue, curStop] = GetVersionSubCode(curVersion, cur);
        const auto [baseValue, baseStop] = GetVersionSubCode(baseVersion, base);
        // The first difference decides: "1.10" against "1.9" compares 10 with 9 and gives 1. Later
        // parts are then not parsed, so bad text in them doesn't throw.
        if (curValue != baseValue) {
            return curValue < baseValue ? -1 : 1;
        }
        cur = curStop + 1;
        base = baseStop + 1;
        const bool curDone = cur >= curVersion.size();
        const bool baseDone = base >= baseVersion.size();
        if (curDone && baseDone) {
            return 0;
        }
        // With equal parts so far, the text that ends first is the lower one: "1.2" against
        // "1.2.0" gives -1.
        if (curDone) {
            return -1;
        }
        if (baseDone) {
            return 1;
        }
    }
}

bool ToolApplication::IsVersionInRange(int versionCode, std::string_view versionRange) {
    for (const std::string& entry : ToolString::SplitStringToStringList(versionRange, ";")) {
        const std::vector<std::string> pieces = ToolString::SplitStringToStringList(entry, ",");
        if (pieces.size() != 2) {
            Debugger::LogDError("error here, fix it now");
            continue;
        }
        // A bound that is no whole number counts as 0, which as a high bound means no end.
        const auto number = [](const std::string& text) {
            int value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            return error == std::errc() && end == text.data() + text.size() ? value : 0;
        };
        const int low = number(pieces[0]);
        const int high = number(pieces[1]);
        // Both bounds are inclusive. With "5,10;20,0", code 15 fails both entries, while 25 passes
        // the second, whose high bound is open.
        if (low <= versionCode && (high <= 0 || versionCode <= high)) {
            return true;
        }
    }
    return false;
}

std::string ToolApplication::GetDeviceOSVerionAsString(std::string_view osDescription) {
    std::string lower(osDescription);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const size_t api = lower.find("api-");
    // The search runs on a lowered copy of the same length, so the position also fits the original
    // text: "API-33" gives "33".
    const size_t start = api == std::string::npos ? 3 : api + 4;
    return start < osDescription.size() ? std::string(osDescription.substr(start, 2)) : std::string();
}

} // namespace Velmora
