#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/render/DrawList.h"

namespace Velmora {

/// The pictures that particles and trails show when they have no sprite: a soft round dot, a bubble (a clear ring with
/// a glint at its upper left, lit from above) and a four-pointed sparkle with a glow.
VELMORA_ENUM(BuiltInLook, SoftDot, Bubble, Sparkle);

/// What particles and trails share in drawing: the soft dot they show without a sprite, the additive material, and
/// a collector that hands many quads to the draw list as few meshes.
namespace ParticleLook {

/// White, to be tinted; each is drawn once a run.
const std::shared_ptr<Texture>& Picture(BuiltInLook look);
const std::shared_ptr<const Material>& Additive();

/// Colours are premultiplied here, as the draw list wants them.
Vertex MakeVertex(Vec2 position, Vec2 uv, Color color);

/// Gathers quads and adds them to the list when it is full or goes out of scope.
class Quads {
public:
    Quads(DrawList& list, const Texture* texture, const Material* material)
        : list(list), texture(texture), material(material) {}
    Quads(const Quads&) = delete;
    ~Quads() { Flush(); }

    /// A quad about `center` with half axes `right` and `up`; `uv` has its min at the top left.
    void Add(Vec2 center, Vec2 right, Vec2 up, const Rect& uv, Color color);
    void Flush();

private:
    DrawList& list;
    const Texture* texture;
    const Material* material;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
};

} // namespace ParticleLook

} // namespace Velmora
