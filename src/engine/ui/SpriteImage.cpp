/*
 * Draws a node's rectangle as a picture: stretched, cut into slices by its border, partly filled
 * or repeated as tiles. Draw picks the way by `type` and hands quads or a mesh to the draw list,
 * with the colour faded by the context's alpha. Filled and plain images may first be fitted to the
 * sprite's proportions. The cropping code has to flip v, since rectangles grow upwards and texture
 * rows run down.
 */
#include "engine/ui/SpriteImage.h"

#include <array>

namespace Velmora {
namespace {

constexpr Rect kWholeUv{{0, 0}, {1, 1}};
/// More tiles than this and each is drawn larger: a tiled area should not cost a frame.
constexpr int kMostTiles = 4096;

} // namespace

void SpriteImage::SetNativeSize() {
    if (sprite) {
        GetNode().SetSize(sprite->size);
    }
}

Vec2 SpriteImage::PreferredSize() const {
    return sprite ? sprite->size : Vec2(-1, -1);
}

// A square sprite in a rectangle of 200 by 100 becomes 100 by 100, and a pivot of 0.5 starts it 50
// units in. Empty sizes return early because the ratios would divide by zero.
Rect SpriteImage::FittedRect(const Rect& rect) const {
    if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || rect.IsEmpty()) {
        return rect;
    }
    const float spriteAspect = sprite->size.x / sprite->size.y;
    const Vec2 size = rect.Size();
    Vec2 fitted = size;
    if (size.x / size.y > spriteAspect) {
        fitted.x = size.y * spriteAspect;
    } else {
        fitted.y = size.x / spriteAspect;
    }
    // What is left over is shared out by the pivot, so a sprite pivoted at its left edge stays there.
    const Vec2 start = rect.min + (size - fitted) * GetNode().Pivot();
    return {start, start + fitted};
}

void SpriteImage::Draw(DrawContext& context) {
    const Rect rect = GetNode().LocalRect();
    const Color tint = color.WithAlpha(context.alpha);
    // Without a texture the white one is used, so the image shows as a plain area of its colour.
    const Texture* texture = sprite && sprite->texture ? sprite->texture.get() : Texture::White().get();
    const Rect uv = sprite ? sprite->uv : kWholeUv;
    const Material* look = material.get();
    switch (type) {
    case ImageType::Sliced:
        // Without a border there is nothing to slice, so the sprite is stretched whole.
        if (sprite && sprite->HasBorder()) {
            context.list.AddSliced(context.transform, rect, *sprite, tint, look);
        } else {
            context.list.AddQuad(context.transform, rect, uv, tint, texture, look);
        }
        break;
    case ImageType::Filled: DrawFilled(context, preserveAspect ? FittedRect(rect) : rect, uv, texture); break;
    case ImageType::Tiled: DrawTiled(context, rect); break;
    default:
        context.list.AddQuad(context.transform, preserveAspect ? FittedRect(rect) : rect, uv, tint, texture, look);
        break;
    }
}

// Cuts the rectangle and its uv by the same share, so the picture is uncovered instead of
// squeezed. An amount of 0.25 from origin 1 on a width of 200 shows the last 50 units with the
// last quarter of the uv.
void SpriteImage::DrawFilled(DrawContext& context, Rect rect, Rect uv, const Texture* texture) {
    const float amount = Clamp01(fillAmount);
    if (amount <= 0 || rect.IsEmpty()) {
        return;
    }
    if (fillMethod == FillMethod::Radial360) {
        DrawRadial(context, rect, uv, texture);
        return;
    }
    // The texture's rows run downwards, so the bottom of the rectangle is the largest v.
    if (fillMethod == FillMethod::Horizontal) {
        const float width = rect.Width() * amount;
        const float uvWidth = uv.Width() * amount;
        if (fillOrigin == 1) {
            rect.min.x = rect.max.x - width;
            uv.min.x = uv.max.x - uvWidth;
        } else {
            rect.max.x = rect.min.x + width;
            uv.max.x = uv.min.x + uvWidth;
        }
    } else {
        const float height = rect.Height() * amount;
        const float uvHeight = uv.Height() * amount;
        if (fillOrigin == 1) {
            rect.min.y = rect.max.y - height;
            // Origin 1 keeps the top, which is the smallest v, so the cut comes off uv.max.y.
            uv.max.y = uv.min.y + uvHeight;
        } else {
            rect.max.y = rect.min.y + height;
            uv.min.y = uv.max.y - uvHeight;
        }
    }
    context.list.AddQuad(context.transform, rect, uv, color.WithAlpha(context.alpha), texture, material.get());
}

// Builds a fan of triangles around the centre, whose rim follows the rectangle's outline from the
// start angle through the sweep. Corners passed on the way must be rim points, or the fan would
// cut across them.
void SpriteImage::DrawRadial(DrawContext& context, const Rect& rect, const Rect& uv, const Texture* texture) {
    const float amount = Clamp01(fillAmount);
    const Vec2 centre = rect.Center();
    const Vec2 half = rect.Size() * 0.5f;
    constexpr float kTurn = 2 * kPi;
    // Origins 0 to 3 are the bottom, right, top and left. Angles grow anticlockwise, hence the -1
    // for a clockwise fill.
    const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};
    const float start = starts[std::clamp(fillOrigin, 0, 3)];
    const float direction = fillClockwise ? -1.0f : 1.0f;
    const float sweep = amount * kTurn;

    const auto onEdge = [&](float angle) {
        const Vec2 way{std::cos(angle), std::sin(angle)};
        // Goes out to whichever side is met first. A direction parallel to a pair of sides gets
        // 1e30 for it, so the other pair decides and nothing is divided by zero.
        const float reach = std::min(std::abs(way.x) > 1e-6f ? half.x / std::abs(way.x) : 1e30f,
                                     std::abs(way.y) > 1e-6f ? half.y / std::abs(way.y) : 1e30f);
        return centre + way * reach;
    };
    // The outline of the part shown: where the sweep starts, the corners it passes, and where it ends.
    std::array<std::pair<float, Vec2>, 6> outline;
    int count = 0;
    outline[count++] = {0.0f, onEdge(start)};
    const Vec2 corners[4] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    for (const Vec2& corner : corners) {
        const Vec2 offset = corner - centre;
        // How far into the sweep the corner lies, wrapped to one turn. In a square filled
        // clockwise from the top, the top right corner comes at kPi / 4 and so joins once the
        // amount passes 1/8.
        const float along = Repeat((std::atan2(offset.y, offset.x) - start) * direction, kTurn);
        // A corner exactly at either end is left out, as onEdge already gives that point.
        if (along > 0 && along < sweep) {
            outline[count++] = {along, corner};
        }
    }
    outline[count++] = {sweep, onEdge(start + direction * sweep)};
    // The corners were tested in a fixed order but must follow the sweep, or the triangles would
    // overlap. The first and last points keep their places.
    std::sort(outline.begin() + 1, outline.begin() + count - 1,
              [](const auto& a, const auto& b) { return a.first < b.first; });

    const Color premultiplied = color.WithAlpha(context.alpha);
    // Mesh vertices are given colour already multiplied by alpha, unlike the tint passed to
    // AddQuad.
    const Color vertexColor{premultiplied.r * premultiplied.a, premultiplied.g * premultiplied.a,
                            premultiplied.b * premultiplied.a, premultiplied.a};
    const auto vertexAt = [&](Vec2 point) {
        const Vec2 fraction = (point - rect.min) / rect.Size();
        const Vec2 texel{uv.min.x + fraction.x * uv.Width(), uv.max.y - fraction.y * uv.Height()};
        return Vertex{context.transform.Point(point), texel, vertexColor};
    };
    // Room for the centre and six rim points: the start, four corners and the end. They make at
    // most five triangles, or 15 indices.
    std::array<Vertex, 7> vertices;
    vertices[0] = vertexAt(centre);
    for (int index = 0; index < count; ++index) {
        vertices[index + 1] = vertexAt(outline[index].second);
    }
    std::array<std::uint16_t, 18> indices;
    int indexCount = 0;
    for (int index = 1; index < count; ++index) {
        indices[indexCount++] = 0;
        indices[indexCount++] = static_cast<std::uint16_t>(index);
        indices[indexCount++] = static_cast<std::uint16_t>(index + 1);
    }
    context.list.AddMesh(std::span(vertices.data(), count + 1), std::span(indices.data(), indexCount), texture,
                         material.get());
}

void SpriteImage::DrawTiled(DrawContext& context, const Rect& rect) {
    // Tiling steps by the sprite's size, and a size of zero would never advance the loops below,
    // so such cases draw one quad.
    if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || rect.IsEmpty()) {
        context.list.AddQuad(context.transform, rect, sprite ? sprite->uv : kWholeUv, color.WithAlpha(context.alpha),
                             sprite ? sprite->texture.get() : nullptr, material.get());
        return;
    }
    Vec2 tile = sprite->size;
    const Vec2 across = glm::ceil(rect.Size() / tile);
    if (const float tiles = across.x * across.y; tiles > kMostTiles) {
        // Both sides grow by the root of the excess. Tiles of 10 in an area of 1000 by 1000 would
        // be 10000, so each grows by 1.5625 to 15.625, which gives 64 by 64, or 4096.
        tile *= std::sqrt(tiles / kMostTiles);
    }
    const Rect& uv = sprite->uv;
    const Color tint = color.WithAlpha(context.alpha);
    // The small margin keeps rounding in the running sum from adding a sliver of a tile at the far
    // edge.
    for (float y = rect.min.y; y < rect.max.y - 1e-3f; y += tile.y) {
        const float height = std::min(tile.y, rect.max.y - y);
        for (float x = rect.min.x; x < rect.max.x - 1e-3f; x += tile.x) {
            const float width = std::min(tile.x, rect.max.x - x);
            // A tile cut short by the edge shows the matching part of the sprite, from its bottom-left corner.
            const Rect part{{uv.min.x, uv.max.y - uv.Height() * height / tile.y},
                            {uv.min.x + uv.Width() * width / tile.x, uv.max.y}};
            context.list.AddQuad(context.transform, {{x, y}, {x + width, y + height}}, part, tint,
                                 sprite->texture.get(), material.get());
        }
    }
}

VELMORA_COMPONENT(SpriteImage);

} // namespace Velmora
