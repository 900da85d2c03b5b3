/*
 * Shows a long text with links in a scroll view, sized to the text and held at the top while the
 * window opens. A pressed link is recoloured by editing the label's markup, and releasing it puts
 * back the untouched text from the record. That record is therefore the source for each reset and
 * is never edited.
 */
#include "services/views/OptoutUIController.h"

#include "data/config/TextConfigManager.h"
#include "engine/scene/Node.h"

namespace Velmora {

void OptoutUIController::InitExternalData(const std::any& data) {
    UIDialogBase::InitExternalData(data);
    if (const auto* shared = std::any_cast<std::shared_ptr<OptoutUIData>>(&data); shared && *shared) {
        uiData = **shared;
    } else if (const auto* plain = std::any_cast<OptoutUIData>(&data)) {
        uiData = *plain;
    } else {
        uiData = {};
    }
    if (contentScrollView) {
        // Scrolling stays off until AfterOpen, so the text cannot be dragged during the opening.
        contentScrollView->SetEnabled(false);
    }
    if (titleLabel) {
        titleLabel->SetText(TextConfigManager::Instance().GetText("Optout_Title"));
    }
    RefreshCenterController();
    if (Node* area = contentScrollView ? &contentScrollView->GetNode() : nullptr) {
        area->SetSizeDelta({area->SizeDelta().x, contentAreaSizeH});
    }
    if (clickCtrl) {
        clickCtrl->PressAction = {this, [this](const std::string& linkId) { RefreshContentToPressColor(linkId); }};
        clickCtrl->UpAction = {this, [this] { RefreshContentToNormal(); }};
    }
}

void OptoutUIController::BeforeOpen() {
    // Scrolls two frames later, and AfterOpen repeats it once the opening is over.
    AfterFrames(2, [this] { ScrollToTop(); });
}

void OptoutUIController::AfterOpen() {
    if (contentScrollView) {
        contentScrollView->SetEnabled(true);
    }
    ScrollToTop();
}

void OptoutUIController::ScrollToTop() {
    if (contentScrollView) {
        contentScrollView->SetVerticalPosition(1);
    }
}

std::string OptoutUIController::PressColoured(std::string text, std::string_view linkId) {
    constexpr size_t kTagLead = 14;
    const size_t at = linkId.empty() ? std::string::npos : text.find(linkId);
    // Also keeps the unsigned subtraction below from wrapping. An id found at 20 is recoloured
    // from position 6, while one found at 14 or earlier leaves the text as it is.
    if (at == std::string::npos || at <= kTagLead) {
        return text;
    }
    // Overwrites as many characters as it inserts, so the rest of the markup keeps its place.
    text.replace(at - kTagLead, PRESS_COLOR.size(), PRESS_COLOR);
    return text;
}

void OptoutUIController::RefreshContentToPressColor(const std::string& linkId) {
    if (contentTextLabel) {
        contentTextLabel->SetText(PressColoured(contentTextLabel->text, linkId));
    }
}

void OptoutUIController::RefreshContentToNormal() {
    if (contentTextLabel) {
        contentTextLabel->SetText(uiData.ContentText);
    }
}

void OptoutUIController::RefreshCenterController() {
    RefreshContentToNormal();
    if (!contentTextLabel) {
        return;
    }
    // Measured after the text is set, because the height depends on it. Label and scroll parent
    // both take it, so the scroll range matches the text.
    const float height = contentTextLabel->PreferredSize().y;
    Node& label = contentTextLabel->GetNode();
    label.SetSizeDelta({label.SizeDelta().x, height});
    if (contentParent) {
        contentParent->SetSizeDelta({contentParent->SizeDelta().x, height});
    }
}

void OptoutUIController::OnPause(bool paused) {
    UIDialogBase::OnPause(paused);
    if (!paused) {
        // A link still coloured when the game left the front returns to normal here, even if its
        // release never arrived.
        RefreshContentToNormal();
    }
}

VELMORA_COMPONENT(OptoutUIController);

} // namespace Velmora
