#pragma once

#include "ui/data/UpdateNoticeUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class BaseDialogUIController;
class Button;
class Label;
class ScrollView;

/// The notice that a new version of the game is out: a title bar, a scrolling message whose area grows with the
/// text, and one or two buttons. A button runs its click event and closes the notice. With one button there is no
/// close button and the back key is ignored, so the player must answer; with two the close button runs the
/// record's close action. Nothing in play opens it; the window manager shows it like any other window.
class UpdateNoticeUIController : public UIWindowBase {
public:
    static constexpr float contentBaseH = 297;
    static constexpr float space = 22;

    Handle<BaseDialogUIController> topCtrl;
    Handle<Node> contentParent;
    Handle<ScrollView> contentScrollView;
    Handle<Label> contentLabel;
    Handle<Node> singleButtonParent;
    Handle<Button> buttonCtrlx1;
    Handle<Node> doubleButtonParent;
    Handle<Button> buttonCtrlx2_0;
    Handle<Button> buttonCtrlx2_1;
    float contentAreaSizeH = 299.71f;
    VELMORA_FIELDS(topCtrl, contentParent, contentScrollView, contentLabel, singleButtonParent, buttonCtrlx1,
                   doubleButtonParent, buttonCtrlx2_0, buttonCtrlx2_1, contentAreaSizeH)

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void AfterOpen() override;
    void DoAndroidBack() override;
    void CloseView() override;

    const UpdateNoticeUIData& Data() const { return uiData; }

private:
    void BindButton(Button* button, const ButtonBaseInfo& info);
    void ScrollToTop();

    UpdateNoticeUIData uiData;
};

} // namespace Velmora
