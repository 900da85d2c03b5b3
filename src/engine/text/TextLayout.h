#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"

namespace Velmora {

VELMORA_ENUM(TextAlign, Left, Center, Right);
VELMORA_ENUM(TextVerticalAlign, Top, Middle, Bottom);
/// What text that does not fit its box does: spill over it, get cut at its edges, or get smaller down to a least size.
VELMORA_ENUM(TextOverflow, Overflow, Clip, Shrink);

/// How a piece of text is set. Sizes are in layout units: the font's em.
struct TextStyle {
    /// The first font is the text's own, the others are tried for what it lacks (see Font::Chain).
    std::vector<FontRef> fonts;
    float size = 36;
    /// The least size that Shrink goes down to.
    float minSize = 18;
    /// Times the first font's own line height.
    float lineSpacing = 1;
    bool wrap = true;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    TextOverflow overflow = TextOverflow::Overflow;
    /// Off, tags are shown as they are written, as for text that a player typed.
    bool richText = true;
    /// Sets each of the figures 0-9 in a cell of one width, its ink in the middle, as a font's tabular figures
    /// would: for timers and counters, whose digits would otherwise shift and gape ("4" is wide in many fonts).
    bool evenDigits = false;
};

/// One glyph, set on its line.
struct PlacedGlyph {
    const Font* font = nullptr;
    std::uint32_t glyph = 0;
    /// Its origin on the baseline, in the frame of the box.
    Vec2 origin{0};
    /// From a <color> tag; the text's own colour otherwise.
    std::optional<Color> color;
};

struct PlacedSprite {
    SpriteRef sprite;
    Rect rect;
    std::optional<Color> color;
};

/// Where a piece of a `<link=id>` run lies: one area per character, in the frame of the box.
struct PlacedLink {
    std::string id;
    Rect rect;
};

/// Text set in a box: what to draw, and how it fits.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedSprite> sprites;
    std::vector<PlacedLink> links;
    /// The size it was set at, less than the style's when it shrank.
    float size = 0;
    int lineCount = 0;
    /// The widest line and the height of all lines.
    Vec2 extent{0};
    /// Where the lines lie, in the frame of the box.
    Rect bounds;
    /// Whether it spills over the box, which Clip cuts off and Shrink could not avoid.
    bool overflows = false;
    /// A character that no font of the chain has, or a sprite that is not to be found.
    bool missingGlyphs = false;
    /// The text as it reads: without tags, one "\n" for each break.
    std::string shown;
};

/// Finds the sprite of an inline `<sprite name="x">`. Null draws nothing and counts as missing.
using SpriteResolver = std::function<SpriteRef(std::string_view name)>;

/// Sets text in a box, of which only a positive width or height constrains it.
///
/// The text is UTF-8 with light markup: `<sprite name="x">` puts a sprite inline, one em high, and
/// `<color=#rrggbb>...</color>` colours a run, and `<link=id>...</link>` marks one that a tap can find (see
/// TextLayout::links). Any other tag stays as it is written. CR LF, LF and CR each break a
/// line. Wrapped lines break at spaces and hyphens, and between the characters of Chinese and Japanese, keeping closing
/// marks off the start of a line; a word too long for a line breaks where it must, except while Shrink can still
/// make it fit.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box,
                      const SpriteResolver& sprites = {});

/// Markup that draws each character as the sprite named `prefix` and that character, as score pop-ups draw "+25"
/// in picture digits: SpriteCharacters("+25", "Digit") shows "Digit+", "Digit2" and "Digit5".
std::string SpriteCharacters(std::string_view characters, std::string_view prefix);

} // namespace Velmora
