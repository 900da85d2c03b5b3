/*
 * Records the node's path in world space and draws it as a ribbon that ages away. Each late update
 * advances a clock, drops expired points from the front of the queue and adds the newest at the
 * back. Drawing walks a reversed copy, places two vertices at each point and joins neighbouring
 * pairs with two triangles.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/particles/ParticleLook.h"
#include "engine/scene/Time.h"

namespace Velmora {

void TrailRenderer::OnLateUpdate() {
    clock += Time::Delta();
    // Points are queued in order of birth, so checking the front is enough.
    while (!points.empty() && clock - points.front().born >= time) {
        points.pop_front();
    }
    const Vec2 head = GetNode().WorldPosition();
    // Distance is measured from the last recorded point, so slow movement adds up until it reaches
    // the minimum.
    if (emitting && (points.empty() || glm::distance(points.back().position, head) >= minVertexDistance)) {
        points.push_back({head, clock});
    }
}

void TrailRenderer::Draw(DrawContext& context) {
    // The node's present place leads the ribbon, so that it does not lag a step behind.
    std::vector<Point> line(points.rbegin(), points.rend());
    if (emitting) {
        const Vec2 head = GetNode().WorldPosition();
        if (line.empty() || glm::distance(line.front().position, head) > 0.01f) {
            line.insert(line.begin(), {head, clock});
        }
    }
    // One point has no direction to follow, and the time is a divisor below.
    if (line.size() < 2 || time <= 0) {
        return;
    }
    const Texture* texture = sprite ? sprite->texture.get() : ParticleLook::Picture(BuiltInLook::SoftDot).get();
    // Without a sprite, u stays at the middle of the dot: the ribbon is soft across its width but
    // does not fade along its length.
    const Rect uv = sprite ? sprite->uv : Rect{{0.5f, 0}, {0.5f, 1}};
    const Material* drawWith = material ? material.get() : additive ? ParticleLook::Additive().get() : nullptr;
    const bool tinted = !colorGradient.ColorKeys().empty() || !colorGradient.AlphaKeys().empty();

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    // Two vertices a point make at most 64000, which 16-bit indices can reach. The oldest points
    // are the ones cut.
    const size_t count = std::min<size_t>(line.size(), 32000);
    for (size_t index = 0; index < count; ++index) {
        // Newest first, so the way of travel is from the later point to the earlier.
        const Vec2 before = line[index == 0 ? 0 : index - 1].position;
        const Vec2 after = line[std::min(index + 1, count - 1)].position;
        Vec2 along = before - after;
        // Neighbours that coincide have no direction, and normalising would divide by zero.
        const float length = glm::length(along);
        along = length > 1e-4f ? along / length : Vec2(1, 0);
        const Vec2 side(-along.y, along.x);

        // From 0 for a new point to 1 at expiry: half a second old with a time of 2 gives 0.25.
        const float fade = Clamp01((clock - line[index].born) / time);
        const float across = width * (widthCurve.IsEmpty() ? 1 : widthCurve.Evaluate(fade)) * 0.5f;
        Color tint = tinted ? color.WithAlpha(1) * colorGradient.Evaluate(fade) : color.WithAlpha(1);
        tint.a *= context.alpha;
        const float u = Lerp(uv.min.x, uv.max.x, fade);
        const Vec2 position = line[index].position;
        vertices.push_back(ParticleLook::MakeVertex(position + side * across, {u, uv.min.y}, tint));
        vertices.push_back(ParticleLook::MakeVertex(position - side * across, {u, uv.max.y}, tint));
        if (index > 0) {
            // The previous point's pair is corners 0 and 1, this one's 2 and 3.
            const auto first = static_cast<std::uint16_t>(vertices.size() - 4);
            for (const int corner : {0, 1, 3, 0, 3, 2}) {
                indices.push_back(static_cast<std::uint16_t>(first + corner));
            }
        }
    }
    context.list.AddMesh(vertices, indices, texture, drawWith);
}

VELMORA_COMPONENT(TrailRenderer);

} // namespace Velmora
