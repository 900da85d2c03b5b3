#pragma once

#include <memory>

#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
struct AutoCompleteConfirmUIData;

/// Asks whether the table should collect its cards by itself; answers one click per opening.
class AutoCompleteConfirmUI : public UIWindowBase {
public:
    void InitExternalData(const std::any& data) override;
    void Init();

    Handle<Button> okBtn;
    Handle<Button> cancelBtn;
    Handle<Button> closeBtn;
    VELMORA_FIELDS(okBtn, cancelBtn, closeBtn)

    bool IsExiting() const { return isExiting; }
    bool ClosedByCloseBtn() const { return closeUIByCloseBtn; }

private:
    void OnOkClick();
    void OnCancelClick();
    void CloseByCloseBtn();

    std::shared_ptr<AutoCompleteConfirmUIData> uiData;
    bool closeUIByCloseBtn = false;
    bool isExiting = false;
    VELMORA_ACTIONS(OnOkClick, OnCancelClick, CloseByCloseBtn)
};

} // namespace Velmora
