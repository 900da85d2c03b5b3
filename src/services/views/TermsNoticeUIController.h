#pragma once

#include "engine/text/Label.h"
#include "ui/data/StartupUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;

/// The terms notice at first start, between the first wave of start-up and the loading of the game's data. OK
/// accepts and lets the loading go on; the privacy link, shown only when there is a web address to open, opens it.
/// There is no way to refuse here, and the back key does nothing.
class TermsNoticeUIController : public UIWindowBase {
public:
    /// The template sets their texts.
    Handle<Label> titleLabel;
    Handle<Label> contentLabel;
    Handle<Label> serviceButtonLabel;
    Handle<Label> okButtonLabel;
    Handle<Button> serviceBtn;
    Handle<Button> okBtn;
    VELMORA_FIELDS(titleLabel, contentLabel, serviceButtonLabel, okButtonLabel, serviceBtn, okBtn)

    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void DoAndroidBack() override {}

    void OnClickService();
    void OnClickSure();

private:
    TermsNoticeUIData uiData;
    bool answered = false;
    VELMORA_ACTIONS(OnClickService, OnClickSure)
};

} // namespace Velmora
