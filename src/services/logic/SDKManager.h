#pragma once

#include <map>
#include <memory>
#include <string>

#include "services/logic/SDKBase.h"

namespace Velmora {

class SDKGoogle;
class SDKApple;
class SDKStoreBridge;

/// Picks the store bridge of the build's channel and forwards the shop's requests to it. The platform manager owns
/// it; a channel without a store has no bridge, so its requests vanish and it has no prices.
class SDKManager {
public:
    SDKManager();
    ~SDKManager();

    void Init(const IapUserDefineData& record);
    void SDKPay(const IapUserDefineData& record);
    void SDKRestore(const IapUserDefineData& record);
    /// Store product id to price text; none without a bridge.
    const std::map<std::string, std::string>* SDKGetLocalizedProducts() const;

    DistChannel Type() const { return type; }
    /// The bridge in use, or none.
    SDKStoreBridge* Bridge() const;

private:
    DistChannel type = DistChannel::Google;
    std::unique_ptr<SDKGoogle> google;
    std::unique_ptr<SDKApple> apple;
};

} // namespace Velmora
