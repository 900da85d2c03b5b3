#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class Animator;
class Button;
class CanvasGroup;

/// The pointing hand of the guide: "Appear" taps towards its target and keeps tapping, "Hide" lets it go.
class GuideHandItem : public Component {
public:
    Handle<Animator> animator;
    VELMORA_FIELDS(animator)

    /// `withAni` is kept for the callers; both ways play the state.
    void ShowGuideHand(bool isShow, bool withAni = true);
};

/// The component of a guide step's content template (a bubble of text, a picture, a button): it fades in once
/// placed, and its button, when it has one, finishes the step.
class GuideContentUI : public Component {
public:
    Handle<Button> button;
    Handle<CanvasGroup> group;
    VELMORA_FIELDS(button, group)

    void Init(Action<> onClick);
    void Show(float duration, Action<> callback = nullptr);
};

} // namespace Velmora
