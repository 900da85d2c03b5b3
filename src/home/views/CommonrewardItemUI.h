#pragma once

#include <string>

#include "economy/logic/ItemHelper.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SpriteImage.h"
#include "engine/ui/Toggle.h"

namespace Velmora {

/// One reward cell of the claim windows: the item's picture and its count. A cell reused for another reward before
/// the first picture has come shows only the picture of the reward it holds now.
class CommonrewardItemUI : public Component {
public:
    Handle<Label> num;
    Handle<SpriteImage> icon;
    VELMORA_FIELDS(num, icon)

    void SetData(const CommonRewardItemData& data, bool useSingleIcon, bool withPlusChar);
    /// Whether the cell shows that very record.
    bool DataRefrenceEqual(const CommonRewardItemData& other) const { return data == other; }
    const CommonRewardItemData& Data() const { return data; }
    static Vec2 GetTargetSizeForNativeSizeByWidth(Vec2 nativeSize, float targetWidth) {
        return {targetWidth, nativeSize.y / nativeSize.x * targetWidth};
    }
    static Vec2 GetTargetSizeForNativeSizeByHeight(Vec2 nativeSize, float targetHeight) {
        return {nativeSize.x / nativeSize.y * targetHeight, targetHeight};
    }

private:
    CommonRewardItemData data;
    std::string wantedIcon;
};

/// What the home score display runs when tapped.
struct BaseScoreData {
    Action<> ClickAction;
};

/// A score label with a count-up, a bloom on start and an action on tap.
class ScoreItemInHome : public Component {
public:
    static constexpr const char* ANI_NAME_BLOOM = "fx_flower_Ani";
    static constexpr const char* ANI_NAME_NONE = "fx_flower_None";

    Handle<Label> scoreTxt;
    Handle<Label> titleTxt;
    Handle<Animator> animator;
    Handle<Button> btn;
    std::string aniNameOnStart;
    VELMORA_FIELDS(scoreTxt, titleTxt, animator, btn, aniNameOnStart)

    void Init(const BaseScoreData* baseScoreData);
    void SetScore(int score);
    void SetScoreWithAnim(int targetScore, float duration);
    void SetTitle(const std::string& strTitle);
    void SetClickState(bool enable) { enableClick = enable; }
    Node* GetFlyTargetPoint() const { return scoreTxt ? &scoreTxt->GetNode() : nullptr; }
    void SetPlayAniBloomEffect() { aniNameOnStart = ANI_NAME_BLOOM; }
    void SetPlayAniNoneEffect() { aniNameOnStart = ANI_NAME_NONE; }
    /// The score has no bloom or hit of its own to show; the flower animation plays from `aniNameOnStart` alone.
    void PlayAnimBlooming() {}
    void PlayHitEffect(int /*baseOrder*/) {}
    int CurScore() const { return curScore; }

protected:
    void OnStart() override;

private:
    void Clicked();

    int curScore = 0;
    std::optional<BaseScoreData> baseScoreData;
    bool enableClick = true;
    Tween count;
};

/// A score at the side of the screen that slides out as points are added and hides itself a second later.
class SideScore : public Component {
public:
    Handle<Node> hidePoint;
    Handle<Node> scorePoint;
    Handle<Label> curScoreTxt;
    VELMORA_FIELDS(hidePoint, scorePoint, curScoreTxt)

    void Init();
    void SetScore(int score);
    void AddScore(Node* startPoint, int addScore);
    int Score() const { return curScore; }

private:
    int curScore = 0;
    RoutineHandle hiding;
};

/// A toggle's title in its "on" colour while the toggle is on.
class SingleMarkTextToggle : public Component {
public:
    Handle<Label> title;
    Color normalColor = Color::White();
    Color highColor = Color::White();
    VELMORA_FIELDS(title, normalColor, highColor)

protected:
    void OnCreate() override;

private:
    void Show(bool on);
};

/// Hands pointer events on its area to actions that its owner sets.
class BallUITriggerArea : public Component,
                          public PointerDownHandler,
                          public PointerUpHandler,
                          public PointerClickHandler {
public:
    Action<const PointerEvent&> PointDownEventHandler;
    Action<const PointerEvent&> PointUpEventHandler;
    Action<const PointerEvent&> PointClickEventHandler;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
};

/// Marks a mask image as light or dark.
class CommonMask : public Component {
public:
    bool autoSetColor = true;
    bool useDark = false;
    VELMORA_FIELDS(autoSetColor, useDark)

    void SetDart(bool dark) { useDark = dark; }
};

} // namespace Velmora
