#pragma once

#include <string>

#include "engine/anim/Tween.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"

namespace Velmora {

/// The terms notice drawn as an overlay of its own rather than as a window: a title, a message and one button whose
/// callback runs once per showing. The overlay fades in and out over 0.2 s.
class TermsUICtrl : public Component {
public:
    static constexpr float FADE_TIME = 0.2f;

    Handle<Node> ui;
    Handle<CanvasGroup> canvasGroup;
    Handle<Node> bgRectTransform;
    MaterialRef bgMaterial;
    Handle<Label> titleLabel;
    Handle<Label> messageLabel;
    Handle<Label> buttonLabel;
    VELMORA_FIELDS(ui, canvasGroup, bgRectTransform, bgMaterial, titleLabel, messageLabel, buttonLabel)

    void ShowTerms(const std::string& title, const std::string& message, const std::string& buttonText,
                   Action<> sureCallback);
    /// Runs the callback of this showing once; later taps do nothing until the next showing.
    void OnClickSure();
    void CloseTerms();
    /// Stops a running fade and fades the overlay's group from 0 to 1, or from where it is to 0.
    void ShowMask(bool show);
    void RefreshRect() {}

private:
    Action<> tempSureCallback;
    bool clickLock = false;
    Tween tweener;
    VELMORA_ACTIONS(OnClickSure)
};

} // namespace Velmora
