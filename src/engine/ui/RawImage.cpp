#include "engine/ui/RawImage.h"

namespace Velmora {

void RawImage::SetNativeSize() {
    if (const Vec2 size = PreferredSize(); size.x >= 0) {
        GetNode().SetSize(size);
    }
}

Vec2 RawImage::PreferredSize() const {
    return texture ? texture->Size() * Vec2(uvRect.z, uvRect.w) : Vec2(-1, -1);
}

void RawImage::Draw(DrawContext& context) {
    const Rect uv{{uvRect.x, uvRect.y}, {uvRect.x + uvRect.z, uvRect.y + uvRect.w}};
    context.list.AddQuad(context.transform, GetNode().LocalRect(), uv, color.WithAlpha(context.alpha), texture.get(),
                         material.get());
}

VELMORA_COMPONENT(RawImage);

} // namespace Velmora
