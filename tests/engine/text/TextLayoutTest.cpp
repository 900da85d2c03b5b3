/*
 * Lays out short strings with real fonts and checks what comes back: line counts, glyph positions,
 * extents, the chosen size and the text shown. A test changes the fixture's style or sprite
 * resolver and then calls Set or Width, which read both at the time of the call, so a change holds
 * for the later layouts in that test. Many expected widths are measured with Width instead of
 * being written down, so a measurement has to be taken under the style it is meant to describe.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/core/PerRun.h"
#include "engine/text/TextLayout.h"
#include "support/engine/LogCapture.h"

namespace Velmora {
namespace {

constexpr float kSize = 40;

class TextLayoutTest : public testing::Test {
protected:
    TextLayoutTest() {
        style.fonts = Font::Chain("Quicksand Bold");
        style.size = kSize;
    }
    // The font list lives for the run; ending it here lets each test start with none, and frees what the system's
    // font library keeps in a form that the leak checker cannot follow.
    ~TextLayoutTest() override { EndRun(); }

    // Without a box the result serves as the text's natural, unwrapped measure, and Width depends
    // on that.
    TextLayout Set(std::string_view text, Rect box = {}) const { return LayOutText(text, style, box, sprites); }
    float Width(std::string_view text) const { return Set(text).extent.x; }
    /// Each line's glyph count, top to bottom.
    static std::vector<int> GlyphsPerLine(const TextLayout& layout) {
        // Glyphs belong to one line when their baselines are exactly equal. The order is
        // descending because y points up, so the top line has the largest y. A line without glyphs
        // is left out, and spaces add nothing to a count: "Deal the" counts 7.
        std::map<float, int, std::greater<>> lines;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            ++lines[glyph.origin.y];
        }
        std::vector<int> counts;
        for (const auto& [baseline, count] : lines) {
            counts.push_back(count);
        }
        return counts;
    }
    // The top left corner sits at the origin and the height runs downwards, so Box(300, 100) spans
    // y from -100 to 0. A height of 0 sets no limit: two lines in such a box do not count as
    // overflowing.
    static Rect Box(float width, float height = 0) { return {{0, -height}, {width, 0}}; }

    LogCapture log;
    // Members are destroyed after the destructor's body, so the fonts listed here are still held
    // while EndRun runs.
    TextStyle style;
    SpriteResolver sprites;
};

TEST_F(TextLayoutTest, FindsTheGameFacesAndNotAnyOtherByAMisspeltName) {
    ASSERT_EQ(style.fonts.size(), 2u);
    EXPECT_EQ(style.fonts[0]->File().filename(), "Quicksand-Bold.ttf");
    EXPECT_EQ(style.fonts[1]->Name(), "Noto Sans CJK JP Bold");
    EXPECT_EQ(Font::Find("Quicksand Bold"), style.fonts[0]);

    // Find answers an unknown name with null, while Chain falls back to a list that can still be
    // drawn with. A misspelling therefore shows up only through Find.
    EXPECT_EQ(Font::Find("Quicksandd Bold"), nullptr);
    EXPECT_EQ(Font::Chain("Quicksandd Bold"), style.fonts) << "the default stands in";
    Font::SetAlias("Body", "Noto Sans CJK KR Bold");
    EXPECT_EQ(Font::Chain("Body").front()->Name(), "Noto Sans CJK KR Bold");
}

TEST_F(TextLayoutTest, JapaneseInsideEnglishComesFromTheFallbackFont) {
    const TextLayout layout = Set("Name: 日本語 ok");
    EXPECT_FALSE(layout.missingGlyphs);
    std::string fonts;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // The two spaces leave no glyph, so twelve characters give ten letters here.
        fonts += glyph.font == style.fonts[0].get() ? 'Q' : 'N';
    }
    EXPECT_EQ(fonts, "QQQQQNNNQQ");
    EXPECT_EQ(layout.shown, "Name: 日本語 ok");
}

TEST_F(TextLayoutTest, ACharacterNoFontHasOrAnUnknownSpriteIsMissing) {
    EXPECT_FALSE(Set("Plain text, umlauts äöü ß and 한국어").missingGlyphs);
    // U+E000 lies in Unicode's private use area, so no ordinary text font is expected to cover it.
    EXPECT_TRUE(Set("Private \uE000 use").missingGlyphs);
    EXPECT_TRUE(Set("<sprite name=\"nowhere\">").missingGlyphs);
    EXPECT_TRUE(log.Contains("nowhere"));
}

TEST_F(TextLayoutTest, CrLfLfAndCrEachBreakOnce) {
    for (const std::string_view text : {"one\r\ntwo", "one\ntwo", "one\rtwo"}) {
        const TextLayout layout = Set(text);
        EXPECT_EQ(layout.lineCount, 2) << text;
        // Whichever break came in, shown holds a single line feed for it.
        EXPECT_EQ(layout.shown, "one\ntwo");
    }
    // Two pairs are two breaks with an empty line between them, hence three lines. Counting each
    // character as a break would give five.
    EXPECT_EQ(Set("one\r\n\r\ntwo").lineCount, 3);
    const TextLayout two = Set("one\ntwo");
    const float lineHeight = style.fonts[0]->Metrics().LineHeight() * kSize;
    // Taking away the height of one line leaves just the step from one baseline to the next. The
    // metrics are per unit of type size, so they are scaled by kSize.
    EXPECT_NEAR(two.extent.y - Set("one").extent.y, lineHeight, 0.01f);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndMeasuresTheWidestLine) {
    const float oneLine = Width("Deal the cards");
    EXPECT_EQ(Set("Deal the cards", Box(oneLine)).lineCount, 1) << "the preferred width holds one line";
    EXPECT_EQ(Set("Deal the cards", Box(oneLine - 1)).lineCount, 2);
    const float twoWords = Width("Deal the");

    const TextLayout wrapped = Set("Deal the cards", Box(twoWords + 1));
    EXPECT_EQ(GlyphsPerLine(wrapped), (std::vector{7, 5}));
    EXPECT_NEAR(wrapped.extent.x, twoWords, 0.01f) << "the space at the break is not counted";
    EXPECT_FALSE(wrapped.overflows);

    // With wrapping off the same box is too narrow for the single line, and the layout must report
    // that instead of breaking.
    style.wrap = false;
    const TextLayout unwrapped = Set("Deal the cards", Box(twoWords + 1));
    EXPECT_EQ(unwrapped.lineCount, 1);
    EXPECT_TRUE(unwrapped.overflows);
    style.wrap = true;

    // A word longer than the line breaks inside, and a hyphen is a place to break.
    const std::string_view compound = "Donaudampfschifffahrtsgesellschaft";
    const TextLayout broken = Set(compound, Box(Width(compound) / 2));
    // Three lines and not two: a break inside the word seldom falls exactly at the middle, so the
    // first two lines each stay a little under half and the rest spills onto a third.
    EXPECT_EQ(broken.lineCount, 3);
    EXPECT_FALSE(broken.overflows);
    EXPECT_EQ(GlyphsPerLine(Set("Kraken-Riese", Box(Width("Kraken-") + 1))), (std::vector{7, 5}));

    // A soft hyphen is a place to break that shows only there.
    const std::string_view soft = "Schild\u00ADkröte";
    // Unbroken, the soft hyphen has no glyph: 6 letters and 5 make 11. At a break it is drawn, so
    // the first line has 7 glyphs and is as wide as "Schild-", yet shown never contains it.
    EXPECT_EQ(GlyphsPerLine(Set(soft)), (std::vector{11}));
    const TextLayout hyphenated = Set(soft, Box(Width("Schild-") + 1));
    EXPECT_EQ(GlyphsPerLine(hyphenated), (std::vector{7, 5}));
    EXPECT_NEAR(hyphenated.extent.x, Width("Schild-"), 0.01f);
    EXPECT_EQ(hyphenated.shown, "Schildkröte");
}

TEST_F(TextLayoutTest, JapaneseBreaksBetweenPhrasesAndNotBeforeClosingMarks) {
    const float em = Width("日");
    EXPECT_NEAR(em, kSize, 0.5f);
    // "新しい|カードを|引く": never inside "カード" or between a word and the kana that close it.
    EXPECT_EQ(GlyphsPerLine(Set("新しいカードを引く", Box(em * 5.2f))), (std::vector{3, 4, 2}));
    // Six characters would fit, but that would split the last word, so the line ends after five.
    EXPECT_EQ(GlyphsPerLine(Set("サポートに連絡", Box(em * 6.2f))), (std::vector{5, 2}));
    EXPECT_EQ(GlyphsPerLine(Set("残り3日です", Box(em * 4.2f))), (std::vector{2, 4})) << "a number keeps its counter";
    EXPECT_EQ(GlyphsPerLine(Set("日本語。日本", Box(em * 4.5f))), (std::vector{4, 2}))
        << "the full stop stays with the line it closes";
    // A phrase longer than its line still breaks inside, but not before its closing mark.
    EXPECT_EQ(GlyphsPerLine(Set("日本語日本語", Box(em * 4.5f))), (std::vector{4, 2}));
    // Eight of the nine characters would fit, which would leave the full stop to open the next
    // line. The break moves back by one, giving 7 and 2.
    EXPECT_EQ(GlyphsPerLine(Set("すぐにもらえます。", Box(em * 8.5f))), (std::vector{7, 2}));
    // A particle after a word closes its phrase before kana that begin the next, but not kana of the same word or a
    // second particle.
    const struct {
        const char* text;
        float width;
        std::vector<int> lines;
    } particles[] = {
        {"ボールがもらえます", 6.5f, {4, 5}}, {"何もない", 3.5f, {2, 2}},     {"水が上がる", 4.5f, {2, 3}},
        {"時間にはまだ", 4.5f, {4, 2}},       {"魚がいっぱい", 4.5f, {2, 4}},
    };
    for (const auto& each : particles) {
        EXPECT_EQ(GlyphsPerLine(Set(each.text, Box(em * each.width))), each.lines) << each.text;
    }
}

TEST_F(TextLayoutTest, ShrinkFindsTheLargestSizeThatFits) {
    style.overflow = TextOverflow::Shrink;
    style.minSize = 10;
    const Rect box = Box(300, 100);
    const std::string_view text = "Sammle alle Fische im Ozean, um das Album zu vervollständigen";
    const TextLayout shrunk = Set(text, box);
    EXPECT_LT(shrunk.size, kSize);
    EXPECT_FALSE(shrunk.overflows);
    EXPECT_LE(shrunk.extent.x, 300.01f);
    EXPECT_LE(shrunk.extent.y, 100.01f);
    // Tests the answer from above: Overflow mode keeps the size it is given, so a search that
    // stopped more than half a unit too low would fit here and fail the test.
    style.size = shrunk.size + 0.5f;
    style.overflow = TextOverflow::Overflow;
    EXPECT_TRUE(Set(text, box).overflows) << "half a unit larger no longer fits";

    // A long word shrinks rather than breaking, until the least size.
    style.overflow = TextOverflow::Shrink;
    style.size = kSize;
    const std::string_view word = "Meeresschildkröte";
    // Width grows in step with size, so a box 0.7 times as wide calls for about 28 of the 40
    // units. That is above the minimum of 10, and the height of 200 leaves width as the only
    // limit.
    const TextLayout whole = Set(word, Box(Width(word) * 0.7f, 200));
    EXPECT_EQ(whole.lineCount, 1);
    EXPECT_NEAR(whole.size, kSize * 0.7f, 0.5f);

    style.minSize = 30;
    // The minimum wins over the fit: the sentence stays at 30 and is reported as overflowing.
    const TextLayout least = Set(text, box);
    EXPECT_EQ(least.size, 30);
    EXPECT_TRUE(least.overflows);
}

TEST_F(TextLayoutTest, EvenDigitsHoldATimerAtOneWidthWhateverItReads) {
    // The game's face has proportional figures, its "4" far wider than its "1".
    EXPECT_GT(Width("4444"), Width("1111") * 1.5f);
    // Measured before evenDigits is switched on, to compare with the same letters afterwards.
    const float label = Width("Lv ");

    style.evenDigits = true;
    const float clock = Width("00:00");
    for (const std::string_view time : {"06:44", "11:11", "59:07", "28:13"}) {
        EXPECT_NEAR(Width(time), clock, 0.01f) << time;
    }
    EXPECT_NEAR(Width("Lv "), label, 0.01f) << "letters keep their own widths";

    // Each figure's ink sits in the middle of its cell, so the two fours stand as far apart as two noughts.
    const TextLayout fours = Set("44");
    const TextLayout noughts = Set("00");
    ASSERT_EQ(fours.glyphs.size(), 2u);
    const float cell = fours.extent.x / 2;
    EXPECT_NEAR(fours.glyphs[1].origin.x - fours.glyphs[0].origin.x, cell, 0.01f);
    EXPECT_NEAR(noughts.extent.x, fours.extent.x, 0.01f);
    EXPECT_GT(Set("1").glyphs[0].origin.x, noughts.glyphs[0].origin.x) << "a narrow one is centred, not left";
}

TEST_F(TextLayoutTest, InlineSpritesTakeTheirAdvanceAndTagsColourRuns) {
    auto coin = std::make_shared<Sprite>();
    coin->size = {60, 30};
    sprites = [&](std::string_view name) { return name == "coin" ? coin : nullptr; };

    const TextLayout layout = Set("+<sprite name=\"coin\">5");
    ASSERT_EQ(layout.sprites.size(), 1u);
    // The sprite's 60 by 30 gives only its shape, two to one. Its height becomes the type size,
    // 40, and its width 80.
    EXPECT_NEAR(layout.sprites[0].rect.Width(), 2 * kSize, 0.01f);
    EXPECT_NEAR(layout.sprites[0].rect.Height(), kSize, 0.01f);
    EXPECT_NEAR(layout.extent.x, Width("+") + 2 * kSize + Width("5"), 0.5f);
    // Sprites are kept apart from glyphs, so glyph 1 is the "5", and it starts right where the
    // sprite ends.
    EXPECT_NEAR(layout.glyphs[1].origin.x - layout.sprites[0].rect.max.x, 0, 0.01f);
    EXPECT_EQ(layout.shown, "+5");

    sprites = [&](std::string_view name) { return name.starts_with("Digit") ? coin : nullptr; };
    // Each character turns into a tag of its own, named by prefix and character, such as "Digit+"
    // and "Digit2".
    const TextLayout digits = Set(SpriteCharacters("+25", "Digit"));
    EXPECT_EQ(digits.sprites.size(), 3u);
    EXPECT_FALSE(digits.missingGlyphs);
    EXPECT_EQ(SpriteCharacters("+2", "n_"), "<sprite name=\"n_+\"><sprite name=\"n_2\">");

    const TextLayout colored = Set("a<color=#ff0000>b</color>c <b>");
    EXPECT_EQ(colored.shown, "abc <b>") << "unknown tags stay as text";
    // The glyphs are a, b, c and the three characters of "<b>"; the space has none. Only b, inside
    // the tag, carries a colour of its own.
    ASSERT_EQ(colored.glyphs.size(), 6u);
    EXPECT_EQ(colored.glyphs[0].color, std::nullopt);
    EXPECT_EQ(colored.glyphs[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(colored.glyphs[2].color, std::nullopt);

    style.richText = false;
    EXPECT_EQ(Set("a<color=#ff0000>b").shown, "a<color=#ff0000>b") << "typed text shows as it was typed";
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    style.align = TextAlign::Right;
    style.verticalAlign = TextVerticalAlign::Bottom;
    // The box is centred on the origin, so centred text must have its middle at nought on both
    // axes.
    const Rect box{{-200, -100}, {200, 100}};
    const TextLayout right = Set("Play", box);
    EXPECT_NEAR(right.bounds.max.x, 200, 0.01f);
    EXPECT_NEAR(right.bounds.min.y, -100, 0.01f);

    style.align = TextAlign::Center;
    style.verticalAlign = TextVerticalAlign::Middle;
    const TextLayout centred = Set("Play", box);
    EXPECT_NEAR(centred.bounds.Center().x, 0, 0.01f);
    EXPECT_NEAR(centred.bounds.Center().y, 0, 0.01f);
}

} // namespace
} // namespace Velmora
