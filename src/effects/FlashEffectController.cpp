/*
 * Drives a band of light across a graphic by writing uniforms into a private copy of its material.
 * Each update either advances the sweep or counts the pause between sweeps, both on `nowMakeTime`,
 * with `wait` telling which. `tempLock` halts that cycle, after a single play or while a fade owns
 * `_Alpha`. The last component instead resizes its node at intervals to cover the screen.
 */
#include "effects/FlashEffectController.h"

#include "effects/ShinyEffect.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/SpriteImage.h"

namespace Velmora::Effect {

namespace {

// A soft slanted band of light crossing the picture from left to right as _MoveValue falls from 1 to 0, lighting only
// where the picture is opaque. _SpriteText_Rect is the sprite's part of its atlas.
constexpr const char* kSweepSource = R"(uniform float _MoveValue;
uniform float _Alpha;
uniform float _FinialAlpha;
uniform vec4 _SpriteText_Rect;
void main() {
    vec4 colour = texture(_MainTex, vUv) * vColor;
    vec4 rect = _SpriteText_Rect.z > 0.0 ? _SpriteText_Rect : vec4(0.0, 0.0, 1.0, 1.0);
    vec2 p = (vUv - rect.xy) / rect.zw;
    float centre = mix(1.35, -0.35, _MoveValue);
    float across = p.x - (1.0 - p.y) * 0.35;
    float band = 1.0 - smoothstep(0.0, 0.1, abs(across - centre + 0.175));
    float light = band * _Alpha * _FinialAlpha * 0.7 * colour.a;
    fragColor = vec4(min(colour.rgb + vec3(1.0, 0.98, 0.9) * light, vec3(colour.a)), colour.a);
}
)";

} // namespace

// Clones the material on the first write, so graphics sharing the original keep their look. If the
// graphic has since been given another material, the pointers differ and that one is cloned in
// turn. Gives null when there is no material, which callers must check.
Material* WritableMaterial(Graphic& graphic, std::shared_ptr<Material>& own) {
    if (!graphic.material) {
        return nullptr;
    }
    if (graphic.material.get() != own.get()) {
        own = graphic.material->Clone();
        graphic.material = own;
    }
    return own.get();
}

void FlashEffectController::AddShader() {
    static bool added = false;
    // The flag is shared by all instances, so the shader is registered once however many
    // components are enabled.
    if (!added) {
        Renderer::AddShader(kShader, kSweepSource);
        added = true;
    }
}

Material* FlashEffectController::Sweep() {
    return TargetRender ? WritableMaterial(*TargetRender, own) : nullptr;
}

void FlashEffectController::SetAlphaDirectly(float value) {
    if (Material* sweep = Sweep()) {
        sweep->SetFloat("_Alpha", value);
    }
}

void FlashEffectController::ResetState() {
    nowMakeTime = 0;
    if (Material* sweep = Sweep()) {
        // The curve's value at 0 is the resting brightness, used before a sweep and during the
        // pause, so a curve starting at 0 hides the band there.
        sweep->SetFloat("_Alpha", alphaCurve.Evaluate(0));
        sweep->SetFloat("_MoveValue", 0);
    }
}

void FlashEffectController::PlayAlphaAnim(float value) {
    if (Material* sweep = Sweep()) {
        sweep->SetFloat("_Alpha", alphaCurve.Evaluate(value));
        sweep->SetFloat("_MoveValue", value);
    }
}

void FlashEffectController::WriteSpriteRect() {
    // Only a `SpriteImage` with a sprite has a rectangle to write; for other graphics the uniform
    // keeps its value.
    if (const auto* image = dynamic_cast<SpriteImage*>(TargetRender.Get()); image && image->sprite) {
        if (Material* sweep = Sweep()) {
            sweep->SetVector("_SpriteText_Rect", ShinyEffect::SpriteRect(*image->sprite));
        }
    }
}

void FlashEffectController::PlayFlashEffectOnce(const SpriteRef& targetSprite) {
    // A self-playing effect already runs its own cycle, so a request for a single play is ignored.
    if (autoPlay) {
        return;
    }
    playMode = FlashEffectPlayMode::Once;
    if (Material* sweep = Sweep(); sweep && targetSprite) {
        sweep->SetTexture("_MainTex", targetSprite->texture);
    }
    tempLock = false;
    ResetState();
}

void FlashEffectController::FadeInOut(bool isFadeIn, float duration) {
    // Without the lock, `OnUpdate` would write the curve's value over `_Alpha` each frame and undo
    // the fade.
    tempLock = true;
    Material* sweep = Sweep();
    if (!sweep) {
        return;
    }
    // Ends an earlier fade, so that two tweens do not pull `_Alpha` to different values.
    Tweens::Kill(*this);
    const float to = isFadeIn ? 1.0f : 0.0f;
    Tweens::Value<float>(*this, sweep->GetFloat("_Alpha"), to, duration, [this](float alpha) {
        SetAlphaDirectly(alpha);
    }).OnComplete({this, [this, isFadeIn, to] {
                       SetAlphaDirectly(to);
                       // Only a fade in hands control back to the cycle. After a fade out the lock
                       // stays, or the next update would light the band again.
                       if (isFadeIn) {
                           tempLock = false;
                       }
                   }});
}

void FlashEffectController::OnEnable() {
    // Comes before any uniform is written, so the shader is known by the time this component uses
    // its material.
    AddShader();
    WriteSpriteRect();
    if (autoPlay) {
        tempLock = false;
    }
    ResetState();
}

void FlashEffectController::OnDisable() {
    ResetState();
}

void FlashEffectController::OnUpdate() {
    if (tempLock) {
        return;
    }
    Material* sweep = Sweep();
    if (sweep) {
        sweep->SetFloat("_FinialAlpha", FinialAlpha);
    }
    // A themed picture may have arrived since the sweep began.
    WriteSpriteRect();
    nowMakeTime += Time::Delta();
    // The pause uses the same clock as the sweep, so it is set back to 0 at each change of phase.
    if (wait) {
        if (nowMakeTime >= Interval) {
            wait = false;
            nowMakeTime = 0;
            if (sweep) {
                sweep->SetFloat("_Alpha", alphaCurve.Evaluate(0));
            }
        }
        return;
    }
    // `Speed` is the seconds one sweep takes: at 2, a clock of 0.5 gives `t` = 0.25 and a
    // `_MoveValue` of 0.75. A `Speed` of 0 or less counts as a finished sweep and avoids the
    // division.
    const float t = Speed > 0 ? nowMakeTime / Speed : 1.0f;
    if (sweep) {
        sweep->SetFloat("_MoveValue", 1 - std::clamp(t, 0.0f, 1.0f));
        sweep->SetFloat("_Alpha", alphaCurve.Evaluate(std::clamp(t, 0.0f, 1.0f)));
    }
    if (nowMakeTime >= Speed) {
        wait = true;
        nowMakeTime = 0;
        if (sweep) {
            sweep->SetFloat("_Alpha", alphaCurve.Evaluate(0));
        }
        if (playMode == FlashEffectPlayMode::Once) {
            if (sweep) {
                sweep->SetFloat("_MoveValue", 0);
            }
            // Keeps the pause from running out into another sweep after a single play.
            tempLock = true;
        }
    }
}

Vec2 ToolBackgroundAdpatForEffect::FitSize(Vec2 screen) const {
    const float referenceWidth = kDesignWidth;
    const float referenceHeight = kDesignHeight;
    // `k` compares the screen's height-to-width ratio with the design's: a screen 1.2 times as
    // tall for its width gives 1.2, and a wider one stays at 1. An empty screen width also gives 1
    // instead of dividing by zero.
    const float k = screen.x > 0 ? std::max(1.0f, referenceWidth * screen.y / (referenceHeight * screen.x)) : 1.0f;
    // The 10 extra units make the picture slightly taller than the design, and the width follows
    // in the fixed ratio of `imageWidth` to `imageBaseWidth`.
    const float height = (referenceHeight + 10) * k;
    return {height * imageWidth / imageBaseWidth, height};
}

void ToolBackgroundAdpatForEffect::SetScale() {
    GetNode().SetSize(FitSize(Screen::Viewport().Size()));
}

void ToolBackgroundAdpatForEffect::OnUpdate() {
    timer += Time::Delta();
    // The size is refitted only once per interval, so after a change of screen it can lag by up to
    // about `intervalTime` seconds.
    if (timer > intervalTime) {
        SetScale();
        timer = 0;
    }
}

VELMORA_COMPONENT(FlashEffectController);
VELMORA_COMPONENT(ToolBackgroundAdpatForEffect);

} // namespace Velmora::Effect
