/*
 * Paints the built-in pictures in memory and gathers quads into meshes. A picture is painted on
 * its first request, by sampling an opacity function at the centre of each pixel, and then stays
 * in a per-run cache. Quads share one vertex and one index array, which go to the draw list before
 * the indices could outgrow 16 bits.
 */
#include "engine/particles/ParticleLook.h"

#include <array>

#include "engine/core/PerRun.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Velmora {
namespace {

constexpr int kPictureSize = 128;
/// Four corners a quad; the indices are 16 bits.
constexpr size_t kMostVertices = 65532;

// The pictures are indexed by the value of BuiltInLook, so a further look needs a longer array:
// at() throws past the end.
struct Look {
    std::array<std::shared_ptr<Texture>, 3> pictures;
    std::shared_ptr<const Material> additive = std::make_shared<Material>("UI/Additive", BlendMode::Additive);
};

// Eases from 0 at edge0 to 1 at edge1 and is flat outside them; halfway between gives 0.5. The two
// edges must differ, as their distance is the divisor.
float Smooth(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

/// How opaque each look is at a point, from -1 to 1 across the picture, y up.
float Coverage(BuiltInLook look, Vec2 p) {
    const float r = glm::length(p);
    switch (look) {
    case BuiltInLook::SoftDot: {
        const float fall = Clamp01(1 - r);
        return fall * fall * (3 - 2 * fall);
    }
    case BuiltInLook::Bubble: {
        // A thin bright rim, a faint body that is clearer in the middle, and a glint up to the left.
        const float edge = 1 - Smooth(0.9f, 0.97f, r);
        // Rises from r = 0.62 to its peak at 0.9, where the outer edge begins to cut it off, and
        // is gone by 0.97.
        const float rim = Smooth(0.62f, 0.9f, r) * edge;
        const float body = 0.14f * edge;
        const float glint = 1 - Smooth(0.1f, 0.24f, glm::length(p - Vec2(-0.36f, 0.4f)));
        const float lower = 0.35f * (1 - Smooth(0.05f, 0.16f, glm::length(p - Vec2(0.4f, -0.42f))));
        // The strongest part wins; a sum could pass 1 where parts overlap.
        return std::max({rim * 0.85f, body, glint, lower});
    }
    case BuiltInLook::Sparkle: {
        // Two crossed rays that thin towards their tips, over a round glow.
        const float ax = std::abs(p.x);
        const float ay = std::abs(p.y);
        // The ray's half width falls from 0.1 at the centre to 0.01 at the tip. The constant 0.01
        // keeps the two edges of Smooth apart there.
        const float horizontal = (1 - Smooth(0.0f, 0.09f * (1 - ax) + 0.01f, ay)) * (1 - Smooth(0.7f, 1.0f, ax));
        const float vertical = (1 - Smooth(0.0f, 0.09f * (1 - ay) + 0.01f, ax)) * (1 - Smooth(0.7f, 1.0f, ay));
        const float glow = std::pow(Clamp01(1 - r / 0.55f), 2.0f) * 0.8f;
        const float core = 1 - Smooth(0.04f, 0.14f, r);
        return std::max({horizontal, vertical, glow, core});
    }
    }
    return 0;
}

std::shared_ptr<Texture> Draw(BuiltInLook look) {
    Image image(kPictureSize, kPictureSize);
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            // Rows run from the top.
            const Vec2 p = Vec2(x + 0.5f, kPictureSize - y - 0.5f) / (kPictureSize * 0.5f) - 1.0f;
            std::uint8_t* pixel = image.Pixel(x, y);
            // The shape lives in alpha alone, so a tint colours the whole picture evenly.
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<std::uint8_t>(std::lround(Clamp01(Coverage(look, p)) * 255));
        }
    }
    return Texture::FromImage(std::move(image));
}

} // namespace

const std::shared_ptr<Texture>& ParticleLook::Picture(BuiltInLook look) {
    std::shared_ptr<Texture>& picture = PerRun<Look>().pictures.at(static_cast<size_t>(look));
    if (!picture) {
        picture = Draw(look);
    }
    return picture;
}

const std::shared_ptr<const Material>& ParticleLook::Additive() {
    return PerRun<Look>().additive;
}

// For example (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0) with alpha still 0.5.
Vertex ParticleLook::MakeVertex(Vec2 position, Vec2 uv, Color color) {
    return {position, uv, {color.r * color.a, color.g * color.a, color.b * color.a, color.a}};
}

void ParticleLook::Quads::Add(Vec2 center, Vec2 right, Vec2 up, const Rect& uv, Color color) {
    // The limit is 16383 quads of four, so the highest index is 65531. Flushing before the push
    // keeps a quad's corners in one mesh.
    if (vertices.size() + 4 > kMostVertices) {
        Flush();
    }
    const auto first = static_cast<std::uint16_t>(vertices.size());
    // Corners go round from the bottom left. Positions have y up while v grows downwards, so the
    // bottom corners take uv.max.y.
    vertices.push_back(MakeVertex(center - right - up, {uv.min.x, uv.max.y}, color));
    vertices.push_back(MakeVertex(center + right - up, uv.max, color));
    vertices.push_back(MakeVertex(center + right + up, {uv.max.x, uv.min.y}, color));
    vertices.push_back(MakeVertex(center - right + up, uv.min, color));
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
}

void ParticleLook::Quads::Flush() {
    if (!indices.empty()) {
        list.AddMesh(vertices, indices, texture, material);
    }
    vertices.clear();
    indices.clear();
}

} // namespace Velmora
