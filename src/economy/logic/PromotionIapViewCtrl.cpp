/*
 * Passes store-page product keys on to the purchase action of the promotion record. Init
 * subscribes to the bus, HandleEvent unpacks the key and WillPurchaseProduct queues it.
 * ProcessPromotionIap brings the record; key and record may arrive in either order, as both paths
 * end in ProcessQueue.
 */
#include "economy/logic/PromotionIapViewCtrl.h"

#include <fmt/format.h>

#include "play/GameCtrl.h"
#include "utils/Debugger.h"

namespace Velmora {

void PromotionIapViewCtrl::Init(GameCtrl* controller, EventBus& bus, std::function<bool()> inMainScene) {
    Init([controller] { return controller != nullptr && controller->GetFocusLoseType() == FocusLoseType::Iap; }, bus,
         std::move(inMainScene));
}

void PromotionIapViewCtrl::Init(std::function<bool()> purchaseUnderWay, EventBus& bus,
                                std::function<bool()> inMainScene) {
    purchasing = std::move(purchaseUnderWay);
    mainScene = std::move(inMainScene);
    bus.Subscribe(this);
}

void PromotionIapViewCtrl::HandleEvent(EventData& e) {
    if (e.Name() != kWillPurchaseProduct) {
        return;
    }
    if (const std::string* key = e.BodyAs<std::string>()) {
        WillPurchaseProduct(*key);
    }
}

void PromotionIapViewCtrl::WillPurchaseProduct(const std::string& productKey) {
    if (purchasing && purchasing()) {
        Debugger::Log(LogTag::Iap, "iap WillPurchaseProduct another iap requenst is processing... ignore this time");
        return;
    }
    iapList.push_back(productKey);
    // The key is already queued here, so returning only postpones it. An unset mainScene counts as
    // not running.
    if (!mainScene || !mainScene()) {
        Debugger::Log(LogTag::Iap, "iap WillPurchaseProduct in very early scene");
        return;
    }
    if (iapUIData) {
        ProcessQueue();
    }
}

void PromotionIapViewCtrl::ProcessPromotionIap(std::shared_ptr<PromotionIAPUIData> record) {
    if (!record) {
        Debugger::LogDError("error in ProcessPromotionIap");
        return;
    }
    iapUIData = std::move(record);
    ProcessQueue();
}

// Hands over one key per call; the others wait for the next event or record.
void PromotionIapViewCtrl::ProcessQueue() {
    if (iapList.empty() || !iapUIData || !iapUIData->OnPurchaseAction) {
        return;
    }
    // Copied and removed before the action runs, so a nested call cannot send the same key twice.
    const std::string key = iapList.front();
    iapList.pop_front();
    iapUIData->OnPurchaseAction(key, PurchaseLocationType::PromotionInAppStore, [](bool success, std::string asked) {
        Debugger::LogWarning(
            LogTag::Iap, fmt::format("OnPromotionIapResult result:{}, iapKey:{}", success ? "True" : "False", asked));
    });
}

} // namespace Velmora
