#pragma once

#include "engine/text/Label.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;

/// A picture walk-through that shows where to let the game send notifications: continue goes to the system's
/// notification settings, close closes. Coming back to the front with notifications now allowed closes it too.
class NotificationEnableFlowUI : public UIWindowBase {
public:
    Handle<Node> contentLayer;
    Handle<Node> imageContent;
    Handle<Node> imageHand;
    Handle<Label> textDescription;
    Handle<Button> btnContinus;
    Handle<Button> btnClose;
    VELMORA_FIELDS(contentLayer, imageContent, imageHand, textDescription, btnContinus, btnClose)

    void UIInit() override;

protected:
    void OnPause(bool isPause) override;

private:
    void OnClickContinue();
    void OnClickClose();
};

} // namespace Velmora
