#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class Animator;
class CanvasGroup;
class Label;

/// A panel for the diamonds a won deal pays: the count before any multiplier, the multiplier beside it when it is
/// above 1, and a line of description. It starts hidden and plays its appearance as a routine.
class GameDiamondRewardOnLevelPassItem : public Component {
public:
    void Init();
    /// `diamondCount` is the paid total; with `rewardTimes` of 2 or more it shows the base count and the multiplier.
    void SetDiamondCount(int diamondCount, int rewardTimes);
    /// "Appear", then `timeDuration` seconds.
    Routine StartPlayAppearAni();
    Animator* GetDiamondAppearAnimator() const { return animator.Get(); }

    Handle<Animator> animator;
    Handle<CanvasGroup> contentCG;
    Handle<Label> countText;
    Handle<Node> doubleLayer;
    Handle<Label> rewardTimesText;
    Handle<Label> textDescription;
    float timeDuration = 1.5f;
    VELMORA_FIELDS(animator, contentCG, countText, doubleLayer, rewardTimesText, textDescription, timeDuration)
};

} // namespace Velmora
