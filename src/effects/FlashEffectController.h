#pragma once

#include <memory>

#include "engine/anim/Curve.h"
#include "engine/core/Enum.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace Velmora::Effect {

/// The material of `graphic` as one of the component's own, cloned from what the graphic shows the first time and
/// again whenever something else has given the graphic another; null when the graphic has none.
Material* WritableMaterial(Graphic& graphic, std::shared_ptr<Material>& own);

VELMORA_ENUM(FlashEffectPlayMode, Once = 0, Repeat = 1);

/// Sweeps a band of light across an image through the "Effect/FlashSweep" shader: "_MoveValue" runs from 1 to 0
/// over `Speed` seconds after a pause of `Interval`, "_Alpha" follows `alphaCurve`, "_FinialAlpha" scales it all.
/// `Repeat` sweeps for ever, `Once` stops after one; with `autoPlay` off it waits for `PlayFlashEffectOnce`.
class FlashEffectController : public Component {
public:
    static constexpr const char* kShader = "Effect/FlashSweep";
    static void AddShader();

    Handle<Graphic> TargetRender;
    FlashEffectPlayMode playMode = FlashEffectPlayMode::Repeat;
    bool autoPlay = true;
    float Interval = 0;
    float Speed = 0;
    float FinialAlpha = 0;
    Curve alphaCurve;
    bool wait = true;
    float nowMakeTime = 0;
    bool tempLock = true;

    VELMORA_FIELDS(TargetRender, playMode, autoPlay, Interval, Speed, FinialAlpha, alphaCurve)

    /// One sweep over `targetSprite`'s picture; ignored while `autoPlay` is on.
    void PlayFlashEffectOnce(const SpriteRef& targetSprite);
    void ResetState();
    void SetAlphaDirectly(float value);
    /// Stops the sweep and tweens "_Alpha" to 1 or 0; a fade in lets the sweep run again at its end.
    void FadeInOut(bool isFadeIn, float duration);
    void PlayAlphaAnim(float value);
    void TrySetFlash(float value) { PlayAlphaAnim(value); }
    /// The material the sweep writes, or null without a target or a material.
    Material* Sweep();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    /// The image's sprite's part of its atlas, for the band to cross the sprite alone.
    void WriteSpriteRect();

    std::shared_ptr<Material> own;
};

/// Sizes a background image to cover the screen at any aspect: the design height plus 10, grown on screens taller
/// than the design, and as wide as `imageWidth` to `imageBaseWidth` of that. It fits again every second.
class ToolBackgroundAdpatForEffect : public Component {
public:
    static constexpr float intervalTime = 1;
    float imageWidth = 1024;
    float imageBaseWidth = 1024;
    float timer = 0;

    VELMORA_FIELDS(imageWidth, imageBaseWidth)

    /// The size for a screen of `screen` pixels.
    Vec2 FitSize(Vec2 screen) const;
    void SetScale();

protected:
    void OnStart() override { SetScale(); }
    void OnUpdate() override;
};

} // namespace Velmora::Effect
