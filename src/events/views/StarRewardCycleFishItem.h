#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "events/views/StarRewardCycleChestItem.h"

namespace Velmora {

class Button;
class Label;
class Node;
class SpriteImage;

/// A fish at the end of a star row: the stars it costs, the fish's picture, a glow once its stars are in and a check
/// once it was taken. Only a locked fish takes taps, and then only while touch is enabled; the tap goes to the
/// action the row gave it.
class StarRewardCycleFishItem : public Component {
public:
    void InitWithAction(Action<> clickAction) { pClickAction = std::move(clickAction); }
    void SetTouchEnable(bool enable) { touchEnable = enable; }
    void SetData(int starCost, int fishId, RewardClaimState claimState);
    void ShowReward(bool isShow);
    RewardClaimState State() const { return state; }

    Handle<Label> costText;
    Handle<Button> button;
    Handle<SpriteImage> icon;
    Handle<Node> unlockEffect;
    Handle<Node> checkMark;
    VELMORA_FIELDS(costText, button, icon, unlockEffect, checkMark)

private:
    void OnClickFish();

    Action<> pClickAction;
    bool touchEnable = true;
    RewardClaimState state = RewardClaimState::None;
    VELMORA_ACTIONS(OnClickFish)
};

} // namespace Velmora
