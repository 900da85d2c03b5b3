/*
 * Plays press and release feedback for buttons, and breathing scale effects. The players look up
 * two recipes from AnimMgr, one for each direction, and run them through PlayInAnim and
 * PlayOutAnim; the variants share PlayScaleAnim but replace the light material with a tint or a
 * picture swap. The light material and the pictures are fetched on first need and kept, so their
 * callbacks must cope with a button whose state has changed meanwhile. The breath effects work
 * without recipes, from their own sizes and times.
 */
#include "ui/anim/BaseButtonAnimPlayer.h"

#include <algorithm>
#include <exception>

#include "assets/pool/AASceneObjectPool.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "utils/Debugger.h"
#include "utils/scene/AssetsPool.h"

namespace Velmora {

namespace {

constexpr const char* LIGHT_SHADER = "Shader/AlphaBlendNew";
constexpr const char* LIGHT_SPRITE = "effect_btn_light";

// The pressed face brightened by the light picture laid over it, _Gloss strong, with _Animation as its fade. The
// face's and the light's places in their atlases (_SpriteRect, _LightRect) map one onto the other.
constexpr const char* kLightSource = R"(uniform sampler2D _LightTex;
uniform float _Gloss;
uniform float _Animation;
uniform vec4 _SpriteRect;
uniform vec4 _LightRect;
void main() {
    vec4 colour = texture(_MainTex, vUv) * vColor * _TintColor;
    vec2 p = clamp((vUv - _SpriteRect.xy) / max(_SpriteRect.zw, vec2(0.0001)), 0.0, 1.0);
    vec4 light = texture(_LightTex, _LightRect.xy + p * _LightRect.zw);
    vec3 lit = colour.rgb + light.rgb * _Gloss * _Animation * colour.a;
    fragColor = vec4(min(lit, vec3(colour.a)), colour.a);
}
)";

void AddLightShader() {
    // The flag is shared by all players, so the shader is registered once however many buttons ask
    // for it.
    static bool added = false;
    if (!added) {
        Renderer::AddShader(LIGHT_SHADER, kLightSource);
        added = true;
    }
}

Vec4 UvRect(const Sprite& sprite) {
    return {sprite.uv.min.x, sprite.uv.min.y, sprite.uv.Width(), sprite.uv.Height()};
}

} // namespace

void BaseButtonAnimPlayer::Init() {
    // Either pointer is null when the tables are not loaded yet or the id has no row; the play
    // methods then do nothing.
    configInfoIn = AnimMgr::Instance().GetConfigInfo(animTypeIn);
    configInfoOut = AnimMgr::Instance().GetConfigInfo(animTypeOut);
}

void BaseButtonAnimPlayer::LookUpMissing() {
    // One missing recipe repeats both lookups, which is harmless for the one already found. An id
    // without a row stays null and is looked up again at each call.
    if (!configInfoIn || !configInfoOut) {
        Init();
    }
}

void BaseButtonAnimPlayer::PlayInAnim() {
    if (!configInfoIn) {
        return;
    }
    if (configInfoIn->OwnBrightnessAnim) {
        PlayBrightnessAnim(InOutType::In);
    }
    if (configInfoIn->OwnScaleAnim) {
        PlayScaleAnim(configInfoIn);
    }
}

void BaseButtonAnimPlayer::PlayOutAnim() {
    if (!configInfoOut) {
        return;
    }
    if (configInfoOut->OwnBrightnessAnim) {
        PlayBrightnessAnim(InOutType::Out);
    }
    if (configInfoOut->OwnScaleAnim) {
        PlayScaleAnim(configInfoOut);
    }
}

void BaseButtonAnimPlayer::PlayScaleAnim(const UIAnimRuntime* configInfo) {
    if (!scalePoint || !configInfo) {
        return;
    }
    // A quick press and release would otherwise leave two tweens writing the same scale.
    scaleTweener.Kill();
    // A row starting from "cur" carries on from where the killed tween stopped: a press cut off at
    // 0.95 is released from 0.95 without a jump.
    if (!configInfo->SizeFromCurrent) {
        scalePoint->SetScale(configInfo->SizeFrom);
    }
    // Buttons play the ease alone; a row that names no ease gives a straight line.
    scaleTweener = Tweens::Scale(*scalePoint, configInfo->SizeTo, configInfo->durction)
                       .SetEase(configInfo->SizeCurve == Ease::None ? Ease::Linear : configInfo->SizeCurve);
}

void BaseButtonAnimPlayer::PlayBrightnessAnim(InOutType inOutType) {
    if (!brightnessImage) {
        return;
    }
    // Release only takes the material off the image. lightMaterial is kept, so the next press does
    // not build it again.
    if (inOutType == InOutType::Out) {
        brightnessImage->material = nullptr;
        return;
    }
    if (!lightMaterial) {
        SetLightMaterial();
    }
    // Tested again because the request above may finish later or fail; the image is then left as
    // it is.
    if (lightMaterial) {
        brightnessImage->material = lightMaterial;
    }
}

void BaseButtonAnimPlayer::SetLightMaterial() {
    // Built once the light picture arrives, so the press that asks for it keeps the plain look.
    try {
        AddLightShader();
        // Both the shader and its material must be available before the picture is requested. Each
        // early return leaves lightMaterial empty, so the next press tries again.
        if (!AssetsPool::HasInstance() || !AssetsPool::Instance().GetShaderFromFile(LIGHT_SHADER, true)) {
            return;
        }
        const MaterialRef look = AssetsPool::Instance().GetMaterial(LIGHT_SHADER, true);
        if (!look) {
            return;
        }
        AASceneObjectPool::GetObjectByKey<SpriteRef>(
            LIGHT_SPRITE, {this, [this, look](SpriteRef light, std::string) {
                               // The image and its sprite are checked on arrival, as either may
                               // have changed since the request, and the sprite's rectangle is
                               // needed below.
                               if (!light || !light->texture || !brightnessImage || !brightnessImage->sprite) {
                                   return;
                               }
                               // The gloss and rectangles belong to this button, so they are set
                               // on a clone; writing them to the pooled material would change it
                               // for its other users.
                               auto material = look->Clone();
                               material->SetTexture("_LightTex", light->texture);
                               material->SetFloat("_Gloss", configInfoIn ? configInfoIn->BrightnessTo : 0);
                               material->SetVector("_SpriteRect", UvRect(*brightnessImage->sprite));
                               material->SetVector("_LightRect", UvRect(*light));
                               lightMaterial = std::move(material);
                           }});
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

void BaseButtonAnimPlayer::SetBrightnessImage(SpriteImage* targetImage) {
    // A second image is logged but still replaces the first.
    if (brightnessImage) {
        Debugger::LogDError("ok, but out of mind in BaseButtonAnimPlayer");
    }
    brightnessImage = targetImage;
}

// The press look is a plain tint, applied whether or not the row has a brightness part. Without a
// row neither tint nor scale changes.
void CloseButtonAnimPlayer::PlayInAnim() {
    if (!configInfoIn) {
        return;
    }
    if (brightnessImage) {
        brightnessImage->color = pressColor;
    }
    if (configInfoIn->OwnScaleAnim) {
        PlayScaleAnim(configInfoIn);
    }
}

void CloseButtonAnimPlayer::PlayOutAnim() {
    if (!configInfoOut) {
        return;
    }
    if (brightnessImage) {
        brightnessImage->color = normalColor;
    }
    if (configInfoOut->OwnScaleAnim) {
        PlayScaleAnim(configInfoOut);
    }
}

void UpdateImageButtonAnimPlayer::OnStart() {
    // The recipes are looked up before the normal picture is shown, so that the first press can
    // already play.
    Init();
    Show(false);
}

void UpdateImageButtonAnimPlayer::Show(bool pressedLook) {
    pressed = pressedLook;
    // Each state keeps its own picture, so once it has arrived later changes swap it at once
    // without a request.
    SpriteRef& held = pressedLook ? pressSprite : normalSprite;
    if (held) {
        if (brightnessImage) {
            brightnessImage->sprite = held;
        }
        return;
    }
    const std::string& name = pressedLook ? spriteResPresssd : spriteResNormal;
    // The picture is stored for the state that asked for it, even if that state has passed. A
    // press released before its picture arrives keeps it for next time but does not show it. An
    // empty result leaves the slot empty, so the next Show asks again.
    AASceneObjectPool::GetObjectByKey<SpriteRef>(name, {this, [this, pressedLook](SpriteRef sprite, std::string) {
                                                            (pressedLook ? pressSprite : normalSprite) = sprite;
                                                            // Only the look of the state that still holds.
                                                            if (brightnessImage && sprite && pressed == pressedLook) {
                                                                brightnessImage->sprite = sprite;
                                                            }
                                                        }});
}

void UpdateImageButtonAnimPlayer::PlayInAnim() {
    // Without a row the picture is not swapped either, so the pressed look depends on the recipe
    // even though it takes nothing from it.
    if (!configInfoIn) {
        return;
    }
    Show(true);
    if (configInfoIn->OwnScaleAnim) {
        PlayScaleAnim(configInfoIn);
    }
}

void UpdateImageButtonAnimPlayer::PlayOutAnim() {
    if (!configInfoOut) {
        return;
    }
    Show(false);
    if (configInfoOut->OwnScaleAnim) {
        PlayScaleAnim(configInfoOut);
    }
}

void ButtonBreathEffect::OnEnable() {
    SetCircleState(false);
    lockState = false;
    // Puts the node back at its resting size, as an animation cut short by disabling may have left
    // it in between.
    GetNode().SetScale(baseScale * smallSize);
}

bool ButtonBreathEffect::IsInteractable() const {
    const Button* button = GetComponent<Button>();
    // A node without a Button counts as interactable, so the effect also works on plain nodes.
    return !button || button->IsEnabled();
}

void ButtonBreathEffect::SetCircleState(bool isShow) {
    if (Circle && Circle->IsActiveSelf() != isShow) {
        Circle->SetActive(isShow);
    }
}

void ButtonBreathEffect::OnPointerDown(const PointerEvent&) {
    if (IsInteractable() && !lockState) {
        // Remembers the press while the pointer slides off. OnPointerExit hides the circle but
        // keeps this flag, so sliding back in shows it again; only OnPointerUp clears it.
        isClick = true;
        SetCircleState(true);
    }
}

void ButtonBreathEffect::OnPointerUp(const PointerEvent&) {
    isClick = false;
    SetCircleState(false);
}

void ButtonBreathEffect::OnPointerEnter(const PointerEvent&) {
    if (IsInteractable() && !lockState && isClick) {
        SetCircleState(true);
    }
}

void ButtonBreathEffect::OnPointerExit(const PointerEvent&) {
    SetCircleState(false);
}

void ButtonBreathEffect::OnPointerClick(const PointerEvent&) {
    if (IsInteractable() && !lockState) {
        StartClickAnimation();
    }
}

void ButtonBreathEffect::StartClickAnimation() {
    // A new click replaces the running animation, which would otherwise write the scale as well.
    // The new one starts from the size reached so far.
    anmationRoutine.Stop();
    if (GetNode().IsActiveInHierarchy()) {
        anmationRoutine = StartRoutine(ClickAnimation());
    }
}

Routine ButtonBreathEffect::ClickAnimation() {
    // The steps run one after the other, up to the big size and back to the small one, ending at
    // the same scale OnEnable sets.
    co_await DoScaleAnimation(baseScale * bigSize, animationBigTime, animationBigCurve);
    co_await DoScaleAnimation(baseScale * smallSize, animationSmallTime, animationSmallCurve);
}

Routine ButtonBreathEffect::DoScaleAnimation(float endSize, float animationTime, Curve animationCurve) {
    Node& node = GetNode();
    const Vec2 from = node.Scale();
    // No time means the end size is set at once, without waiting a frame.
    if (animationTime <= 0) {
        node.SetScale(endSize);
        co_return;
    }
    float elapsed = 0;
    while (elapsed < animationTime) {
        elapsed += Time::Delta();
        // The clamp cuts off a curve that overshoots, so 1.1 counts as 1. The curve's input is not
        // clamped: with a time of 0.1 s and frames of 0.04 s it receives 0.4, 0.8 and 1.2.
        const float p = std::clamp(animationCurve.Evaluate(elapsed / animationTime), 0.0f, 1.0f);
        // Progress is worked out before the wait and applied after it, so each size shows one
        // frame later.
        co_await NextFrame();
        node.SetScale(from + (Vec2(endSize) - from) * p);
    }
    // Lands exactly on the end size, even when the curve does not finish at 1.
    node.SetScale(endSize);
}

void ButtonBreathSizeEffect::ScaleTo(float size, float time) {
    // Without a set target the effect scales its own node.
    Node* target = animationTarget ? animationTarget.Get() : &GetNode();
    // Only one tween may drive the target, so starting small while big is still running takes over
    // from the current size.
    tweener.Kill();
    tweener = Tweens::Scale(*target, size, time);
}

void ButtonBreathSizeEffect::StartSmallAnimation() {
    ScaleTo(smallSize, animationSmallTime);
}

void ButtonBreathSizeEffect::StartBigAnimation() {
    ScaleTo(bigSize, animationBigTime);
}

VELMORA_COMPONENT(BaseButtonAnimPlayer);
VELMORA_COMPONENT(CloseButtonAnimPlayer);
VELMORA_COMPONENT(UpdateImageButtonAnimPlayer);
VELMORA_COMPONENT(ButtonBreathEffect);
VELMORA_COMPONENT(ButtonBreathSizeEffect);

} // namespace Velmora
