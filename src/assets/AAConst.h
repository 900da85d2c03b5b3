#pragma once

#include <span>
#include <string>
#include <string_view>

// The one place where readable asset names become addresses. The build writes the table from the pack's catalogue
// (devtools/aaconst.py), together with "assets/AAConstNames.h", a constant per name for the programs that link the
// table. A program without the table, such as the pack tool, finds no names.
namespace Velmora::AAConst {

struct Entry {
    std::string_view name;
    /// 32 lowercase hexadecimal digits.
    std::string_view address;
};

/// Every name with its address: the catalogue's names in its order, then the last words of the names in folders.
std::span<const Entry> Entries();

/// The address stored under exactly `key`, letter case included; "" for an unknown or empty key. Logs nothing: each
/// caller decides what an empty answer means.
std::string GetUIAddress(std::string_view key);

} // namespace Velmora::AAConst
