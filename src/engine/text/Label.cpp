/*
 * Sets a label's text on demand and draws it as textured quads. Current() compares the label's
 * fields with the inputs of the kept layout and lays the text out again when they differ, raising
 * layoutVersion. Draw puts that version into a QuadKey with the atlas generation, the pixel size
 * and the outline, shadow and underline settings, and BuildQuads runs when the key changes. The
 * kept quads then become meshes under the present transform and colours, so moving or fading a
 * label needs no new layout. Measure keeps answers of its own, so asking for a size does not
 * disturb the drawn layout.
 */
#include "engine/text/Label.h"

#include <fmt/format.h>

#include "engine/core/Codecs.h"
#include "engine/core/PerRun.h"
#include "engine/render/Screen.h"
#include "engine/text/GlyphAtlas.h"

namespace Velmora {
namespace {

// One resolver serves all labels. Its generation is stored among a layout's inputs, so a label
// notices a replaced resolver by comparing two numbers.
struct LabelSprites {
    SpriteResolver resolver = [](std::string_view name) { return AssetLookup::FindSprite(name); };
    std::uint64_t generation = 1;
};

// The colour channels are scaled by the final alpha as well, so a half-transparent white becomes
// 0.5 in all four channels.
Color Premultiplied(Color color, float alpha) {
    const float a = Clamp01(color.a * alpha);
    return {color.r * a, color.g * a, color.b * a, a};
}

} // namespace

void Label::SetSpriteResolver(SpriteResolver resolver) {
    LabelSprites& sprites = PerRun<LabelSprites>();
    sprites.resolver = std::move(resolver);
    // Makes StillHolds fail for kept layouts and measurements, so each label looks its sprites up
    // again the next time it is asked.
    ++sprites.generation;
}

void Label::SetFont(std::string name, MaterialRef newMaterial) {
    font = std::move(name);
    // Without a new material the present one stays. The layout needs no reset here, as the changed
    // font name is found by StillHolds.
    if (newMaterial) {
        material = std::move(newMaterial);
    }
}

Label::Inputs Label::CurrentInputs() const {
    // The values follow the order in which Inputs declares its fields. Neighbours share types, so
    // two swapped floats or flags would still compile.
    return {text,
            font,
            Font::Generation(),
            PerRun<LabelSprites>().generation,
            fontSize,
            minFontSize,
            lineSpacing,
            wrap,
            richText,
            evenDigits,
            align,
            verticalAlign,
            overflow,
            GetNode().LocalRect()};
}

bool Label::StillHolds(const std::optional<Inputs>& inputs, const Rect& box) const {
    // The box is a parameter because Current passes the node's rectangle and Measure one of its
    // own. Overflow is left out since Measure stores a fixed value for it; Current compares it
    // separately. A new field that affects the layout has to be added here as well as in Inputs,
    // CurrentInputs and Style, or changing it would leave the old layout standing.
    return inputs && inputs->box == box && inputs->text == text && inputs->font == font &&
           inputs->fontGeneration == Font::Generation() &&
           inputs->resolverGeneration == PerRun<LabelSprites>().generation && inputs->fontSize == fontSize &&
           inputs->minFontSize == minFontSize && inputs->lineSpacing == lineSpacing && inputs->wrap == wrap &&
           inputs->richText == richText && inputs->evenDigits == evenDigits && inputs->align == align &&
           inputs->verticalAlign == verticalAlign;
}

TextStyle Label::Style(const Inputs& inputs) const {
    TextStyle style;
    style.fonts = Font::Chain(inputs.font);
    // LayOutText divides the box width by the size, so the size is kept above zero even when the
    // field is not.
    style.size = std::max(inputs.fontSize, 0.01f);
    style.minSize = std::max(inputs.minFontSize, 0.01f);
    style.lineSpacing = inputs.lineSpacing;
    style.wrap = inputs.wrap;
    style.richText = inputs.richText;
    style.evenDigits = inputs.evenDigits;
    style.align = inputs.align;
    style.verticalAlign = inputs.verticalAlign;
    style.overflow = inputs.overflow;
    return style;
}

const TextLayout& Label::Current() const {
    // The overflow is read only after StillHolds has succeeded, which means that laidOutFor has a
    // value.
    if (!StillHolds(laidOutFor, GetNode().LocalRect()) || laidOutFor->overflow != overflow) {
        Inputs inputs = CurrentInputs();
        layout = LayOutText(inputs.text, Style(inputs), inputs.box, PerRun<LabelSprites>().resolver);
        // Moved only after the layout is made, which still reads the text from the inputs.
        laidOutFor = std::move(inputs);
        // Tells Draw that its quads belong to an earlier layout.
        ++layoutVersion;
    }
    return layout;
}

bool Label::IsClipped() const {
    const TextLayout& current = Current();
    return current.overflows || current.missingGlyphs;
}

Vec2 Label::Measure(float width) const {
    // A height of 0 counts as no limit in LayOutText, and so does a width of 0.
    const Rect box{{0, 0}, {std::max(width, 0.0f), 0}};
    // Slot 0 holds the unwrapped answer and slot 1 the one for the last positive width, so
    // PreferredSize can ask for both in turn without either pushing out the other.
    const int slot = width > 0 ? 1 : 0;
    if (!StillHolds(measuredFor[slot], box)) {
        Inputs inputs = CurrentInputs();
        // The answer is for the full font size, whatever the label does with text that does not
        // fit when drawn.
        inputs.overflow = TextOverflow::Overflow;
        inputs.box = box;
        measured[slot] = LayOutText(inputs.text, Style(inputs), inputs.box, PerRun<LabelSprites>().resolver).extent;
        measuredFor[slot] = std::move(inputs);
    }
    return measured[slot];
}

Vec2 Label::PreferredSize() const {
    const Vec2 line = Measure(0);
    const float boxWidth = GetNode().Size().x;
    // Wrapping matters only when the box is narrower than the unwrapped text: with a line of 300
    // in a box of 200 the height is that of the text wrapped at 200, while in a box of 400 it is
    // the unwrapped height.
    return {line.x, wrap && boxWidth > 0 && boxWidth < line.x ? Measure(boxWidth).y : line.y};
}

float Label::PreferredHeight(float width) const {
    return Measure(width).y;
}

void Label::BuildQuads(const QuadKey& key) {
    quads.clear();
    GlyphAtlas& atlas = GlyphAtlas::Get();
    // Layout units in one pixel of the glyph pictures.
    const float unit = layout.size / static_cast<float>(key.pixelSize);
    // Copies what it needs out of the atlas entry before the next Find, which may empty the atlas.
    const auto add = [&](const PlacedGlyph& glyph, const GlyphLook& look, Quad::Kind kind, Vec2 offset) {
        const AtlasGlyph& picture = atlas.Find(*glyph.font, glyph.glyph, look);
        if (!picture.IsEmpty()) {
            const Vec2 origin = glyph.origin + offset;
            const Rect rect{origin + picture.pixels.min * unit, origin + picture.pixels.max * unit};
            std::optional<Affine> pose;
            if (glyphPose) {
                // Shadows and outlines turn with their glyph, about the glyph's own baseline.
                pose = glyphPose({(rect.min.x + rect.max.x) * 0.5f - offset.x, glyph.origin.y}, layout.bounds);
                // Takes the offset off, poses the picture as the glyph itself would be, and puts
                // the offset back. A shadow therefore keeps falling in the same direction however
                // far its glyph is turned.
                const Affine toOffset = Affine::From(offset, 0, Vec2(1));
                const Affine fromOffset = Affine::From(-offset, 0, Vec2(1));
                pose = toOffset * *pose * fromOffset;
            }
            quads.push_back({rect, picture.uv, picture.texture, kind, glyph.color, pose, glyph.origin.y});
        }
    };
    const float outlinePixels = key.outlineWidth / unit;
    if (key.shadow) {
        // The shadow is cast by the outlined glyph, so it takes the outline's width too. Widths
        // are divided by unit to turn layout units into pixels of the picture.
        const GlyphLook look{key.pixelSize, outlinePixels, std::max(key.shadowSoftness / unit, 0.0f)};
        for (const PlacedGlyph& glyph : layout.glyphs) {
            add(glyph, look, Quad::Shadow, key.shadowOffset);
        }
    }
    if (outlinePixels > 0) {
        // Each kind gets a pass over the whole text, since quads are drawn in the order they are
        // added: one glyph's outline must not cover the fill of its neighbour.
        for (const PlacedGlyph& glyph : layout.glyphs) {
            add(glyph, {key.pixelSize, outlinePixels, 0}, Quad::Outline, {0, 0});
        }
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        add(glyph, {key.pixelSize, 0, 0}, Quad::Fill, {0, 0});
    }
    // Runs after the fill pass, whose quads it measures.
    if (key.underline) {
        AddUnderlines(unit);
    }
    for (const PlacedSprite& sprite : layout.sprites) {
        quads.push_back({sprite.rect, sprite.sprite->uv, sprite.sprite->texture.get(), Quad::Picture, sprite.color});
    }
}

void Label::AddUnderlines(float unit) {
    // One line for each baseline, from the first glyph's left to the last one's right, a little below it.
    std::vector<std::pair<float, Vec2>> lines;
    for (const Quad& quad : quads) {
        if (quad.kind != Quad::Fill) {
            continue;
        }
        const auto line = std::ranges::find_if(lines, [&](const auto& each) { return each.first == quad.baseline; });
        if (line == lines.end()) {
            lines.emplace_back(quad.baseline, Vec2(quad.rect.min.x, quad.rect.max.x));
        } else {
            line->second = {std::min(line->second.x, quad.rect.min.x), std::max(line->second.y, quad.rect.max.x)};
        }
    }
    // At a size of 50 the line is 3 thick and its top lies 6 below the baseline. It never gets
    // thinner than one glyph pixel.
    const float thickness = std::max(layout.size * 0.06f, unit);
    const float drop = layout.size * 0.12f;
    const Texture* white = Texture::White().get();
    for (const auto& [baseline, span] : lines) {
        const Rect rect{{span.x, baseline - drop - thickness}, {span.y, baseline - drop}};
        // Being of kind Fill without a tint, the line takes the text's colour even under words
        // coloured by a tag.
        quads.push_back({rect, {{0, 0}, {1, 1}}, white, Quad::Fill, std::nullopt, std::nullopt, baseline});
    }
}

void Label::Draw(DrawContext& context) {
    const TextLayout& current = Current();
    if (current.glyphs.empty() && current.sprites.empty()) {
        return;
    }
    // The glyphs are drawn for the pixels they will cover, whatever the scale of the nodes above.
    const float scale = std::sqrt(std::abs(context.transform.Determinant()));
    const float perPixel = std::max(Screen::LayoutPerPixel(), 1e-6f);
    // With a size of 36, a scale of 2 and half a layout unit to the pixel, the glyphs are
    // rasterised for 144 pixels.
    const float pixels = current.size * scale / perPixel;
    QuadKey key;
    key.layoutVersion = layoutVersion;
    key.atlasGeneration = GlyphAtlas::Get().Generation();
    key.pixelSize = GlyphAtlas::PixelBucket(pixels);
    // While the scale moves, as a window pops open, glyphs of a near size do: each frame would otherwise draw them
    // anew at a size of its own. Once it rests they are drawn at their own size again.
    const bool moving = scale != lastScale;
    lastScale = scale;
    const float ratio = static_cast<float>(quadKey.pixelSize) / static_cast<float>(key.pixelSize);
    // The comparison is with the size the quads were built at, so the stretch stays bounded: quads
    // of 40 pixels serve a wanted 44 (0.91), but a wanted 52 (0.77) builds anew.
    if (moving && !quads.empty() && ratio > 0.8f && ratio < 1.25f) {
        key.pixelSize = quadKey.pixelSize;
    }
    // Settings that show nothing are brought to one value, so changing the offset of a clear
    // shadow does not rebuild the quads.
    key.outlineWidth = outlineColor.a > 0 ? std::max(outlineWidth, 0.0f) : 0;
    key.shadow = shadowColor.a > 0;
    key.shadowOffset = key.shadow ? shadowOffset : Vec2(0);
    key.shadowSoftness = key.shadow ? shadowSoftness : 0;
    key.underline = underline;
    // The key does not cover glyphPose. RefreshGlyphs empties the quads instead, which leads here
    // as well.
    if (!(key == quadKey) || quads.empty()) {
        BuildQuads(key);
        // A glyph that filled the atlas started it afresh, and the glyphs before it went with it.
        if (GlyphAtlas::Get().Generation() != key.atlasGeneration) {
            key.atlasGeneration = GlyphAtlas::Get().Generation();
            BuildQuads(key);
        }
        quadKey = key;
    }

    const bool clip = overflow == TextOverflow::Clip && current.overflows;
    if (clip) {
        context.list.BeginMask();
        context.list.AddQuad(context.transform, GetNode().LocalRect(), {{0, 0}, {1, 1}}, Color::White(),
                             Texture::White().get());
        context.list.EndMaskShape();
    }
    // The colour's alpha is in the context's, and fades the outline and the shadow with the glyphs.
    const Color fill = Premultiplied(color.WithAlpha(1), context.alpha);
    const Color outline = Premultiplied(outlineColor, context.alpha);
    const Color shadow = Premultiplied(shadowColor, context.alpha);
    const Color picture = Premultiplied(Color::White(), context.alpha);
    // Draws what has been gathered with the texture it was gathered for, so it has to run before
    // the texture variable changes. With nothing gathered it does nothing.
    const auto flush = [&](const Texture* texture) {
        if (!indices.empty()) {
            context.list.AddMesh(vertices, indices, texture, material.get());
            vertices.clear();
            indices.clear();
        }
    };
    // Glyph pictures drawn upright at their own size go on whole pixels, or filtering would blur them.
    const Affine& to = context.transform;
    const bool snap = to.xAxis.y == 0 && to.yAxis.x == 0 && to.xAxis.x > 0 && to.yAxis.y > 0;
    // Window pixels run from the viewport's top-left corner, and the layout from the screen's centre, y up.
    const Vec2 pixelOrigin = Screen::Viewport().min + Screen::LayoutSize() * 0.5f / perPixel;
    const Vec2 pixelsPerUnit = Vec2(1, -1) / perPixel;
    const Texture* texture = nullptr;
    std::optional<Affine> posed;
    for (const Quad& quad : quads) {
        // A mesh has 16-bit indices.
        if (quad.texture != texture || vertices.size() + 4 > 0xFFFF) {
            flush(texture);
            texture = quad.texture;
        }
        Color tint = quad.kind == Quad::Fill      ? fill
                     : quad.kind == Quad::Outline ? outline
                     : quad.kind == Quad::Shadow  ? shadow
                                                  : picture;
        // A colour tag replaces the text's colour on glyphs and tints sprites, while outlines and
        // shadows keep the label's own colours.
        if (quad.tint && (quad.kind == Quad::Fill || quad.kind == Quad::Picture)) {
            tint = Premultiplied(*quad.tint, context.alpha);
        }
        const auto first = static_cast<std::uint16_t>(vertices.size());
        Vec2 shift(0);
        if (snap && quad.kind != Quad::Picture) {
            const Vec2 pixel = pixelOrigin + to.Point({quad.rect.min.x, quad.rect.max.y}) * pixelsPerUnit;
            // Dividing by pixelsPerUnit brings the correction back to layout units and turns y up
            // again. At half a unit to the pixel, a left edge at pixel 10.3 moves by -0.15 units.
            shift = (glm::round(pixel) - pixel) / pixelsPerUnit;
        }
        // The optional keeps the product alive for as long as the reference to it is used.
        const Affine& at = quad.pose ? posed.emplace(to * *quad.pose) : to;
        if (quad.pose) {
            shift = Vec2(0);
        }
        // Corners run from the bottom left through the bottom right and top right to the top left.
        // The picture's v runs downwards, so the bottom corners take uv.max.y.
        vertices.push_back({at.Point(quad.rect.min) + shift, {quad.uv.min.x, quad.uv.max.y}, tint});
        vertices.push_back(
            {at.Point({quad.rect.max.x, quad.rect.min.y}) + shift, {quad.uv.max.x, quad.uv.max.y}, tint});
        vertices.push_back({at.Point(quad.rect.max) + shift, {quad.uv.max.x, quad.uv.min.y}, tint});
        vertices.push_back(
            {at.Point({quad.rect.min.x, quad.rect.max.y}) + shift, {quad.uv.min.x, quad.uv.min.y}, tint});
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<std::uint16_t>(first + corner));
        }
    }
    flush(texture);
    if (clip) {
        context.list.PopMask();
    }
}

void Label::Validate(std::vector<std::string>& faults) {
    // An empty name is no fault, as it stands for the default face.
    if (!font.empty() && !Font::Find(font)) {
        faults.push_back(fmt::format("no font is called \"{}\"", font));
    }
    if (fontSize <= 0) {
        faults.push_back("the font size is not positive");
    }
}

VELMORA_COMPONENT(Label);

std::string Label::LinkAt(Vec2 worldPoint) const {
    const Vec2 local = GetNode().ToLocal(worldPoint);
    // A link has a rectangle for each of its clusters, so one that wraps is found on all its
    // lines.
    for (const PlacedLink& link : Current().links) {
        if (link.rect.Contains(local)) {
            return link.id;
        }
    }
    return {};
}

} // namespace Velmora
