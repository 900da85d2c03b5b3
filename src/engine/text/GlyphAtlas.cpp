/*
 * Draws glyphs with FreeType when first asked for, packs them into shared texture pages and tells
 * where each one lies. Find rounds the look to a key and returns the stored glyph; on a miss
 * Rasterise renders the coverage, takes room for it through Place and uploads it in white. When no
 * page has room left, every glyph is forgotten, the pages are blanked and the generation goes up,
 * so results from before that must be asked for again.
 */
#include "engine/text/GlyphAtlas.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/text/FontFace.h"

#include FT_GLYPH_H
#include FT_STROKER_H

namespace Velmora {
namespace {

/// A transparent pixel around each glyph, so that filtering never reaches a neighbour.
constexpr int kGap = 1;

/// Coverage as a picture: white, with the coverage as alpha.
struct Coverage {
    int width = 0;
    int height = 0;
    /// Pixels from the origin to the left edge, and up to the top edge.
    int left = 0;
    int top = 0;
    // One byte per pixel, top row first, with no padding between rows: the pixel x, y is at y *
    // width + x.
    std::vector<std::uint8_t> alpha;
};

// Averages along the rows and then the columns, twice over, which comes close to a soft round
// blur. Each pass spreads the picture by `radius`, so two rounds need 2 * radius empty pixels at
// every edge.
void BoxBlur(Coverage& coverage, int radius) {
    std::vector<std::uint8_t> line;
    const auto pass = [&](int count, int length, auto at) {
        for (int row = 0; row < count; ++row) {
            line.assign(length, 0);
            int sum = 0;
            // A running sum over 2 * radius + 1 pixels, so a wide blur costs little more than a
            // narrow one. It starts early to fill the window: with radius 1, index -1 adds pixel 0
            // and index 0 adds pixel 1. Pixels beyond the edge count as 0.
            for (int index = -radius; index < length + radius; ++index) {
                if (index + radius < length) {
                    sum += at(row, index + radius);
                }
                if (index - radius - 1 >= 0) {
                    sum -= at(row, index - radius - 1);
                }
                if (index >= 0 && index < length) {
                    // Written to a separate line, because the sum still has to subtract the old
                    // values behind this pixel.
                    line[index] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
                }
            }
            for (int index = 0; index < length; ++index) {
                at(row, index) = line[index];
            }
        }
    };
    std::vector<std::uint8_t>& alpha = coverage.alpha;
    const int width = coverage.width;
    const int height = coverage.height;
    for (int round = 0; round < 2; ++round) {
        pass(height, width, [&](int row, int index) -> std::uint8_t& { return alpha[row * width + index]; });
        // The same pass with the roles of row and index swapped, which makes it run down the
        // columns.
        pass(width, height, [&](int row, int index) -> std::uint8_t& { return alpha[index * width + row]; });
    }
}

std::optional<Coverage> Render(const Font& font, std::uint32_t glyphIndex, const GlyphLook& look) {
    FT_Face face = font.GetFace().ftFace;
    // The size is set every time, as all looks of a font share this one face. Embedded bitmaps are
    // skipped because the stroker needs an outline.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(look.pixelSize)) != 0 ||
        FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        return std::nullopt;
    }
    FT_Glyph glyph = nullptr;
    // Copies the glyph out of the face's slot; from here each way out must free it.
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return std::nullopt;
    }
    if (look.outline > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(font.GetFace().library, &stroker) == 0) {
            // The radius is in 64ths of a pixel: an outline of 1.5 gives 96.
            FT_Stroker_Set(stroker, static_cast<FT_Fixed>(look.outline * 64), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            // Keeps the outer border only, which yields the whole letter grown by the outline, not
            // a ring around it. The last argument frees the glyph it replaces.
            FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
            FT_Stroker_Done(stroker);
        }
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) {
        FT_Done_Glyph(glyph);
        return std::nullopt;
    }
    const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    // Leaves room for the blur to spread. A blur of 3 pads by 4 and is blurred below with radius
    // 2, whose two rounds reach just 4 pixels.
    const int pad = look.blur > 0 ? static_cast<int>(std::ceil(look.blur)) + 1 : 0;
    Coverage coverage;
    coverage.width = static_cast<int>(bitmap.width) + 2 * pad;
    coverage.height = static_cast<int>(bitmap.rows) + 2 * pad;
    // Left and top move out by the padding, so the letter itself stays in place.
    coverage.left = bitmapGlyph->left - pad;
    coverage.top = bitmapGlyph->top + pad;
    coverage.alpha.assign(static_cast<size_t>(coverage.width) * coverage.height, 0);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // Rows are stepped by the pitch, which may be larger than the width.
        const std::uint8_t* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(source, source + bitmap.width, &coverage.alpha[(row + pad) * coverage.width + pad]);
    }
    FT_Done_Glyph(glyph);
    // A space has no bitmap, so its width is the padding alone and there is nothing to blur.
    if (pad > 0 && coverage.width > 2 * pad) {
        BoxBlur(coverage, std::max(1, static_cast<int>(std::lround(look.blur / 2))));
    }
    return coverage;
}

} // namespace

GlyphAtlas& GlyphAtlas::Get() {
    return PerRun<GlyphAtlas>();
}

// Every whole size from 4 to 48 is drawn as it is; above that, sizes go in steps of 4 up to 512,
// so 50 to 53 all become 52.
int GlyphAtlas::PixelBucket(float pixels) {
    const int whole = static_cast<int>(std::lround(pixels));
    if (whole <= 48) {
        return std::max(whole, 4);
    }
    // Larger text is fine with a little stretching, and there is less of it.
    return std::min((whole + 2) / 4 * 4, 512);
}

const AtlasGlyph& GlyphAtlas::Find(const Font& font, std::uint32_t glyph, const GlyphLook& look) {
    // The clamps keep each value inside its bits of the key: 10 for the size, 8 for the outline in
    // quarters and 8 for the blur in halves. Size 32, outline 1.5 and blur 2 pack as 32, 6 << 10
    // and 4 << 18.
    const auto quarterOutline = static_cast<std::uint32_t>(std::clamp(std::lround(look.outline * 4), 0l, 255l));
    const auto halfBlur = static_cast<std::uint32_t>(std::clamp(std::lround(look.blur * 2), 0l, 255l));
    const auto pixelSize = static_cast<std::uint32_t>(std::clamp(look.pixelSize, 1, 1023));
    const Key key{font.Id(), glyph, pixelSize | (quarterOutline << 10) | (halfBlur << 18)};
    const auto known = glyphs.find(key);
    if (known != glyphs.end()) {
        return known->second;
    }
    // Drawn from the rounded look, so the picture depends on the key alone and not on which caller
    // came first.
    const GlyphLook rounded{static_cast<int>(pixelSize), static_cast<float>(quarterOutline) / 4,
                            static_cast<float>(halfBlur) / 2};
    // Rasterise may empty the map, so the glyph is added only after it returns. Empty results are
    // stored too and not tried again until the atlas starts afresh.
    return glyphs.emplace(key, Rasterise(font, glyph, rounded)).first->second;
}

// Fills a page in shelves from the top, blocks side by side. False when the block is larger than a
// page or when no page is left.
bool GlyphAtlas::Place(int width, int height, Page*& page, Vec2Int& at) {
    if (width > kPageSize || height > kPageSize) {
        return false;
    }
    const auto fits = [&](Page& candidate) {
        // A full shelf is closed and the next begins under its tallest block: after blocks 20 and
        // 30 high, 30 further down. This holds even if the block then fails to fit the page.
        if (candidate.cursorX + width > kPageSize) {
            candidate.shelfY += candidate.shelfHeight;
            candidate.shelfHeight = 0;
            candidate.cursorX = 0;
        }
        if (candidate.shelfY + height > kPageSize) {
            return false;
        }
        at = {candidate.cursorX, candidate.shelfY};
        candidate.cursorX += width;
        candidate.shelfHeight = std::max(candidate.shelfHeight, height);
        page = &candidate;
        return true;
    };
    // Pages fill one after the other: those before the current one are full, give or take a shelf.
    while (current < pages.size()) {
        if (fits(pages[current])) {
            return true;
        }
        ++current;
    }
    if (static_cast<int>(pages.size()) < kMaxPages) {
        // The size check at the top guarantees that an empty page takes the block.
        pages.push_back({Texture::Blank(kPageSize, kPageSize, {TextureFilter::Linear, false, false})});
        current = pages.size() - 1;
        return fits(pages.back());
    }
    return false;
}

AtlasGlyph GlyphAtlas::Rasterise(const Font& font, std::uint32_t glyph, const GlyphLook& look) {
    const std::optional<Coverage> coverage = Render(font, glyph, look);
    if (!coverage || coverage->width == 0 || coverage->height == 0) {
        return {};
    }
    const int blockWidth = coverage->width + 2 * kGap;
    const int blockHeight = coverage->height + 2 * kGap;
    Page* page = nullptr;
    Vec2Int at;
    if (!Place(blockWidth, blockHeight, page, at)) {
        // Place fails for two reasons. A block larger than a page would not fit an empty atlas
        // either, so the other glyphs are kept.
        if (blockWidth > kPageSize || blockHeight > kPageSize) {
            return {};
        }
        // Every page is full: start them afresh. Whoever holds glyphs sees the new generation and asks again. The
        // textures stay, since this frame's draw list may point at them.
        Log::Info(fmt::format("The glyph atlas is full with {} glyphs, and starts afresh", glyphs.size()));
        glyphs.clear();
        ++generation;
        const Image blank(kPageSize, kPageSize);
        for (Page& each : pages) {
            each.texture->Update(0, 0, blank);
            // Carries over the texture alone; the packing position returns to its defaults.
            each = {each.texture};
        }
        current = 0;
        if (!Place(blockWidth, blockHeight, page, at)) {
            return {};
        }
    }

    Image block(blockWidth, blockHeight);
    for (int y = 0; y < coverage->height; ++y) {
        for (int x = 0; x < coverage->width; ++x) {
            std::uint8_t* pixel = block.Pixel(x + kGap, y + kGap);
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = coverage->alpha[y * coverage->width + x];
        }
    }
    page->texture->Update(at.x, at.y, block);

    AtlasGlyph placed;
    placed.texture = page->texture.get();
    const float texel = 1.0f / kPageSize;
    // The gap is left out of the rectangle: a block at 10 with 20 pixels of coverage spans the
    // texels 11 to 31.
    placed.uv = {
        Vec2(static_cast<float>(at.x + kGap), static_cast<float>(at.y + kGap)) * texel,
        Vec2(static_cast<float>(at.x + kGap + coverage->width), static_cast<float>(at.y + kGap + coverage->height)) *
            texel};
    // Relative to the origin on the baseline, with y upwards: top 15 and height 18 give -3 to 15,
    // so the glyph reaches 3 pixels below the line.
    placed.pixels = {{static_cast<float>(coverage->left), static_cast<float>(coverage->top - coverage->height)},
                     {static_cast<float>(coverage->left + coverage->width), static_cast<float>(coverage->top)}};
    return placed;
}

} // namespace Velmora
