#pragma once

#include <optional>
#include <vector>

#include "home/logic/UserSystemSettingsCtrl.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class Label;

/// The prompt to update the game, filled from the window controller's version-upgrade tip. When both of its buttons
/// update, one agree button stands alone and the prompt cannot be dismissed; otherwise each of the two buttons shows
/// the update look or the later look by its flag, and a close button is offered. An update button marks the tip
/// shown for the run, a later button or the close button records a decline; either closes the prompt. It has no
/// window id: it is opened with a row of its own and closed as the instance it is.
class VersionUpgradeUI : public UIWindowBase {
public:
    /// The background's height over the content text's.
    static constexpr float kBackgroundMargin = 37;

    Handle<Label> titleTxt;
    Handle<Label> contentTxt;
    Handle<Label> button1TitleTxt;
    Handle<Label> button2TitleTxt;
    Handle<Label> buttonTitleTxt;
    Handle<Button> button1;
    Handle<Button> button2;
    Handle<Button> agreeBtn;
    Handle<Button> closeBtn;
    Handle<Node> allAgreePoint;
    Handle<Node> notAllAgreePoint;
    Handle<Node> bgRectTransform;
    /// Index 0 the update look, 1 the later look.
    std::vector<Handle<Node>> btn1Objs;
    std::vector<Handle<Node>> btn2Objs;
    VELMORA_FIELDS(titleTxt, contentTxt, button1TitleTxt, button2TitleTxt, buttonTitleTxt, button1, button2, agreeBtn,
                   closeBtn, allAgreePoint, notAllAgreePoint, bgRectTransform, btn1Objs, btn2Objs)

    void UIInit() override;
    void AfterOpen() override;
    void CloseView() override;

    void UpdateApp();
    void LaterBtnCall();
    void CloseBtnCall();

    const std::optional<VersionUpgradeTipInfo>& TipInfo() const { return versionUpgradeTipInfo; }

private:
    bool BothUpdate() const;
    void BindLook(Button* button, bool updates);

    std::optional<VersionUpgradeTipInfo> versionUpgradeTipInfo;
};

} // namespace Velmora
