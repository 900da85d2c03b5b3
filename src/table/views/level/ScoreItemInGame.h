#pragma once

#include <deque>
#include <string>

#include "engine/anim/Curve.h"
#include "engine/anim/Tween.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Velmora {

class BasePlayCtrl;
class Canvas;
class CanvasGroup;
class Label;

/// A score counter that slides in from the screen's edge, counts the scores that fly into it and slides out again
/// after a pause. The level screen shows its score in the top bar instead; this counter is there for a layout that
/// wants one.
class ScoreItemInGame : public Component {
public:
    static constexpr float SHOW_HALF_POS = -95.0f;
    static constexpr float SHOW_FULL_POS = -157.0f;
    static constexpr float SHOW_TIME = 0.26f;
    static constexpr float SHOW_SCREEN_TIME = 0.26f;
    static constexpr float SCORE_SCALE_TIME = 0.26f;
    static constexpr float SCORE_MOVE_TIME = 1.0f;
    static constexpr float ScoreWaitTime = 2.0f;
    static constexpr int SCORE_PER_FLY_EFFECT = 1;
    static constexpr int MAX_FLY_EFFECT_COUNT = 10;
    static constexpr float SCORE_MOVE_TIME_ON_COMPLETE = 1.3f;
    static constexpr float SCORE_FLY_EFFECT_INTERVAL = 0.25f;

    Handle<Node> scoreTarget;
    Handle<Label> ScoreLabel;
    Handle<Canvas> follerCanvas, bgCanvas;
    /// The flying score mark and the one of the completion flight, by template name.
    std::string flyEffectTemplate, flyEffectTemplateOnComplete;
    Curve ScoreCurve, ScoreCurveOnComplete, ScoreCurveScaleOnComplete, ScoreCurveFadeComplete;
    VELMORA_FIELDS(scoreTarget, ScoreLabel, follerCanvas, bgCanvas, flyEffectTemplate, flyEffectTemplateOnComplete,
                   ScoreCurve, ScoreCurveOnComplete, ScoreCurveScaleOnComplete, ScoreCurveFadeComplete)

    Action<float> callBackOnAddScore;

    /// The last counter that started.
    static ScoreItemInGame* Instance();

    void Init(BasePlayCtrl* tempPlay);
    void SetFollerCanvas();
    void PlayShowAnim(bool autoHide);
    void HideAnimToScreen();
    void PlayHideAnim() { HideAnimToScreen(); }
    void WaitHide();
    void CloseShowSlide() { showTween.Kill(); }
    void AddScore(Node* beginPoint, int number, Node* targetLayer, Action<> finishCallback);
    void PlayScoreAnim(Vec2 beginPoint, Node* targetPoint, Action<> finishCallback, bool needShowAnim);
    void SubtractScore(Node* targetPoint, int number, Action<float> addScoreCallback, Action<> finishCallback);
    void Pause(bool isPause);
    void RefreshScoreLabel();
    Vec2 GetFlowerSize();

    void ScoreMoveAnim(Node& flyObj, Node& targetPoint, Action<> finishCallback);
    void PlayScoreAnimOnComplete();
    Routine ScoreMoveAnimToCompleteCenter(Vec2 startPos, Handle<Node> targetPoint, int flyTimes,
                                          Action<> finishCallback);
    Routine SubtractDisplayScoreOneByOne(int curScore, float duration);
    void ScoreShowAnim(Node& go, Action<> finishCallback);
    void ScoreAlphaAnim(Node& go, Action<> finishCallback);
    void ScoreScaleAnim(Node& go, float targetScale, Action<> finishCallback);

    int CurrentScore() const { return currentScore; }
    float BackTime() const { return backTime; }
    bool IsCountingDown() const { return updateBackTime; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void SlideTo(float x, float seconds);
    Routine AddAfter(float seconds);

    BasePlayCtrl* playCtrl = nullptr;
    Tween showTween;
    int currentScore = 0;
    std::deque<int> waitAddNumber;
    Handle<CanvasGroup> groupAlpha;
    float backTime = 0;
    bool updateBackTime = false;
    bool pause = false;
};

} // namespace Velmora
