#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Velmora {

/// A picture cut from a texture, usually one of many in an atlas. Its size is in layout units; the atlas holds it at
/// a higher density, so that it stays sharp on large screens.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// In the texture, from 0 to 1, with v growing downwards as the rows do: min is the top-left corner.
    Rect uv;
    /// The size it was drawn at, in layout units.
    Vec2 size{0};
    /// Left, bottom, right and top edges that stay unscaled when the sprite is drawn sliced.
    Vec4 border{0};
    /// Where its own origin lies, as a fraction of its size.
    Vec2 pivot{0.5f};

    bool HasBorder() const { return border != Vec4(0); }
    /// A whole texture as a sprite, at one layout unit a pixel.
    static std::shared_ptr<const Sprite> Whole(std::shared_ptr<Texture> texture, std::string name = {});
};

using SpriteRef = std::shared_ptr<const Sprite>;

} // namespace Velmora
