/*
 * Keeps a running score on a label in a panel that slides along x, and supplies the flight, scale
 * and fade tweens for the marks around it. AddScore queues a number and passes PlayScoreAnim a
 * callback that moves it from the queue into currentScore and redraws the label, while
 * SubtractScore changes the total directly. PlayShowAnim and WaitHide arm one countdown, which
 * OnUpdate runs down before sliding the panel back to x 0. The flying marks are borrowed from
 * SceneObjectPool by template name and recycled when their flight completes.
 */
#include "table/views/level/ScoreItemInGame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "utils/ToolMath.h"
#include "utils/scene/SceneObjectPool.h"

namespace Velmora {

namespace {

/// Held weakly, so a counter that is gone answers none.
Handle<ScoreItemInGame>& LastStarted() {
    // Built on the first call and shared by all later ones, so what OnStart assigns through the
    // returned reference is what Instance reads.
    static Handle<ScoreItemInGame> last;
    return last;
}

Vec2 Flat(Vec3 point) {
    return {point.x, point.y};
}

/// A tween that carries the node along the sampled world path, straight from sample to sample.
Tween FollowPath(Node& node, std::vector<Vec3> path, float seconds) {
    // The lambda outlives this call, so it holds a handle instead of the reference; a node
    // destroyed in mid-flight turns the remaining steps into no-ops.
    Handle<Node> target{&node};
    return Tweens::Value<float>(node, 0.0f, 1.0f, seconds, [target, path = std::move(path)](float t) {
        if (!target || path.empty()) {
            return;
        }
        // Spreads t evenly over the gaps between samples. With 5 samples, t = 0.6 gives at = 2.4,
        // so i = 2, j = 3, f = 0.4, and the point is 60% of sample 2 plus 40% of sample 3. The
        // clamp matters because an easing curve may overshoot 0 or 1, which would index outside
        // the path.
        const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(path.size() - 1);
        const std::size_t i = std::min(static_cast<std::size_t>(at), path.size() - 1);
        // At t = 1, i is already the last sample; capping j at the same one avoids reading past
        // the end, and f is 0 there.
        const std::size_t j = std::min(i + 1, path.size() - 1);
        const float f = at - static_cast<float>(i);
        target->SetWorldPosition(Flat(path[i]) * (1 - f) + Flat(path[j]) * f);
    });
}

} // namespace

ScoreItemInGame* ScoreItemInGame::Instance() {
    return LastStarted().Get();
}

void ScoreItemInGame::OnStart() {
    LastStarted() = this;
}

void ScoreItemInGame::Init(BasePlayCtrl* tempPlay) {
    // A group already on the node is reused, so calling Init again does not add a second one.
    // Pause later changes its alpha.
    CanvasGroup* group = GetNode().GetComponent<CanvasGroup>();
    if (!group) {
        group = GetNode().AddComponent<CanvasGroup>();
    }
    groupAlpha = group;
    group->alpha = 1;
    // A pause left from earlier use would make OnUpdate skip the countdown. The score, the queue
    // and the countdown itself are not reset here.
    pause = false;
    SetFollerCanvas();
    playCtrl = tempPlay;
}

// Orders 10 and 1 put follerCanvas above bgCanvas. Either may be unset, and SubtractScore applies
// the orders again.
void ScoreItemInGame::SetFollerCanvas() {
    if (bgCanvas) {
        bgCanvas->sortingOrder = 1;
    }
    if (follerCanvas) {
        follerCanvas->sortingOrder = 10;
    }
}

void ScoreItemInGame::SlideTo(float x, float seconds) {
    // The old slide is killed first so that two tweens never write the same x.
    showTween.Kill();
    showTween = Tweens::MoveAnchoredX(GetNode(), x, seconds);
}

void ScoreItemInGame::PlayShowAnim(bool autoHide) {
    SlideTo(SHOW_FULL_POS, SHOW_TIME);
    // The wait starts together with the slide, not after it: of the 2.0 seconds, 0.26 go to
    // sliding in, which leaves about 1.74 at the full position. With autoHide false, a countdown
    // that was already running is stopped as well.
    backTime = ScoreWaitTime;
    updateBackTime = autoHide;
}

void ScoreItemInGame::HideAnimToScreen() {
    SlideTo(0, SHOW_SCREEN_TIME);
}

// Reloads the full wait, so repeated calls push the hiding back instead of adding up.
void ScoreItemInGame::WaitHide() {
    backTime = ScoreWaitTime;
    updateBackTime = true;
}

void ScoreItemInGame::OnUpdate() {
    // A paused countdown keeps its remaining time and goes on from there.
    if (!updateBackTime || pause) {
        return;
    }
    backTime -= Time::Delta();
    if (backTime <= 0) {
        // Cleared before the slide starts; otherwise each following frame would kill and restart
        // the hiding tween.
        updateBackTime = false;
        HideAnimToScreen();
    }
}

void ScoreItemInGame::AddScore(Node* beginPoint, int number, Node* /*targetLayer*/, Action<> /*finishCallback*/) {
    // Must come before PlayScoreAnim, which runs the callback before it returns; with an empty
    // queue the callback adds nothing. From a total of 30, adding 5 queues 5, then the callback
    // takes it off and the label shows 35.
    waitAddNumber.push_back(number);
    PlayScoreAnim(beginPoint ? beginPoint->WorldPosition() : Vec2(0, 0), scoreTarget.Get(),
                  {this,
                   [this] {
                       if (waitAddNumber.empty()) {
                           return;
                       }
                       currentScore += waitAddNumber.front();
                       waitAddNumber.pop_front();
                       RefreshScoreLabel();
                   }},
                  false);
}

void ScoreItemInGame::PlayScoreAnim(Vec2 /*beginPoint*/, Node* /*targetPoint*/, Action<> finishCallback,
                                    bool /*needShowAnim*/) {
    if (finishCallback) {
        finishCallback();
    }
}

void ScoreItemInGame::SubtractScore(Node* /*targetPoint*/, int number, Action<float> addScoreCallback,
                                    Action<> finishCallback) {
    SetFollerCanvas();
    // Kept for AddAfter, which calls it again when PlayScoreAnimOnComplete has been asked for.
    callBackOnAddScore = addScoreCallback;
    WaitHide();
    if (addScoreCallback) {
        // Runs before the subtraction, so a callback that reads CurrentScore here still gets the
        // old total, while finishCallback gets the new one.
        addScoreCallback(1);
    }
    currentScore -= number;
    RefreshScoreLabel();
    if (finishCallback) {
        finishCallback();
    }
}

void ScoreItemInGame::Pause(bool isPause) {
    // The flag alone halts the countdown in OnUpdate; the slide is a tween with its own clock and
    // has to be paused separately.
    pause = isPause;
    if (!showTween.IsActive()) {
        return;
    }
    if (isPause) {
        showTween.Pause();
    } else {
        showTween.Resume();
    }
    if (groupAlpha) {
        groupAlpha->alpha = isPause ? 0 : 1;
    }
}

void ScoreItemInGame::RefreshScoreLabel() {
    if (ScoreLabel) {
        ScoreLabel->SetText(std::to_string(currentScore));
    }
}

Vec2 ScoreItemInGame::GetFlowerSize() {
    // A mark is borrowed only to be measured and goes back to the pool before the method returns.
    Node* sample = SceneObjectPool::GetObj(flyEffectTemplate);
    if (!sample) {
        return {0, 0};
    }
    const Vec2 size = sample->Size() * sample->WorldScale();
    SceneObjectPool::Recycle(sample);
    // A mirrored mark has a negative scale; the absolute value keeps the size usable as a length.
    return {std::abs(size.x), std::abs(size.y)};
}

void ScoreItemInGame::ScoreMoveAnim(Node& flyObj, Node& targetPoint, Action<> finishCallback) {
    const Vec2 size = GetFlowerSize();
    const Vec2 from = flyObj.WorldPosition();
    // Both ends are read once, so a target that moves during the flight is not followed.
    const Vec2 to = targetPoint.WorldPosition();
    std::vector<Vec3> path =
        ToolMath::GetBezierMovePath({from, 0}, {to, 0}, std::max(size.x, size.y), BeizerCurveType::ScoreRight);
    Handle<Node> fly{&flyObj};
    FollowPath(flyObj, std::move(path), SCORE_MOVE_TIME)
        .SetEase(ScoreCurve)
        .OnComplete({this, [fly, finishCallback] {
                         // The callback runs while the mark is still out of the pool. It may
                         // destroy the mark, which is why the handle is tested only afterwards.
                         if (finishCallback) {
                             finishCallback();
                         }
                         if (fly) {
                             SceneObjectPool::Recycle(fly.Get());
                         }
                     }});
}

void ScoreItemInGame::PlayScoreAnimOnComplete() {
    StartRoutine(AddAfter(1.05f));
}

Routine ScoreItemInGame::AddAfter(float seconds) {
    co_await Seconds(seconds);
    if (callBackOnAddScore) {
        // The total is read after the wait, so changes made meanwhile count. A total of 40 passes
        // 10.
        callBackOnAddScore(static_cast<float>(currentScore) * 0.25f);
    }
}

// The position and the handle are taken by value because the routine outlives the call that
// started it; references could dangle after the first wait.
Routine ScoreItemInGame::ScoreMoveAnimToCompleteCenter(Vec2 startPos, Handle<Node> targetPoint, int flyTimes,
                                                       Action<> finishCallback) {
    for (int i = 0; i < flyTimes; ++i) {
        // The target can disappear between two launches. The routine then ends early and
        // finishCallback is not called.
        if (!targetPoint) {
            co_return;
        }
        std::vector<Vec3> path =
            ToolMath::GetBezierMovePathNew({startPos, 0}, {targetPoint->WorldPosition(), 0}, 0.8f, 1.2f, 1.5f, 2.0f);
        // When the pool has no mark to give, this launch is skipped but its interval is still
        // waited, so the total running time stays the same.
        if (Node* mark = SceneObjectPool::GetObj(flyEffectTemplateOnComplete)) {
            mark->SetParent(targetPoint.Get());
            mark->SetActive(true);
            mark->SetScale(0);
            mark->SetWorldPosition(startPos);
            Tweens::Scale(*mark, 1.0f, SCORE_MOVE_TIME_ON_COMPLETE).SetEase(ScoreCurveScaleOnComplete);
            CanvasGroup* group = mark->GetComponent<CanvasGroup>();
            if (!group) {
                group = mark->AddComponent<CanvasGroup>();
            }
            // A recycled mark comes back from a flight that faded it out, so its alpha has to be
            // restored, like the scale above.
            group->alpha = 1;
            Tweens::Alpha(*group, 0, SCORE_MOVE_TIME_ON_COMPLETE).SetEase(ScoreCurveFadeComplete);
            Handle<Node> flying{mark};
            FollowPath(*mark, std::move(path), SCORE_MOVE_TIME_ON_COMPLETE)
                .SetEase(ScoreCurveOnComplete)
                .OnComplete({this, [flying] {
                                 if (flying) {
                                     SceneObjectPool::Recycle(flying.Get());
                                 }
                             }});
        }
        co_await Seconds(SCORE_FLY_EFFECT_INTERVAL);
    }
    // Lets the last mark land before finishCallback. With 4 marks the last leaves at 0.75 seconds
    // and lands at 2.05, while the callback comes at 4 * 0.25 + 1.3 = 2.3.
    co_await Seconds(SCORE_MOVE_TIME_ON_COMPLETE);
    if (finishCallback) {
        finishCallback();
    }
}

// Changes only the label's text, from curScore down to 0; currentScore stays, and the next
// RefreshScoreLabel writes it back.
Routine ScoreItemInGame::SubtractDisplayScoreOneByOne(int curScore, float duration) {
    co_await Seconds(0.25f);
    if (!ScoreLabel) {
        co_return;
    }
    Handle<Label> label = ScoreLabel;
    co_await Tweens::Value<float>(GetNode(), static_cast<float>(curScore), 0.0f, duration, [label](float value) {
        if (label) {
            label->SetText(std::to_string(ToolMath::GetIntToFloor(value)));
        }
    });
}

void ScoreItemInGame::ScoreShowAnim(Node& go, Action<> finishCallback) {
    Node* sample = SceneObjectPool::GetObj(flyEffectTemplate);
    // The template's own scale is the goal of the growth, read before the sample is recycled;
    // without a sample the goal is 1.
    const Vec2 scale = sample ? sample->Scale() : Vec2(1, 1);
    if (sample) {
        SceneObjectPool::Recycle(sample);
    }
    go.SetScale(0);
    Tweens::Scale(go, scale, SCORE_SCALE_TIME).OnComplete(finishCallback);
}

void ScoreItemInGame::ScoreAlphaAnim(Node& go, Action<> finishCallback) {
    Graphic* image = go.GetComponent<Graphic>();
    if (!image) {
        // With no Graphic there is nothing to tint, and finishCallback is not called.
        return;
    }
    // Starts from transparent white, so any earlier tint of the image is replaced.
    image->color = Color{1, 1, 1, 0};
    Tweens::Tint(*image, Color::White(), SCORE_SCALE_TIME).OnComplete(finishCallback);
}

void ScoreItemInGame::ScoreScaleAnim(Node& go, float targetScale, Action<> finishCallback) {
    Tweens::Scale(go, targetScale, SCORE_MOVE_TIME).OnComplete(finishCallback);
}

VELMORA_COMPONENT(ScoreItemInGame);

} // namespace Velmora
