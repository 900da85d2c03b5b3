/*
 * Cuts text into views without copying, so the results last only as long as the characters they
 * point into. SplitList is built from Split and Trim.
 */
#include "engine/core/Strings.h"

#include <algorithm>

namespace Velmora {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too: "a,,b" gives "a", "" and "b", and an empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitList(std::string_view text) {
    // Split would return one blank piece here instead of none. Blank items between commas do stay,
    // as empty ones.
    if (Trim(text).empty()) {
        return {};
    }
    std::vector<std::string_view> items = Split(text, ',');
    std::ranges::transform(items, items.begin(), Trim);
    return items;
}

} // namespace Velmora
