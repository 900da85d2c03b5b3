#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Velmora {

class Animator;
class BaseGameUI;

/// The badge of a combo of foundation hits, over the foundations: each count would have a template of its own in
/// `GamePlayConst::ComboResPathList`, the last serving every longer combo, and the badge's `ComboItem` plays and puts
/// itself back in the pool. Nothing in the game starts it and the list is empty, so the table shows no badge.
class ComboLayer : public Component {
public:
    static constexpr float ANSWER_TIP_OFFSET_WHEN_ROW4 = 48.0f;

    void OnCreate() override;
    void ShowCombo(int comboCount, int comboScore);
    void HideScoreInfo() {}

    /// 8 above the list's length; then 1 below 2.
    static int GetComboCountWithinClamp(int comboCount);
    static std::string_view GetComboResPath(int comboCount);

    Handle<Node> comboScoreLayer;
    Handle<Node> comboScoreBeginPoint;
    BaseGameUI* gameUI = nullptr;
    VELMORA_FIELDS(comboScoreLayer, comboScoreBeginPoint)

private:
    Routine ShowComboRoutine(int comboCount);

    Vec2 originalPos{0};
    Handle<Node> comboItemGo;
};

/// One combo badge: plays "Combo_01_Ani" and returns to the pool 1.33 s later.
class ComboItem : public Component {
public:
    static constexpr std::string_view ANI_NAME = "Combo_01_Ani";
    static constexpr float kShowSeconds = 1.3333334f;

    void PlayComboAnimation();

    Handle<Animator> animator;
    VELMORA_FIELDS(animator)
};

/// A card turning over, forwards to its face or backwards to its back, by one clip of its animator.
class CardTurnOverItem : public Component {
public:
    void PlayTurnOverToFace();
    void PlayTurnOverToBack();
    bool IsPlayForward() const { return isPlayForward; }

    Handle<Animator> animator;
    std::string animationName;
    VELMORA_FIELDS(animator, animationName)

private:
    bool isPlayForward = true;
};

} // namespace Velmora
