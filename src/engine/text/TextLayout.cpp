/*
 * Turns UTF-8 text with tags into placed glyphs, sprites and link rectangles. ReadMarkup splits
 * the text into paragraphs of characters that point into shared lists of colours, sprites and
 * links. Shaper picks a font for each character and has HarfBuzz shape the runs into clusters
 * measured in ems, with the places where a line may end. As ems do not depend on the font size,
 * LayOutText can call BreakLines for one size after another without shaping again. It then walks
 * the chosen lines and places their clusters in the box, y up.
 */
#include "engine/text/TextLayout.h"

#include <fmt/format.h>

#include <cctype>
#include <limits>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/text/FontFace.h"
#include "engine/text/Utf8.h"

namespace Velmora {
namespace {

// As a line limit it makes the overflow test in BreakLines fail for any finite width, so only
// paragraphs end lines.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Room for rounding, so that text measured to fit a box does fit it.
constexpr float kSlack = 0.01f;

// Colour, link and sprite are indices, so that characters stay small and may share an entry.
struct Char {
    char32_t code = 0;
    /// Into Markup::colors; -1 for the text's own colour.
    int color = -1;
    /// Into Markup::sprites; -1 for a character.
    int sprite = -1;
    /// Into Markup::links; -1 outside a link.
    int link = -1;
};

struct Markup {
    // Starts with one paragraph, so back() is valid from the beginning and an empty text still has
    // a line.
    std::vector<std::vector<Char>> paragraphs{1};
    std::vector<Color> colors;
    std::vector<SpriteRef> sprites;
    std::vector<std::string> links;
    std::string shown;
    bool missingSprite = false;
};

/// The value after `key=` in a tag's text, quoted or not; empty when the tag has no such key.
std::string_view TagValue(std::string_view tag, std::string_view key) {
    const size_t at = tag.find(key);
    // The key must start a word: "name" is accepted after the space in "sprite name=coin" but not
    // inside "rename=coin".
    if (at == std::string_view::npos || (at > 0 && tag[at - 1] != ' ' && tag[at - 1] != '<')) {
        return {};
    }
    std::string_view rest = Trim(tag.substr(at + key.size()));
    if (!rest.starts_with('=')) {
        return {};
    }
    rest = Trim(rest.substr(1));
    if (rest.starts_with('"') || rest.starts_with('\'')) {
        // A quoted value may hold spaces. Without its closing quote it counts as empty, and the
        // callers then treat the tag as plain text or look for another key.
        const size_t close = rest.find(rest[0], 1);
        return close == std::string_view::npos ? std::string_view() : rest.substr(1, close - 1);
    }
    // An unquoted value ends at the first space or with the tag.
    return rest.substr(0, std::min(rest.find(' '), rest.size()));
}

/// Reads a tag at the start of `text` into the markup; false when it is none we know, so it stays as text.
bool ReadTag(std::string_view text, size_t& length, Markup& markup, std::vector<int>& colorStack,
             std::vector<int>& linkStack, const SpriteResolver& resolve) {
    const size_t close = text.find('>');
    if (close == std::string_view::npos) {
        return false;
    }
    const std::string_view tag = Trim(text.substr(1, close - 1));
    // Set before the tag is known to be valid; the caller uses it only when the result is true.
    length = close + 1;
    if (tag == "/color") {
        // A closing tag with nothing open is swallowed all the same, so it does not appear in the
        // text.
        if (!colorStack.empty()) {
            colorStack.pop_back();
        }
        return true;
    }
    if (tag == "/link") {
        if (!linkStack.empty()) {
            linkStack.pop_back();
        }
        return true;
    }
    if (tag.starts_with("link")) {
        const std::string_view id = TagValue(tag, "link");
        if (id.empty()) {
            return false;
        }
        markup.links.emplace_back(id);
        // The stack holds indices into markup.links, so after an inner link closes, the characters
        // belong to the outer one again.
        linkStack.push_back(static_cast<int>(markup.links.size()) - 1);
        return true;
    }
    if (tag.starts_with("color")) {
        const std::optional<Color> color = Color::Parse(TagValue(tag, "color"));
        if (!color) {
            return false;
        }
        // The list keeps every colour that was opened, since characters already read refer to it
        // after the tag has closed.
        markup.colors.push_back(*color);
        colorStack.push_back(static_cast<int>(markup.colors.size()) - 1);
        return true;
    }
    if (tag.starts_with("sprite")) {
        std::string_view name = TagValue(tag, "name");
        if (name.empty()) {
            name = TagValue(tag, "sprite");
        }
        if (name.empty()) {
            return false;
        }
        SpriteRef sprite = resolve ? resolve(name) : nullptr;
        if (!sprite) {
            Log::Warning(fmt::format("Text names a sprite that is not to be found: \"{}\"", name));
            markup.missingSprite = true;
        }
        // A sprite that was not found is stored as null, so that the index stays valid. It takes
        // no width and is not drawn, and missingSprite reports it through the layout's
        // missingGlyphs.
        markup.sprites.push_back(std::move(sprite));
        // U+FFFC, the object replacement character, holds the sprite's place among the characters.
        // Nothing is added to the shown text for it.
        markup.paragraphs.back().push_back({U'\uFFFC', colorStack.empty() ? -1 : colorStack.back(),
                                            static_cast<int>(markup.sprites.size()) - 1,
                                            linkStack.empty() ? -1 : linkStack.back()});
        return true;
    }
    return false;
}

Markup ReadMarkup(std::string_view text, bool tags, const SpriteResolver& resolve) {
    Markup markup;
    std::vector<int> colorStack;
    std::vector<int> linkStack;
    size_t at = 0;
    while (at < text.size()) {
        size_t length = 0;
        // A "<" that begins no known tag falls through and is read as an ordinary character.
        if (tags && text[at] == '<' && ReadTag(text.substr(at), length, markup, colorStack, linkStack, resolve)) {
            at += length;
            continue;
        }
        const size_t start = at;
        const char32_t code = DecodeUtf8(text, at);
        if (code == U'\r' || code == U'\n' || code == U'\u2028' || code == U'\u2029') {
            // A carriage return and the line feed after it make one break, so "a\r\nb" has two
            // paragraphs and not three.
            if (code == U'\r' && at < text.size() && text[at] == '\n') {
                ++at;
            }
            markup.paragraphs.emplace_back();
            markup.shown += '\n';
            continue;
        }
        // A soft hyphen stays among the characters as a place to break, but is left out of the
        // text as it reads.
        if (code != U'\u00AD') {
            markup.shown.append(text.substr(start, at - start));
        }
        // A tab is set as a space, while the shown text keeps the tab.
        markup.paragraphs.back().push_back({code == U'\t' ? U' ' : code, colorStack.empty() ? -1 : colorStack.back(),
                                            -1, linkStack.empty() ? -1 : linkStack.back()});
    }
    return markup;
}

bool IsSpace(char32_t code) {
    // The no-break space U+00A0 is not among these, so it neither opens a place to break nor is
    // trimmed from the end of a line.
    return code == U' ' || code == U'\u3000' || (code >= U'\u2000' && code <= U'\u200A');
}

/// Characters that draw nothing, which no font needs to have.
bool IsInvisible(char32_t code) {
    // Zero-width spaces, joiners and variation selectors are here. ChooseFont leaves them in the
    // font of the character before, so they are shaped together with it.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0xAD || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x2060 && code <= 0x206F) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

/// Spaces and punctuation that any font may set, so they stay with the font of the text around them.
bool IsCommon(char32_t code) {
    // Figures and letters are excluded and look for their font from the front of the chain. The
    // test against 0x80 also keeps the argument of isalnum within the range it accepts.
    return IsSpace(code) || (code < 0x80 && code != 0 && !std::isalnum(static_cast<int>(code))) ||
           (code >= 0x2010 && code <= 0x205F) || (code >= 0x0300 && code <= 0x036F);
}

/// Chinese and Japanese, which break between any two characters.
bool IsIdeographic(char32_t code) {
    // Hangul syllables are outside these ranges, so Korean text breaks at its spaces.
    return (code >= 0x2E80 && code <= 0x303F) || (code >= 0x3040 && code <= 0x31FF) ||
           (code >= 0x3400 && code <= 0x4DBF) || (code >= 0x4E00 && code <= 0x9FFF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFE30 && code <= 0xFE4F) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

/// Closing marks and small kana, which never start a line.
bool NeverStartsLine(char32_t code) {
    static constexpr std::u32string_view kMarks = U"、。，．：；！？）」』】〉》〕］｝〗〙〟’”…‥ー々〻・ぁぃぅぇぉっゃ"
                                                  U"ゅょゎゕゖァィゥェォッャュョヮヵヶ!),.:;?]}%";
    return kMarks.find(code) != std::u32string_view::npos;
}

/// Opening marks, which never end one.
bool NeverEndsLine(char32_t code) {
    static constexpr std::u32string_view kMarks = U"（「『【〈《〔［｛〖〘〝‘“([{";
    return kMarks.find(code) != std::u32string_view::npos;
}

enum class Kana { Hiragana, Katakana, Kanji, Mark };

Kana KanaOf(char32_t code) {
    if (code >= 0x3040 && code <= 0x309F) {
        return Kana::Hiragana;
    }
    if ((code >= 0x30A0 && code <= 0x30FF) || (code >= 0x31F0 && code <= 0x31FF) ||
        (code >= 0xFF66 && code <= 0xFF9F)) {
        return Kana::Katakana;
    }
    if ((code >= 0x2E80 && code <= 0x2FFF) || (code >= 0x3000 && code <= 0x303F) ||
        (code >= 0xFF00 && code <= 0xFF65) || (code >= 0xFE30 && code <= 0xFE4F)) {
        return Kana::Mark;
    }
    // What no range above claims counts as Kanji, Latin letters included, so a particle after a
    // Latin word is treated like one after a word of kanji.
    return Kana::Kanji;
}

/// A particle straight after a word of kanji or katakana closes its phrase, even when the next phrase is written in
/// kana ("ボールが|もらえます", "何も|ない"); but not where the kana belong to the word ("上がる") or a second
/// particle follows ("時間には").
bool ParticleClosesPhrase(char32_t earlier, char32_t before, char32_t after) {
    static constexpr std::u32string_view kParticles = U"がはにでともへの";
    if (kParticles.find(before) == std::u32string_view::npos) {
        return false;
    }
    // In "これが" the character before the particle is itself hiragana, so no phrase is taken to end
    // there.
    const Kana word = KanaOf(earlier);
    if (word != Kana::Kanji && word != Kana::Katakana) {
        return false;
    }
    // With one of these kana after it, the particle's letter is read as part of a verb, as in
    // "上がる" or "下がって".
    if (before == U'が') {
        return std::u32string_view(U"るりっられろ").find(after) == std::u32string_view::npos;
    }
    if (std::u32string_view(U"にでとへ").find(before) != std::u32string_view::npos) {
        return std::u32string_view(U"はもの").find(after) == std::u32string_view::npos;
    }
    // The remaining particles need no look at what follows: "何も" may end a line before "ない".
    return true;
}

/// Between two characters of Chinese or Japanese: Japanese reads in phrases, a word of kanji or katakana with the
/// kana that close it ("カードを", "引く"), so a line ends where a phrase ends: after the kana that close one and
/// before a new word, after a mark, or where kanji meet katakana. A phrase too long for its line still breaks
/// inside, as a long word does.
bool MayBreakInJapanese(char32_t earlier, char32_t before, char32_t after) {
    const Kana left = KanaOf(before);
    const Kana right = KanaOf(after);
    // Marks that must not be parted from their neighbour have been ruled out by MayBreakBetween
    // before this is asked.
    if (left == Kana::Mark || right == Kana::Mark) {
        return true;
    }
    if (left == Kana::Hiragana) {
        // The object particle always closes a phrase; other kana run on into the word they belong to.
        return right != Kana::Hiragana || before == U'を' || ParticleClosesPhrase(earlier, before, after);
    }
    // Here the left side is kanji or katakana. Kana after it belong to the word ("引く") and
    // characters of the same kind stay together, but "東京タワー" may break before "タ".
    return right != Kana::Hiragana && left != right;
}

bool IsLetter(char32_t code) {
    // ASCII figures are not letters, so a hyphen between numbers, as in "3-4", gives no place to
    // break, while "well-known" may break after its hyphen.
    return code >= 0x80 ? !IsSpace(code) && !IsCommon(code) : std::isalpha(static_cast<int>(code)) != 0;
}

/// Whether a line may end between two neighbouring characters, `before` being preceded by `earlier`.
bool MayBreakBetween(char32_t earlier, char32_t before, char32_t after) {
    // These refusals come first because they outrank all the permissions below. Refusing a break
    // before a space puts the break after the last of several spaces, so the next line does not
    // start with one.
    if (IsSpace(after) || NeverStartsLine(after) || NeverEndsLine(before)) {
        return false;
    }
    if (IsSpace(before) || before == U'\u200B' || before == U'\u00AD') {
        return true;
    }
    if ((before == U'-' || before == U'\u2010' || before == U'\u2013') && IsLetter(earlier) && IsLetter(after)) {
        return true;
    }
    if (IsIdeographic(before) && IsIdeographic(after)) {
        return MayBreakInJapanese(earlier, before, after);
    }
    // A number keeps the counter after it: "3日", "10分".
    if (before < 0x80 && std::isdigit(static_cast<int>(before)) && IsIdeographic(after)) {
        return false;
    }
    // Chinese or Japanese next to other writing may part, as in "東京Tower"; two Latin letters may
    // not.
    return IsIdeographic(before) || IsIdeographic(after);
}

// The font pointer is borrowed from the style's font chain.
struct ShapedGlyph {
    const Font* font;
    std::uint32_t glyph;
    /// In ems.
    Vec2 offset;
    float advance;
};

/// The least piece of a line: a character, a few that shape together, or an inline sprite.
struct Cluster {
    // The glyphs are the half-open range from firstGlyph to endGlyph in ShapedParagraph::glyphs,
    // empty for a sprite.
    int firstChar = 0;
    int firstGlyph = 0;
    int endGlyph = 0;
    int sprite = -1;
    int color = -1;
    int link = -1;
    /// In ems.
    float advance = 0;
    bool space = false;
    /// Draws nothing, as a soft hyphen or a joiner.
    bool hidden = false;
    // Filled in once the whole paragraph is shaped, since it depends on the next cluster. The last
    // cluster keeps false, as the paragraph ends its line anyway.
    bool breakAfter = false;
    /// Begins with a mark that never starts a line, so even a break forced inside a phrase leaves it on the line
    /// before.
    bool clings = false;
    /// For a soft hyphen: the hyphen shown when the line breaks here, and its advance in ems.
    const Font* hyphenFont = nullptr;
    std::uint32_t hyphenGlyph = 0;
    float hyphen = 0;
};

// Clusters stand in text order and their glyph ranges follow one another, which lets a line be a
// plain range of clusters.
struct ShapedParagraph {
    std::vector<ShapedGlyph> glyphs;
    std::vector<Cluster> clusters;
};

class Shaper {
public:
    Shaper() : buffer(hb_buffer_create()) {}
    ~Shaper() { hb_buffer_destroy(buffer); }
    // The buffer belongs to this object, so a copy would destroy it twice.
    Shaper(const Shaper&) = delete;
    Shaper& operator=(const Shaper&) = delete;

    ShapedParagraph Shape(const std::vector<Char>& chars, const std::vector<FontRef>& fonts, const Markup& markup,
                          bool evenDigits, bool& missing) {
        ShapedParagraph shaped;
        const int count = static_cast<int>(chars.size());
        std::vector<int> fontOf(chars.size());
        for (int index = 0; index < count; ++index) {
            // Characters take their fonts from left to right, as the choice may depend on the one
            // before.
            fontOf[index] = ChooseFont(chars[index], index > 0 ? fontOf[index - 1] : 0, fonts, missing);
        }
        for (int start = 0; start < count;) {
            int end = start + 1;
            // Gathers neighbours with the same font into one run. Shaping them together is what
            // allows ligatures and kerning between them.
            while (end < count && fontOf[end] == fontOf[start]) {
                ++end;
            }
            if (fontOf[start] < 0) {
                for (int index = start; index < end; ++index) {
                    const SpriteRef& sprite = markup.sprites[chars[index].sprite];
                    Cluster cluster;
                    cluster.firstChar = index;
                    cluster.firstGlyph = cluster.endGlyph = static_cast<int>(shaped.glyphs.size());
                    cluster.sprite = chars[index].sprite;
                    cluster.color = chars[index].color;
                    cluster.link = chars[index].link;
                    // A sprite is one em tall and keeps its proportions: a picture of 64 by 32 is
                    // 2 ems wide.
                    cluster.advance = sprite && sprite->size.y > 0 ? sprite->size.x / sprite->size.y : 0;
                    shaped.clusters.push_back(cluster);
                }
            } else {
                // Remembers where this run's clusters begin, so that EvenDigits leaves earlier
                // runs, set in other fonts, alone.
                const size_t firstCluster = shaped.clusters.size();
                ShapeRun(chars, start, end, *fonts[fontOf[start]], shaped);
                if (evenDigits) {
                    EvenDigits(chars, *fonts[fontOf[start]], shaped, firstCluster, end);
                }
            }
            start = end;
        }
        // Clusters follow the characters in order, so each one ends where the next begins.
        for (size_t index = 0; index + 1 < shaped.clusters.size(); ++index) {
            const int next = shaped.clusters[index + 1].firstChar;
            const int last = next - 1;
            // The rules look at the last characters of the cluster, not its first, because a
            // ligature covers several. Before the start of the paragraph a space stands in.
            const char32_t earlier = last > 0 ? chars[last - 1].code : U' ';
            Cluster& cluster = shaped.clusters[index];
            cluster.breakAfter = MayBreakBetween(earlier, chars[last].code, chars[next].code);
            shaped.clusters[index + 1].clings = NeverStartsLine(chars[next].code);
            if (chars[last].code == U'\u00AD' && fontOf[last] >= 0) {
                const Font& font = *fonts[fontOf[last]];
                cluster.hyphenFont = &font;
                cluster.hyphenGlyph = font.GlyphIndex(U'-');
                cluster.hyphen =
                    static_cast<float>(hb_font_get_glyph_h_advance(font.GetFace().hbFont, cluster.hyphenGlyph)) /
                    font.GetFace().unitsPerEm;
            }
        }
        return shaped;
    }

private:
    /// -1 for a sprite.
    static int ChooseFont(const Char& c, int previous, const std::vector<FontRef>& fonts, bool& missing) {
        if (c.sprite >= 0) {
            return -1;
        }
        // After a sprite the previous font is -1, and the first font of the chain takes its place.
        previous = std::max(previous, 0);
        // A comma after Japanese text stays in the Japanese font even when an earlier font of the
        // chain has one too, which keeps the run whole.
        if (IsInvisible(c.code) || (IsCommon(c.code) && fonts[previous]->HasGlyph(c.code))) {
            return previous;
        }
        for (size_t index = 0; index < fonts.size(); ++index) {
            if (fonts[index]->HasGlyph(c.code)) {
                return static_cast<int>(index);
            }
        }
        // The character is still set, in the first font. The flag is raised here and never
        // lowered, so one reference can gather the result of all paragraphs.
        missing = true;
        return 0;
    }

    void ShapeRun(const std::vector<Char>& chars, int start, int end, const Font& font, ShapedParagraph& shaped) {
        std::u32string codes;
        codes.reserve(chars.size());
        for (const Char& c : chars) {
            codes.push_back(c.code);
        }
        hb_buffer_reset(buffer);
        // The whole paragraph goes in, so that shaping sees the neighbours of the run.
        hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(codes.data()),
                            static_cast<int>(codes.size()), static_cast<unsigned>(start),
                            static_cast<int>(end - start));
        hb_buffer_guess_segment_properties(buffer);
        // Comes after the guess, which would otherwise decide the direction. Left to right keeps
        // the clusters in ascending order, as the code that pairs neighbours needs.
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        Font::Face& face = font.GetFace();
        hb_shape(face.hbFont, buffer, nullptr, 0);

        unsigned glyphCount = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &glyphCount);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
        const float perUnit = 1 / face.unitsPerEm;
        for (unsigned index = 0; index < glyphCount; ++index) {
            // The cluster value is an index into the whole paragraph, not into the run, because
            // the whole paragraph was handed over with the run's offset.
            const int first = static_cast<int>(infos[index].cluster);
            // Glyphs with the same value belong together: a letter and its mark may be two glyphs
            // of one cluster, and a ligature one glyph for several characters.
            if (index == 0 || infos[index - 1].cluster != infos[index].cluster) {
                Cluster cluster;
                cluster.firstChar = first;
                cluster.firstGlyph = static_cast<int>(shaped.glyphs.size());
                // A cluster has one colour and one link, those of its first character, as its
                // glyphs cannot be divided between characters.
                cluster.color = chars[first].color;
                cluster.link = chars[first].link;
                cluster.space = IsSpace(chars[first].code);
                cluster.hidden = IsInvisible(chars[first].code);
                shaped.clusters.push_back(cluster);
            }
            Cluster& cluster = shaped.clusters.back();
            const Vec2 offset(static_cast<float>(positions[index].x_offset),
                              static_cast<float>(positions[index].y_offset));
            // In a font of 1000 units to the em, an advance of 500 becomes 0.5.
            const float advance = static_cast<float>(positions[index].x_advance) * perUnit;
            shaped.glyphs.push_back({&font, infos[index].codepoint, offset * perUnit, advance});
            cluster.endGlyph = static_cast<int>(shaped.glyphs.size());
            cluster.advance += advance;
        }
    }

    struct Ink {
        float left = 0;
        float width = 0;
    };

    static Ink InkOf(const Font& font, std::uint32_t glyph) {
        // Starts at zero, so a glyph without extents counts as having no ink.
        hb_glyph_extents_t extents{};
        hb_font_get_glyph_extents(font.GetFace().hbFont, glyph, &extents);
        const float perUnit = 1 / font.GetFace().unitsPerEm;
        return {static_cast<float>(extents.x_bearing) * perUnit, static_cast<float>(extents.width) * perUnit};
    }

    /// The width of a figure's cell, in ems: the widest figure's ink with the room that "0" keeps about its own.
    float FigureCell(const Font& font) {
        // Measuring takes eleven glyphs, so the result is kept by font for the life of the shaper.
        const auto known = figureCells.find(font.Id());
        if (known != figureCells.end()) {
            return known->second;
        }
        float widest = 0;
        for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
            widest = std::max(widest, InkOf(font, font.GlyphIndex(digit)).width);
        }
        const std::uint32_t zero = font.GlyphIndex(U'0');
        const float zeroAdvance =
            static_cast<float>(hb_font_get_glyph_h_advance(font.GetFace().hbFont, zero)) / font.GetFace().unitsPerEm;
        // If the widest ink is 0.52 and "0" has an advance of 0.56 around ink of 0.48, the cell is
        // 0.52 + 0.08 = 0.60 ems.
        const float cell = widest + std::max(zeroAdvance - InkOf(font, zero).width, 0.0f);
        figureCells.emplace(font.Id(), cell);
        return cell;
    }

    /// Puts each figure that shaped alone into one glyph in a cell of the font's figure width, its ink centred.
    void EvenDigits(const std::vector<Char>& chars, const Font& font, ShapedParagraph& shaped, size_t firstCluster,
                    int endChar) {
        for (size_t index = firstCluster; index < shaped.clusters.size(); ++index) {
            Cluster& cluster = shaped.clusters[index];
            const char32_t code = chars[cluster.firstChar].code;
            // The cluster's characters end where the next cluster begins. For the last one that is
            // the end of the run, since later runs are not shaped yet.
            const int nextChar = index + 1 < shaped.clusters.size() ? shaped.clusters[index + 1].firstChar : endChar;
            // A figure that shaped into several glyphs, or together with another character, keeps
            // its own width.
            if (code < U'0' || code > U'9' || cluster.endGlyph - cluster.firstGlyph != 1 ||
                nextChar != cluster.firstChar + 1) {
                continue;
            }
            ShapedGlyph& glyph = shaped.glyphs[cluster.firstGlyph];
            const float cell = FigureCell(font);
            const Ink ink = InkOf(font, glyph.glyph);
            // In a cell of 0.6, ink that is 0.2 wide and starts at 0.1 moves right by 0.1, and so
            // covers 0.2 to 0.4.
            glyph.offset.x += (cell - ink.width) / 2 - ink.left;
            glyph.advance = cell;
            // The glyph and its cluster must agree: lines are measured by the cluster's advance,
            // and glyphs are placed by their own.
            cluster.advance = cell;
        }
    }

    hb_buffer_t* buffer;
    std::map<std::uint32_t, float> figureCells;
};

// A half-open range of clusters in one paragraph. The range includes the spaces at its end,
// although the width does not.
struct Line {
    int paragraph = 0;
    int firstCluster = 0;
    int endCluster = 0;
    /// In ems, without the spaces at its end.
    float width = 0;
    /// Ends at a soft hyphen, which shows.
    bool hyphenated = false;
};

struct Breaking {
    std::vector<Line> lines;
    float widest = 0;
    /// Whether a word had to break inside.
    bool forced = false;
};

// The limit is in ems. Takes clusters until one does not fit, then goes back to the last place to
// break. With a limit of 3, letters of 1 and a space of 0.5, "ab cd" reaches 2.5 after the space,
// "c" would make 3.5, and the line becomes "ab" with a width of 2.
Breaking BreakLines(const std::vector<ShapedParagraph>& paragraphs, float limit, bool mayForce) {
    Breaking result;
    for (size_t paragraph = 0; paragraph < paragraphs.size(); ++paragraph) {
        const std::vector<Cluster>& clusters = paragraphs[paragraph].clusters;
        const int count = static_cast<int>(clusters.size());
        int start = 0;
        // Runs at least once, so an empty paragraph gives an empty line and blank lines keep their
        // height.
        do {
            float width = 0;
            int lastBreak = -1;
            int end = count;
            for (int index = start; index < count; ++index) {
                const Cluster& cluster = clusters[index];
                // Spaces never cause a break, as they may hang over the edge. The first cluster is
                // accepted at any width, so each line takes at least one and the loop moves on.
                if (!cluster.space && index > start && width + cluster.advance > limit + kSlack) {
                    if (lastBreak >= 0) {
                        end = lastBreak + 1;
                        break;
                    }
                    // When forcing is not allowed, the word runs past the limit up to its next
                    // place to break. The line is then too wide, and the caller sees that the text
                    // does not fit.
                    if (mayForce) {
                        // A closing mark goes with the character before it onto the next line rather than start it.
                        end = clusters[index].clings && index - 1 > start ? index - 1 : index;
                        result.forced = true;
                        break;
                    }
                }
                width += cluster.advance;
                // A soft hyphen is a place to break only where its hyphen fits too.
                if (cluster.breakAfter && (!cluster.hyphenFont || width + cluster.hyphen <= limit + kSlack)) {
                    lastBreak = index;
                }
            }
            int visibleEnd = end;
            // Spaces at the end do not count towards the width, or they would push centred and
            // right-aligned lines to the left.
            while (visibleEnd > start && clusters[visibleEnd - 1].space) {
                --visibleEnd;
            }
            float visible = 0;
            for (int index = start; index < visibleEnd; ++index) {
                visible += clusters[index].advance;
            }
            // A soft hyphen at the very end of a paragraph stays hidden, because no line is broken
            // there.
            const bool hyphenated = end < count && end > start && clusters[end - 1].hyphenFont;
            if (hyphenated) {
                visible += clusters[end - 1].hyphen;
            }
            result.lines.push_back({static_cast<int>(paragraph), start, end, visible, hyphenated});
            result.widest = std::max(result.widest, visible);
            start = end;
        } while (start < count);
    }
    return result;
}

// The outcome of one font size. The size and extent are in layout units, while the lines inside
// remain in ems.
struct Attempt {
    Breaking breaking;
    float size = 0;
    Vec2 extent{0};
    bool fits = false;
};

} // namespace

std::string SpriteCharacters(std::string_view characters, std::string_view prefix) {
    std::string markup;
    for (size_t at = 0; at < characters.size();) {
        const size_t start = at;
        // Called to move past one character, which may be several bytes long. The characters "12"
        // with the prefix "num" name the sprites "num1" and "num2".
        DecodeUtf8(characters, at);
        markup += fmt::format("<sprite name=\"{}{}\">", prefix, characters.substr(start, at - start));
    }
    return markup;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box, const SpriteResolver& sprites) {
    TextLayout layout;
    Markup markup = ReadMarkup(text, style.richText, sprites);
    // Only the shown text is moved out. The colours, sprites and links must stay until the end, as
    // the clusters index into them.
    layout.shown = std::move(markup.shown);
    layout.missingGlyphs = markup.missingSprite;
    // Without a first font there are no metrics to set lines by, so the result has the shown text
    // and no glyphs or sprites.
    if (style.fonts.empty() || !style.fonts.front()) {
        layout.missingGlyphs = true;
        return layout;
    }

    Shaper shaper;
    std::vector<ShapedParagraph> paragraphs;
    for (const std::vector<Char>& chars : markup.paragraphs) {
        paragraphs.push_back(shaper.Shape(chars, style.fonts, markup, style.evenDigits, layout.missingGlyphs));
    }

    // The first font alone sets the line distance, so lines that use a fallback font are spaced
    // like the others.
    const FontMetrics& metrics = style.fonts.front()->Metrics();
    const float lineEms = metrics.LineHeight() * style.lineSpacing;
    const float boxWidth = box.Width();
    const float boxHeight = box.Height();
    const auto attempt = [&](float size, bool mayForce) {
        Attempt result;
        result.size = size;
        // Dividing the width by the size gives the limit in ems: a box of 300 holds 10 ems at size
        // 30 and 20 ems at size 15.
        const float limit = style.wrap && boxWidth > 0 ? boxWidth / size : kUnlimited;
        result.breaking = BreakLines(paragraphs, limit, mayForce);
        const auto lines = static_cast<float>(result.breaking.lines.size());
        // The first line counts from ascender to descender and each further one adds lineEms. With
        // 0.9, -0.3 and 1.2, three lines at size 20 are (2.4 + 1.2) * 20 = 72 high.
        result.extent =
            Vec2(result.breaking.widest, (lines - 1) * lineEms + metrics.ascender - metrics.descender) * size;
        // A side of 0 or less sets no limit, which is how Label::Measure asks for the extent
        // alone.
        result.fits = (boxWidth <= 0 || result.extent.x <= boxWidth + kSlack) &&
                      (boxHeight <= 0 || result.extent.y <= boxHeight + kSlack);
        return result;
    };

    // Final for every overflow mode but Shrink, and for Shrink too when the text fits with its
    // words whole.
    Attempt chosen = attempt(style.size, true);
    if (style.overflow == TextOverflow::Shrink && !(chosen.fits && !chosen.breaking.forced)) {
        // Shrinking is tried before breaking words apart, which only the least size may do.
        const float least = std::min(style.minSize, style.size);
        Attempt smallest = attempt(least, false);
        if (!smallest.fits || smallest.breaking.forced) {
            // The words do not fit whole even at the least size, so they may break here. The text
            // can still be too large, which layout.overflows then reports.
            chosen = attempt(least, true);
        } else {
            float fitting = least;
            float tooLarge = style.size;
            // Halves the range, with a size that fits below and one that does not above. From 18
            // to 36 the first trial is 27, and nine trials bring the gap under 0.05; the count
            // bounds the work for wider ranges.
            for (int step = 0; step < 12 && tooLarge - fitting > 0.05f; ++step) {
                const float middle = (fitting + tooLarge) / 2;
                const Attempt trial = attempt(middle, false);
                (trial.fits && !trial.breaking.forced ? fitting : tooLarge) = middle;
            }
            // The last trial may have been one that failed, so the lines are made again at the
            // size known to fit.
            chosen = attempt(fitting, false);
        }
    }

    const float size = chosen.size;
    layout.size = size;
    layout.extent = chosen.extent;
    layout.overflows = !chosen.fits;
    layout.lineCount = static_cast<int>(chosen.breaking.lines.size());

    float top = box.max.y;
    if (style.verticalAlign == TextVerticalAlign::Middle) {
        // Text taller than the box spills over its top and bottom by the same amount.
        top = box.Center().y + chosen.extent.y / 2;
    } else if (style.verticalAlign == TextVerticalAlign::Bottom) {
        top = box.min.y + chosen.extent.y;
    }
    // The share of the spare width that goes to the left of a line. A line of 200 in a box of 300
    // starts at 0, 50 or 100.
    const float alignment = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? 0.5f : 1;
    layout.bounds = {{box.min.x + (boxWidth - chosen.extent.x) * alignment, top - chosen.extent.y},
                     {box.min.x + (boxWidth - chosen.extent.x) * alignment + chosen.extent.x, top}};

    // Centres the sprite, one em tall, between ascender and descender. With 0.9 and -0.3 at size
    // 20 it reaches from 4 below the baseline to 16 above it.
    const float spriteBottom = ((metrics.ascender + metrics.descender) / 2 - 0.5f) * size;
    for (size_t index = 0; index < chosen.breaking.lines.size(); ++index) {
        const Line& line = chosen.breaking.lines[index];
        const ShapedParagraph& paragraph = paragraphs[line.paragraph];
        const float baseline = top - metrics.ascender * size - static_cast<float>(index) * lineEms * size;
        // Uses the line's own width, so lines of one text are aligned separately.
        float pen = box.min.x + (boxWidth - line.width * size) * alignment;
        for (int at = line.firstCluster; at < line.endCluster; ++at) {
            const Cluster& cluster = paragraph.clusters[at];
            const std::optional<Color> color =
                cluster.color >= 0 ? std::optional(markup.colors[cluster.color]) : std::nullopt;
            if (cluster.link >= 0) {
                // Makes a rectangle for each cluster, from descender to ascender, so a link that
                // wraps is covered on all its lines and a sprite inside it counts too.
                layout.links.push_back({markup.links[cluster.link],
                                        {{pen, baseline + metrics.descender * size},
                                         {pen + cluster.advance * size, baseline + metrics.ascender * size}}});
            }
            if (cluster.sprite >= 0) {
                if (const SpriteRef& sprite = markup.sprites[cluster.sprite]) {
                    layout.sprites.push_back({sprite,
                                              {{pen, baseline + spriteBottom},
                                               {pen + cluster.advance * size, baseline + spriteBottom + size}},
                                              color});
                }
            }
            // A second pen for the glyphs within the cluster, whose offsets and advances are their
            // own. The line's pen moves by the cluster's advance, which also covers sprites
            // without glyphs.
            float glyphPen = pen;
            for (int glyph = cluster.firstGlyph; glyph < cluster.endGlyph; ++glyph) {
                const ShapedGlyph& shaped = paragraph.glyphs[glyph];
                // Spaces and hidden characters add no glyph, but their advance still moves the
                // pens.
                if (!cluster.space && !cluster.hidden) {
                    layout.glyphs.push_back(
                        {shaped.font, shaped.glyph, Vec2(glyphPen, baseline) + shaped.offset * size, color});
                }
                glyphPen += shaped.advance * size;
            }
            pen += cluster.advance * size;
        }
        // The pen now stands after the last cluster, which is where the hyphen goes; BreakLines
        // has already counted its width into the line.
        if (line.hyphenated) {
            const Cluster& last = paragraph.clusters[line.endCluster - 1];
            layout.glyphs.push_back({last.hyphenFont, last.hyphenGlyph, {pen, baseline}, std::nullopt});
        }
    }
    return layout;
}

} // namespace Velmora
