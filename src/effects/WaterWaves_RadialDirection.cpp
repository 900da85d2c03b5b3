/*
 * Draws tap ripples as a chain of full-image passes over a camera's texture. Each ripple counts
 * its own time while enabled, and a routine started with it reports when its duration is over. The
 * image component keeps the camera's texture at window size, and at draw time collects one pass
 * from each enabled ripple on the camera's node, records the chain and draws the result as a quad.
 */
#include "effects/WaterWaves_RadialDirection.h"

#include "engine/host/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace Velmora::Effect {

namespace {

// A ring leaves the tap and travels `_U` screen heights every `_Duration` seconds. Behind its front lie a few crests
// `_T` apart, which bend the picture along the ring by up to `_OffsetFactor` and catch a little light on their
// faces; the whole ripple dies away by `_Attenuation` over its life and thins out as it spreads. Texture rows run
// from the top, and the centre is given from the bottom.
constexpr const char* kRippleSource = R"(uniform float _T;
uniform float _U;
uniform float _Duration;
uniform vec4 _startPos;
uniform float _CurWaveTime;
uniform float _OffsetFactor;
uniform float _Attenuation;
uniform float _Aspect;
void main() {
    vec2 away = vec2((vUv.x - _startPos.x) * _Aspect, vUv.y - (1.0 - _startPos.y));
    float distance = length(away);
    float front = _CurWaveTime / max(_Duration, 0.0001) * _U;
    float behind = front - distance;
    float wavelength = max(_T * 0.35, 0.001);
    float envelope = smoothstep(0.0, wavelength * 0.5, behind) * (1.0 - smoothstep(wavelength, wavelength * 3.0, behind));
    float fade = exp(-_Attenuation * 0.45 * _CurWaveTime) / (1.0 + 4.0 * distance);
    float phase = behind / wavelength * 6.2831853;
    float crest = sin(phase) * envelope * fade;
    vec2 direction = distance > 0.0001 ? away / distance : vec2(0.0);
    vec2 offset = direction * crest * _OffsetFactor * 2.5;
    offset.x /= _Aspect;
    vec4 colour = texture(_MainTex, clamp(vUv - offset, 0.0, 1.0));
    float light = cos(phase) * envelope * fade;
    colour.rgb += colour.a * vec3(0.75, 0.9, 1.0) * max(light, 0.0) * 0.16;
    colour.rgb -= colour.a * vec3(0.10, 0.06, 0.02) * max(-light, 0.0) * 0.5;
    fragColor = vec4(clamp(colour.rgb, 0.0, 1.0), colour.a) * vColor;
}
)";

} // namespace

// Later calls return at once, so callers need not know who came first.
void AddRippleShader() {
    static bool added = false;
    if (!added) {
        Renderer::AddShader(WaterWaves_RadialDirection::kShader, kRippleSource);
        added = true;
    }
}

void WaterWaves_RadialDirection::Init(Action<WaterWaves_RadialDirection*> complete,
                                      std::shared_ptr<Material> material) {
    onComplete = std::move(complete);
    _Material = std::move(material);
}

void WaterWaves_RadialDirection::Play(float duration) {
    // Enabling comes first, as only an enabled ripple counts its time and is picked up by the
    // image.
    SetEnabled(true);
    curWaveTime = 0;
    StartRoutine(Run(duration));
}

Routine WaterWaves_RadialDirection::Run(float duration) {
    const Vec2 layout = Screen::LayoutSize();
    // Shifts a position measured from the middle of the layout to 0 to 1: a pointer a quarter of
    // the width right of the middle gives x = 0.75.
    const Vec2 pointer = Input::PointerPosition() / layout + Vec2(0.5f);
    startPos = {pointer.x, pointer.y, 0, 0};
    waveStartTime = static_cast<float>(Time::Now());
    co_await Seconds(duration);
    // The callback decides what becomes of the ripple; nothing here disables it when its time is
    // up.
    if (onComplete) {
        onComplete(this);
    }
}

void WaterWaves_RadialDirection::OnUpdate() {
    curWaveTime += Time::Delta();
}

MaterialRef WaterWaves_RadialDirection::Pass(Vec2 imageSize) {
    // Without a material from Init, the ripple makes its own on first use.
    if (!_Material) {
        _Material = std::make_shared<Material>(kShader);
    }
    // The material may be shared with other ripples, so every value is written again before each
    // copy.
    _Material->SetFloat("_T", T);
    _Material->SetFloat("_U", U);
    _Material->SetFloat("_Duration", Duration);
    _Material->SetVector("_startPos", startPos);
    // With U and Duration both at 0.2, a time of 0.5 puts the front half an image height from the
    // centre.
    _Material->SetFloat("_CurWaveTime", curWaveTime);
    _Material->SetFloat("_OffsetFactor", offsetFacotr);
    _Material->SetFloat("_Attenuation", attenuation);
    // Corrects for the image's shape so that rings are round; an image of no height counts as
    // square.
    _Material->SetFloat("_Aspect", imageSize.y > 0 ? imageSize.x / imageSize.y : 1.0f);
    // Copying into the existing pass reuses one material object from frame to frame.
    if (pass) {
        *pass = *_Material;
    } else {
        pass = _Material->Clone();
    }
    return pass;
}

void WaterWavesImage::OnUpdate() {
    if (!source) {
        return;
    }
    const Vec2 pixels = Screen::Viewport().Size();
    // At least one pixel each way, so a window of no size still gives a valid texture size.
    const Vec2Int size{std::max(1, static_cast<int>(pixels.x)), std::max(1, static_cast<int>(pixels.y))};
    const auto& target = source->target;
    // Replaced only when missing or when the window's size has changed.
    if (!target || target->Size() != Vec2(size)) {
        source->target = Texture::Blank(size.x, size.y, {.mipmaps = false});
    }
}

void WaterWavesImage::Draw(DrawContext& context) {
    if (!source || !source->target) {
        return;
    }
    // Must come before the passes, which may create a material by the shader's name.
    AddRippleShader();
    const std::shared_ptr<Texture> image = source->target;
    chain.Clear();
    for (WaterWaves_RadialDirection* effect : source->GetNode().GetComponents<WaterWaves_RadialDirection>()) {
        // Ripples past the chain's limit are left out of this frame but go on counting.
        if (effect->IsActiveAndEnabled() && chain.Count() < PostChain::kMostPasses) {
            chain.Add(effect->Pass(image->Size()));
        }
    }
    const std::shared_ptr<Texture> shown = chain.Record(context.list, image);
    context.list.AddQuad(context.transform, GetNode().LocalRect(), Rect{{0, 0}, {1, 1}}, color.WithAlpha(context.alpha),
                         shown.get(), material.get());
}

VELMORA_COMPONENT(WaterWaves_RadialDirection);
VELMORA_COMPONENT(WaterWavesImage);

} // namespace Velmora::Effect
