#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

class Font;
using FontRef = std::shared_ptr<const Font>;

/// Vertical measures of a font, in fractions of its size (the em). The descender is below the baseline, so negative.
struct FontMetrics {
    float ascender = 0.8f;
    float descender = -0.2f;
    float lineGap = 0;

    float LineHeight() const { return ascender - descender + lineGap; }
};

/// A typeface from one font file, known by a name: a font of the content pack, a family and style from the system's
/// font list ("Quicksand Bold", "Noto Sans CJK JP Bold"), a name given to a file, an alias, or a file path. Fonts live
/// for the whole run and are shared by every label; text layout shapes with them and the glyph atlas draws their
/// glyphs.
///
/// A label's font comes first in its chain, then the fallbacks, so Chinese debug labels and Japanese names inside
/// English text still find their glyphs.
class Font {
public:
    /// Null, logged once, when nothing answers to the name.
    static FontRef Find(std::string_view name);
    /// The face for a label that names none, or whose font is missing.
    static FontRef Default();
    /// The font first, then the fallbacks, without repeats. The default font stands in for a missing one.
    static std::vector<FontRef> Chain(std::string_view name);

    static void SetDefault(std::string name);
    /// The fonts tried, in order, for characters that a label's own font lacks.
    static void SetFallbacks(std::vector<std::string> names);
    /// Makes `name` stand for `target`, such as a role whose face changes with the language.
    static void SetAlias(std::string name, std::string target);
    /// Gives a font file a name, ahead of the pack and the system.
    static void AddFile(std::string name, std::filesystem::path file, int faceIndex = 0);
    /// Bumped by every change of the default, the fallbacks, an alias or a file, so labels know to look again.
    static std::uint64_t Generation();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name; }
    const std::filesystem::path& File() const { return file; }
    int FaceIndex() const { return faceIndex; }
    /// Different for every font of the run, and never reused.
    std::uint32_t Id() const { return id; }
    const FontMetrics& Metrics() const { return metrics; }

    bool HasGlyph(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }
    /// 0 when the font lacks the character.
    std::uint32_t GlyphIndex(char32_t codePoint) const;

    /// The font library's own objects, for the shaper and the rasteriser of text/.
    struct Face;
    Face& GetFace() const { return *face; }

    /// Opens a file; null, logged, when it is no font.
    static std::shared_ptr<Font> Open(std::string name, const std::filesystem::path& file, int faceIndex);

private:
    Font() = default;

    std::string name;
    std::filesystem::path file;
    int faceIndex = 0;
    std::uint32_t id = 0;
    FontMetrics metrics;
    std::unique_ptr<Face> face;
};

} // namespace Velmora
