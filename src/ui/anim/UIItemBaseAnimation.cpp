/*
 * Plays one row of the animation table on an element as up to three tweens, and for a hide also
 * fades material tints and particle colours. PlayAnimation stops the last run, stores the callback
 * and starts the parts; the first part to complete takes the callback out and runs it. The hide's
 * two fades run as separate routines beside the tweens, and the callback does not wait for them.
 * They record each colour before changing it, and RestoreColors writes those records back.
 */
#include "ui/anim/UIItemBaseAnimation.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "ui/anim/CommonAniCurve.h"

namespace Velmora {

namespace {

constexpr const char* SHADER_COLOR_TXT = "_TintColor";

} // namespace

void UIItemBaseAnimation::StopAnimation() {
    for (Tween& each : tweeners) {
        each.Kill();
    }
    tweeners.clear();
    finishAction = nullptr;
}

void UIItemBaseAnimation::DelayCall() {
    // The member is emptied before the call, so parts that complete later find nothing to run, and
    // a callback that starts a new play can store its own finish without losing it.
    if (Action<> call = std::exchange(finishAction, nullptr)) {
        call();
    }
}

void UIItemBaseAnimation::PlayAnimation(Action<> finish) {
    // PartDone is not tied to one play: it runs whatever finishAction holds. A tween left from the
    // last run could therefore end this one too early, so the old tweens are killed first.
    StopAnimation();
    if (FinishNow) {
        if (finish) {
            finish();
        }
        return;
    }
    finishAction = std::move(finish);
    const UIAnimRuntime* record = AnimMgr::Instance().GetConfigInfo(animationType);
    if (!record) {
        DelayCall();
        return;
    }
    // Each part ends the whole at its own end, so the shortest one calls back.
    const bool canvas = PlayCanvasAnimation(*record);
    const bool scale = PlayScaleAnimation(*record);
    const bool move = PlayMoveAnimation(*record);
    // The parts are started in separate statements because a chain of || would stop at the first
    // one that starts and leave the others unplayed.
    if (!canvas && !scale && !move) {
        DelayCall();
    }
}

Action<> UIItemBaseAnimation::PartDone() {
    return {this, [this] { DelayCall(); }};
}

bool UIItemBaseAnimation::PlayCanvasAnimation(const UIAnimRuntime& record) {
    if (!record.OwnAlphaAnim) {
        return false;
    }
    Tween fade;
    // The flag alone chooses the target. If the chosen one is not set, the part does not play,
    // even when the other is there.
    if (useCanvasGroup && alphaPoint) {
        alphaPoint->alpha = record.AlphaFromCurrent ? alphaPoint->alpha : record.AlphaFrom;
        fade = Tweens::Alpha(*alphaPoint, record.AlphaTo, record.durction);
    } else if (!useCanvasGroup && alphaImagePoint) {
        if (!record.AlphaFromCurrent) {
            alphaImagePoint->color.a = record.AlphaFrom;
        }
        fade = Tweens::Alpha(*alphaImagePoint, record.AlphaTo, record.durction);
    } else {
        return false;
    }
    fade.OnComplete(PartDone());
    tweeners.push_back(
        UIAnimRuntime::Shape(fade, record.AlphaPlaySysCurve, record.AlphaCurve, record.AlphaCurveCustom));
    // With the flag set, alphaPoint is known to be there, as the branch above has returned
    // otherwise. The skeletons' tweens carry no completion, so they never end the whole.
    if (useCanvasGroup) {
        // A skeleton under the group fades its own colour too, so that it leaves with the group even where it
        // draws over it, and comes back with it after a hide.
        for (SkeletonGraphic* skeleton : alphaPoint->GetNode().GetComponentsInChildren<SkeletonGraphic>()) {
            Tween own = Tweens::Alpha(*skeleton, record.AlphaTo, record.durction);
            tweeners.push_back(
                UIAnimRuntime::Shape(own, record.AlphaPlaySysCurve, record.AlphaCurve, record.AlphaCurveCustom));
        }
    }
    return true;
}

bool UIItemBaseAnimation::PlayScaleAnimation(const UIAnimRuntime& record) {
    if (!record.OwnScaleAnim || !scalePoint) {
        return false;
    }
    if (!record.SizeFromCurrent) {
        scalePoint->SetScale(record.SizeFrom);
    }
    Tween grow = Tweens::Scale(*scalePoint, record.SizeTo, record.durction).OnComplete(PartDone());
    tweeners.push_back(UIAnimRuntime::Shape(grow, record.SizePlaySysCurve, record.SizeCurve, record.SizeCurveCustom));
    return true;
}

bool UIItemBaseAnimation::PlayMoveAnimation(const UIAnimRuntime& record) {
    if (!record.OwnPosAnim || !movePoint) {
        return false;
    }
    // The row gives just the switches, the duration and the shape of a move; both positions come
    // from this component, so elements can share a row and still travel differently.
    if (!record.PosFromCurrent) {
        movePoint->SetLocalPosition(startMovePosition);
    }
    Tween move = Tweens::Move(*movePoint, endMovePosition, record.durction).OnComplete(PartDone());
    tweeners.push_back(UIAnimRuntime::Shape(move, record.PosPlaySysCurve, record.PosCurve, record.PosCurveCustom));
    return true;
}

void UIItemBaseAnimation::SetEndState() {
    const UIAnimRuntime* record = AnimMgr::Instance().GetConfigInfo(animationType);
    if (!record) {
        return;
    }
    if (record->OwnAlphaAnim && (!record->AlphaFromCurrent || useCanvasGroup) && alphaPoint) {
        alphaPoint->alpha = record->AlphaTo;
    }
    if (record->OwnScaleAnim && scalePoint) {
        scalePoint->SetScale(record->SizeTo);
    }
    if (record->OwnPosAnim && movePoint) {
        movePoint->SetLocalPosition(endMovePosition);
    }
    if (!(record->OwnAlphaAnim && !useCanvasGroup && record->AlphaFromCurrent)) {
        DelayCall();
    }
}

void UIItemHideAnimation::PlayAnimation(Action<> finish) {
    UIItemBaseAnimation::PlayAnimation(std::move(finish));
    const UIAnimRuntime* record = AnimMgr::Instance().GetConfigInfo(animationType);
    if (!record) {
        return;
    }
    const bool useCustom = record->OwnAlphaAnim && !record->AlphaPlaySysCurve;
    const Ease materialCurve = record->OwnAlphaAnim ? record->AlphaCurve : Ease::None;
    // The material fade goes first because its RestoreColors also resets the particles' start
    // colours, which FadeParticles then records. In the other order, a second hide would record
    // faded colours as the originals.
    StartRoutine(FadeMaterials(record->durction, useCustom, materialCurve, record->AlphaCurveCustom));
    StartRoutine(FadeParticles(record->durction, useCustom, materialCurve, record->AlphaCurveCustom));
}

// Returns how far the hide has come, from 0 for untouched to 1 for gone, taking whichever curve is
// further along: 0.4 from the shared curve and 0.25 from the row's give 0.4. The shared curve is
// kept after its first lookup; until its holder is loaded the row's curve works alone, and a later
// call looks again.
float UIItemHideAnimation::HideValue(float t, bool useCustom, Ease materialCurve, const Curve& materialCustomCurve) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float eased = useCustom ? materialCustomCurve.Evaluate(t) : EvaluateEase(materialCurve, t);
    if (!animationCurve) {
        const CommonAniCurve* curves = CommonAniCurve::InstanceIfLoaded();
        if (!curves) {
            return std::clamp(eased, 0.0f, 1.0f);
        }
        animationCurve = curves->GetUIAnimationCurve("ParticleHideCurve");
    }
    return std::clamp(std::max(animationCurve->Evaluate(t), eased), 0.0f, 1.0f);
}

// The custom curve is taken by value because the routine goes on over later frames, after the
// caller's argument may be gone.
Routine UIItemHideAnimation::FadeMaterials(float duration, bool useCustom, Ease materialCurve,
                                           Curve materialCustomCurve) {
    // The old records must be written back before they are cleared, or the clones below would take
    // a half-faded tint as their full colour.
    RestoreColors();
    tinted.clear();
    for (Graphic* graphic : GetNode().GetComponentsInChildren<Graphic>(Search::ActiveOnly)) {
        if (graphic->material && graphic->material->HasProperty(SHADER_COLOR_TXT)) {
            // A material of its own, so that the others sharing it keep their colour.
            auto own = graphic->material->Clone();
            graphic->material = own;
            tinted.push_back({graphic, own->GetColor(SHADER_COLOR_TXT)});
        }
    }
    if (tinted.empty() || duration <= 0) {
        co_return;
    }
    for (float elapsed = 0;;) {
        elapsed += Time::Delta();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        const float v = HideValue(t, useCustom, materialCurve, materialCustomCurve);
        for (const Tinted& each : tinted) {
            if (each.graphic && each.graphic->material) {
                auto own = std::const_pointer_cast<Material>(each.graphic->material);
                Color tint = each.color;
                // Each step starts from the recorded alpha and not the current one, so steps do
                // not multiply: 0.8 at a value of 0.5 gives 0.4 at any frame rate.
                tint.a = each.color.a * (1 - v);
                own->SetColor(SHADER_COLOR_TXT, tint);
            }
        }
        // Tested after the write, so the step at t = 1 is applied before the routine ends.
        if (t >= 1) {
            co_return;
        }
        co_await NextFrame();
    }
}

Routine UIItemHideAnimation::FadeParticles(float duration, bool useCustom, Ease materialCurve,
                                           Curve materialCustomCurve) {
    emitting.clear();
    for (ParticleSystem* system : GetNode().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        emitting.push_back({system, system->startColor});
        // The systems are paused even when the duration leaves no time to fade them.
        system->Pause();
    }
    if (emitting.empty() || duration <= 0) {
        co_return;
    }
    const auto toward = [](Color from, float v) {
        // All four channels shrink, not just alpha: (0.8, 0.4, 0.2, 1) at 0.5 becomes (0.4, 0.2,
        // 0.1, 0.5).
        return Color{from.r * (1 - v), from.g * (1 - v), from.b * (1 - v), from.a * (1 - v)};
    };
    for (float elapsed = 0;;) {
        elapsed += Time::Delta();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        const float v = HideValue(t, useCustom, materialCurve, materialCustomCurve);
        for (const Emitting& each : emitting) {
            if (each.system) {
                each.system->startColor = RandomColor(toward(each.color.min, v), toward(each.color.max, v));
            }
        }
        if (t >= 1) {
            co_return;
        }
        co_await NextFrame();
    }
}

// The records are kept afterwards, so a repeated call writes the same colours again; before the
// first hide both lists are empty and nothing happens.
void UIItemHideAnimation::RestoreColors() {
    for (const Tinted& each : tinted) {
        if (each.graphic && each.graphic->material) {
            std::const_pointer_cast<Material>(each.graphic->material)->SetColor(SHADER_COLOR_TXT, each.color);
        }
    }
    for (const Emitting& each : emitting) {
        if (each.system) {
            each.system->startColor = each.color;
        }
    }
}

VELMORA_COMPONENT(UIItemShowAnimation);
VELMORA_COMPONENT(UIItemHideAnimation);

} // namespace Velmora
