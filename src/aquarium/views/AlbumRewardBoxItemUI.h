#pragma once

#include "aquarium/logic/AquariumController.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Animator;
class Button;
class Label;
class SpriteImage;

/// One reward box on the album's bar, standing where its fish count falls along it. A tap shows its tip for 3 s (the
/// fish still needed and what it holds); once enough fish are caught it plays "Award" and, a second later, opens the
/// reward window (102), whose closing marks it claimed ("Over") and lets the album pay the next one. The album
/// window keeps the box views of one opening in its own pool.
class AlbumRewardBoxItemUI : public Component {
public:
    Handle<Button> boxBtn;
    Handle<SpriteImage> closedImg;
    Handle<SpriteImage> openedImg;
    Handle<Node> tips;
    Handle<Label> tipsText;
    Handle<Node> coinReward;
    Handle<Label> rewardNum;
    Handle<Label> specialText;
    Handle<Animator> animator;
    VELMORA_FIELDS(boxBtn, closedImg, openedImg, tips, tipsText, coinReward, rewardNum, specialText, animator)

    /// Where a box needing `needFish` of `maxCount` entries stands along the bar: from -270 to 290.
    static float PositionFor(int needFish, int maxCount);

    /// `onTipShown` hears this box whenever its tip shows, so that the album can hide the tip of another.
    void UpdateData(const AquariumBox& box, int maxCount, int collected, Action<AlbumRewardBoxItemUI*> onTipShown,
                    Action<> onClaimed);
    /// Starts the claim of a claimable box; false for any other.
    bool CheckBoxReward();
    void HideTips();
    int BoxId() const { return config ? config->ID : 0; }
    bool IsClaimed() const { return isReward; }

private:
    void OnClick();
    Routine ShowTips();
    void Closed();

    const AquariumsRewardConfig* config = nullptr;
    bool isReward = false;
    bool isCan = false;
    Action<AlbumRewardBoxItemUI*> tipShown;
    Action<> claimed;
    RoutineHandle tipRoutine;
};

} // namespace Velmora
