/*
 * Wires both buttons to one closing path, the claim button through a lock check, and fills the
 * message from the opener's record.
 */
#include "economy/views/CompensationUI.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {

void CompensationUI::UIInit() {
    UIWindowBase::UIInit();
    if (closeBtn) {
        closeBtn->SetListener({this, [this] { CloseView(); }});
    }
    if (claimBtn) {
        claimBtn->SetListener({this, &CompensationUI::Claim});
    }
    lockAnimation = false;
}

void CompensationUI::InitExternalData(const std::any& data) {
    // A payload of another type, or an empty one, leaves the record and the label as they were;
    // the base still receives it.
    if (const auto* record = std::any_cast<CompensationUIData>(&data)) {
        uiData = *record;
        if (messageTxt) {
            messageTxt->SetText(uiData.strMessage);
        }
    }
    UIWindowBase::InitExternalData(data);
}

void CompensationUI::Claim() {
    if (!lockAnimation) {
        CloseView();
    }
}

void CompensationUI::CloseView() {
    if (GameViewController::HasInstance()) {
        GameViewController::Instance().Close(*this);
    }
}

VELMORA_COMPONENT(CompensationUI);

} // namespace Velmora
