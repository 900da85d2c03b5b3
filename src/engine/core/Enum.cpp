/*
 * Builds a table of names and numbers from an enum's declaration text, then answers lookups from
 * either side by linear search.
 */
#include "engine/core/Enum.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace Velmora {

EnumTable::EnumTable(std::string_view declaration) {
    long next = 0;
    for (const std::string_view item : SplitList(declaration)) {
        const std::vector<std::string_view> sides = Split(item, '=');
        if (sides.size() == 2) {
            const std::optional<int> number = ParseNumber<int>(sides[1]);
            // A side that is no number must name a member already stored, or value() throws.
            // Counting goes on from there: "Heart = 1, Diamond" gives Diamond 2.
            next = number ? *number : ValueOf(Trim(sides[1])).value();
        }
        if (!item.empty()) {
            members.push_back({Trim(sides[0]), static_cast<int>(next++)});
        }
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto member = std::ranges::find(members, value, &Member::value);
    return member == members.end() ? std::to_string(value) : std::string(member->name);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto member = std::ranges::find(members, name, &Member::name);
    return member == members.end() ? std::nullopt : std::optional(member->value);
}

} // namespace Velmora
