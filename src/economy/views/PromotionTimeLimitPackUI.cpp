/*
 * Presents a time-limited pack and carries its purchase from tap to close. The record is shared
 * with the opener and supplies the product, the purchase action and the close actions. Both
 * buttons lead through PurchaseProduction to Purchase, and the store's answer returns to a
 * callback that closes the window on success.
 */
#include "economy/views/PromotionTimeLimitPackUI.h"

#include <algorithm>

#include "data/config/TextConfigManager.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"
#include "utils/GameUtils.h"

namespace Velmora {

namespace {

int CountOf(const ShopItemData& item, int id) {
    // The first reward with the id counts, and later ones are not added. Without one the result is
    // 0, which makes ShowCount hide the row.
    const auto found = std::find_if(item.items.begin(), item.items.end(),
                                    [id](const CommonRewardItemData& reward) { return reward.ID == id; });
    return found == item.items.end() ? 0 : found->Count;
}

void ShowCount(const Handle<Node>& row, const Handle<Label>& text, int count) {
    if (row) {
        row->SetActive(count > 0);
    }
    if (text) {
        text->SetText("+" + GameUtils::GetAbbreviationFormat(count, 2));
    }
}

} // namespace

void PromotionTimeLimitPackUI::InitExternalData(const std::any& data) {
    UIDialogBase::InitExternalData(data);
    // Dropped first, so that data that does not fit cannot leave an earlier pack on sale; Purchase
    // does nothing without a record.
    record = nullptr;
    buying = false;
    // Two things can fail here: the data may hold another type, or the right pointer type with
    // nothing in it.
    if (const auto* given = std::any_cast<std::shared_ptr<PromotionTimeLimitPackUIData>>(&data); given && *given) {
        record = *given;
    }
    if (!record) {
        Debugger::LogDError("error in PromotionTimeLimitPackUI InitExternalData");
        return;
    }
    const bool starter = record->packType == IAPType::Starter;
    if (starterLayer) {
        starterLayer->SetActive(starter);
    }
    if (doubleLayer) {
        doubleLayer->SetActive(!starter);
    }
    const ShopItemData& item = record->timeLimitData;
    if (titleText) {
        titleText->SetText(
            TextConfigManager::Instance().GetText(starter ? item.productName : "Shop_PackageName_Double"));
    }
    if (priceText) {
        // The store's own localized price wins; DisplayPrice stands in while that is empty.
        priceText->SetText(item.SDKLocalizedPrice.empty() ? item.DisplayPrice : item.SDKLocalizedPrice);
    }
    ShowCount(coinRow, coinText, CountOf(item, ItemHelper::Coin));
    ShowCount(diamondRow, diamondText, CountOf(item, ItemHelper::Diamond));
    for (const Handle<Button>& button : {buyBtn, fullBtn}) {
        if (button) {
            // Without this, each opening would add one more handler to the same button.
            button->RemoveAllListeners();
            button->AddListener({this, &PromotionTimeLimitPackUI::PurchaseProduction});
        }
    }
}

void PromotionTimeLimitPackUI::PurchaseProduction() {
    if (record) {
        Purchase(record->timeLimitData.productKey);
    }
}

void PromotionTimeLimitPackUI::Purchase(const std::string& productKey) {
    // One purchase at a time: taps while the store answers do nothing.
    if (buying || !record || !record->OnPurchaseAction || GetCurrentButtonLockState()) {
        return;
    }
    // Set before the store is asked: an answer that came during the call would clear the flag
    // first, and setting it afterwards would block every later tap.
    buying = true;
    UIUtil::PlayClickSound();
    record->OnPurchaseAction(productKey, PurchaseLocationType::RecommendPop,
                             {this, [this](bool success, const std::string&) {
                                  // Cleared on failure too, so that the player can try again in
                                  // the open window.
                                  buying = false;
                                  if (success) {
                                      CloseView();
                                  }
                              }});
}

void PromotionTimeLimitPackUI::CloseView() {
    if (record) {
        // This copy keeps the record alive while its actions run, even if one of them gives the
        // window a new record.
        const std::shared_ptr<PromotionTimeLimitPackUIData> closing = record;
        if (closing->OnClose) {
            closing->OnClose();
        }
        if (closing->CloseView) {
            closing->CloseView();
        }
    }
    UIDialogBase::CloseView();
}

VELMORA_COMPONENT(PromotionTimeLimitPackUI);

} // namespace Velmora
