#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace Velmora {

enum class TextureFilter { Linear, Nearest };

struct TextureOptions {
    TextureFilter filter = TextureFilter::Linear;
    /// Atlases have mipmaps, so that art drawn at half size stays smooth.
    bool mipmaps = true;
    bool repeat = false;
};

/// A picture the GPU can draw, shared by every sprite cut from it. It keeps its pixels until it is first drawn and
/// uploads them then, so code that runs without a display (tests, tools) can make and hold textures freely.
class Texture {
public:
    static std::shared_ptr<Texture> FromImage(Image image, TextureOptions options = {});
    /// Blank, to be drawn into: a glyph atlas, or a render target's colour.
    static std::shared_ptr<Texture> Blank(int width, int height, TextureOptions options = {});
    /// One white pixel, for untextured shapes.
    static const std::shared_ptr<Texture>& White();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    const TextureOptions& Options() const { return options; }
    /// Every pixel of it has full alpha, as a photograph's do: drawn over the whole screen, it hides what lies below.
    bool IsOpaque() const { return opaque; }
    /// Whether every pixel of the part `uv` (texture coordinates, rows from the top) has full alpha.
    bool IsOpaque(const Rect& uv) const;
    /// Notes a part of it, in texture coordinates, that has no clear pixel: a backdrop in an atlas, or the solid band
    /// across a layer of scenery whose top edge is clear.
    void MarkOpaque(const Rect& uv) { opaqueParts.push_back(uv); }
    /// The tallest band of rows across all of the part `uv` in which no pixel is clear, in texture coordinates; it
    /// may reach past the part's top or bottom into the rows around it.
    std::optional<Rect> OpaqueRows(const Rect& uv) const;
    /// For a target: whether what was last drawn into it covered all of it.
    void SetOpaque(bool covered) { opaque = covered; }

    /// For tools that ask what a picture hides: while on, textures made from images afterwards keep their alpha at a
    /// quarter of their width and height. Off in the game, which never asks.
    static void KeepAlphaMaps(bool keep);
    /// The alpha, from 0 to 1, about a point in texture coordinates (rows from the top); nothing without a map.
    std::optional<float> AlphaAt(Vec2 uv) const;

    /// Replaces a block of pixels, given as RGBA rows from the top. Goes to the GPU with the next draw.
    void Update(int x, int y, const Image& block);

    /// Premultiplies the pixels of a texture made whole and makes its mipmap levels now, on whichever thread makes
    /// it, so that its first draw only hands them to the GPU. Before it is shared, and never for one written in
    /// pieces.
    void PrepareLevels();

    /// The renderer's name for it; 0 until it is first drawn or when there is no GPU.
    std::uint32_t GpuName() const { return gpuName; }
    /// Called by the renderer only.
    std::uint32_t Upload();

private:
    Texture(int width, int height, TextureOptions options);

    int width = 0;
    int height = 0;
    TextureOptions options;
    /// Kept until the upload, or while updates are waiting.
    Image pending;
    bool hasPending = false;
    /// What PrepareLevels made of the pixels, kept until the upload.
    std::vector<std::vector<std::uint8_t>> levels;
    /// Whether any update covered less than the whole of it; such a texture keeps its pixels.
    bool writtenInPieces = false;
    Rect dirty;
    bool opaque = false;
    std::vector<std::uint8_t> alphaMap;
    int alphaMapWidth = 0;
    std::vector<Rect> opaqueParts;
    std::uint32_t gpuName = 0;
    /// The context the name belongs to, so that a name from a context that is gone is never used.
    std::uint32_t gpuContext = 0;
};

} // namespace Velmora
