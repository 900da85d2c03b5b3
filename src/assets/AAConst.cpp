#include "assets/AAConst.h"

#include <map>

namespace Velmora::AAConst {

// The generated table, linked into the programs that run the game, takes the place of this empty one.
[[gnu::weak]] std::span<const Entry> Entries() {
    return {};
}

std::string GetUIAddress(std::string_view key) {
    // Made once from a table that never changes, so any thread may read it.
    static const std::map<std::string_view, std::string_view, std::less<>> keyAddressDict = [] {
        std::map<std::string_view, std::string_view, std::less<>> map;
        for (const Entry& entry : Entries()) {
            map.emplace(entry.name, entry.address);
        }
        return map;
    }();
    const auto found = keyAddressDict.find(key);
    return found == keyAddressDict.end() ? std::string() : std::string(found->second);
}

} // namespace Velmora::AAConst
