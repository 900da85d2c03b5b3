#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/SpriteImage.h"

namespace Velmora::Effect {

/// Drives a shine across the image on its node, whose material uses a shader with "Shiny" in its name (the built-in
/// one is "Effect/Shiny"): it hands the sweep's values, usually animated by a clip, and the sprite's rectangle in its
/// texture to its own copy of that material every frame. Shop offers carry it.
class ShinyEffect : public Component {
public:
    static constexpr const char* kShader = "Effect/Shiny";
    static void AddShader();

    float m_Location = 0;
    float m_Width = 0.25f;
    float m_Softness = 1;
    float m_Brightness = 1;
    float m_Rotation = 0;
    float m_Highlight = 1;
    float m_HighlightThreshold = 0;
    float m_HighlightSoftFactor = 0;
    Color m_ShinyColor = Color::White();

    VELMORA_FIELDS(m_Location, m_Width, m_Softness, m_Brightness, m_Rotation, m_Highlight, m_HighlightThreshold,
                   m_HighlightSoftFactor, m_ShinyColor)

    /// The sprite's part of its texture: smallest u and v (rows from the top), width and height.
    static Vec4 SpriteRect(const Sprite& sprite);
    void UpdateMaterialProperty(Material& material) const;
    /// Writes the fields that clips change into the material; each frame, after the clips ran.
    void UpdateMaterial();
    /// The material being written; null when the image has none with "Shiny" in its shader's name.
    Material* EffectMaterial() const { return effectMaterial.get(); }
    Vec4 spriteRect{0};

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    std::shared_ptr<Material> effectMaterial;
    Handle<SpriteImage> image;
};

} // namespace Velmora::Effect
