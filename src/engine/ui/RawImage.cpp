/*
 * Draws one textured quad whose UVs come from `uvRect`, loading the texture by name on enable if
 * none was set.
 */
#include "engine/ui/RawImage.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"

namespace Velmora {

void RawImage::OnEnable() {
    // A texture assigned before enabling wins over the named picture.
    if (!texture && !picture.empty()) {
        texture = Assets::Picture(picture);
    }
}

void RawImage::Validate(std::vector<std::string>& faults) {
    const Templates::CheckNames* names = Templates::Checking();
    if (!picture.empty() && names && names->asset && !names->asset(AssetKind::Picture, picture)) {
        faults.push_back(fmt::format("no picture \"{}\"", picture));
    }
}

void RawImage::SetNativeSize() {
    // A negative width is how PreferredSize says there is no texture; the node then keeps its
    // size.
    if (const Vec2 size = PreferredSize(); size.x >= 0) {
        GetNode().SetSize(size);
    }
}

Vec2 RawImage::PreferredSize() const {
    // A 256x128 texture with a `uvRect` of (0, 0, 0.5, 1) prefers 128x128.
    return texture ? texture->Size() * Vec2(uvRect.z, uvRect.w) : Vec2(-1, -1);
}

void RawImage::Draw(DrawContext& context) {
    // Width and height become a far corner: (0.25, 0, 0.5, 1) spans 0.25 to 0.75 across.
    const Rect uv{{uvRect.x, uvRect.y}, {uvRect.x + uvRect.z, uvRect.y + uvRect.w}};
    context.list.AddQuad(context.transform, GetNode().LocalRect(), uv, color.WithAlpha(context.alpha), texture.get(),
                         material.get());
}

VELMORA_COMPONENT(RawImage);

} // namespace Velmora
