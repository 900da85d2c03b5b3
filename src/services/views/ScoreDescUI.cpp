/*
 * Extends the message dialog with a score counter and a close button: the base class takes the
 * data first, then the score is filled in from the same record.
 */
#include "services/views/ScoreDescUI.h"

#include "engine/text/Label.h"
#include "home/views/BaseButtonColtroller.h"
#include "home/views/CommonrewardItemUI.h"
#include "ui/window/BaseDialogUIController.h"

namespace Velmora {

void ScoreDescUI::InitExternalData(const std::any& data) {
    MessageDialogUIController::InitExternalData(data);
    // Data of another type leaves uiData untouched; while it is empty, the score item is not set
    // up.
    if (const auto* record = std::any_cast<ScoreDescUIData>(&data)) {
        uiData = *record;
    }
    InitUIData();
    SetCloseBtnClick();
}

void ScoreDescUI::InitUIData() {
    if (uiData && scoreItem) {
        scoreItem->Init(nullptr);
        scoreItem->SetScore(uiData->Score);
    }
}

void ScoreDescUI::SetCloseBtnClick() {
    if (closeBtn) {
        closeBtn->Init({this, &ScoreDescUI::CloseView});
    }
}

VELMORA_COMPONENT(ScoreDescUI);

} // namespace Velmora
