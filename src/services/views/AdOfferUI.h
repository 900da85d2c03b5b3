#pragma once

#include <any>
#include <memory>

#include "ui/data/FreeCoinsUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class Label;

/// The free-coins offer (18): the coins a video pays, a watch button and a close button. The coins fly from the
/// picture, which the window hands to its record as it opens; closing runs the record's close action first.
class FreeCoinsUI : public UIDialogBase {
public:
    void InitExternalData(const std::any& data) override;
    /// The back key closes as the close button does, with the record's close action.
    void DoAndroidBack() override;
    void OnWatchClicked();

    Handle<Label> coinText;
    Handle<Node> flyStart;
    Handle<Button> watchBtn;
    VELMORA_FIELDS(coinText, flyStart, watchBtn)

protected:
    void OnCloseClicked() override;

private:
    std::shared_ptr<FreeCoinsUIData> record;
    VELMORA_ACTIONS(OnWatchClicked)
};

/// The remove-ads offer (4): the product's price on its buy button, which buys it outside the shop; the window
/// closes once the purchase went through and stays for another try when it did not.
class RemoveAdsUI : public UIDialogBase {
public:
    void InitExternalData(const std::any& data) override;
    void OnBuyClicked();

    Handle<Label> priceText;
    Handle<Button> buyBtn;
    VELMORA_FIELDS(priceText, buyBtn)

private:
    std::shared_ptr<RemoveAdsUIData> record;
    bool buying = false;
    VELMORA_ACTIONS(OnBuyClicked)
};

} // namespace Velmora
