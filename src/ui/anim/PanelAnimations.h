#pragma once

#include "ui/anim/UIBaseAnimation.h"

namespace Velmora {

/// A bottom bar that fades in while it springs up from nothing; the finish comes first, so the caller goes on at once.
class BottomShowAnimation : public UIShowBaseAnimation {
public:
    static constexpr float BIG_TIME = 0.26f;
    static constexpr float SMALL_TIME = 0.16f;

    std::vector<Handle<CanvasGroup>> canvasGroups;
    Handle<Node> rectTransform;
    VELMORA_FIELDS(canvasGroups, rectTransform)

    void Init() override;
    void PlayAnimation(Action<> finishAnimation) override;

private:
    Routine Run();
};

/// A bottom bar that fades out while it swells a little and shrinks away; the finish comes first.
class BottomHideAnimation : public UIHideBaseAnimation {
public:
    static constexpr float BIG_TIME = 0.26f;
    static constexpr float SMALL_TIME = 0.16f;
    static constexpr float MAX_SIZE = 1.05f;

    std::vector<Handle<CanvasGroup>> canvasGroups;
    Handle<Node> rectTransform;
    VELMORA_FIELDS(canvasGroups, rectTransform)

    void PlayAnimation(Action<> finishAnimation) override;

private:
    Routine Run();
};

/// A setup panel that slides in from the left over a fading mask, then calls back.
class SetupShowAnimation : public UIShowBaseAnimation {
public:
    Handle<CanvasGroup> maskCanvasGroup;
    Handle<Node> animationMove;
    VELMORA_FIELDS(maskCanvasGroup, animationMove)

    void Init() override;
    void PlayAnimation(Action<> finishAnimation) override;

private:
    Routine Run(Action<> finish);
};

/// A setup panel that slides out to the left as its mask fades, then calls back.
class SetupHideAnimation : public UIHideBaseAnimation {
public:
    Handle<CanvasGroup> maskCanvasGroup;
    Handle<Node> animationMove;
    VELMORA_FIELDS(maskCanvasGroup, animationMove)

    void Init() override;
    void PlayAnimation(Action<> finishAnimation) override;

private:
    Routine Run(Action<> finish);
};

} // namespace Velmora
