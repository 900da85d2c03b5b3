#pragma once

#include <memory>

#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Label;
struct DrawModeConfirmUIData;

/// Asks, when the draw mode changes during a main level, whether to start a new deal in it now or to go on with
/// this one; the change waits for the next deal either way.
class CardGameDrawModeDialog : public UIWindowBase {
public:
    void InitExternalData(const std::any& data) override;
    void CloseView() override;

    Handle<Label> contentText;
    VELMORA_FIELDS(contentText)

private:
    void OnClickContinue() { CloseView(); }
    void OnClickNewLevel();
    void OnClickClose() { CloseView(); }

    std::shared_ptr<DrawModeConfirmUIData> uiData;
    VELMORA_ACTIONS(OnClickContinue, OnClickNewLevel, OnClickClose)
};

} // namespace Velmora
