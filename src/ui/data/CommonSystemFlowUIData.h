#pragma once

#include <string>
#include <vector>

namespace Velmora {

/// The three-page help window's record: three picture addresses and three text keys, one of each a page.
struct CommonSystemFlowUIData {
    std::vector<std::string> strImageAddresses;
    std::vector<std::string> strDesKeys;
};

} // namespace Velmora
