#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace Velmora::Effect {

/// Hands a group alpha to the `MyImage`s under it, for images whose shader takes its alpha from "_Alpha". It reads
/// the alpha of the canvas group on its node at start.
class MyCanvasGroup : public Component {
public:
    float Alpha = 1;

    VELMORA_FIELDS(Alpha)

    /// Gives every `MyImage` below `material` and the alpha.
    void GetMyImages(const MaterialRef& material, float alpha);

protected:
    void OnStart() override;
};

/// Puts a material on the image on its node and writes its alpha to the material's "_Alpha".
class MyImage : public Component {
public:
    /// Gives the material to the image on the node.
    void Imagematerial(const MaterialRef& material);
    /// Writes the alpha as "_Alpha" on the image's own copy of its material.
    void Imagealpha(float alpha);

    MaterialRef imagematerial;
    float imagealpha = 1;

private:
    std::shared_ptr<Material> own;
};

} // namespace Velmora::Effect
