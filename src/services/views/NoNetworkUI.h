#pragma once

#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;

/// Says that the game could not reach the network; its OK and close buttons both close it.
class NoNetworkUI : public UIWindowBase {
public:
    Handle<Button> okBtn;
    Handle<Button> closeBtn;
    VELMORA_FIELDS(okBtn, closeBtn)

    void InitExternalData(const std::any& data) override;
};

} // namespace Velmora
