#pragma once

#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;

/// A level-pass window that carries no record: once open, its close and confirm buttons answer with nothing.
class PassLevelUI : public UIWindowBase {
public:
    Handle<Button> closeBtn;
    Handle<Button> confirmBtn;
    VELMORA_FIELDS(closeBtn, confirmBtn)

    void AfterOpen() override;

private:
    void OnClickButton() {}
    VELMORA_ACTIONS(OnClickButton)
};

} // namespace Velmora
