#pragma once

#include "engine/anim/Tween.h"
#include "framework/EventManager.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class BaseGameUI;
class BasePlayCtrl;
class Button;
class CanvasGroup;
class Label;
class Slider;

/// The bar at the top of the level screen: the level's time, score and moves, a score bar toward the third star, the
/// settings and collection buttons and the debug line. The level screen feeds it every move and frame; when the
/// deal is won it counts the score up to the final score as its clock runs down to zero, and the result record
/// carries it on.
class GameUITopInfo : public Component, public IEventObserver {
public:
    void Init(BasePlayCtrl* playCtrl, BaseGameUI* gameUI);
    void ResetAllValues();

    void SetTimeOnUpdate(float durationTime);
    void SetScore(int score);
    void SetMoveStepCount(int stepCount);
    void SetSolitaireDebugInfo(int curLevel, int hardLevel, bool isDraw3, int seed);
    void UpdatePerSecond();
    /// The final count: the score tweens up to the play controller's final score, the time down to zero.
    void OnLevelPass(int scoreForMove, float levelDurationTime);
    void ShowTopBar(bool isShow, bool withAni);
    void SetAllButtonEnable(bool isEnable);
    void ShowTimer(bool show);

    int ScoreInView() const { return scoreInView; }
    float LevelDurationInView() const { return levelDurationInView; }
    bool IsLevelPassInView() const { return isLevelPassInView; }
    /// The final score of the last level pass; 0 before.
    int FinalScore() const { return finalScore; }

    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& e) override;

    Handle<Button> btnSetting;
    Handle<Button> btnCollect;
    Handle<Node> collectRedPoint;
    Handle<Label> timeValueText;
    Handle<Label> ScoreValueText;
    Handle<Label> moveValueText;
    Handle<CanvasGroup> contentCG;
    Handle<Node> timeLabel;
    Handle<Animator> animator;
    Handle<Slider> progress;
    Handle<Node> debugInfoLayer;
    Handle<Label> seedText;
    /// The bet mode's icons: where the stake flies from when leaving a bet level is asked about.
    Handle<Node> betSafeBoxIcon, betGoldIcon, betStarIcon;
    VELMORA_FIELDS(btnSetting, btnCollect, collectRedPoint, timeValueText, ScoreValueText, moveValueText, contentCG,
                   timeLabel, animator, progress, debugInfoLayer, seedText, betSafeBoxIcon, betGoldIcon, betStarIcon)

    Node* GetBetSafeBoxTransform() const { return betSafeBoxIcon.Get(); }
    Node* GetBetGoldIconTransform() const { return betGoldIcon.Get(); }
    Node* GetBetStarIconTransform() const { return betStarIcon.Get(); }

protected:
    void OnCreate() override;

private:
    void OnClickSetting();
    void OnClickCollection();
    void ShowProgress(float score);

    BasePlayCtrl* playCtrl = nullptr;
    Handle<BaseGameUI> gameUI;
    float levelDurationInView = 0;
    int scoreInView = 0;
    int finalScore = 0;
    bool isLevelPassInView = false;
    Tween scoreTween;
    Tween timeTween;
    VELMORA_ACTIONS(OnClickSetting, OnClickCollection)
};

} // namespace Velmora
