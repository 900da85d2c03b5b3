#include "services/logic/AdsManager.h"

#include <exception>
#include <string>

#include "services/logic/AdsUserDefineData.h"
#include "utils/Debugger.h"

namespace Velmora {

void AdsManager::InitAds(std::shared_ptr<AdsBaseManager> newLayer, AdsUserDefineData& data) {
    adSDKManager = std::move(newLayer);
    type = data.adsType;
    if (!adSDKManager) {
        return;
    }
    // A layer that fails to start stays installed: its later calls may still find the network.
    try {
        adSDKManager->Init(data);
    } catch (const std::exception& error) {
        Debugger::LogError(LogTag::Ads, std::string("AdsManager initads error:") + error.what());
    }
}

AdsBaseManager* AdsManager::LayerOfKnownKind() const {
    return type == ADSType::Primary || type == ADSType::Secondary ? adSDKManager.get() : nullptr;
}

} // namespace Velmora
