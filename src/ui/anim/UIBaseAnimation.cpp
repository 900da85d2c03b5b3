/*
 * Gives UI animations their shared timing and their steps for scale, position and alpha. `Restart`
 * keeps one main routine; its steps go through `Lerp`, which turns frame time into a share from 0
 * to 1 and passes it to a setter. `Pause` holds `Lerp` and `WaitTime` by making their frame time
 * 0. Material fades run in routines of their own on the plain frame time.
 */
#include "ui/anim/UIBaseAnimation.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Velmora {

// An animation that doesn't override this has no motion and finishes at once.
void UIBaseAnimation::PlayAnimation(Action<> finishAnimation) {
    Call(finishAnimation);
}

void UIBaseAnimation::Pause(bool pause) {
    isPause = pause;
    for (Tween& tween : tweeners) {
        pause ? tween.Pause() : tween.Resume();
    }
}

void UIBaseAnimation::Restart(Routine next) {
    // The old routine has to stop first, or both would set the same nodes each frame.
    routine.Stop();
    routine = StartRoutine(std::move(next));
}

float UIBaseAnimation::GetDeltaTime() const {
    return isPause ? 0 : Time::Delta();
}

Routine UIBaseAnimation::WaitTime(float waitTime) {
    // The present frame's time counts before the first wait. With frames of 0.1 s, a wait of 0.25
    // s lasts two frames: the timer goes 0.1, 0.2, 0.3 and the loop ends.
    for (float timer = GetDeltaTime(); timer <= waitTime; timer += GetDeltaTime()) {
        co_await NextFrame();
    }
}

Routine UIBaseAnimation::Lerp(std::function<void(float)> apply, float time) {
    // Takes the end value without a frame passing, and keeps the division below from a zero time.
    if (time <= 0) {
        apply(1);
        co_return;
    }
    // With frames of 0.1 s and a time of 0.25 s, `apply` gets 0.4, 0.8 and 1, then 1 again a frame
    // later.
    for (float timer = 0; timer < time;) {
        co_await NextFrame();
        timer += GetDeltaTime();
        apply(std::clamp(timer / time, 0.0f, 1.0f));
    }
    co_await NextFrame();
    apply(1);
}

Routine UIBaseAnimation::TransformScaleAnimation(Handle<Node> node, float time, float endSize) {
    if (!node) {
        co_return;
    }
    // Read as the step begins, so a chained step goes on from the size the last one left.
    const Vec2 start = node->Scale();
    co_await Lerp(
        [node, start, endSize](float t) {
            // The node may be destroyed between frames, so the handle is tested at each step.
            if (node) {
                node->SetScale(start + (Vec2(endSize) - start) * t);
            }
        },
        time);
}

Routine UIBaseAnimation::TransformPositionAnimation(Handle<Node> node, float time, float endX, float endY) {
    if (!node) {
        co_return;
    }
    const Vec2 start = node->AnchoredPosition();
    const Vec2 end{endX, endY};
    co_await Lerp(
        [node, start, end](float t) {
            if (node) {
                node->SetAnchoredPosition(start + (end - start) * t);
            }
        },
        time);
}

Routine UIBaseAnimation::CanvasGroupAnimation(std::vector<Handle<CanvasGroup>> groups, float time, float endAlpha) {
    const auto first = std::ranges::find_if(groups, [](const Handle<CanvasGroup>& group) { return bool(group); });
    // The first live group gives the start for all: groups at 0.2 and 0.8 both go on from 0.2.
    // With no live group the time still passes before the caller goes on.
    const float start = first == groups.end() ? 0 : (*first)->alpha;
    co_await Lerp([groups, start, endAlpha](float t) { SetCanvasGroupAlpha(groups, start + (endAlpha - start) * t); },
                  time);
}

void UIBaseAnimation::SetCanvasGroupAlpha(const std::vector<Handle<CanvasGroup>>& groups, float alpha) {
    for (const Handle<CanvasGroup>& group : groups) {
        if (group) {
            group->alpha = alpha;
        }
    }
}

void UIBaseAnimation::TweenCanvasGroups(const std::vector<Handle<CanvasGroup>>& groups, float alpha, float time) {
    for (const Handle<CanvasGroup>& group : groups) {
        if (group) {
            // Nothing here waits for the tweens, so a caller that needs their end waits for the
            // same time itself.
            Tweens::Alpha(*group, alpha, time);
        }
    }
}

void UIBaseAnimation::FadeMaterials(const std::vector<MaterialInfo>& infos,
                                    std::function<float(const MaterialInfo&)> alpha, float duration) {
    for (const MaterialInfo& info : infos) {
        if (info.material) {
            // One routine for each material, so they fade side by side.
            StartRoutine(MaterialFade(info.material, alpha(info), duration));
        }
    }
}

Routine UIBaseAnimation::MaterialFade(Handle<Graphic> graphic, float target, float duration) {
    if (!graphic || !graphic->material || !graphic->material->HasProperty("_TintColor")) {
        co_await NextFrame();
        co_return;
    }
    // The graphic gets a material of its own, so that others sharing the old one keep their colour.
    auto own = graphic->material->Clone();
    graphic->material = own;
    // The clone carries the present tint, so a new fade goes on from the alpha the last one left.
    const Color start = own->GetColor("_TintColor");
    for (float timer = 0;;) {
        timer += Time::Delta();
        // Fading alpha from 1 to 0 in 0.5 s with frames of 0.2 s gives 0.6, 0.2 and 0. A zero
        // duration reaches the target in the first pass, before any wait.
        const float t = duration > 0 ? std::clamp(timer / duration, 0.0f, 1.0f) : 1;
        Color tint = start;
        tint.a = start.a + (target - start.a) * t;
        own->SetColor("_TintColor", tint);
        if (t >= 1) {
            co_return;
        }
        co_await NextFrame();
    }
}

} // namespace Velmora
