#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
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
/// EndMaskShape. A shape that is one upright quad of the white texture becomes a scissor rectangle, which costs
/// nothing; other shapes use the stencil, where the opaque parts of their textures count, to a depth of eight.
class DrawList {
public:
    void AddMesh(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices, const Texture* texture,
                 const Material* material = nullptr);
    /// The rectangle, in the frame of `transform`, with the part `uv` of the texture. A quad at full alpha and under no
    /// material takes the place of an earlier one of the same corners, texture part and colour on the same surface and
    /// under the same masks: the earlier one's triangles are made empty, since it shows only where the texture is
    /// partly clear (a pile of cards at one spot fills one card).
    void AddQuad(const Affine& transform, const Rect& rect, const Rect& uv, Color color, const Texture* texture,
                 const Material* material = nullptr);
    /// Nine pieces, the edges of `sprite.border` kept unscaled.
    void AddSliced(const Affine& transform, const Rect& rect, const Sprite& sprite, Color color,
                   const Material* material = nullptr);

    void BeginMask();
    void EndMaskShape();
    void PopMask();
    int MaskDepth() const { return static_cast<int>(masks.size()); }

    /// Everything drawn from here on goes into the texture, cleared first, until PopTarget. It shows `area` of the
    /// world, or by default what the camera shows; its first row is the top, as in a picture. Masks from outside do
    /// not reach into it.
    void PushTarget(const std::shared_ptr<Texture>& target, Color clear = Color::Clear(),
                    std::optional<Rect> area = std::nullopt);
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
        /// Set, with writesMask, for the shape drawn again to take its mask away.
        bool popsMask = false;
        /// An upright world rectangle that clips the batch, when the mask is one.
        std::optional<Rect> scissor;
        /// Non-null for the first batch drawn into a render target; the target ends with a null one.
        const Texture* target = nullptr;
        bool popsTarget = false;
        Color clear = Color::Clear();
        /// With `target`: the part of the world the target shows, when it is not the camera's view.
        std::optional<Rect> targetArea;
    };

    static constexpr int kMaxStencilDepth = 8;

    const std::vector<Vertex>& Vertices() const { return vertices; }
    /// The vertices added since there were `first`, to be changed in place (see MeshModifier).
    std::span<Vertex> VerticesFrom(size_t first) {
        return first < vertices.size() ? std::span(vertices).subspan(first) : std::span<Vertex>();
    }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

    /// The same picture in fewer calls: a batch moves back into an earlier one of the same texture, material and mask
    /// when nothing drawn between them overlaps it, so a window of sprites and labels, which take turns between two
    /// textures, draws in a few calls. Masks and targets stay where they are, and nothing moves across them.
    /// Fills `merged` and `mergedIndices`, which index Vertices().
    ///
    /// Batches before `firstSeen` (see FirstSeen) are left out when they draw on the list's own surface, and so are
    /// the targets before it that nothing from `firstSeen` on reads.
    void Merge(std::vector<Batch>& merged, std::vector<std::uint32_t>& mergedIndices, size_t firstSeen = 0) const;

    /// The last batch that paints every pixel of `view` on the list's own surface with an opaque picture (a texture
    /// with no clear pixel, under no material, mask or clip, at full alpha), when there is one: nothing drawn on that
    /// surface before it shows.
    std::optional<size_t> FirstSeen(const Rect& view) const;
    /// Whether the batch is one quad that shows the whole of its texture over exactly `view`, upright, in white at
    /// full alpha and under no material, mask or clip: the picture of a target drawn back over the view it was made
    /// for.
    bool ShowsWholeTexture(size_t batch, const Rect& view) const;
    /// The list's vertices with each upright plain quad cut back to what shows of it, when later quads hide bands
    /// across its whole width (across the part of it within `view`) with an opaque part of their texture at full alpha,
    /// under no material, mask or clip, on the list's own surface: the sea under the ground of a skyline. A quad hidden
    /// whole is left with no area. The texture coordinates are cut to match, so what shows is drawn as before; the
    /// band is narrowed by what the filtering of the hiding texture reads around each pixel, at `pixelsPerUnit`.
    /// Returns false, leaving `trimmed` as it was, when nothing is cut.
    bool TrimHidden(const Rect& view, float pixelsPerUnit, std::vector<Vertex>& trimmed) const;
    /// Adds the textures that the batches from `first` to before `end` read, their materials' included, and draw into.
    void AddTexturesUsed(size_t first, size_t end, std::vector<const Texture*>& used) const;

private:
    struct Mask {
        /// The clip, once the shape turned out to be an upright rectangle.
        std::optional<Rect> rect;
        bool shapeDone = false;
        bool stencil = false;
        /// Past the stencil's depth: it clips nothing.
        bool ignored = false;
        // The shape, to take it back when it is a rectangle, or to draw it again when the mask goes.
        size_t firstVertex = 0;
        size_t firstIndex = 0;
        size_t firstBatch = 0;
        size_t endBatch = 0;
        std::optional<Rect> uprightQuad;
        bool onlyOneUprightQuad = true;
    };

    Batch& BatchFor(const Texture* texture, const Material* material);
    void NoteShapePiece(std::optional<Rect> uprightWhiteQuad);
    void UpdateMaskState();
    /// Notes the quad just added as one a later quad may hide in part, and as one that hides, when it may.
    void NoteCover(const Affine& transform, const Rect& rect, const Rect& uv, float alpha, const Texture* texture);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Mask> masks;
    /// The masks of the outer levels while a target is drawn.
    std::vector<std::vector<Mask>> outerMasks;
    /// Kept alive until the list is cleared.
    std::vector<std::shared_ptr<Texture>> targets;
    // What new batches get.
    int stencilDepth = 0;
    std::optional<Rect> scissor;
    bool capturingShape = false;
    /// A quad added through AddQuad, for the mask that is being shaped.
    std::optional<Rect> quadBeingAdded;
    bool addingQuad = false;
    bool warnedDepth = false;
    /// The first index of the last plain quad (no material, full alpha) of each look, under the masks and on the
    /// surface that are current: a quad of the same corners, texture part and colour hides it wherever it is not
    /// partly clear. Emptied whenever the masks or the surface change.
    struct PlainQuad {
        const Texture* texture = nullptr;
        std::uint32_t firstIndex = 0;
    };
    std::unordered_map<std::size_t, PlainQuad> plainQuads;
    /// The first vertex of each upright quad drawn on the list's own surface under no material, which a later quad
    /// may hide in part.
    std::vector<std::uint32_t> trimmable;
    /// A quad whose texture is opaque over a band across it, on the list's own surface, at full alpha and unclipped.
    struct Cover {
        /// The opaque band, in world units; it may reach past the quad, over the texels around its part.
        Rect band;
        /// The quad.
        Rect drawn;
        /// The hiding texture's texels to a world unit, across and up; none for a texture with no clear pixel.
        std::optional<Vec2> texelsPerUnit;
        Vec2Int texels;
        /// The trimmable quads before it.
        size_t before = 0;
    };
    std::vector<Cover> covers;
};

} // namespace Velmora
