/*
 * Records meshes into shared vertex and index arrays, cut into batches by texture, material and
 * mask state. Quads and sliced sprites pass through `AddMesh`, and `BatchFor` picks the batch. A
 * mask runs from `BeginMask` through its shape, `EndMaskShape` and its content to `PopMask`, and
 * targets nest around masks. Once recorded, `FirstSeen`, `TrimHidden` and `Merge` find what is
 * hidden and join batches without changing the list. The notes on quads are positions in the
 * arrays, so noted vertices must stay in place until `Clear`.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Velmora {
namespace {

// Scales the colour by its alpha: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5). `AddMesh` does not
// do this, so its callers pass vertices whose colours are ready.
Color Premultiply(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

// True for moves and scales, mirrored ones included. A quarter turn fails, though it too would
// give an upright rectangle.
bool IsUpright(const Affine& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

// Mixes in the texture's address and the eight floats of each corner, in order, so the same values
// on other corners hash differently. Equal hashes prove nothing alone; `AddQuad` compares the
// corners afterwards.
std::size_t HashOf(const Texture* texture, std::span<const Vertex, 4> corners) {
    std::size_t hash = std::hash<const void*>{}(texture);
    const auto mix = [&hash](float value) {
        hash ^= std::hash<float>{}(value) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    };
    for (const Vertex& corner : corners) {
        for (const float value : {corner.position.x, corner.position.y, corner.uv.x, corner.uv.y, corner.color.r,
                                  corner.color.g, corner.color.b, corner.color.a}) {
            mix(value);
        }
    }
    return hash;
}

bool SameCorner(const Vertex& a, const Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.uv.x == b.uv.x && a.uv.y == b.uv.y &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

} // namespace

// The indices count from the mesh's own first vertex and are moved up by the vertices already
// held: with 100 in the list, index 2 becomes 102. Without a texture the white one stands in, so
// the vertex colours show as they are. A mesh without indices adds nothing, not even its vertices.
void DrawList::AddMesh(std::span<const Vertex> meshVertices, std::span<const std::uint16_t> meshIndices,
                       const Texture* texture, const Material* material) {
    if (meshIndices.empty()) {
        return;
    }
    if (!texture) {
        texture = Texture::White().get();
    }
    // Comes before the vertices are added, because `NoteShapePiece` knows the first piece by the
    // vertex count. Only a white upright quad passes its bounds on; a textured one may have holes
    // that a rectangle could not clip.
    if (capturingShape) {
        const bool whiteQuad = addingQuad && texture == Texture::White().get() && quadBeingAdded;
        NoteShapePiece(whiteQuad ? quadBeingAdded : std::nullopt);
    }
    // Comes before the indices are added, since a new batch starts at the current end of the index
    // array.
    Batch& batch = BatchFor(texture, material);
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), meshVertices.begin(), meshVertices.end());
    for (const std::uint16_t index : meshIndices) {
        indices.push_back(base + index);
    }
    batch.indexCount += static_cast<std::uint32_t>(meshIndices.size());
}

// Corners run from `rect.min` round to the upper left. The texture's v goes down while y goes up,
// so the bottom corners take `uv.max.y`.
void DrawList::AddQuad(const Affine& transform, const Rect& rect, const Rect& uv, Color color, const Texture* texture,
                       const Material* material) {
    const Color premultiplied = Premultiply(color);
    const Vertex corners[4] = {
        {transform.Point(rect.min), {uv.min.x, uv.max.y}, premultiplied},
        {transform.Point({rect.max.x, rect.min.y}), {uv.max.x, uv.max.y}, premultiplied},
        {transform.Point(rect.max), {uv.max.x, uv.min.y}, premultiplied},
        {transform.Point({rect.min.x, rect.max.y}), uv.min, premultiplied},
    };
    static constexpr std::uint16_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    // Hands the quad's bounds to `AddMesh` for the length of this call; the flag is dropped after
    // it, so that a later plain mesh is not taken for a quad.
    addingQuad = true;
    quadBeingAdded = IsUpright(transform) ? std::optional(transform.Bounds(rect)) : std::nullopt;
    AddMesh(corners, kQuad, texture, material);
    addingQuad = false;
    // Quads of a mask shape may be cut away again by `EndMaskShape`, and a material may change
    // what is painted, so neither kind is noted.
    if (capturingShape || material) {
        return;
    }
    // Must follow `AddMesh` directly: it takes the last four vertices to be this quad's.
    NoteCover(transform, rect, uv, premultiplied.a, texture ? texture : Texture::White().get());
    if (premultiplied.a < 1.0f) {
        return;
    }
    const Texture* drawn = texture ? texture : Texture::White().get();
    const auto first = static_cast<std::uint32_t>(indices.size() - 6);
    // Finds an earlier quad of the same look under the same mask state. The entry then moves on to
    // this quad, so a third copy is compared with the second.
    const auto [entry, added] = plainQuads.try_emplace(HashOf(drawn, corners), PlainQuad{drawn, first});
    if (added) {
        return;
    }
    const PlainQuad earlier = std::exchange(entry->second, PlainQuad{drawn, first});
    // The same look only when the texture and every corner agree; a clash of hashes just keeps both.
    const std::uint32_t base = indices[earlier.firstIndex];
    if (earlier.texture != drawn) {
        return;
    }
    for (int corner = 0; corner < 4; ++corner) {
        if (!SameCorner(vertices[base + corner], corners[corner])) {
            return;
        }
    }
    // Six equal indices make two triangles without area, so the earlier copy draws nothing.
    // Erasing them instead would shift the index ranges of later batches.
    std::fill_n(indices.begin() + earlier.firstIndex, 6, base);
}

// Notes the newest quad for `TrimHidden`: as one that may be cut and, if it paints opaque rows
// unclipped, as one that hides others. A masked quad can still be cut, but it may not paint its
// whole band, so it hides nothing. Quads inside a target are left out, as they do not lie in the
// view.
void DrawList::NoteCover(const Affine& transform, const Rect& rect, const Rect& uv, float alpha,
                         const Texture* texture) {
    if (!IsUpright(transform) || !outerMasks.empty() || transform.Determinant() == 0 || rect.IsEmpty()) {
        return;
    }
    const auto first = static_cast<std::uint32_t>(vertices.size() - 4);
    if (alpha >= 1.0f && stencilDepth == 0 && !scissor && uv.Width() > 0 && uv.Height() > 0) {
        if (const std::optional<Rect> rows = texture->OpaqueRows(uv)) {
            // The band's rows in the rectangle's frame, whose y goes up while the texture's rows go down.
            const float up = rect.Height() / uv.Height();
            // With a rectangle from y 0 to 100, uv from 0 to 1 and opaque rows from v 0.2 to 0.7,
            // the band runs from y 30 to 80.
            const Rect local{{rect.min.x, rect.min.y + (uv.max.y - rows->max.y) * up},
                             {rect.max.x, rect.min.y + (uv.max.y - rows->min.y) * up}};
            const Rect band = transform.Bounds(local);
            const Rect drawn = transform.Bounds(rect);
            // The last value is this quad's own place in `trimmable`, which is filled in below. A
            // cover hides only quads with a smaller place, so it never hides itself: the third
            // quad holds 2 and may hide 0 and 1.
            Cover cover{band, drawn, std::nullopt, {texture->Width(), texture->Height()}, trimmable.size()};
            if (!texture->IsOpaque()) {
                // Set only when the texture is not opaque throughout, where filtering could bring
                // see-through texels into the band. A 256 texel picture drawn whole across 128
                // units has 2 texels per unit.
                cover.texelsPerUnit = Vec2(texture->Width() * uv.Width() / drawn.Width(),
                                           texture->Height() * uv.Height() / drawn.Height());
            }
            covers.push_back(cover);
        }
    }
    trimmable.push_back(first);
}

// Draws a bordered sprite as nine pieces on a grid of four by four vertices: the corners keep
// their size, the edges stretch one way and the middle both ways. The border holds left, bottom,
// right and top, in that order.
void DrawList::AddSliced(const Affine& transform, const Rect& rect, const Sprite& sprite, Color color,
                         const Material* material) {
    // A bar's fill at nothing has its insets left, which make it inside out: a strip drawn the wrong way round.
    if (rect.IsEmpty()) {
        return;
    }
    if (!sprite.HasBorder() || sprite.size.x <= 0 || sprite.size.y <= 0) {
        AddQuad(transform, rect, sprite.uv, color, sprite.texture.get(), material);
        return;
    }
    // When the rectangle is smaller than the edges, the edges shrink together.
    float left = sprite.border.x, bottom = sprite.border.y, right = sprite.border.z, top = sprite.border.w;
    if (const float across = left + right; across > rect.Width() && across > 0) {
        // Edges of 30 and 10 in a width of 20 give a factor of 0.5, so they become 15 and 5 and
        // the middle column has no width. The uv below keeps the full border, so the edge art is
        // squeezed, not cropped.
        const float k = std::max(rect.Width(), 0.0f) / across;
        left *= k;
        right *= k;
    }
    if (const float up = bottom + top; up > rect.Height() && up > 0) {
        const float k = std::max(rect.Height(), 0.0f) / up;
        bottom *= k;
        top *= k;
    }
    // A sprite 100 units wide that spans 0.5 of its texture has 0.005 per unit, so a border of 10
    // ends 0.05 in.
    const Vec2 uvPerUnit = sprite.uv.Size() / sprite.size;
    const float xs[4] = {rect.min.x, rect.min.x + left, rect.max.x - right, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + bottom, rect.max.y - top, rect.max.y};
    const float us[4] = {sprite.uv.min.x, sprite.uv.min.x + sprite.border.x * uvPerUnit.x,
                         sprite.uv.max.x - sprite.border.z * uvPerUnit.x, sprite.uv.max.x};
    // Rows of the texture go downwards while y goes up.
    const float vs[4] = {sprite.uv.max.y, sprite.uv.max.y - sprite.border.y * uvPerUnit.y,
                         sprite.uv.min.y + sprite.border.w * uvPerUnit.y, sprite.uv.min.y};
    const Color premultiplied = Premultiply(color);
    Vertex grid[16];
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            grid[row * 4 + column] = {transform.Point({xs[column], ys[row]}), {us[column], vs[row]}, premultiplied};
        }
    }
    std::uint16_t pieces[54];
    int count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto corner = static_cast<std::uint16_t>(row * 4 + column);
            // Rows are four vertices apart, so 4 is the corner above and 5 the one diagonally
            // across. The middle piece starts at vertex 5 and takes 5, 6, 10 and 5, 10, 9. Nine
            // pieces of six indices fill the 54.
            for (const int offset : {0, 1, 5, 0, 5, 4}) {
                pieces[count++] = static_cast<std::uint16_t>(corner + offset);
            }
        }
    }
    AddMesh(grid, pieces, sprite.texture.get(), material);
}

// Remembers where the arrays end, so that `EndMaskShape` can cut the shape out again. Only stencil
// masks take up a level: inside one stencil and one rectangle mask, the new shape is drawn at
// level 2.
void DrawList::BeginMask() {
    if (capturingShape) {
        Log::Warning("a mask began inside the shape of another; the shape ends there");
        EndMaskShape();
    }
    Mask mask;
    mask.firstVertex = vertices.size();
    mask.firstIndex = indices.size();
    mask.firstBatch = batches.size();
    const int stencils =
        static_cast<int>(std::count_if(masks.begin(), masks.end(), [](const Mask& each) { return each.stencil; }));
    masks.push_back(mask);
    capturingShape = true;
    // Shapes are drawn at the level they will make, within the masks above.
    stencilDepth = stencils + 1;
}

// Decides whether the shape can be a plain rectangle. A first piece that is an upright white quad
// sets the rectangle; a second piece, or a first of another kind, rules it out.
void DrawList::NoteShapePiece(std::optional<Rect> uprightWhiteQuad) {
    Mask& mask = masks.back();
    const bool first = vertices.size() == mask.firstVertex;
    if (first && uprightWhiteQuad) {
        mask.uprightQuad = uprightWhiteQuad;
    } else {
        mask.onlyOneUprightQuad = false;
    }
}

// Settles how the mask clips. A single upright white quad becomes a scissor rectangle and costs no
// stencil level, a shape nested too deep is dropped and clips nothing, and the rest stay in the
// list as stencil shapes. Content drawn before this call would count as part of the shape.
void DrawList::EndMaskShape() {
    if (masks.empty() || masks.back().shapeDone) {
        Log::Warning("a mask shape ended without a mask begun");
        return;
    }
    Mask& mask = masks.back();
    mask.shapeDone = true;
    capturingShape = false;
    // `BeginMask` set the depth one above the masks around it, so this is the number of stencil
    // levels outside.
    const int depthBefore = stencilDepth - 1;
    if (mask.onlyOneUprightQuad && mask.uprightQuad) {
        // The shape has batches of its own, because `BatchFor` does not join a mask's batch with a
        // normal one, so cutting the arrays back takes away the shape alone.
        vertices.resize(mask.firstVertex);
        indices.resize(mask.firstIndex);
        batches.resize(mask.firstBatch);
        mask.rect = mask.uprightQuad;
    } else if (depthBefore >= kMaxStencilDepth) {
        // `Clear` leaves this flag set, so a list reused each frame does not repeat the warning.
        if (!warnedDepth) {
            Log::Warning(fmt::format("masks nest deeper than {}; the deeper ones clip nothing", kMaxStencilDepth));
            warnedDepth = true;
        }
        vertices.resize(mask.firstVertex);
        indices.resize(mask.firstIndex);
        batches.resize(mask.firstBatch);
        mask.ignored = true;
    } else {
        mask.stencil = true;
        // Closes the range of batches that `PopMask` draws again.
        mask.endBatch = batches.size();
    }
    UpdateMaskState();
}

// Ends the innermost mask, closing its shape first if that is still open. A rectangle or ignored
// mask just goes, while a stencil shape is drawn a second time from the same indices to undo its
// level.
void DrawList::PopMask() {
    if (masks.empty()) {
        Log::Warning("a mask was popped that was never begun");
        return;
    }
    if (!masks.back().shapeDone) {
        EndMaskShape();
    }
    const Mask mask = masks.back();
    if (mask.stencil) {
        // The shape again, taking its level away, so that what follows is within the masks above only.
        for (size_t index = mask.firstBatch; index < mask.endBatch; ++index) {
            Batch again = batches[index];
            again.popsMask = true;
            // A copy must not open a target again.
            again.target = nullptr;
            batches.push_back(again);
        }
    }
    masks.pop_back();
    UpdateMaskState();
}

// Rebuilds the clipping from the masks still open, so callers need not undo single changes.
// Rectangles intersect: x from 0 to 100 and from 50 to 150 leave 50 to 100. The known quads are
// forgotten, since an equal quad under other clipping or in another target does not cover the
// earlier one.
void DrawList::UpdateMaskState() {
    plainQuads.clear();
    stencilDepth = 0;
    scissor.reset();
    for (const Mask& mask : masks) {
        if (mask.stencil) {
            ++stencilDepth;
        }
        if (mask.rect) {
            scissor = scissor ? scissor->Intersection(*mask.rect) : *mask.rect;
        }
    }
}

// Sends what follows into a texture until `PopTarget`. The masks outside are set aside, so drawing
// in the target starts unclipped, and their stack also counts the open targets. Batches hold bare
// pointers, and `targets` keeps the textures alive for them.
void DrawList::PushTarget(const std::shared_ptr<Texture>& target, Color clear, std::optional<Rect> area) {
    if (!target) {
        Log::Warning("a draw list was given no texture to draw into");
        return;
    }
    if (capturingShape) {
        EndMaskShape();
    }
    targets.push_back(target);
    outerMasks.push_back(std::move(masks));
    masks.clear();
    UpdateMaskState();
    Batch start;
    start.texture = Texture::White().get();
    start.firstIndex = static_cast<std::uint32_t>(indices.size());
    start.target = target.get();
    start.clear = clear;
    start.targetArea = area;
    batches.push_back(start);
}

void DrawList::PopTarget() {
    if (outerMasks.empty()) {
        Log::Warning("a draw list target was popped that was never pushed");
        return;
    }
    // Masks left open inside must undo their stencil levels while the target is still the one
    // drawn to.
    while (!masks.empty()) {
        PopMask();
    }
    Batch end;
    end.firstIndex = static_cast<std::uint32_t>(indices.size());
    // This batch takes no triangles: `BatchFor` refuses to join it, so the next draw outside opens
    // a new one.
    end.popsTarget = true;
    batches.push_back(end);
    masks = std::move(outerMasks.back());
    outerMasks.pop_back();
    UpdateMaskState();
}

// Lets go of the target textures as well, so batches copied out by `Merge` must not be used
// afterwards unless something else holds those textures.
void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    masks.clear();
    outerMasks.clear();
    targets.clear();
    stencilDepth = 0;
    scissor.reset();
    capturingShape = false;
    plainQuads.clear();
    trimmable.clear();
    covers.clear();
}

namespace {

/// Whether some two triangles of the batch make one upright rectangle that holds `view`, cut from an opaque part of
/// the batch's texture.
bool QuadCovers(const DrawList& list, const DrawList::Batch& batch, const Rect& view) {
    const std::vector<Vertex>& vertices = list.Vertices();
    const std::vector<std::uint32_t>& indices = list.Indices();
    constexpr float kSlack = 0.01f;
    // Looks at whole groups of six indices from the batch's start. A rectangle split over two
    // groups is missed, which only means that more is drawn.
    for (std::uint32_t start = batch.firstIndex; start + 6 <= batch.firstIndex + batch.indexCount; start += 6) {
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        Vec2 lowUv = low, highUv = high;
        bool opaque = true;
        for (std::uint32_t corner = start; corner < start + 6; ++corner) {
            const Vertex& vertex = vertices[indices[corner]];
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
            lowUv = glm::min(lowUv, vertex.uv);
            highUv = glm::max(highUv, vertex.uv);
            opaque = opaque && vertex.color.a >= 1;
        }
        // An edge may fall short of the view by the slack of 0.01 units. The uv bounds ask only
        // for the part of the texture that is used to be opaque.
        if (!opaque || !batch.texture->IsOpaque({lowUv, highUv}) || low.x > view.min.x + kSlack ||
            low.y > view.min.y + kSlack || high.x < view.max.x - kSlack || high.y < view.max.y - kSlack) {
            continue;
        }
        // Two triangles with their corners on the box's corners, of the box's area together, fill it.
        bool onCorners = true;
        float area = 0;
        for (std::uint32_t triangle = start; triangle < start + 6; triangle += 3) {
            const Vec2 a = vertices[indices[triangle]].position;
            const Vec2 b = vertices[indices[triangle + 1]].position;
            const Vec2 c = vertices[indices[triangle + 2]].position;
            for (const Vec2& point : {a, b, c}) {
                onCorners =
                    onCorners && (point.x == low.x || point.x == high.x) && (point.y == low.y || point.y == high.y);
            }
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        const float box = (high.x - low.x) * (high.y - low.y);
        if (onCorners && std::abs(area - box) <= box * 1e-4f) {
            return true;
        }
    }
    return false;
}

} // namespace

// Gives the last batch that paints over the whole view, so nothing before it on the same surface
// shows; empty when there is none. `depth` counts the open targets and rises on the batch that
// opens one, so batches drawn into a texture do not count. Masked batches and those with a
// material are passed over, as they may leave gaps.
std::optional<size_t> DrawList::FirstSeen(const Rect& view) const {
    std::optional<size_t> seen;
    int depth = 0;
    for (size_t index = 0; index < batches.size(); ++index) {
        const Batch& batch = batches[index];
        depth += batch.target ? 1 : 0;
        if (batch.popsTarget) {
            --depth;
            continue;
        }
        const bool clipped =
            batch.scissor && !(batch.scissor->min.x <= view.min.x && batch.scissor->min.y <= view.min.y &&
                               batch.scissor->max.x >= view.max.x && batch.scissor->max.y >= view.max.y);
        if (depth == 0 && !batch.writesMask && batch.maskDepth == 0 && !batch.material && !clipped && batch.texture &&
            QuadCovers(*this, batch, view)) {
            seen = index;
        }
    }
    return seen;
}

// True when the batch is one upright quad that lays the whole texture, uncoloured, once over the
// view. An index past the end gives false.
bool DrawList::ShowsWholeTexture(size_t index, const Rect& view) const {
    if (index >= batches.size()) {
        return false;
    }
    const Batch& batch = batches[index];
    if (!batch.texture || batch.indexCount != 6 || batch.material || batch.writesMask || batch.maskDepth != 0 ||
        batch.target || batch.popsTarget ||
        (batch.scissor && !(batch.scissor->Contains(view.min) && batch.scissor->Contains(view.max)))) {
        return false;
    }
    // Each corner of the view shows the same corner of the texture, whose first row is the top.
    const float slack = 1e-3f * std::max(view.Width(), view.Height());
    for (std::uint32_t corner = batch.firstIndex; corner < batch.firstIndex + 6; ++corner) {
        const Vertex& vertex = vertices[indices[corner]];
        // Runs from 0 to 1 over the view: a vertex at the view's upper right gives (1, 1) and must
        // have uv (1, 0). For a view of 1000 by 500 the slack is 1 unit.
        const Vec2 across = (vertex.position - view.min) / view.Size();
        const bool onCorner =
            (std::abs(across.x) * view.Width() <= slack || std::abs(across.x - 1) * view.Width() <= slack) &&
            (std::abs(across.y) * view.Height() <= slack || std::abs(across.y - 1) * view.Height() <= slack);
        const Vec2 expected{std::round(across.x), 1 - std::round(across.y)};
        const Color& color = vertex.color;
        if (!onCorner || std::abs(vertex.uv.x - expected.x) > 1e-4f || std::abs(vertex.uv.y - expected.y) > 1e-4f ||
            color.r < 1 || color.g < 1 || color.b < 1 || color.a < 1) {
            return false;
        }
    }
    // Two triangles on the corners with the view's area between them cover it once.
    float area = 0;
    for (std::uint32_t triangle = batch.firstIndex; triangle < batch.firstIndex + 6; triangle += 3) {
        const Vec2 a = vertices[indices[triangle]].position;
        const Vec2 b = vertices[indices[triangle + 1]].position;
        const Vec2 c = vertices[indices[triangle + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    const float box = view.Width() * view.Height();
    return std::abs(area - box) <= box * 1e-4f;
}

// Shortens quads that later opaque bands hide. It narrows the covers to bands, gathers for each
// quad the bands painted after it across its whole visible width, and cuts rows off its bottom and
// top. `trimmed` is filled only when the result is true; it then has as many vertices as the list,
// so the same indices fit.
bool DrawList::TrimHidden(const Rect& view, float pixelsPerUnit, std::vector<Vertex>& trimmed) const {
    if (covers.empty() || pixelsPerUnit <= 0) {
        return false;
    }
    // Each band narrowed to where every pixel's samples, at each mipmap level the filtering may blend in, come from
    // opaque texels, and cut to the quad that paints it; then by a pixel more, so that no pixel on its edge is left to
    // the quad beneath alone, but for an edge on or past the view's, beyond which no pixel lies.
    struct Band {
        Rect rect;
        size_t before;
    };
    std::vector<Band> bands;
    const float pixel = 1 / pixelsPerUnit;
    // Bands that show on less than a hundredth of the view are not worth testing against each
    // quad.
    const float smallest = view.Width() * view.Height() / 100;
    constexpr float kFar = 1e30f;
    for (const Cover& cover : covers) {
        Rect rect = cover.band;
        if (cover.texelsPerUnit) {
            const Vec2 perPixel = *cover.texelsPerUnit / pixelsPerUnit;
            const float lod = std::log2(std::max(perPixel.x, perPixel.y));
            // Trilinear filtering blends the level of the detail with the next one up; a level's weight below a
            // thousandth moves no colour.
            const int level = lod <= 1e-3f ? 0 : static_cast<int>(std::floor(lod)) + 1;
            if (level > 6) {
                continue;
            }
            // A sample reads the two texels of a level nearest it, so it needs half a texel of the level between
            // it and the first whole texel of the level inside the band, which lies up to a texel of the level less
            // one of the picture in from the band's edge; a thousandth more against float error. A level of a size
            // that does not halve evenly may sit up to a texel of its own off the picture's.
            const int step = 1 << level;
            const bool even = cover.texels.x % step == 0 && cover.texels.y % step == 0;
            // Level 0 needs 0.501 texels and level 2, with a step of 4, needs 5.001. A side of 250
            // does not divide by 4, so there level 2 needs 9.001.
            const float texels = 1.5f * step - 1 + 1e-3f + (even ? 0.0f : float(step));
            const Vec2 margin = Vec2(texels) / *cover.texelsPerUnit;
            rect = {rect.min + margin, rect.max - margin};
        }
        rect = rect.Intersection(cover.drawn);
        // Pixels' centres lie half a pixel inside the view, where the margin above still holds.
        const float edge = pixel * (0.5f + 1e-3f);
        // With pixels of 1 unit and a view from 0, a band from 0.4 is taken to reach on without
        // end, while one from 20 shrinks to 21. The far value lets a band at the view's edge also
        // hide the part of a quad that sticks out beyond it.
        rect.min.x = rect.min.x <= view.min.x + edge ? -kFar : rect.min.x + pixel;
        rect.min.y = rect.min.y <= view.min.y + edge ? -kFar : rect.min.y + pixel;
        rect.max.x = rect.max.x >= view.max.x - edge ? kFar : rect.max.x - pixel;
        rect.max.y = rect.max.y >= view.max.y - edge ? kFar : rect.max.y - pixel;
        const Rect seen = rect.Intersection(view);
        if (!rect.IsEmpty() && !seen.IsEmpty() && seen.Width() * seen.Height() >= smallest) {
            bands.push_back({rect, cover.before});
        }
    }
    if (bands.empty()) {
        return false;
    }
    bool cut = false;
    std::vector<Vec2> hidden;
    for (size_t quad = 0; quad < trimmable.size(); ++quad) {
        const std::uint32_t first = trimmable[quad];
        const Vertex* corners = vertices.data() + first;
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 4; ++corner) {
            low = glm::min(low, corners[corner].position);
            high = glm::max(high, corners[corner].position);
        }
        const float left = std::max(low.x, view.min.x), right = std::min(high.x, view.max.x);
        hidden.clear();
        for (const Band& band : bands) {
            // A band must be painted after the quad and span its whole width inside the view,
            // because only rows are cut, never columns.
            if (band.before > quad && band.rect.min.x <= left && band.rect.max.x >= right && band.rect.min.y < high.y &&
                band.rect.max.y > low.y) {
                hidden.emplace_back(band.rect.min.y, band.rect.max.y);
            }
        }
        // What shows is what is left at either end; a band across the middle would need a second quad.
        float bottom = low.y, top = high.y;
        // The bands are in no order, so the passes repeat until neither end moves. For a quad from
        // 0 to 100 with bands 40 to 80 and 0 to 50, the first pass lifts the bottom to 50 and the
        // second to 80.
        for (bool moved = true; moved && bottom < top;) {
            moved = false;
            for (const Vec2& rows : hidden) {
                if (rows.x <= bottom && rows.y > bottom) {
                    bottom = rows.y;
                    moved = true;
                }
                if (rows.x < top && rows.y >= top) {
                    top = rows.x;
                    moved = true;
                }
            }
        }
        if (bottom == low.y && top == high.y) {
            continue;
        }
        if (!cut) {
            // The copy is made at the first cut only, and `corners` still points into the
            // untouched originals.
            trimmed = vertices;
            cut = true;
        }
        Vertex* out = trimmed.data() + first;
        if (bottom >= top) {
            // A quad hidden entirely shrinks to a point, so its indices stay valid and draw
            // nothing.
            for (int corner = 1; corner < 4; ++corner) {
                out[corner].position = out[0].position;
            }
            continue;
        }
        // The texture's v along y, from the corners as they were: an upright quad's is a straight line.
        const Vertex* lowest =
            std::ranges::min_element(corners, corners + 4, {}, [](const Vertex& v) { return v.position.y; });
        const Vertex* highest =
            std::ranges::max_element(corners, corners + 4, {}, [](const Vertex& v) { return v.position.y; });
        // Here `bottom` is below `top`, so the height is not zero. For v from 1 down to 0 over y 0
        // to 100 the slope is -0.01, and a bottom cut to 30 gets v 0.7.
        const double perUnit = (double(highest->uv.y) - lowest->uv.y) / (double(high.y) - low.y);
        for (int corner = 0; corner < 4; ++corner) {
            const float y = std::clamp(corners[corner].position.y, bottom, top);
            if (y != corners[corner].position.y) {
                out[corner].position.y = y;
                out[corner].uv.y = static_cast<float>(lowest->uv.y + (double(y) - low.y) * perUnit);
            }
        }
    }
    return cut;
}

// Appends what the batches from `first` up to `end` draw with or into, including textures held as
// material properties. A texture may be appended more than once.
void DrawList::AddTexturesUsed(size_t first, size_t end, std::vector<const Texture*>& used) const {
    for (size_t index = first; index < std::min(end, batches.size()); ++index) {
        const Batch& batch = batches[index];
        for (const Texture* texture : {batch.texture, batch.target}) {
            if (texture) {
                used.push_back(texture);
            }
        }
        if (batch.material) {
            for (const auto& [name, value] : batch.material->Properties()) {
                if (const auto* picture = std::get_if<std::shared_ptr<Texture>>(&value); picture && *picture) {
                    used.push_back(picture->get());
                }
            }
        }
    }
}

// Writes a shorter list of batches with their own index array; the vertices are shared, so the
// indices keep their meaning. Batches before `firstSeen` are left out, save for targets still
// needed; 0 leaves out none, and it must not exceed the number of batches.
void DrawList::Merge(std::vector<Batch>& merged, std::vector<std::uint32_t>& mergedIndices, size_t firstSeen) const {
    // How far back a batch looks for one to join; a window's worth of labels and sprites.
    constexpr size_t kLookBack = 24;
    struct Kept {
        Batch batch;
        Rect bounds;
        bool movable = false;
        std::vector<std::uint32_t> indices;
    };
    // Under the picture that hides them, the list's own batches go, and so do the targets drawn there for nothing:
    // walking back, a target is kept when what is kept after it reads it.
    std::vector<bool> hidden(batches.size(), false);
    if (firstSeen > 0) {
        std::vector<const Texture*> used;
        AddTexturesUsed(firstSeen, batches.size(), used);
        int depth = 0;
        size_t sectionEnd = 0;
        for (size_t index = firstSeen; index-- > 0;) {
            const Batch& batch = batches[index];
            // Going backwards, a target's end is met before its start. Nested targets only raise
            // the depth, so the outermost section is kept or hidden as a whole.
            if (batch.popsTarget && depth++ == 0) {
                sectionEnd = index;
            }
            if (depth == 0) {
                hidden[index] = true;
                continue;
            }
            if (batch.target && --depth == 0) {
                const bool read = std::ranges::find(used, batch.target) != used.end();
                for (size_t each = index; each <= sectionEnd; ++each) {
                    hidden[each] = !read;
                }
                if (read) {
                    // What a kept target reads is needed as well: if the picture reads B and B was
                    // drawn from A, this keeps A when the walk reaches it.
                    AddTexturesUsed(index, sectionEnd + 1, used);
                }
            }
        }
    }
    std::vector<Kept> kept;
    kept.reserve(batches.size());
    for (size_t position = 0; position < batches.size(); ++position) {
        const Batch& batch = batches[position];
        if (hidden[position]) {
            continue;
        }
        // Batches that open or close a target or change the stencil must stay where they are, and
        // nothing may move past them.
        Kept next{batch, {}, !batch.target && !batch.popsTarget && !batch.writesMask && !batch.popsMask, {}};
        next.indices.assign(indices.begin() + batch.firstIndex, indices.begin() + batch.firstIndex + batch.indexCount);
        // An empty batch that opens a target is kept, because it still clears the texture.
        if (next.indices.empty() && next.movable) {
            continue;
        }
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const std::uint32_t index : next.indices) {
            low = glm::min(low, vertices[index].position);
            high = glm::max(high, vertices[index].position);
        }
        next.bounds = {low, high};
        Kept* home = nullptr;
        if (next.movable) {
            const size_t stop = kept.size() > kLookBack ? kept.size() - kLookBack : 0;
            // Joining draws this batch earlier, just after the one it joins. So the walk ends at a
            // batch that cannot move, or at one of another look whose bounds overlap. Sprites, a
            // label and more sprites clear of the label become two batches.
            for (size_t index = kept.size(); index-- > stop;) {
                Kept& earlier = kept[index];
                if (!earlier.movable) {
                    break;
                }
                if (earlier.batch.texture == batch.texture && earlier.batch.material == batch.material &&
                    earlier.batch.maskDepth == batch.maskDepth && earlier.batch.scissor == batch.scissor) {
                    home = &earlier;
                    break;
                }
                if (earlier.bounds.Overlaps(next.bounds)) {
                    break;
                }
            }
        }
        if (home) {
            home->indices.insert(home->indices.end(), next.indices.begin(), next.indices.end());
            // The bounds must grow with the batch, or a later one could be moved beneath triangles
            // that joined here.
            home->bounds = {glm::min(home->bounds.min, next.bounds.min), glm::max(home->bounds.max, next.bounds.max)};
        } else {
            kept.push_back(std::move(next));
        }
    }
    merged.clear();
    mergedIndices.clear();
    for (Kept& each : kept) {
        each.batch.firstIndex = static_cast<std::uint32_t>(mergedIndices.size());
        each.batch.indexCount = static_cast<std::uint32_t>(each.indices.size());
        mergedIndices.insert(mergedIndices.end(), each.indices.begin(), each.indices.end());
        merged.push_back(each.batch);
    }
}

// Returns the last batch if texture, material, clipping and mask role all match, and otherwise
// opens a new one at the end of the indices. The caller must add its indices right away and raise
// `indexCount` itself. The reference holds only until another batch is added.
DrawList::Batch& DrawList::BatchFor(const Texture* texture, const Material* material) {
    if (!batches.empty()) {
        Batch& last = batches.back();
        const bool sameState = !last.popsTarget && !last.popsMask && last.writesMask == capturingShape &&
                               last.maskDepth == stencilDepth && last.scissor == scissor;
        // A target's first batch starts empty and takes whatever comes first.
        const bool emptyStart = last.target && last.indexCount == 0;
        if (sameState && (emptyStart || (last.texture == texture && last.material == material))) {
            last.texture = texture;
            last.material = material;
            return last;
        }
    }
    Batch& batch = batches.emplace_back();
    batch.texture = texture;
    batch.material = material;
    batch.firstIndex = static_cast<std::uint32_t>(indices.size());
    batch.maskDepth = stencilDepth;
    batch.writesMask = capturingShape;
    batch.scissor = scissor;
    return batch;
}

} // namespace Velmora
