#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Velmora {

/// Draws a whole texture, or the part `uvRect` of it, in the node's rectangle: render targets, downloaded pictures.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    /// The part of the texture shown: left, top, width and height, from 0 to 1, rows counted from the top.
    Vec4 uvRect{0, 0, 1, 1};
    /// A packed picture by its path ("fx/caustics.png"), taken as the texture when the image is enabled without one,
    /// so that a template can name what it shows.
    std::string picture;

    void SetNativeSize();

    void Draw(DrawContext& context) override;
    Vec2 PreferredSize() const override;
    void Validate(std::vector<std::string>& faults) override;

    VELMORA_FIELDS_AFTER(Graphic, uvRect, picture)

protected:
    void OnEnable() override;
};

} // namespace Velmora
