/*
 * Passes the player's answer to the actions in the window's data, letting only the first OK or
 * Cancel click through until the window is set up again.
 */
#include "table/views/dialogs/AutoCompleteConfirmUI.h"

#include "engine/ui/Button.h"
#include "table/views/dialogs/WindowRecord.h"
#include "ui/data/AutoCompleteConfirmUIData.h"
#include "utils/Debugger.h"

namespace Velmora {

void AutoCompleteConfirmUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    uiData = WindowRecord<AutoCompleteConfirmUIData>(data);
    if (!uiData) {
        Debugger::LogDError("error in AutoCompleteConfirmUI InitExternalData");
    }
    Init();
}

void AutoCompleteConfirmUI::Init() {
    // Without this reset a reopened window would ignore both buttons.
    isExiting = false;
    closeUIByCloseBtn = false;
}

void AutoCompleteConfirmUI::OnOkClick() {
    if (isExiting) {
        return;
    }
    // Set before the action runs, so a click arriving during it is ignored.
    isExiting = true;
    if (uiData) {
        uiData->okEventAction();
    }
}

void AutoCompleteConfirmUI::OnCancelClick() {
    if (isExiting) {
        return;
    }
    isExiting = true;
    if (uiData) {
        uiData->cancelEventAction();
    }
}

void AutoCompleteConfirmUI::CloseByCloseBtn() {
    // Set before closing, so ClosedByCloseBtn is already true while the window closes.
    closeUIByCloseBtn = true;
    CloseView();
}

VELMORA_COMPONENT(AutoCompleteConfirmUI);

} // namespace Velmora
