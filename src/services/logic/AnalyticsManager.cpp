/*
 * Stores the layer with its kind, then starts it, catching standard exceptions so that the caller
 * carries on.
 */
#include "services/logic/AnalyticsManager.h"

#include <exception>

#include "services/logic/PlatformLogicBridge.h"

namespace Velmora {

void AnalyticsManager::InitAnalytics(std::shared_ptr<IAnalyticsInterface> newLayer,
                                     const AnalyticsUserDefineData& data) {
    type = data.analyticsType;
    layer = std::move(newLayer);
    // A null layer still replaces the earlier one; there is just nothing to start.
    if (!layer) {
        return;
    }
    try {
        layer->Init(data.paras);
    } catch (const std::exception& e) {
        PlatformLogicBridge::LogAds(std::string("AnalyticsManager InitAnalytics error:") + e.what());
    }
}

} // namespace Velmora
