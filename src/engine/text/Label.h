#pragma once

#include "engine/core/Callback.h"

#include <optional>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Velmora {

/// Text in its node's rectangle: one font with the fallbacks behind it, an outline and a soft shadow, wrapping, and
/// what to do when the text does not fit (see TextOverflow). The text may carry `<sprite name="x">` and
/// `<color=#rrggbb>` tags (see LayOutText).
///
/// Glyphs are drawn at the screen's real density, so text is sharp on any window; the outline and the shadow are
/// glyph pictures of their own, drawn beneath, so the plain "UI/Default" material serves. Changing a field is enough:
/// the text is set again when something it depends on has changed.
class Label : public Graphic {
public:
    std::string text;
    /// A font name as Font::Find takes it; empty for the default face.
    std::string font;
    float fontSize = 36;
    /// The least size that Shrink goes down to.
    float minFontSize = 18;
    float lineSpacing = 1;
    bool wrap = true;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    TextOverflow overflow = TextOverflow::Overflow;
    Color outlineColor = Color::Black();
    /// In layout units; 0 for none.
    float outlineWidth = 0;
    /// A clear colour for none.
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{0, -3};
    /// How far the shadow's edge spreads, in layout units.
    float shadowSoftness = 2;
    /// Off, tags are shown as they are written, as for names that players typed.
    bool richText = true;
    /// A line in the text's colour under the glyphs of each line, as under a link.
    bool underline = false;
    /// Sets the figures 0-9 at one width, so that a timer or a counting number holds still as it changes.
    bool evenDigits = false;

    void SetText(std::string value) { text = std::move(value); }
    /// For a change of language: the font, and the material to draw it with when one is given.
    void SetFont(std::string name, MaterialRef newMaterial = nullptr);

    /// Whether the text spills over its box (which Clip cuts off and Shrink could not avoid), or needs a glyph that
    /// no font of its chain has.
    bool IsClipped() const;
    /// The text as it reads, without tags.
    const std::string& ShownText() const { return Current().shown; }
    /// The size the text is set at, which Shrink may have made smaller than `fontSize`.
    float ShownFontSize() const { return Current().size; }
    const TextLayout& Layout() const { return Current(); }
    /// The id of the `<link=id>` run under a point of the world; empty when none is there.
    std::string LinkAt(Vec2 worldPoint) const;

    /// The width of the text on one line, and its height when wrapped in the node's present width.
    Vec2 PreferredSize() const override;
    /// Its height when wrapped at that width.
    float PreferredHeight(float width) const;

    void Draw(DrawContext& context) override;
    void Validate(std::vector<std::string>& faults) override;

    /// How `<sprite name="x">` finds its sprite; by default through the content pack (AssetLookup::FindSprite).
    static void SetSpriteResolver(SpriteResolver resolver);

    /// Poses each glyph about the middle of its baseline, for text bent along a curve: given that point and the
    /// bounds of the lines, both in the node's frame, a transform in that frame. Unset, glyphs sit as they are set.
    Callback<Affine(Vec2 baselineMiddle, const Rect& bounds)> glyphPose;
    /// Places and poses the glyphs afresh on the next draw.
    void RefreshGlyphs() { quads.clear(); }
    /// Where the lines lie in the node's frame, as they are set now.
    Rect TextBounds() const { return Current().bounds; }

    VELMORA_FIELDS_AFTER(Graphic, text, font, fontSize, minFontSize, lineSpacing, wrap, align, verticalAlign, overflow,
                         outlineColor, outlineWidth, shadowColor, shadowOffset, shadowSoftness, richText, underline,
                         evenDigits)

private:
    /// Everything the layout depends on, to tell when it must be made again.
    struct Inputs {
        std::string text;
        std::string font;
        std::uint64_t fontGeneration = 0;
        std::uint64_t resolverGeneration = 0;
        float fontSize = 0;
        float minFontSize = 0;
        float lineSpacing = 0;
        bool wrap = false;
        bool richText = true;
        bool evenDigits = false;
        TextAlign align{};
        TextVerticalAlign verticalAlign{};
        TextOverflow overflow{};
        Rect box;
        bool operator==(const Inputs&) const = default;
    };

    /// A glyph, a sprite or one of their outlines and shadows, in the node's frame.
    struct Quad {
        enum Kind { Shadow, Outline, Fill, Picture };
        Rect rect;
        Rect uv;
        const Texture* texture;
        Kind kind;
        /// From a <color> tag.
        std::optional<Color> tint;
        /// From `glyphPose`.
        std::optional<Affine> pose;
        /// The glyph's baseline in the node's frame.
        float baseline = 0;
    };
    struct QuadKey {
        std::uint64_t layoutVersion = 0;
        std::uint64_t atlasGeneration = 0;
        int pixelSize = 0;
        float outlineWidth = 0;
        bool shadow = false;
        Vec2 shadowOffset{0};
        float shadowSoftness = 0;
        bool underline = false;
        bool operator==(const QuadKey&) const = default;
    };

    Inputs CurrentInputs() const;
    /// Whether the inputs are still the present ones, without copying the text.
    bool StillHolds(const std::optional<Inputs>& inputs, const Rect& box) const;
    TextStyle Style(const Inputs& inputs) const;
    const TextLayout& Current() const;
    /// The extent of the text set without shrinking in that width (0 for no limit). Layouts ask often, so the
    /// answer is kept.
    Vec2 Measure(float width) const;
    void BuildQuads(const QuadKey& key);
    /// Lines under the glyphs of each baseline, `unit` layout units to a glyph pixel at the least.
    void AddUnderlines(float unit);

    /// One line, and the last width asked for.
    mutable std::optional<Inputs> measuredFor[2];
    mutable Vec2 measured[2];
    mutable std::optional<Inputs> laidOutFor;
    mutable TextLayout layout;
    mutable std::uint64_t layoutVersion = 0;
    QuadKey quadKey;
    /// The scale of the last draw.
    float lastScale = 0;
    std::vector<Quad> quads;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
};

} // namespace Velmora
