/*
 * Flies one icon to its target. Fly stores the landing callback and starts the Move routine, which
 * scales and moves the node, lands, plays an optional effect, fades out and destroys the node. The
 * callback waits in finishFlyAction and goes out through Land; Move, Kill and OnDisable all call
 * it, so the first to get there reports the landing. Init belongs before Fly, because it sets the
 * alpha to 0 that Move fades up from. The label component keeps the last numeric count and
 * multiplier so that they can be merged into one total later.
 */
#include "home/views/OneItemBase.h"

#include "engine/scene/Time.h"
#include <fmt/format.h>

#include "data/config/TextConfigManager.h"
#include "effects/GameEffectMgr.h"
#include "engine/assets/Assets.h"
#include "framework/VelmoraEntry.h"
#include "ui/ViewNodes.h"
#include "ui/anim/CommonAniCurve.h"

namespace Velmora {

namespace {

constexpr float FADE_TIME = 0.08f;
constexpr float GONE_AFTER = 1;
constexpr float EFFECT_CLOSE_TIME = 1;
// Longest wait, in summed frame time, for the landing effect to be placed before the icon goes on
// to fade.
constexpr float EFFECT_PATIENCE = 2;

/// A curve used as an ease; a missing one is a straight line.
Tween& Eased(Tween& tween, const Curve& curve) {
    if (curve.IsEmpty()) {
        return tween.SetEase(Ease::Linear);
    }
    return tween.SetEase(curve);
}

} // namespace

// A count of 3 shows "+3"; zero or less clears the label. The raw number is kept for
// ConvertToFinalValue.
void OneItemExtraInfo::SetTextByCount(int count) {
    countInView = count;
    SetTextInfo(count > 0 ? fmt::format("+{0}", count) : std::string());
}

// A multiplier of 1 changes nothing, so it shows no text, but it is still remembered.
void OneItemExtraInfo::SetTextByTimes(int times) {
    timesInView = times;
    SetTextByTimes(times > 1
                       ? fmt::format("{0}{1}", TextConfigManager::Instance().GetText("multiplication_sign"), times)
                       : std::string());
}

void OneItemExtraInfo::SetTextInfo(const std::string& text) {
    if (textInfo) {
        textInfo->SetText(text);
    }
}

void OneItemExtraInfo::SetTextByTimes(const std::string& text) {
    if (textTimes) {
        textTimes->SetText(text);
    }
}

// An empty sprite leaves the current picture in place, so a failed lookup by name does not blank
// the icon.
void OneItemExtraInfo::SetImageSprite(const SpriteRef& sprite) {
    if (imageInfo && sprite) {
        imageInfo->sprite = sprite;
    }
}

void OneItemExtraInfo::SetImageSprite(std::string_view iconName) {
    SetImageSprite(Assets::Sprite(iconName));
}

void OneItemExtraInfo::SetImageScale(float targetScale) {
    if (imageInfo) {
        imageInfo->GetNode().SetScale(targetScale);
    }
}

// Folds the multiplier into the count: 5 shown with times 3 becomes "+15". The multiplier label
// and both stored numbers stay as they are.
void OneItemExtraInfo::ConvertToFinalValue() {
    if (timesInView > 1) {
        SetTextInfo(fmt::format("+{0}", countInView * timesInView));
    }
}

void OneItemBase::OnEnable() {
    if (EventBus* bus = Bus()) {
        bus->Subscribe(this);
    }
}

void OneItemBase::OnDisable() {
    if (EventBus* bus = Bus()) {
        bus->Unsubscribe(this);
    }
    // Taken away mid-flight (pooled, hidden, destroyed): it has landed as far as the flight is concerned.
    Land();
}

void OneItemBase::HandleEvent(EventData& e) {
    if (e.Name() == "app_fake_reboot") {
        Kill();
    }
}

// The picture is switched on here because Move switches it off at the end of a flight.
void OneItemBase::Init(bool showPointState) {
    if (image) {
        image->SetEnabled(true);
    }
    if (showPoint) {
        showPoint->SetActive(showPointState);
    }
    if (canvasGroup) {
        canvasGroup->alpha = 0;
    }
}

// The trail sorts by the target's order, not the icon's own: with targetOrder 100 it draws at 99,
// just beneath that layer.
void OneItemBase::SetCanvas(int startOrder, int targetOrder) {
    if (canvas) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = startOrder;
    }
    if (trailRenderer) {
        Canvas* trailCanvas = trailRenderer->GetNode().GetOrAddComponent<Canvas>();
        trailCanvas->overrideSorting = true;
        trailCanvas->sortingOrder = targetOrder - 1;
    }
}

void OneItemBase::SetPosition(Vec2 position, Vec2 offset) {
    GetNode().SetAnchoredPosition(position + offset);
}

void OneItemBase::SetExtraInfo(const SpriteRef& sprite, int addCount, int times) {
    if (OneItemExtraInfo* info = GetComponent<OneItemExtraInfo>()) {
        info->SetImageSprite(sprite);
        info->SetTextByCount(addCount);
        info->SetTextByTimes(times);
    }
    if (image && sprite) {
        image->sprite = sprite;
    }
}

// Ready-made texts bypass countInView and timesInView, so ConvertToFinalValue still works from the
// last numeric values.
void OneItemBase::SetExtraInfoByStr(const SpriteRef& sprite, const std::string& addCount, const std::string& times) {
    if (OneItemExtraInfo* info = GetComponent<OneItemExtraInfo>()) {
        info->SetImageSprite(sprite);
        info->SetTextInfo(addCount);
        info->SetTextByTimes(times);
    }
    if (image && sprite) {
        image->sprite = sprite;
    }
}

// The callback is taken out of the field before it runs. If it kills or disables this icon, the
// nested Land finds nothing and the landing is not reported twice.
void OneItemBase::Land() {
    if (Action<> landing = std::exchange(finishFlyAction, nullptr)) {
        landing();
    }
}

// The fade is a tween on the canvas group while scale, turn and travel are on the node, so both
// need killing. Landing comes before Destroy, so the callback runs first.
void OneItemBase::Kill() {
    if (canvasGroup) {
        Tweens::Kill(*canvasGroup);
    }
    Tweens::Kill(GetNode());
    Land();
    GetNode().Destroy();
}

void OneItemBase::Fly(Action<> landing, Handle<Node> target, float delay, FlyItemType itemType,
                      const AnimationCurveForFlyItem* flyItemCurveData) {
    moving.Stop();
    if (!GetNode().IsActiveInHierarchy()) {
        // It cannot move, so it lands where it is.
        if (landing) {
            landing();
        }
        return;
    }
    finishFlyAction = std::move(landing);
    const AnimationCurveForFlyItem fallback;
    const AnimationCurveForFlyItem& record = flyItemCurveData ? *flyItemCurveData : fallback;
    // The curves and numbers are passed by value because the routine outlives this call, while the
    // fallback record ends with it.
    moving = StartRoutine(Move(target, delay, itemType, record.flyTime, record.scaleTo, Ease::None,
                               record.curveForScale, record.xyPair.CurveOfX, record.xyPair.CurveOfY));
}

Routine OneItemBase::Move(Handle<Node> target, float delay, FlyItemType itemType, float flyTime, float scaleTo,
                          Ease /*scaleEase*/, Curve scaleCurve, Curve curveX, Curve curveY) {
    if (showPoint) {
        showPoint->SetActive(true);
    }
    const bool star = itemType == FlyItemType::Fly_Star;
    if (canvasGroup) {
        if (star) {
            canvasGroup->alpha = 1;
        } else {
            // The fade is not awaited, so it runs during the delay and the icon can be seen
            // waiting its turn. A star appears at full alpha at once.
            Tweens::Alpha(*canvasGroup, 1, FADE_TIME).SetEase(Ease::InQuart);
        }
    }
    // The goal is read before the delay, so a target that moves or vanishes meanwhile does not
    // change the flight. Without a target there is no travel and no flyTime wait: the icon lands
    // right after the delay.
    const std::optional<Vec2> goal = target ? std::optional(target->WorldPosition()) : std::nullopt;
    if (delay > 0) {
        co_await Seconds(delay);
    }
    Node& node = GetNode();
    Tween grow = Tweens::Scale(node, scaleTo, flyTime);
    Eased(grow, scaleCurve);
    if (star) {
        if (const CommonAniCurve* curves = CommonAniCurve::InstanceIfLoaded()) {
            const AnimationCurveForRotation& spin = curves->GetFlyStarCurveForRotation();
            // Clockwise is a negative angle: 90 degrees clockwise is passed as -90.
            Tween turn = Tweens::RotateBy(node, spin.isClockwise ? -spin.angleInDegree : spin.angleInDegree, flyTime);
            Eased(turn, spin.curve);
        }
    }
    if (goal) {
        // X and Y are separate tweens with their own curves, which is what bends the path. Both
        // last flyTime, so the wait below ends with them.
        Tween x = Tweens::MoveWorldX(node, goal->x, flyTime);
        Eased(x, curveX);
        Tween y = Tweens::MoveWorldY(node, goal->y, flyTime);
        Eased(y, curveY);
        co_await Seconds(flyTime);
    }
    // Landing is reported before the effect and the fade, so the owner does not wait for either.
    Land();
    if (!endExplodeEffectPath.empty()) {
        // The flag is shared with the effect callback, which may come after this routine has given
        // up waiting or been stopped; a plain local captured by reference would be gone by then.
        auto placed = std::make_shared<bool>(false);
        const int order = canvas ? canvas->sortingOrder : 500;
        GameEffectMgr::Instance().AddParticleAsyncByKey(&node, endExplodeEffectPath, EFFECT_CLOSE_TIME, order,
                                                        [placed](Node* effect) {
                                                            *placed = true;
                                                            if (effect) {
                                                                effect->SetAsLastSibling();
                                                            }
                                                        });
        float waited = 0;
        // Holds the icon until the effect is placed on its node. A callback with a null effect
        // also ends the wait, and one that does not come costs about EFFECT_PATIENCE seconds.
        while (!*placed && waited < EFFECT_PATIENCE) {
            co_await NextFrame();
            waited += Time::Delta();
        }
    }
    if (canvasGroup) {
        Tweens::Alpha(*canvasGroup, 0, FADE_TIME).SetEase(Ease::OutQuart);
        co_await Seconds(FADE_TIME);
    }
    if (image) {
        image->SetEnabled(false);
    }
    // The node outlives its picture by GONE_AFTER, since destroying it at once would take its
    // children along.
    co_await Seconds(GONE_AFTER);
    node.Destroy();
}

VELMORA_COMPONENT(OneItemExtraInfo);
VELMORA_COMPONENT(OneItemBase);

} // namespace Velmora
