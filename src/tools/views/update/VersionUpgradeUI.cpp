/*
 * Presents the version-upgrade tip held by GameViewController and reports the player's answer back
 * to it. UIInit takes the tip once and sets texts and visibility from it; AfterOpen binds
 * listeners from that same stored tip, so looks and actions agree. BothUpdate decides between the
 * single agree button and the pair with a close button. Without a tip, UIInit and AfterOpen stop
 * after their base calls.
 */
#include "tools/views/update/VersionUpgradeUI.h"

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "ui/controller/GameViewController.h"
#include "utils/scene/EngineExtensions.h"

namespace Velmora {

namespace {

/// Index 0 shown for an update button, index 1 for a later one; a list without both looks is left as it is.
void ShowLook(const std::vector<Handle<Node>>& looks, bool updates) {
    if (looks.size() != 2) {
        return;
    }
    for (size_t i = 0; i < 2; ++i) {
        if (looks[i]) {
            // For an update button, index 0 gives true == true and is shown, while index 1 gives
            // false == true and is hidden. For a later button both results flip.
            looks[i]->SetActive((i == 0) == updates);
        }
    }
}

} // namespace

bool VersionUpgradeUI::BothUpdate() const {
    // A missing tip counts as false, so callers need not test for it first.
    return versionUpgradeTipInfo && versionUpgradeTipInfo->UpdateButton1App && versionUpgradeTipInfo->UpdateButton2App;
}

void VersionUpgradeUI::UIInit() {
    UIWindowBase::UIInit();
    versionUpgradeTipInfo =
        GameViewController::HasInstance() ? GameViewController::Instance().GetTipInfo() : std::nullopt;
    if (!versionUpgradeTipInfo) {
        return;
    }
    const VersionUpgradeTipInfo& tip = *versionUpgradeTipInfo;
    EngineExtensions::SetTextSafe(titleTxt.Get(), tip.Title);
    EngineExtensions::SetTextSafe(contentTxt.Get(), tip.Content);
    EngineExtensions::SetTextSafe(button1TitleTxt.Get(), tip.Button1Title);
    EngineExtensions::SetTextSafe(button2TitleTxt.Get(), tip.Button2Title);
    // The single agree button carries the first button's title, so the second title is not seen
    // when both buttons update.
    EngineExtensions::SetTextSafe(buttonTitleTxt.Get(), tip.Button1Title);
    const bool both = BothUpdate();
    if (allAgreePoint) {
        allAgreePoint->SetActive(both);
    }
    if (notAllAgreePoint) {
        notAllAgreePoint->SetActive(!both);
    }
    if (!both) {
        if (button1) {
            ShowLook(btn1Objs, tip.UpdateButton1App);
        }
        if (button2) {
            ShowLook(btn2Objs, tip.UpdateButton2App);
        }
    }
    if (closeBtn) {
        closeBtn->GetNode().SetActive(!both);
    }
    // The content text must be set before this, as the height follows its preferred size: text 100
    // high gives a background of 137. The width is kept.
    if (bgRectTransform && contentTxt) {
        bgRectTransform->SetSize({bgRectTransform->Size().x, contentTxt->PreferredSize().y + kBackgroundMargin});
    }
}

void VersionUpgradeUI::BindLook(Button* button, bool updates) {
    if (button) {
        button->SetListener(updates ? Action<>{this, &VersionUpgradeUI::UpdateApp}
                                    : Action<>{this, &VersionUpgradeUI::LaterBtnCall});
    }
}

void VersionUpgradeUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    if (!versionUpgradeTipInfo) {
        return;
    }
    if (BothUpdate()) {
        if (agreeBtn) {
            agreeBtn->SetListener({this, &VersionUpgradeUI::UpdateApp});
        }
        return;
    }
    // Each button is bound by the same flag that chose its look in UIInit; changing one without
    // the other would make a button act against what it shows.
    BindLook(button1.Get(), versionUpgradeTipInfo->UpdateButton1App);
    BindLook(button2.Get(), versionUpgradeTipInfo->UpdateButton2App);
    if (closeBtn) {
        closeBtn->SetListener({this, &VersionUpgradeUI::CloseBtnCall});
    }
}

void VersionUpgradeUI::UpdateApp() {
    // Where an update leads is the store's business; a prompt that only updates stays until the player does.
    if (BothUpdate()) {
        return;
    }
    if (GameViewController::HasInstance()) {
        GameViewController::Instance().HasShowVersionUpgradeTips();
    }
    CloseView();
}

// Also the close button's path, so dismissing the prompt counts as a decline.
void VersionUpgradeUI::LaterBtnCall() {
    if (GameViewController::HasInstance()) {
        GameViewController::Instance().ShowVersionUpgradeTipsNoAgree();
    }
    CloseView();
}

void VersionUpgradeUI::CloseBtnCall() {
    LaterBtnCall();
}

void VersionUpgradeUI::CloseView() {
    // Closing goes through the controller with this instance, not through the base class's
    // CloseView.
    if (GameViewController::HasInstance()) {
        GameViewController::Instance().Close(*this);
    }
    // Dropping the listeners keeps a further tap on either button from reporting a second answer.
    for (Button* button : {button1.Get(), button2.Get()}) {
        if (button) {
            button->RemoveAllListeners();
        }
    }
}

VELMORA_COMPONENT(VersionUpgradeUI);

} // namespace Velmora
