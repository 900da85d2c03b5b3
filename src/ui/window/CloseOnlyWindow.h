#pragma once

#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;

/// A window of fixed content whose one control is its close button: a help page or a notice. The button takes no
/// taps from the start of the opening to its end, and closes the window with the click sound.
class CloseOnlyWindow : public UIWindowBase {
public:
    void BeforeOpen() override { LockAllButton(); }
    void AfterOpen() override { UnLockAllButton(); }
    void LockAllButton() override;
    void UnLockAllButton() override;

    Handle<Button> closeButton;
    VELMORA_FIELDS(closeButton)

private:
    void OnClickClose();
    VELMORA_ACTIONS(OnClickClose)
};

} // namespace Velmora
