/*
 * Gives both buttons the same close action at each opening and skips a button that is not bound.
 */
#include "services/views/NoNetworkUI.h"

#include "engine/ui/Button.h"

namespace Velmora {

void NoNetworkUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    for (const Handle<Button>& button : {okBtn, closeBtn}) {
        if (button) {
            button->SetListener({this, [this] { CloseView(); }});
        }
    }
}

VELMORA_COMPONENT(NoNetworkUI);

} // namespace Velmora
