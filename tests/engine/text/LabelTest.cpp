/*
 * Checks a Label from three sides: the layout it reports, the font it picks and the quads it
 * draws. Fields are written directly and the next question or Draw must already answer for the new
 * values, so no test calls a refresh. Drawing tests read the vertex list, in which a quad has four
 * corners and corners 0 and 1 span its width. Glyph pictures come from the shared GlyphAtlas, so
 * their texture coordinates tell both the size at which a glyph was drawn and whether it was drawn
 * again.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/render/Screen.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestPack.h"

namespace Velmora {
namespace {

// Makes labels on nodes without a canvas and draws them into a list directly, so no renderer is
// needed.
class LabelTest : public EngineTest {
protected:
    Label* MakeLabel(std::string text, Vec2 size) {
        Node* node = Node::Create("Label");
        node->SetSizeDelta(size);
        Label* label = node->AddComponent<Label>();
        label->text = std::move(text);
        // A fixed size, against which the boxes in the tests are chosen: one line fits into 60
        // units, two do not.
        label->fontSize = 40;
        return label;
    }

    DrawList Draw(Label& label, float alpha = 1) {
        DrawList list;
        // The alpha stands for the fade handed down from above, which the label must work into its
        // colours.
        DrawContext context{list, label.GetNode().WorldTransform(), alpha};
        label.Draw(context);
        return list;
    }
};

TEST_F(LabelTest, ReportsTextThatSpillsOrLacksAGlyphAsClipped) {
    Label* label = MakeLabel("Collect", {300, 60});
    EXPECT_FALSE(label->IsClipped());

    label->text = "Collect every fish in the lagoon";
    EXPECT_TRUE(label->IsClipped()) << "two lines are higher than the box";
    label->overflow = TextOverflow::Shrink;
    label->minFontSize = 10;
    // Shrinking stops at minFontSize; the text fits before that, so it no longer counts as
    // clipped.
    EXPECT_FALSE(label->IsClipped());
    EXPECT_LT(label->ShownFontSize(), 40);

    label->wrap = false;
    label->overflow = TextOverflow::Clip;
    // Without wrapping, the text is one line at the full 40 again and spills over the side instead
    // of the bottom.
    EXPECT_TRUE(label->IsClipped());

    label->overflow = TextOverflow::Overflow;
    label->text = "Go\r\n\uE000";
    // Room for both lines, so that the missing glyph is the one reason left to report clipping.
    label->GetNode().SetSizeDelta({300, 200});
    // The carriage return is dropped and the line feed kept, so Windows line ends make one break.
    EXPECT_EQ(label->ShownText(), "Go\n\uE000");
    EXPECT_TRUE(label->IsClipped()) << "no font has the character";
}

TEST_F(LabelTest, PreferredSizeIsOneLineWideAndAsHighAsTheWrappedText) {
    Label* label = MakeLabel("Daily challenge", {0, 0});
    const Vec2 one = label->PreferredSize();
    // Laid out separately without a width limit, to give the length of the single line whatever
    // the label's box.
    EXPECT_NEAR(one.x, LayOutText("Daily challenge", {Font::Chain(""), 40}, {}).extent.x, 0.01f);

    // One unit too narrow for the line, so the text has to wrap while the preferred width stays
    // that of one line.
    label->GetNode().SetSizeDelta({one.x - 1, 0});
    const Vec2 wrapped = label->PreferredSize();
    EXPECT_NEAR(wrapped.x, one.x, 0.01f);
    EXPECT_GT(wrapped.y, one.y * 1.8f);
    // The height is asked for a width of 1000, and the label's own narrow box does not count.
    EXPECT_NEAR(label->PreferredHeight(1000), one.y, 0.01f);
}

TEST_F(LabelTest, ContentSetsItsFieldsByName) {
    Label* label = MakeLabel("", {300, 80});
    // Covers the kinds of value a field can take here: text, number, switch, enum by name, colour
    // as hex digits and vector as an array.
    label->Fields().Read(JsonDocument::Parse(R"({"text": "Hi", "font": "Noto Sans CJK JP Bold", "align": "Right",
        "verticalAlign": "Bottom", "overflow": "Shrink", "outlineColor": "#ff0000", "outlineWidth": 3,
        "shadowOffset": [1, -2], "wrap": false, "color": "#00ff00"})")
                             .Reader());
    EXPECT_EQ(label->text, "Hi");
    EXPECT_EQ(label->align, TextAlign::Right);
    EXPECT_EQ(label->verticalAlign, TextVerticalAlign::Bottom);
    EXPECT_EQ(label->overflow, TextOverflow::Shrink);
    EXPECT_EQ(label->outlineColor, Color(1, 0, 0, 1));
    EXPECT_EQ(label->shadowOffset, Vec2(1, -2));
    EXPECT_FALSE(label->wrap);
    EXPECT_EQ(label->color, Color(0, 1, 0, 1));
    // Asks the glyph and not the field, to show that the font was really found and used.
    EXPECT_EQ(label->Layout().glyphs.front().font->Name(), "Noto Sans CJK JP Bold");

    std::vector<std::string> faults;
    label->font = "Quicksand Boldd";
    // An unknown font is named as a fault, so a typing error is found although the label could
    // still draw with a fallback.
    label->Validate(faults);
    EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr("Quicksand Boldd")));
}

TEST_F(LabelTest, FindsTheFontsThatThePackCarries) {
    TestPack pack;
    pack.Write("catalogue.json", R"({"entries": [{"address": "000000000000000000000000000000f1", "name": "Body",
        "kind": "Font", "file": "fonts/Body.ttf"}], "atlases": []})");
    // Borrows the file of a font known to the engine, read as binary so that its bytes reach the
    // pack unchanged.
    std::ifstream source(Font::Find("Quicksand Bold")->File(), std::ios::binary);
    pack.Write("fonts/Body.ttf", std::string(std::istreambuf_iterator<char>(source), {}));
    ASSERT_TRUE(Assets::Mount(pack.Directory()));

    Label* label = MakeLabel("Fish", {300, 80});
    label->font = "Body";
    // Compares paths, because the borrowed font would look the same wherever it was loaded from;
    // only the path proves that the pack's copy is used.
    EXPECT_EQ(label->Layout().glyphs.front().font->File(), pack.Directory() / "fonts/Body.ttf");
    EXPECT_FALSE(label->IsClipped());
}

TEST_F(LabelTest, SwappingTheFontSetsTheTextAgain) {
    Label* label = MakeLabel("보상 받기", {400, 100});
    const Font* before = label->Layout().glyphs.front().font;
    EXPECT_EQ(before->Name(), "Noto Sans CJK JP Bold") << "the fallback has Hangul";

    label->SetFont("Noto Sans CJK KR Bold");
    EXPECT_EQ(label->Layout().glyphs.front().font->Name(), "Noto Sans CJK KR Bold");
    Font::SetAlias("Heading", "Noto Sans CJK JP Bold");
    label->SetFont("Heading");
    EXPECT_EQ(label->Layout().glyphs.front().font->Name(), "Noto Sans CJK JP Bold");
    Font::SetAlias("Heading", "Quicksand Bold");
    // Latin letters, which Quicksand has. With the Hangul, the first glyph would come from a
    // fallback and hide the alias's target.
    label->text = "Reward";
    EXPECT_EQ(label->Layout().glyphs.front().font->Name(), "Quicksand Bold") << "the alias's new target";
}

TEST_F(LabelTest, DrawsGlyphsAtTheScreensPixelDensity) {
    Label* label = MakeLabel("Reef", {300, 80});
    // A position between pixels, so that the glyphs land on whole ones only if the label rounds
    // them there.
    label->GetNode().SetAnchoredPosition({0.3f, 0.2f});
    // Texels of a glyph's picture for each pixel it covers on the screen.
    const auto density = [&] {
        const DrawList list = Draw(*label);
        const std::vector<Vertex>& vertices = list.Vertices();
        EXPECT_EQ(vertices.size(), 4u * 4);
        // Texture coordinates run from 0 to 1 over a page, so the difference times the page size
        // is the glyph's width in texels.
        const float texels = (vertices[1].uv.x - vertices[0].uv.x) * GlyphAtlas::kPageSize;
        const float pixels = (vertices[1].position.x - vertices[0].position.x) / Screen::LayoutPerPixel();
        // Looks at the last corner of each of the four glyphs.
        for (size_t corner = 3; corner < vertices.size(); corner += 4) {
            const Vec2 pixel = Screen::LayoutToPixel(vertices[corner].position);
            EXPECT_NEAR(pixel.x, std::round(pixel.x), 0.01f) << "on whole pixels, or filtering blurs the glyph";
            EXPECT_NEAR(pixel.y, std::round(pixel.y), 0.01f);
        }
        return texels / pixels;
    };
    for (const Vec2Int& window : {Vec2Int(450, 800), Vec2Int(750, 1334), Vec2Int(1170, 2532)}) {
        Screen::SetWindow(window);
        EXPECT_NEAR(density(), 1, 0.03f) << window.x;
    }
    // The window size is set through a static call, so the last one tried would otherwise stay in
    // force after the loop.
    Screen::SetWindow({750, 1334});
}

TEST_F(LabelTest, AScaleInMotionKeepsItsGlyphsUntilItRests) {
    Label* label = MakeLabel("Open", {300, 80});
    // Every call draws the label once, and the label compares the scale with that of its previous
    // draw, so the number and order of the calls below matter.
    const auto texelsPerPixel = [&] {
        const DrawList list = Draw(*label);
        const Vertex* corners = list.Vertices().data();
        return (corners[1].uv.x - corners[0].uv.x) * GlyphAtlas::kPageSize /
               ((corners[1].position.x - corners[0].position.x) / Screen::LayoutPerPixel());
    };
    EXPECT_NEAR(texelsPerPixel(), 1, 0.03f);
    label->GetNode().SetScale(1.1f);
    // The first draw after the change stretches the old picture over 1.1 times the pixels, about
    // 0.91 texels each.
    EXPECT_NEAR(texelsPerPixel(), 1 / 1.1f, 0.03f) << "the glyphs of the size before";
    EXPECT_NEAR(texelsPerPixel(), 1, 0.03f) << "drawn anew at rest";
    label->GetNode().SetScale(2);
    // Doubling is too much to stretch, so the glyphs are drawn anew on the very first draw.
    EXPECT_NEAR(texelsPerPixel(), 1, 0.03f) << "too far from the size before";
}

TEST_F(LabelTest, DrawsShadowThenOutlineThenGlyphsInTheirColours) {
    Label* label = MakeLabel("Ab", {300, 80});
    label->color = Color::White();
    label->outlineWidth = 3;
    label->outlineColor = Color::FromBytes(0, 0, 255);
    label->shadowColor = Color(0, 0, 0, 0.5f);
    const DrawList list = Draw(*label, 0.5f);
    const std::vector<Vertex>& vertices = list.Vertices();
    // Three layers of two glyphs with four corners: quads 0 and 1 are shadow, 2 and 3 outline, 4
    // and 5 the glyphs.
    ASSERT_EQ(vertices.size(), 3u * 2 * 4);
    EXPECT_EQ(list.Batches().size(), 1u) << "all from one atlas page";
    const auto colorOf = [&](int quad) { return vertices[quad * 4].color; };
    // The shadow's alpha 0.5 times the label's 0.5 is 0.25. Red, green and blue are multiplied by
    // the alpha as well, which is why white comes out as 0.5.
    EXPECT_EQ(colorOf(0), Color(0, 0, 0, 0.25f)) << "premultiplied, faded with the label";
    EXPECT_EQ(colorOf(2), Color(0, 0, 0.5f, 0.5f));
    EXPECT_EQ(colorOf(4), Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Vertices 8 and 9 belong to the outline of the A, 16 and 17 to the A itself. An outline of 3
    // adds 3 on the left and 3 on the right; the tolerance covers rounding to pixels.
    const float outlineWidth = vertices[9].position.x - vertices[8].position.x;
    const float glyphWidth = vertices[17].position.x - vertices[16].position.x;
    EXPECT_NEAR(outlineWidth - glyphWidth, 6, 1.5f) << "the outline grows the glyph on both sides";
    EXPECT_LT(vertices[0].position.y, vertices[16].position.y) << "the shadow falls below";
}

TEST_F(LabelTest, UnderlinesEachLineInTheTextsColourBelowItsGlyphs) {
    Label* label = MakeLabel("Ab\nCde", {300, 200});
    label->color = Color::FromBytes(255, 0, 0);
    // Five glyphs without lines. The underlines are added after them, so they are the quads 5 and
    // 6.
    const size_t plain = Draw(*label).Vertices().size();
    label->underline = true;
    const DrawList list = Draw(*label);
    const std::vector<Vertex>& vertices = list.Vertices();
    ASSERT_EQ(vertices.size(), plain + 2 * 4) << "one line under each of the two lines";
    // Takes the smallest and largest corner, so it does not depend on the order of corners within
    // a quad.
    const auto box = [&](size_t quad) {
        Rect rect{vertices[quad * 4].position, vertices[quad * 4].position};
        for (size_t corner = 1; corner < 4; ++corner) {
            rect.min = glm::min(rect.min, vertices[quad * 4 + corner].position);
            rect.max = glm::max(rect.max, vertices[quad * 4 + corner].position);
        }
        return rect;
    };
    const size_t glyphs = plain / 4;
    const Rect first = box(glyphs);
    const Rect second = box(glyphs + 1);
    EXPECT_EQ(vertices[glyphs * 4].color, Color(1, 0, 0, 1));
    // "Ab" stands above "Cde": its line lies under its own glyphs, and reaches from the first to the last.
    EXPECT_GT(first.min.y, second.max.y);
    EXPECT_LT(first.max.y, box(0).min.y + 8) << "at the foot of the A";
    // Each quad is put on whole pixels by itself, so the ends may differ by a pixel.
    EXPECT_NEAR(first.min.x, box(0).min.x, 1);
    // Quad 1 is the b, the last glyph of the first line.
    EXPECT_NEAR(first.max.x, box(1).max.x, 1);
    EXPECT_GT(second.Size().x, first.Size().x);
    EXPECT_GT(first.Size().y, 1.5f);
}

TEST_F(LabelTest, ClipsToItsRectangleOnlyWhenTheTextSpills) {
    Label* label = MakeLabel("Short", {300, 80});
    label->overflow = TextOverflow::Clip;
    // Text that fits leaves no mask open behind it.
    EXPECT_EQ(Draw(*label).MaskDepth(), 0);
    // Either way of clipping counts, a mask or a scissor, so the label is free to choose.
    const auto masked = [](const DrawList& list) {
        return std::any_of(list.Batches().begin(), list.Batches().end(),
                           [](const DrawList::Batch& batch) { return batch.writesMask || batch.scissor; });
    };
    EXPECT_FALSE(masked(Draw(*label)));
    label->text = "A far longer text that does not fit in two lines of this box at all";
    EXPECT_TRUE(masked(Draw(*label)));
}

TEST_F(LabelTest, KeepsDrawingWhenTheFullAtlasStartsAfresh) {
    Label* label = MakeLabel("Reef", {300, 80});
    const DrawList before = Draw(*label);
    GlyphAtlas& atlas = GlyphAtlas::Get();
    const std::uint64_t generation = atlas.Generation();
    const FontRef font = Font::Find("Noto Sans CJK JP Bold");
    // Fills the atlas with large pictures until it throws its pages away, which shows as a new
    // generation. The upper bound ends the loop if that never happens, and the assertion then
    // fails.
    for (std::uint32_t glyph = 1; glyph < 2000 && atlas.Generation() == generation; ++glyph) {
        atlas.Find(*font, glyph, {300});
    }
    ASSERT_NE(atlas.Generation(), generation);
    EXPECT_EQ(atlas.PageCount(), GlyphAtlas::kMaxPages);

    // The positions the label remembers belong to the old generation, so it has to look its glyphs
    // up again before it draws.
    const DrawList after = Draw(*label);
    ASSERT_EQ(after.Vertices().size(), before.Vertices().size());
    const auto uv = [](const DrawList& list) { return list.Vertices().front().uv; };
    EXPECT_NE(uv(after), uv(before)) << "the glyphs were drawn again, elsewhere";
}

// A tap finds the link run it lands on, whichever line the run wrapped to, and nothing outside the runs.
TEST_F(LabelTest, FindsTheLinkUnderAPoint) {
    Label* label = MakeLabel("<link=terms>Terms</link> and <link=privacy>Privacy policy</link>", {600, 60});
    label->wrap = false;
    const TextLayout& layout = label->Layout();
    EXPECT_EQ(label->ShownText(), "Terms and Privacy policy");
    // One entry for each character inside a link, 5 + 14 = 19 with the space between the two
    // words; the " and " has none.
    ASSERT_EQ(layout.links.size(), std::string("TermsPrivacy policy").size());
    const Node& node = label->GetNode();
    // The rectangles are in the node's own space and LinkAt takes a world point, hence ToWorld.
    EXPECT_EQ(label->LinkAt(node.ToWorld(layout.links.front().rect.Center())), "terms");
    EXPECT_EQ(label->LinkAt(node.ToWorld(layout.links.back().rect.Center())), "privacy");
    // Entry 4 is the s of "Terms"; four units to its right lies the plain text, where the answer
    // is empty.
    const float afterTerms = layout.links[4].rect.max.x + 4;
    EXPECT_EQ(label->LinkAt(node.ToWorld({afterTerms, layout.links[4].rect.Center().y})), "") << "in \" and \"";
    EXPECT_EQ(label->LinkAt(node.ToWorld(node.LocalRect().max + Vec2(10))), "");
}

} // namespace
} // namespace Velmora
