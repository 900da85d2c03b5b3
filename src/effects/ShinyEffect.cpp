/*
 * Registers the shine shader and keeps one image's material in step with the fields of this
 * component. OnStart decides whether the image qualifies and takes a writable copy of its
 * material; after that, each late update writes the fields and the sprite rectangle again.
 * effectMaterial doubles as the switch: while it is null, the updates do nothing.
 */
#include "effects/ShinyEffect.h"

#include "effects/FlashEffectController.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace Velmora::Effect {

namespace {

// A band across the sprite at _ShinyLocation (0 to 1 along the sweep), turned by _ShinyRotation degrees, _ShinyWidth
// wide with edges softened by _ShinySoftness; it brightens the opaque picture by _ShinyBrightness in _ShinyColor, and
// lifts the parts brighter than _HighlightThreshold by _ShinyHighlight more.
constexpr const char* kShinySource = R"(uniform float _ShinyLocation;
uniform float _ShinyWidth;
uniform float _ShinySoftness;
uniform float _ShinyBrightness;
uniform float _ShinyRotation;
uniform float _ShinyHighlight;
uniform float _HighlightThreshold;
uniform float _HighlightSoftFactor;
uniform vec4 _ShinyColor;
uniform vec4 _SpriteText_Rect;
void main() {
    vec4 colour = texture(_MainTex, vUv) * vColor;
    vec2 size = max(_SpriteText_Rect.zw, vec2(0.0001));
    vec2 p = (vUv - _SpriteText_Rect.xy) / size;
    p.y = 1.0 - p.y;
    float angle = radians(_ShinyRotation);
    float along = dot(p - 0.5, vec2(cos(angle), sin(angle))) + 0.5;
    float width = max(_ShinyWidth, 0.0001);
    float location = mix(-width, 1.0 + width, _ShinyLocation);
    float distance = abs(along - location) / width;
    float soft = clamp(_ShinySoftness, 0.01, 1.0);
    float band = 1.0 - smoothstep(1.0 - soft, 1.0, distance);
    vec3 straight = colour.a > 0.0 ? colour.rgb / colour.a : vec3(0.0);
    float bright = max(max(straight.r, straight.g), straight.b);
    float lift = 1.0 + _ShinyHighlight * smoothstep(_HighlightThreshold, _HighlightThreshold + _HighlightSoftFactor + 0.001, bright);
    vec3 light = _ShinyColor.rgb * band * _ShinyBrightness * lift * 0.32 * colour.a;
    fragColor = vec4(min(colour.rgb + light, vec3(colour.a)), colour.a);
}
)";

} // namespace

void ShinyEffect::AddShader() {
    // The flag is shared by all instances, so the source is handed to the renderer once, however
    // many effects start.
    static bool added = false;
    if (!added) {
        Renderer::AddShader(kShader, kShinySource);
        added = true;
    }
}

Vec4 ShinyEffect::SpriteRect(const Sprite& sprite) {
    const Rect uv = sprite.uv;
    return {uv.min.x, uv.min.y, uv.Width(), uv.Height()};
}

void ShinyEffect::UpdateMaterialProperty(Material& material) const {
    // The shader maps 0 to 1 onto -width to 1 + width, so with width 0.25 the band's centre runs
    // from -0.25 to 1.25 and, unrotated, the band lies off the sprite at both ends.
    material.SetFloat("_ShinyLocation", m_Location);
    material.SetFloat("_ShinyWidth", m_Width);
    material.SetFloat("_ShinyRotation", m_Rotation);
    material.SetFloat("_ShinyHighlight", m_Highlight);
    material.SetFloat("_ShinySoftness", m_Softness);
    material.SetFloat("_ShinyBrightness", m_Brightness);
    material.SetColor("_ShinyColor", m_ShinyColor);
    // With threshold and soft factor both 0, the shader ramps from 0 to 0.001 brightness, so
    // nearly every lit pixel gets the full highlight.
    material.SetFloat("_HighlightThreshold", m_HighlightThreshold);
    material.SetFloat("_HighlightSoftFactor", m_HighlightSoftFactor);
}

void ShinyEffect::OnStart() {
    AddShader();
    image = GetComponent<SpriteImage>();
    if (!image || !image->sprite || !image->material || image->material->Shader().find("Shiny") == std::string::npos) {
        // Dropping the material here makes UpdateMaterial return early from then on.
        effectMaterial.reset();
        return;
    }
    WritableMaterial(*image, effectMaterial);
    spriteRect = SpriteRect(*image->sprite);
    // The shader uses this to turn texture coordinates into sprite coordinates: in a sprite
    // spanning u 0.5 to 0.75, u 0.625 becomes 0.5, its middle.
    effectMaterial->SetVector("_SpriteText_Rect", spriteRect);
    UpdateMaterialProperty(*effectMaterial);
}

void ShinyEffect::OnLateUpdate() {
    UpdateMaterial();
}

void ShinyEffect::UpdateMaterial() {
    if (!effectMaterial || !image) {
        return;
    }
    // Clips write the fields; the material follows each frame, the image's own copy again if it took another.
    WritableMaterial(*image, effectMaterial);
    UpdateMaterialProperty(*effectMaterial);
    // A swapped sprite may lie elsewhere in its texture, so the rectangle is taken again; without
    // a sprite the last one stays.
    if (image->sprite) {
        spriteRect = SpriteRect(*image->sprite);
        effectMaterial->SetVector("_SpriteText_Rect", spriteRect);
    }
}

VELMORA_COMPONENT(ShinyEffect);

} // namespace Velmora::Effect
