/*
 * Shows the text for the draw mode being switched to and, on the new-level button, runs the action
 * from the window's data.
 */
#include "table/views/dialogs/CardGameDrawModeDialog.h"

#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/text/Label.h"
#include "table/views/dialogs/WindowRecord.h"
#include "ui/data/DrawModeConfirmUIData.h"
#include "utils/Debugger.h"

namespace Velmora {

void CardGameDrawModeDialog::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    uiData = WindowRecord<DrawModeConfirmUIData>(data);
    if (!uiData) {
        Debugger::LogDError("error in DrawModeConfirmUI InitExternalData");
    }
    if (contentText) {
        // Missing data counts as draw one, so the label still gets a text.
        const bool draw3 = uiData && uiData->isTargetDraw3;
        contentText->SetText(TextConfigManager::Instance().GetText(draw3 ? "Deal_DrawMode_Content_Draw3"
                                                                         : "Deal_DrawMode_Content_Draw1"));
    }
}

// The click sound is part of closing, so every route through this method plays it.
void CardGameDrawModeDialog::CloseView() {
    UIWindowBase::CloseView();
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_common_click);
}

// Does not close the window itself; without data only the sound is played.
void CardGameDrawModeDialog::OnClickNewLevel() {
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_common_click);
    if (uiData) {
        uiData->newLevelAction();
    }
}

VELMORA_COMPONENT(CardGameDrawModeDialog);

} // namespace Velmora
