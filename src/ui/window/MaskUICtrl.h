#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "ui/anim/UIWindowBaseAnimation.h"

namespace Velmora {

VELMORA_ENUM(MaskType, None = 0, Normal);

/// The window manager's black background mask: it fades in just below the topmost masked window and catches the taps
/// meant for the windows beneath, and fades out when no masked window is left. It goes on catching taps until its
/// fade-out has ended.
class MaskUICtrl : public Component {
public:
    Handle<Canvas> baseCanvas;
    Handle<UIWindowBaseAnimation> animator;
    VELMORA_FIELDS(baseCanvas, animator)

    void Init();
    void SetMaskState(MaskType maskType);
    void SetLayerOrder(int layerOrder);
    MaskType CurMaskType() const { return curMaskType; }
    /// Whether it stops taps now.
    bool IsBlocking() const;

    static bool IsNormalMask(MaskType maskType) { return maskType == MaskType::Normal; }
    static bool IsNoneMask(MaskType maskType) { return maskType == MaskType::None; }

private:
    void SetBlocking(bool block);
    void Hidden();

    MaskType curMaskType = MaskType::None;
};

} // namespace Velmora
