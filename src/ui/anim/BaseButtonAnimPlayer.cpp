#include "ui/anim/BaseButtonAnimPlayer.h"

#include <algorithm>

#include "assets/pool/AASceneObjectPool.h"
#include "engine/render/AssetLookup.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

constexpr const char* LIGHT_MATERIAL = "Shader/AlphaBlendNew";

} // namespace

void BaseButtonAnimPlayer::Init() {
    configInfoIn = AnimMgr::Instance().GetConfigInfo(animTypeIn);
    configInfoOut = AnimMgr::Instance().GetConfigInfo(animTypeOut);
}

void BaseButtonAnimPlayer::LookUpMissing() {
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
    scaleTweener.Kill();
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
    if (inOutType == InOutType::Out) {
        brightnessImage->material = nullptr;
        return;
    }
    if (!lightMaterial) {
        SetLightMaterial();
    }
    if (lightMaterial) {
        brightnessImage->material = lightMaterial;
    }
}

void BaseButtonAnimPlayer::SetLightMaterial() {
    // The light is a material of the pack; without it the press keeps the plain look.
    lightMaterial = AssetLookup::FindMaterial(LIGHT_MATERIAL);
}

void BaseButtonAnimPlayer::SetBrightnessImage(SpriteImage* targetImage) {
    if (brightnessImage) {
        Debugger::LogDError("ok, but out of mind in BaseButtonAnimPlayer");
    }
    brightnessImage = targetImage;
}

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
    Init();
    Show(false);
}

void UpdateImageButtonAnimPlayer::Show(bool pressedLook) {
    pressed = pressedLook;
    SpriteRef& held = pressedLook ? pressSprite : normalSprite;
    if (held) {
        if (brightnessImage) {
            brightnessImage->sprite = held;
        }
        return;
    }
    const std::string& name = pressedLook ? spriteResPresssd : spriteResNormal;
    AASceneObjectPool::GetObjectByKey<SpriteRef>(name, {this, [this, pressedLook](SpriteRef sprite, std::string) {
                                                            (pressedLook ? pressSprite : normalSprite) = sprite;
                                                            // Only the look of the state that still holds.
                                                            if (brightnessImage && sprite && pressed == pressedLook) {
                                                                brightnessImage->sprite = sprite;
                                                            }
                                                        }});
}

void UpdateImageButtonAnimPlayer::PlayInAnim() {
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
    GetNode().SetScale(baseScale * smallSize);
}

bool ButtonBreathEffect::IsInteractable() const {
    const Button* button = GetComponent<Button>();
    return !button || button->IsEnabled();
}

void ButtonBreathEffect::SetCircleState(bool isShow) {
    if (Circle && Circle->IsActiveSelf() != isShow) {
        Circle->SetActive(isShow);
    }
}

void ButtonBreathEffect::OnPointerDown(const PointerEvent&) {
    if (IsInteractable() && !lockState) {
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
    anmationRoutine.Stop();
    if (GetNode().IsActiveInHierarchy()) {
        anmationRoutine = StartRoutine(ClickAnimation());
    }
}

Routine ButtonBreathEffect::ClickAnimation() {
    co_await DoScaleAnimation(baseScale * bigSize, animationBigTime, animationBigCurve);
    co_await DoScaleAnimation(baseScale * smallSize, animationSmallTime, animationSmallCurve);
}

Routine ButtonBreathEffect::DoScaleAnimation(float endSize, float animationTime, Curve animationCurve) {
    Node& node = GetNode();
    const Vec2 from = node.Scale();
    if (animationTime <= 0) {
        node.SetScale(endSize);
        co_return;
    }
    float elapsed = 0;
    while (elapsed < animationTime) {
        elapsed += Time::Delta();
        const float p = std::clamp(animationCurve.Evaluate(elapsed / animationTime), 0.0f, 1.0f);
        co_await NextFrame();
        node.SetScale(from + (Vec2(endSize) - from) * p);
    }
    node.SetScale(endSize);
}

void ButtonBreathSizeEffect::ScaleTo(float size, float time) {
    Node* target = animationTarget ? animationTarget.Get() : &GetNode();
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
