/*
 * Copies the record it is opened with, wires the close button and fills the pages by index.
 * OnClose ignores taps while the buttons are locked.
 */
#include "ui/window/CommonSystemFlowUI.h"

#include "data/config/TextConfigManager.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

void CommonSystemFlowUI::InitExternalData(const std::any& data) {
    const auto* record = std::any_cast<CommonSystemFlowUIData>(&data);
    // Data of another type makes the cast give null, and a default record then replaces the one
    // kept from an earlier opening.
    uiData = record ? *record : CommonSystemFlowUIData{};
    UIWindowBase::InitExternalData(data);
    // The listener is set once, on the first call that finds a button; further openings of the
    // same instance skip this.
    if (!inited && closeBtn) {
        inited = true;
        closeBtn->SetListener({this, &CommonSystemFlowUI::OnClose});
    }
    // Both counts are checked before the loop indexes them: three addresses with two keys fill
    // nothing.
    if (uiData.strImageAddresses.size() != MAX_ITEM_COUNT || uiData.strDesKeys.size() != MAX_ITEM_COUNT) {
        return;
    }
    for (size_t index = 0; index < MAX_ITEM_COUNT; ++index) {
        if (index < imageItems.size()) {
            UIUtil::SetSpriteByAddress(imageItems[index].Get(), uiData.strImageAddresses[index]);
        }
        if (Label* text = index < textItems.size() ? textItems[index].Get() : nullptr) {
            text->SetText(TextConfigManager::Instance().GetText(uiData.strDesKeys[index]));
        }
    }
}

void CommonSystemFlowUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    if (closeBtn) {
        closeBtn->interactable = false;
    }
}

void CommonSystemFlowUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    if (closeBtn) {
        closeBtn->interactable = true;
    }
}

void CommonSystemFlowUI::OnClose() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    CloseView();
}

VELMORA_COMPONENT(CommonSystemFlowUI);

} // namespace Velmora
