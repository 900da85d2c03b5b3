#pragma once

#include <any>
#include <memory>

#include "ui/data/PromotionUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class Label;

/// The time-limited pack (5): a starter or a double pack with what it holds and its price. The buy button and a tap
/// anywhere on the offer buy it; the window closes once the purchase went through. Closing runs the record's two
/// close actions.
class PromotionTimeLimitPackUI : public UIDialogBase {
public:
    void InitExternalData(const std::any& data) override;
    void CloseView() override;
    /// Buys the product of that key from the offer.
    void Purchase(const std::string& productKey);
    void PurchaseProduction();

    Handle<Label> titleText, priceText, coinText, diamondText;
    Handle<Node> starterLayer, doubleLayer, coinRow, diamondRow;
    Handle<Button> buyBtn, fullBtn;
    VELMORA_FIELDS(titleText, priceText, coinText, diamondText, starterLayer, doubleLayer, coinRow, diamondRow, buyBtn,
                   fullBtn)

private:
    std::shared_ptr<PromotionTimeLimitPackUIData> record;
    bool buying = false;
    VELMORA_ACTIONS(PurchaseProduction)
};

} // namespace Velmora
