/*
 * Wires the close and confirm buttons to one shared handler after opening, passing over a button
 * that is unset.
 */
#include "table/views/dialogs/PassLevelUI.h"

#include "engine/ui/Button.h"

namespace Velmora {

void PassLevelUI::AfterOpen() {
    for (const Handle<Button>& button : {closeBtn, confirmBtn}) {
        if (button) {
            button->SetListener({this, &PassLevelUI::OnClickButton});
        }
    }
}

VELMORA_COMPONENT(PassLevelUI);

} // namespace Velmora
