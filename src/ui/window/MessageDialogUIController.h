#pragma once

#include "ui/data/MessageDialogUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class BaseDialogUIController;
class Label;
class NormalButtonTextController;

/// The game's confirmation and information dialog: a title bar with an optional close button, a message, a small
/// tip line and one or two labelled buttons, all from a MessageDialogUIData, or from the no-video notice's or the
/// score explanation's record, which say their own texts. The buttons are the kit's button controllers, so they share
/// its click sound and its on/off switch. A button runs its click event and then closes the dialog; every close runs
/// the record's close action once and switches the buttons off. Without a close button the back key does nothing.
class MessageDialogUIController : public UIWindowBase {
public:
    Handle<BaseDialogUIController> topCtrl;
    Handle<Label> contentLabel;
    Handle<Label> contentTipLabel;
    Handle<Node> singleButtonParent;
    Handle<NormalButtonTextController> buttonCtrlx1;
    Handle<Node> doubleButtonParent;
    Handle<NormalButtonTextController> buttonCtrlx2_0;
    Handle<NormalButtonTextController> buttonCtrlx2_1;
    float textAreaSizeH = 82;
    float imageAreaSizeH = 0;
    VELMORA_FIELDS(topCtrl, contentLabel, contentTipLabel, singleButtonParent, buttonCtrlx1, doubleButtonParent,
                   buttonCtrlx2_0, buttonCtrlx2_1, textAreaSizeH, imageAreaSizeH)

    void InitExternalData(const std::any& data) override;
    void CloseView() override;
    void DoAndroidBack() override;

    const MessageDialogUIData& Data() const { return uiData; }

private:
    void BindButton(NormalButtonTextController* button, const ButtonBaseInfo& info);
    void OnCloseButton();
    void SetButtonsState(bool on);

    MessageDialogUIData uiData;
    bool closing = false;
};

} // namespace Velmora
