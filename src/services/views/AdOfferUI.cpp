/*
 * Runs two dialogs that take a shared record when they open and report the player's choice through
 * the callbacks in it. Each opening drops the previous record before taking the new one, so a bad
 * argument leaves the dialog without a record and its actions do nothing. The free-coins dialog
 * also writes into its record, while the remove-ads dialog keeps a busy flag from the tap to the
 * store's answer.
 */
#include "services/views/AdOfferUI.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "ui/data/TvUIBaseData.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"
#include "utils/GameUtils.h"

namespace Velmora {

// ---- Free coins ----

void FreeCoinsUI::InitExternalData(const std::any& data) {
    UIDialogBase::InitExternalData(data);
    record = nullptr;
    // The pointer form of any_cast gives null on another type instead of throwing, and the second
    // test turns away an empty shared pointer.
    if (const auto* given = std::any_cast<std::shared_ptr<FreeCoinsUIData>>(&data); given && *given) {
        record = *given;
    }
    if (!record) {
        Debugger::LogDError("error in FreeCoinsUI: no record");
        return;
    }
    record->flyCoinTransform = flyStart;
    if (coinText) {
        coinText->SetText("+" + GameUtils::GetAbbreviationFormat(record->CoinCount, 2));
    }
    if (watchBtn) {
        watchBtn->interactable = true;
    }
}

void FreeCoinsUI::OnWatchClicked() {
    UIUtil::PlayClickSound();
    if (record && record->clickWatchAd) {
        record->clickWatchAd(record);
    }
}

void FreeCoinsUI::DoAndroidBack() {
    // While buttons are locked or the back key is refused, the close action must not run, since
    // the window is staying open. The base still gets the key in either case.
    const bool closes = !GetCurrentButtonLockState() && TvUiMgrData() && TvUiMgrData()->canResponseToAndroidBack;
    if (closes && record && record->closeViewAction) {
        record->closeViewAction();
    }
    UIDialogBase::DoAndroidBack();
}

void FreeCoinsUI::OnCloseClicked() {
    if (record && record->closeViewAction) {
        record->closeViewAction();
    }
    UIDialogBase::OnCloseClicked();
}

// ---- Remove ads ----

void RemoveAdsUI::InitExternalData(const std::any& data) {
    UIDialogBase::InitExternalData(data);
    record = nullptr;
    buying = false;
    if (const auto* given = std::any_cast<std::shared_ptr<RemoveAdsUIData>>(&data); given && *given) {
        record = *given;
    }
    if (!record) {
        Debugger::LogDError("error in RemoveAdsUI, on InitExternalData");
        return;
    }
    if (priceText && record->shopItemData) {
        const ShopItemData& item = *record->shopItemData;
        // The store's localized price wins, and the configured one fills in when the store has
        // given none.
        priceText->SetText(item.SDKLocalizedPrice.empty() ? item.DisplayPrice : item.SDKLocalizedPrice);
    }
    if (buyBtn) {
        buyBtn->interactable = record->OnPurchaseAction.operator bool();
    }
}

void RemoveAdsUI::OnBuyClicked() {
    // One purchase at a time: taps while the store answers do nothing.
    if (buying || !record || !record->OnPurchaseAction) {
        return;
    }
    // Set before the call, so that an answer given at once inside OnPurchaseAction can clear it
    // again. Set afterwards, it would stay true and block further tries.
    buying = true;
    UIUtil::PlayClickSound();
    const std::string key = record->shopItemData ? record->shopItemData->productKey : std::string();
    record->OnPurchaseAction(key, PurchaseLocationType::RecommendPop, {this, [this](bool success, std::string) {
                                                                           buying = false;
                                                                           if (success) {
                                                                               CloseView();
                                                                           }
                                                                       }});
}

VELMORA_COMPONENT(FreeCoinsUI);
VELMORA_COMPONENT(RemoveAdsUI);

} // namespace Velmora
