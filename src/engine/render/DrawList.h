#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Velmora {

/// One corner of a triangle, in world (layout) units, with its colour premultiplied by its alpha.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// What the graphics of one frame hand to the renderer, in drawing order. Neighbouring meshes that share a texture,
/// a material and a mask are drawn in one call, so a screen of sprites from one atlas costs a handful of calls.
///
/// Masks nest: everything added between BeginMask and PopMask is cut to the shapes added between BeginMask and
/// EndMaskShape. A rectangle mask that is upright in the world costs nothing; other shapes use the stencil.
class DrawList {
public:
    void AddMesh(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices, const Texture* texture,
                 const Material* material = nullptr);
    /// The rectangle, in the frame of `transform`, with the part `uv` of the texture.
    void AddQuad(const Affine& transform, const Rect& rect, const Rect& uv, Color color, const Texture* texture,
                 const Material* material = nullptr);
    /// Nine pieces, the edges of `sprite.border` kept unscaled.
    void AddSliced(const Affine& transform, const Rect& rect, const Sprite& sprite, Color color,
                   const Material* material = nullptr);

    void BeginMask();
    void EndMaskShape();
    void PopMask();
    int MaskDepth() const { return static_cast<int>(masks.size()); }

    /// Everything drawn from here on goes into the texture, until PopTarget.
    void PushTarget(const std::shared_ptr<Texture>& target, Color clear = Color::Clear());
    void PopTarget();

    void Clear();

    // Read by the renderer.
    struct Batch {
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// 0 when unmasked; otherwise the stencil value that passes.
        int maskDepth = 0;
        /// Set for a batch that writes a mask shape rather than colour.
        bool writesMask = false;
        /// An upright world rectangle that clips the batch, when the mask is one.
        std::optional<Rect> scissor;
        /// Non-null for the first batch drawn into a render target; the target ends with a null one.
        const Texture* target = nullptr;
        bool popsTarget = false;
        Color clear = Color::Clear();
    };

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    struct Mask {
        std::optional<Rect> rect;
        bool shapeDone = false;
    };

    Batch& BatchFor(const Texture* texture, const Material* material);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Mask> masks;
};

} // namespace Velmora
