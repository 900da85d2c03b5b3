/*
 * Builds and submits image meshes in local space: a plain quad, or a disc or ring made of segments
 * around the node's pivot. Both drawing paths end in Submit, which transforms the vertices and
 * premultiplies their colours. Building the round mesh also stores its outlines, which hit testing
 * reads later, so the tested shape is the one built last. A separate gradient step recolours
 * finished vertices by their position along one axis.
 */
#include "effects/CircleImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"

namespace Velmora::Effect {

namespace {

Color Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

} // namespace

float BaseImage::PixelsPerUnit() const {
    // Sprites and canvases both count a hundred pixels a unit here, so a sprite keeps its own size.
    return 1;
}

Vec2 BaseImage::PreferredSize() const {
    const SpriteRef& active = ActiveSprite();
    return active ? active->size / PixelsPerUnit() : Vec2(0, 0);
}

// Changes the caller's vertices in place, so a vertex list must be submitted only once; a second
// pass would transform and premultiply it again. A vertex alpha of 0.5 under a context alpha of
// 0.5 ends as 0.25, and the colour channels are scaled by that.
void BaseImage::Submit(DrawContext& context, std::vector<Vertex>& vertices, const std::vector<std::uint16_t>& indices) {
    for (Vertex& vertex : vertices) {
        vertex.position = context.transform.Point(vertex.position);
        vertex.color = Premultiplied(vertex.color.WithAlpha(vertex.color.a * context.alpha));
    }
    const SpriteRef& active = ActiveSprite();
    context.list.AddMesh(vertices, indices, active ? active->texture.get() : nullptr, material.get());
}

void BaseImage::Draw(DrawContext& context) {
    const Rect rect = GetNode().LocalRect();
    const SpriteRef& active = ActiveSprite();
    const Rect uv = active ? active->uv : Rect{{0, 0}, {1, 1}};
    // Corners run bottom left, top left, top right, bottom right. The lower edge takes `uv.max.y`
    // because sprite rows run downwards.
    std::vector<Vertex> vertices{{rect.min, {uv.min.x, uv.max.y}, color},
                                 {{rect.min.x, rect.max.y}, uv.min, color},
                                 {rect.max, {uv.max.x, uv.min.y}, color},
                                 {{rect.max.x, rect.min.y}, uv.max, color}};
    Submit(context, vertices, {0, 1, 2, 2, 3, 0});
}

void CircleImage::OnUpdate() {
    // At most half the width: a thickness of 80 on a node 100 wide becomes 50, which with a
    // centred pivot brings the inner radius to 0 and not below it.
    thickness = std::clamp(thickness, 0.0f, GetNode().Size().x * 0.5f);
}

void CircleImage::BuildMesh(std::vector<Vertex>& vertices, std::vector<std::uint16_t>& indices) {
    vertices.clear();
    indices.clear();
    innerVertices.clear();
    outterVertices.clear();
    const Vec2 size = GetNode().Size();
    const float w = size.x;
    const float h = size.y;
    // At least one segment, so the angle step never divides by zero.
    const int segments = std::max(segements, 1);
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(segments);
    // Rounds down to whole points: 10 segments at 0.75 give 7.
    const int n = static_cast<int>(static_cast<float>(segments) * fillPercent);
    // The radius is the distance from the pivot to the left edge, 50 for a width of 100 and a
    // pivot of 0.5. Height plays no part in it, so the shape stays round on an oblong node.
    const float outer = w * GetNode().Pivot().x;
    const float inner = outer - thickness;
    const SpriteRef& active = ActiveSprite();
    // Sprite rows run downwards, local y upwards.
    const Rect uv = active ? active->uv : Rect{};
    const Vec2 centre = uv.Center();
    // Texture units per local unit, so the local origin samples the sprite's centre. A zero width
    // or height gives scale 0 instead of a division by zero.
    const Vec2 scale{w > 0 ? uv.Width() / w : 0, h > 0 ? uv.Height() / h : 0};
    const auto add = [&](Vec2 p) {
        vertices.push_back({p, {centre.x + p.x * scale.x, centre.y - p.y * scale.y}, color});
    };
    const auto at = [&](float radius, int k) {
        const float angle = static_cast<float>(k) * step;
        return Vec2(radius * std::cos(angle), radius * std::sin(angle));
    };
    const auto triangle = [&](int a, int b, int c) {
        indices.insert(indices.end(),
                       {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b), static_cast<std::uint16_t>(c)});
    };
    // Only a full circle gets the closing piece from the last point back to the first. A partial
    // one has a piece less than it has points: 5 points make 4 pieces.
    const bool whole = fillPercent == 1.0f;
    if (fill) {
        // A fan: vertex 0 is the centre and the rim points are 1 to n. `innerVertices` stays
        // empty, so hit testing sees the rim alone.
        add({0, 0});
        for (int k = 0; k < n; ++k) {
            outterVertices.push_back(at(outer, k));
            add(outterVertices.back());
        }
        for (int i = 1; i < n; ++i) {
            triangle(i, 0, i + 1);
        }
        if (whole && n > 0) {
            triangle(n, 0, 1);
        }
        return;
    }
    // A ring: point k puts its inner vertex at 2k and its outer one at 2k + 1. Neighbouring points
    // form a quad of two triangles, so k = 0 uses vertices 0 to 3.
    for (int k = 0; k < n; ++k) {
        innerVertices.push_back(at(inner, k));
        add(innerVertices.back());
        outterVertices.push_back(at(outer, k));
        add(outterVertices.back());
    }
    for (int k = 0; k + 1 < n; ++k) {
        triangle(2 * k + 1, 2 * k, 2 * k + 3);
        triangle(2 * k, 2 * k + 2, 2 * k + 3);
    }
    if (whole && n > 0) {
        triangle(2 * n - 1, 2 * n - 2, 1);
        triangle(2 * n - 2, 0, 1);
    }
}

void CircleImage::Draw(DrawContext& context) {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    BuildMesh(vertices, indices);
    Submit(context, vertices, indices);
}

// Casts a ray from `p` towards larger x and adds the edges it crosses to `crossNumber`, which is
// not reset here, so several outlines can share one count. The last vertex joins back to the
// first.
void CircleImage::RayCrossing(Vec2 p, const std::vector<Vec2>& vertices, int& crossNumber) {
    const size_t count = vertices.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2& p1 = vertices[i];
        const Vec2& p2 = vertices[(i + 1) % count];
        // Half open in y, so a corner shared by two edges is not counted twice as the ray passes
        // through it. Level edges never span, which keeps the division below from meeting zero.
        const bool spans = (p1.y <= p.y && p.y < p2.y) || (p2.y <= p.y && p.y < p1.y);
        if (spans && p.x < p1.x + (p2.x - p1.x) * (p.y - p1.y) / (p2.y - p1.y)) {
            ++crossNumber;
        }
    }
}

bool CircleImage::HitTest(Vec2 local) const {
    if (!ActiveSprite()) {
        return GetNode().LocalRect().Contains(local);
    }
    // An odd total is a hit. On a full ring with radii 40 and 50, a point 45 from the centre
    // crosses the outer outline once and hits; one at the centre crosses both, making 2, and
    // misses.
    int crossings = 0;
    RayCrossing(local, innerVertices, crossings);
    RayCrossing(local, outterVertices, crossings);
    return crossings % 2 == 1;
}

// Replaces the vertex colours and does not blend with them, so `alpha` has to carry any fading.
// The result is premultiplied, as in Submit.
void GradientUI::ModifyMesh(std::span<Vertex> vertices, float alpha) const {
    if (!IsActiveAndEnabled() || vertices.empty()) {
        return;
    }
    const bool across = GradientType == GradientUIType::Horizontal;
    const auto coordinate = [across](const Vertex& vertex) { return across ? vertex.position.x : vertex.position.y; };
    const auto [low, high] =
        std::minmax_element(vertices.begin(), vertices.end(),
                            [&](const Vertex& a, const Vertex& b) { return coordinate(a) < coordinate(b); });
    // Positions are measured against the mesh's own extent: from 100 to 300, a vertex at 200 gets
    // 0.5, and an `Offset` of 0.2 moves that to 0.3.
    const float smallest = coordinate(*low);
    const float span = coordinate(*high) - smallest;
    for (Vertex& vertex : vertices) {
        // A mesh flat along the axis takes the gradient's start.
        const float t = (span > 0 ? (coordinate(vertex) - smallest) / span : 0) - Offset;
        const Color shade = gradient.Evaluate(t);
        vertex.color = Premultiplied(shade.WithAlpha(shade.a * alpha));
    }
}

VELMORA_COMPONENT(BaseImage);
VELMORA_COMPONENT(CircleImage);
VELMORA_COMPONENT(GradientUI);

} // namespace Velmora::Effect
