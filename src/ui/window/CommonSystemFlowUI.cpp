#include "ui/window/CommonSystemFlowUI.h"

#include "data/config/TextConfigManager.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

void CommonSystemFlowUI::InitExternalData(const std::any& data) {
    const auto* record = std::any_cast<CommonSystemFlowUIData>(&data);
    uiData = record ? *record : CommonSystemFlowUIData{};
    UIWindowBase::InitExternalData(data);
    if (!inited && closeBtn) {
        inited = true;
        closeBtn->SetListener({this, &CommonSystemFlowUI::OnClose});
    }
    if (uiData.strImageAddresses.size() != MAX_ITEM_COUNT || uiData.strDesKeys.size() != MAX_ITEM_COUNT) {
        return;
    }
    const std::array<SpriteImage*, MAX_ITEM_COUNT> images{image0.Get(), image1.Get(), image2.Get()};
    const std::array<Label*, MAX_ITEM_COUNT> texts{text0.Get(), text1.Get(), text2.Get()};
    for (int index = 0; index < MAX_ITEM_COUNT; ++index) {
        UIUtil::SetSpriteByAddress(images[index], uiData.strImageAddresses[index]);
        if (texts[index]) {
            texts[index]->SetText(TextConfigManager::Instance().GetText(uiData.strDesKeys[index]));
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
