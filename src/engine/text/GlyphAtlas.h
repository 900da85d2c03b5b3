#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace Velmora {

/// How one glyph is drawn: a size in whole pixels, and an outline or a blur around it, in pixels of that size.
struct GlyphLook {
    int pixelSize = 32;
    float outline = 0;
    float blur = 0;
};

/// A glyph's picture in the atlas. Offsets are in pixels from the glyph's origin on the baseline, y up.
struct AtlasGlyph {
    const Texture* texture = nullptr;
    Rect uv;
    /// The picture's bottom-left and top-right corners.
    Rect pixels;

    bool IsEmpty() const { return texture == nullptr; }
};

/// The glyphs that text has drawn, rasterised at the screen's real density on first use and kept in a few large
/// textures, so that every label of a page draws from one of them. A glyph is cached per font, pixel size, outline
/// and blur; the outline is the glyph grown by FreeType's stroker, drawn beneath the glyph itself.
///
/// When the textures are full they are emptied and refilled, and the generation changes so that callers fetch anew.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 4;

    static GlyphAtlas& Get();

    const AtlasGlyph& Find(const Font& font, std::uint32_t glyph, const GlyphLook& look);
    std::uint64_t Generation() const { return generation; }
    int PageCount() const { return static_cast<int>(pages.size()); }
    /// Pixel sizes are rounded to these steps, so that slightly different sizes share their glyphs.
    static int PixelBucket(float pixels);

private:
    struct Key {
        std::uint32_t font;
        std::uint32_t glyph;
        std::uint32_t look;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const {
            return (static_cast<size_t>(key.font) * 0x9E3779B1u) ^ (static_cast<size_t>(key.glyph) << 20) ^
                   (static_cast<size_t>(key.look) * 0x85EBCA77u);
        }
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        int shelfY = 0;
        int shelfHeight = 0;
        int cursorX = 0;
    };

    AtlasGlyph Rasterise(const Font& font, std::uint32_t glyph, const GlyphLook& look);
    /// Where a block of that size goes; false when every page is full.
    bool Place(int width, int height, Page*& page, Vec2Int& at);

    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs;
    std::vector<Page> pages;
    size_t current = 0;
    std::uint64_t generation = 1;
};

} // namespace Velmora
