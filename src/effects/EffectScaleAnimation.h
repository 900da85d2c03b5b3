#pragma once

#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"

namespace Velmora::Effect {

/// A pop: after `delay` the target appears and is scaled and faded by two curves over `playTime`, and
/// `OpenTimeOffset` later the items of `OpenItemList` are switched on. It starts by itself whenever enabled while
/// `AutoPlay` is on; windows restart it with a new length, size and label through the six-value `PlayAnimation`.
class EffectScaleAnimation : public Component {
public:
    float delay = 0;
    float playTime = 1;
    Curve curve = Curve::Constant(1);
    Curve fadeCurve = Curve::Constant(1);
    Handle<CanvasGroup> fadeTarget;
    Handle<Node> ScaleTarget;
    bool AutoPlay = true;
    float OpenTimeOffset = 0;
    std::vector<Handle<Node>> OpenItemList;
    Handle<Label> infoLabel;
    Handle<Node> SelfRectTransform;

    VELMORA_FIELDS(delay, playTime, curve, fadeCurve, fadeTarget, ScaleTarget, AutoPlay, OpenTimeOffset, OpenItemList,
                   infoLabel, SelfRectTransform)

    void PlayAnimation();
    void PlayAnimation(float TargetPlayTime, Vec2 Size, const std::string& LabelFont, float LabelFontSize,
                       const std::string& LabelInfo, Color textColor);
    void StopAnim() { nowPlay = false; }
    void SetList(bool active);
    Label* GetInfoLabel() const { return infoLabel.Get(); }
    bool IsPlaying() const { return nowPlay; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    bool nowPlay = false;
    bool makeActive = false;
    float nowTime = 0;
    float tempScale = 0;
    float nowValue = 1;
};

} // namespace Velmora::Effect
