#pragma once

#include "ui/window/UIWindowBase.h"

namespace Velmora {

/// The fishing window's help: what a cast costs, how the fish of the cast is chosen, where the catch goes and how
/// to change the angler. The fishing window's question button opens it; Close ends it.
class FishingFaqDialogUI : public UIWindowBase {
public:
    Handle<Button> CloseBtn;
    VELMORA_FIELDS(CloseBtn)

    void InitExternalData(const std::any& data) override;
    void CloseView() override;

private:
    bool bound = false;
};

} // namespace Velmora
