#include "services/logic/SDKManager.h"

#include "services/logic/SDKStoreBridge.h"

namespace Velmora {

SDKManager::SDKManager() = default;
SDKManager::~SDKManager() = default;

void SDKManager::Init(const IapUserDefineData& record) {
    type = record.distChannel;
    if (type == DistChannel::Apple && !apple) {
        apple = std::make_unique<SDKApple>();
    } else if (type == DistChannel::Google && !google) {
        google = std::make_unique<SDKGoogle>();
    }
    if (SDKStoreBridge* bridge = Bridge()) {
        bridge->SDKInit(&record);
    }
}

SDKStoreBridge* SDKManager::Bridge() const {
    switch (type) {
    case DistChannel::Apple: return apple.get();
    case DistChannel::Google: return google.get();
    default: return nullptr;
    }
}

void SDKManager::SDKPay(const IapUserDefineData& record) {
    if (SDKStoreBridge* bridge = Bridge()) {
        bridge->SDKPay(&record);
    }
}

void SDKManager::SDKRestore(const IapUserDefineData& record) {
    if (SDKStoreBridge* bridge = Bridge()) {
        bridge->SDKRestore(&record);
    }
}

const std::map<std::string, std::string>* SDKManager::SDKGetLocalizedProducts() const {
    const SDKStoreBridge* bridge = Bridge();
    return bridge ? &bridge->GetLocalizedProducts() : nullptr;
}

} // namespace Velmora
