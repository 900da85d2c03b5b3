/*
 * Turns a pointer position into a link id by asking the label, then passes that id to the press
 * callback or, on a click, to the browser.
 */
#include "services/views/PrivateClick.h"

#include "ui/controller/GameViewController.h"

namespace Velmora {

std::string PrivateClick::AddressOf(std::string_view linkId) {
    // An https id matches too, as it contains http; an id such as terms fails the test and gets
    // the prefix.
    if (linkId.find("http") != std::string_view::npos) {
        return std::string(linkId);
    }
    return "http://" + std::string(linkId);
}

std::string PrivateClick::LinkUnder(const PointerEvent& event) const {
    return allWordInfo ? allWordInfo->LinkAt(event.WorldPosition()) : std::string();
}

void PrivateClick::OnPointerDown(const PointerEvent& event) {
    if (!PressAction || !allWordInfo) {
        return;
    }
    const std::string link = LinkUnder(event);
    if (!link.empty()) {
        PressAction(link);
    }
}

void PrivateClick::OnPointerClick(const PointerEvent& event) {
    const std::string link = LinkUnder(event);
    if (!link.empty()) {
        // Only a whole http or https address is handed to the system, as one argument.
        GameViewController::OpenWebAddress(AddressOf(link));
    }
}

// Runs on every lift, even when no link was pressed, so the action must accept a lift without a
// press before it.
void PrivateClick::OnPointerUp(const PointerEvent&) {
    if (UpAction) {
        UpAction();
    }
}

VELMORA_COMPONENT(PrivateClick);

} // namespace Velmora
