/*
 * Runs fades, blinks, scalings and moves as coroutines that advance with frame time. The graphic
 * and canvas group fades reach FadeStep through thin wrappers that choose the start and end alpha,
 * while scaling and moving share Along. These routines test their handle before each write, so a
 * target that disappears midway is skipped. Material fades work on clones instead, and a list of
 * excluded names decides which of them have a tint to read.
 */
#include "effects/ToolEffect.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "utils/Debugger.h"

namespace Velmora::ToolEffect {

namespace {

constexpr std::string_view EXCLUDED_MATERIALS[] = {"Default-ParticleSystem"};

/// The shared step: the start exactly on the first frame, then on by scaled time, the end exactly last.
template <class Write>
Routine FadeStep(float from, float to, float duration, Write write) {
    // With 0.2 s frames, a 0.5 s fade from 0 to 1 writes 0, 0.4 and 0.8 here, then 1 after the
    // loop. A duration of 0 or less skips the loop and writes the end at once.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        write(from + (to - from) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await NextFrame();
    }
    write(to);
}

Routine GraphicFade(Handle<Graphic> graphic, float from, float to, float duration) {
    if (!graphic) {
        co_return;
    }
    co_await FadeStep(from, to, duration, [graphic](float alpha) {
        if (graphic) {
            graphic->color.a = alpha;
        }
    });
}

std::vector<Graphic*> Renderers(Node& point) {
    return point.GetComponentsInChildren<Graphic>(Search::IncludeInactive);
}

/// The graphic's own copy of its material, so that a fade changes no other.
std::shared_ptr<Material> OwnMaterial(Graphic& graphic) {
    if (!graphic.material) {
        return nullptr;
    }
    auto own = graphic.material->Clone();
    // The clone replaces the shared material on the graphic and stays there when the fade ends.
    graphic.material = own;
    return own;
}

Routine Along(Handle<Node> target, Vec2 begin, Vec2 final, float delay, float duration, Curve curve, bool scale) {
    if (!target) {
        co_return;
    }
    // target can be captured by reference because, as a coroutine parameter, it lives in the frame
    // across suspensions.
    const auto write = [&target, scale](Vec2 value) {
        if (target) {
            scale ? target->SetScale(value) : target->SetLocalPosition(value);
        }
    };
    // Written before the delay, so the node waits at its begin value.
    write(begin);
    if (delay > 0) {
        co_await Seconds(delay);
    }
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // The curve's result is not clamped, so a value of 1.2 overshoots; the write after the
        // loop still ends exactly on final.
        const float k = curve.IsEmpty() ? elapsed / duration : curve.Evaluate(elapsed / duration);
        write(begin + (final - begin) * k);
        co_await NextFrame();
    }
    write(final);
}

} // namespace

void fadeSpriteImmediately(Graphic* sprite, bool isFadeIn) {
    if (sprite) {
        // This also resets the tint to white, whereas the fade routines change only alpha.
        sprite->color = {1, 1, 1, isFadeIn ? 1.0f : 0.0f};
    }
}

Routine fadeSprite(Handle<Graphic> sprite, bool isFadeIn, float duration) {
    co_await GraphicFade(sprite, isFadeIn ? 0 : 1, isFadeIn ? 1 : 0, duration);
}

Routine fadeGraphicUIObject(Handle<Graphic> img, bool isFadeIn, float duration) {
    co_await GraphicFade(img, isFadeIn ? 0 : 1, isFadeIn ? 1 : 0, duration);
}

Routine fadeCanvasGroupWithDelay(Handle<CanvasGroup> cg, bool isFadeIn, float delay, float duration, float begin,
                                 float final, bool disableAfterFadeOut, Action<> callBack) {
    if (!cg) {
        // An empty handle ends here without calling callBack; a group lost later still leads to
        // the call below.
        co_return;
    }
    // Fading out swaps the ends: begin 0 and final 1 run from 1 to 0. During a delay the group
    // keeps the alpha it had.
    const float from = isFadeIn ? begin : final;
    const float to = isFadeIn ? final : begin;
    if (delay > 0) {
        co_await Seconds(delay);
    }
    co_await FadeStep(from, to, duration, [cg](float alpha) {
        if (cg) {
            cg->alpha = alpha;
        }
    });
    if (cg) {
        cg->alpha = to;
        // Also after a fade in, as it always has.
        if (disableAfterFadeOut) {
            cg->SetActive(false);
        }
    }
    if (callBack) {
        callBack();
    }
}

Routine fadeCanvasGroupWithDelay(Handle<CanvasGroup> cg, bool isFadeIn, float delay, float duration, float final,
                                 bool disableAfterFadeOut, Action<> callBack) {
    // The extra 0 is the begin alpha and selects the eight-argument overload.
    co_await fadeCanvasGroupWithDelay(cg, isFadeIn, delay, duration, 0, final, disableAfterFadeOut,
                                      std::move(callBack));
}

Routine fadeCanvasGroup(Handle<CanvasGroup> cg, bool isFadeIn, float duration, float final, bool disableAfterFadeOut,
                        Action<> callBack) {
    co_await fadeCanvasGroupWithDelay(cg, isFadeIn, 0, duration, final, disableAfterFadeOut, std::move(callBack));
}

Routine fadeCanvasGroupOwnBegin(Handle<CanvasGroup> cg, bool isFadeIn, float duration, float begin, float final,
                                bool disableAfterFadeOut, Action<> callBack) {
    co_await fadeCanvasGroupWithDelay(cg, isFadeIn, 0, duration, begin, final, disableAfterFadeOut,
                                      std::move(callBack));
}

Routine fadeCanvasGroupWithStartEnd(Handle<CanvasGroup> cg, float startAlpha, float endAlpha, float duration) {
    if (!cg) {
        co_return;
    }
    co_await FadeStep(startAlpha, endAlpha, duration, [cg](float alpha) {
        if (cg) {
            cg->alpha = alpha;
        }
    });
}

bool CheckIsMaterialHasTinyColor(const Material& material) {
    // The excluded text may stand anywhere in the name, so "Default-ParticleSystem 2" is excluded
    // as well.
    return std::none_of(
        std::begin(EXCLUDED_MATERIALS), std::end(EXCLUDED_MATERIALS),
        [&material](std::string_view excluded) { return material.name.find(excluded) != std::string::npos; });
}

Color GetMaterialColor(Node* point) {
    if (!point) {
        return Color::White();
    }
    // The tints are averaged per channel: alphas 1 and 0.5 give 0.75. When nothing is counted the
    // result is white, which also avoids dividing by zero.
    Color sum{0, 0, 0, 0};
    int counted = 0;
    for (Graphic* graphic : Renderers(*point)) {
        if (graphic->material && CheckIsMaterialHasTinyColor(*graphic->material)) {
            const Color tint = graphic->material->GetColor(SHADER_COLOR_TXT, Color::White());
            sum = {sum.r + tint.r, sum.g + tint.g, sum.b + tint.b, sum.a + tint.a};
            ++counted;
        }
    }
    if (counted == 0) {
        return Color::White();
    }
    const float n = static_cast<float>(counted);
    return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

Routine FadeMaterialAnimation(Handle<Node> point, float startAlpha, float finalAlpha, float time, float delayTime) {
    if (!point) {
        co_return;
    }
    // The shared pointers keep each clone alive even if its graphic is destroyed during the fade.
    std::vector<std::pair<Handle<Graphic>, std::shared_ptr<Material>>> materials;
    for (Graphic* graphic : Renderers(*point)) {
        if (auto own = OwnMaterial(*graphic)) {
            materials.emplace_back(graphic, own);
        }
    }
    // Keyed by position in materials. Excluded materials get no entry, so they are set to white
    // below and then left out of the fade.
    std::map<size_t, Color> recorded;
    for (size_t index = 0; index < materials.size(); ++index) {
        if (CheckIsMaterialHasTinyColor(*materials[index].second)) {
            recorded[index] = materials[index].second->GetColor(SHADER_COLOR_TXT, Color::White());
        }
        // One material is handled per frame, so ten of them put the start back by ten frames.
        co_await NextFrame();
    }
    for (size_t index = 0; index < materials.size(); ++index) {
        const auto found = recorded.find(index);
        const Color start = found == recorded.end()
                                ? Color::White()
                                : Color{found->second.r, found->second.g, found->second.b, startAlpha};
        materials[index].second->SetColor(SHADER_COLOR_TXT, start);
    }
    if (delayTime > 0) {
        co_await Seconds(delayTime);
    }
    // Time advances before the write, since the start alpha was set above: a 0.5 s fade from 1 to
    // 0 with 0.25 s frames writes 0.5, then 0, and ends. A time of 0 or less makes k 1 on the
    // first pass.
    for (float elapsed = 0;;) {
        elapsed += Time::Delta();
        const float k = time > 0 ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1;
        for (const auto& [index, color] : recorded) {
            materials[index].second->SetColor(SHADER_COLOR_TXT,
                                              {color.r, color.g, color.b, startAlpha + (finalAlpha - startAlpha) * k});
        }
        if (k >= 1) {
            co_return;
        }
        co_await NextFrame();
    }
}

Routine blinkSprite(Handle<Graphic> sprite, int times, float duration) {
    if (!sprite) {
        co_return;
    }
    // An endless blink without a positive duration would never yield: it ends instead.
    if (times == -1 && duration <= 0) {
        co_return;
    }
    // A count of -1 is not decremented, so it repeats until the graphic is gone; 0 and other
    // negatives play nothing.
    for (int left = times; left > 0 || left == -1;) {
        // One blink is a fade out followed by a fade in.
        for (const auto& [from, to] : {std::pair{1.0f, 0.0f}, std::pair{0.0f, 1.0f}}) {
            for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
                if (!sprite) {
                    co_return;
                }
                sprite->color.a = from + (to - from) * std::clamp(elapsed / duration, 0.0f, 1.0f);
                co_await NextFrame();
            }
        }
        if (left > 0) {
            --left;
        }
    }
}

Routine ScaleAnim(Handle<Node> target, Vec2 begin, Vec2 final, float delay, float duration, Curve curve) {
    // The last argument makes Along write the scale; MovePositionAnim passes false to write the
    // local position.
    co_await Along(target, begin, final, delay, duration, std::move(curve), true);
}

Routine MovePositionAnim(Handle<Node> target, Vec2 begin, Vec2 final, float delay, float duration, Curve curve) {
    co_await Along(target, begin, final, delay, duration, std::move(curve), false);
}

} // namespace Velmora::ToolEffect
