#pragma once

#include <string>

namespace Velmora {

/// The user record handed to the customer-service chat, filled by the player's settings record.
struct SupportUserDefineData {
    std::string visitorId;
    std::string UDID;
    int level = 0;
    /// "yyyy-MM-dd HH:mm:ss".
    std::string createTime;
    float Totallap = 0;
    std::string lastLoginTime;
    std::string Name;
};

} // namespace Velmora
