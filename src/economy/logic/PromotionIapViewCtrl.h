#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/EventManager.h"
#include "ui/data/PromotionUIData.h"

namespace Velmora {

class GameCtrl;

/// Purchases that the app store's own page starts ("will_purchase_product", with the product key): queued oldest
/// first, and bought through the promotion record once one is known and the main scene runs. A key that arrives
/// while another purchase is under way is dropped.
class PromotionIapViewCtrl : public IEventObserver {
public:
    static constexpr const char* kWillPurchaseProduct = "will_purchase_product";

    /// The logic root tells whether a purchase is under way (the focus was lost to one); `inMainScene` whether the
    /// main scene runs, before which keys wait in the queue.
    void Init(GameCtrl* controller, EventBus& bus, std::function<bool()> inMainScene);
    /// The same with the purchase question answered by a function, as tests ask it.
    void Init(std::function<bool()> purchaseUnderWay, EventBus& bus, std::function<bool()> inMainScene);
    std::vector<std::string> ListEventInterests() override { return {kWillPurchaseProduct}; }
    void HandleEvent(EventData& e) override;

    void WillPurchaseProduct(const std::string& productKey);
    /// Keeps the record and buys what is queued.
    void ProcessPromotionIap(std::shared_ptr<PromotionIAPUIData> record);
    bool CheckNeedProcessPromotionIap() const { return !iapList.empty(); }
    /// A store-page purchase shows no result window of its own; the purchase flow shows the reward.
    void ShowIapRewardResultUI(const std::string& /*productKey*/) {}
    const std::deque<std::string>& Queue() const { return iapList; }

private:
    void ProcessQueue();

    std::function<bool()> purchasing;
    std::function<bool()> mainScene;
    std::deque<std::string> iapList;
    std::shared_ptr<PromotionIAPUIData> iapUIData;
};

} // namespace Velmora
