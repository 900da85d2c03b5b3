/*
 * Turns font names into opened fonts and keeps each answer, found or missing, in one registry that
 * the static functions of Font share. A lookup tries the cache, then aliases, then files added by
 * name, the content pack, file paths and last the system's list through Fontconfig. The file found
 * is opened twice, by HarfBuzz for shaping and by FreeType for drawing. Changes of names or
 * defaults raise a generation number, which tells holders of older answers to ask again.
 */
#include "engine/text/Font.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/text/FontFace.h"

namespace Velmora {
namespace {

struct FontFile {
    std::filesystem::path file;
    int faceIndex = 0;
};

// Changes ASCII letters only. The bytes of longer UTF-8 characters lie outside A to Z and pass
// through untouched.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// A slash anywhere or a font file's ending makes a path: "fonts/a" and "Title.TTF" do, "Quicksand
// Bold" does not. Locate does not ask Fontconfig about such names.
bool LooksLikePath(std::string_view name) {
    const std::string lower = Lower(name);
    return lower.find('/') != std::string::npos || lower.ends_with(".ttf") || lower.ends_with(".otf") ||
           lower.ends_with(".ttc");
}

/// Whether one of the pattern's values of `property` equals `wanted`, ignoring case.
bool HasValue(FcPattern* pattern, const char* property, std::string_view wanted) {
    FcChar8* value = nullptr;
    // A font may list several families or styles, such as its name in different languages, so the
    // values are read by index until Fontconfig has no more. The string belongs to the pattern and
    // is not freed here.
    for (int index = 0; FcPatternGetString(pattern, property, index, &value) == FcResultMatch; ++index) {
        if (Lower(reinterpret_cast<const char*>(value)) == Lower(wanted)) {
            return true;
        }
    }
    return false;
}

/// The system's font list, asked for a family and an optional style. Fontconfig always answers with its best match,
/// so the answer is checked: a name that is not installed must read as missing, not as some other face.
std::optional<FontFile> MatchSystemFont(FcConfig* config, const std::string& family, const std::string& style) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!style.empty()) {
        FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    }
    // Both substitutions must come before the match: they add the configuration's rules and the
    // default values that FcFontMatch compares with.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) {
        return std::nullopt;
    }
    std::optional<FontFile> found;
    FcChar8* file = nullptr;
    int index = 0;
    // Without a style only the family is checked, so a bare family name takes whichever of its
    // styles Fontconfig ranks first.
    if (HasValue(match, FC_FAMILY, family) && (style.empty() || HasValue(match, FC_STYLE, style)) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The path is copied here because `file` points into `match`, which is destroyed next.
        found = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return found;
}

class FontRegistry {
public:
    // Null when Fontconfig cannot load; Locate then does without the system's fonts.
    FontRegistry() { config = FcInitLoadConfigAndFonts(); }
    ~FontRegistry() {
        if (config) {
            FcConfigDestroy(config);
        }
    }
    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

    FontRef Find(std::string_view name, int depth = 0) {
        const auto known = fonts.find(name);
        // The cache is asked before the aliases, so a name that gains an alias or a file must
        // first be erased from it. A missing font is kept as null, which spares a second search
        // and a second warning.
        if (known != fonts.end()) {
            return known->second;
        }
        const auto alias = aliases.find(name);
        // The limit ends circles: if A and B stand for each other, the eighth step arrives at A
        // again, which is then looked up as a font of its own.
        if (alias != aliases.end() && depth < 8) {
            // Not cached under the alias, which may change.
            return Find(alias->second, depth + 1);
        }
        FontRef font;
        if (const std::optional<FontFile> file = Locate(std::string(name))) {
            font = Font::Open(std::string(name), file->file, file->faceIndex);
        } else {
            Log::Warning(fmt::format("No font is called \"{}\"", name));
        }
        fonts.emplace(std::string(name), font);
        return font;
    }

    // Says where a font lies without opening it. An added file is returned unchecked, so a wrong
    // path shows up only when Font::Open fails.
    std::optional<FontFile> Locate(const std::string& name) {
        const auto added = files.find(name);
        if (added != files.end()) {
            return added->second;
        }
        // The pack carries the fonts it names; the large CJK families stay in the system.
        if (const AssetEntry* entry = Assets::IsMounted() ? Assets::Find(name, AssetKind::Font) : nullptr) {
            return FontFile{Assets::FilePath(*entry), 0};
        }
        if (LooksLikePath(name)) {
            std::error_code error;
            if (std::filesystem::is_regular_file(name, error)) {
                return FontFile{name, 0};
            }
            return std::nullopt;
        }
        if (!config) {
            return std::nullopt;
        }
        // "Noto Sans CJK JP Bold": the family is some words at the front, the style the rest.
        std::vector<std::string> words;
        for (size_t start = 0; start < name.size();) {
            // For the last word `find` gives npos, which is cut to the length, so the next start
            // lies past the end and the loop stops. Doubled spaces give no empty words.
            const size_t end = std::min(name.find(' ', start), name.size());
            if (end > start) {
                words.push_back(name.substr(start, end - start));
            }
            start = end + 1;
        }
        // Tries no style word first, then one, then two, and leaves at least one word for the
        // family. "Noto Sans CJK JP Bold" is first sought as a family of that whole name, then as
        // "Noto Sans CJK JP" with the style "Bold". An empty name has no words and finds nothing.
        for (size_t styleWords = 0; styleWords < std::min<size_t>(words.size(), 3); ++styleWords) {
            std::string family;
            std::string style;
            for (size_t index = 0; index < words.size(); ++index) {
                std::string& part = index + styleWords < words.size() ? family : style;
                part += (part.empty() ? "" : " ") + words[index];
            }
            if (auto found = MatchSystemFont(config, family, style)) {
                return found;
            }
        }
        return std::nullopt;
    }

    std::vector<FontRef> Chain(std::string_view name) {
        std::vector<FontRef> chain;
        const auto add = [&](const FontRef& font) {
            // Fonts are compared by pointer. An alias and its target share one font and count
            // once, but two names opened separately count as two, even for the same file.
            if (font && std::find(chain.begin(), chain.end(), font) == chain.end()) {
                chain.push_back(font);
            }
        };
        add(name.empty() ? nullptr : Find(name));
        // The default joins only when the named font is missing; otherwise it is in the chain only
        // if the fallbacks list it. The chain is empty when none of these names is found.
        if (chain.empty()) {
            add(Find(defaultName));
        }
        for (const std::string& fallback : fallbacks) {
            add(Find(fallback));
        }
        return chain;
    }

    FcConfig* config = nullptr;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, FontRef, std::less<>> fonts;
    std::map<std::string, std::string, std::less<>> aliases;
    std::map<std::string, FontFile, std::less<>> files;
    std::string defaultName = "Quicksand Bold";
    std::vector<std::string> fallbacks = {"Noto Sans CJK JP Bold"};
    std::uint64_t generation = 1;
};

FontRegistry& Registry() {
    return PerRun<FontRegistry>();
}

/// For the whole process, not a run: glyphs are cached by this number, which must never name two fonts.
std::uint32_t nextFontId = 1;

} // namespace

// Also runs for a face that Open gave up halfway, hence the checks. The FreeType face must go
// before its library, which would otherwise free it first.
Font::Face::~Face() {
    if (hbFont) {
        hb_font_destroy(hbFont);
    }
    if (hbFace) {
        hb_face_destroy(hbFace);
    }
    if (blob) {
        hb_blob_destroy(blob);
    }
    if (ftFace) {
        FT_Done_Face(ftFace);
    }
    if (library) {
        FT_Done_FreeType(library);
    }
}

// Defined here because the header knows Face only by name, and deleting it needs the whole type.
Font::~Font() = default;

std::shared_ptr<Font> Font::Open(std::string name, const std::filesystem::path& file, int faceIndex) {
    auto face = std::make_unique<Face>();
    face->blob = hb_blob_create_from_file_or_fail(file.c_str());
    // A collection of four faces takes the indices 0 to 3. Checked here because HarfBuzz would
    // answer a higher index with an empty face rather than an error.
    if (!face->blob || faceIndex >= static_cast<int>(hb_face_count(face->blob))) {
        Log::Warning(fmt::format("The font \"{}\" cannot be read from {}", name, file.string()));
        return nullptr;
    }
    face->hbFace = hb_face_create(face->blob, static_cast<unsigned>(faceIndex));
    face->hbFont = hb_font_create(face->hbFace);
    face->unitsPerEm = static_cast<float>(hb_face_get_upem(face->hbFace));
    // Each font has a library of its own, so it needs nothing that might end before it.
    if (FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Face(face->library, file.c_str(), faceIndex, &face->ftFace) != 0) {
        Log::Warning(fmt::format("The font \"{}\" cannot be drawn from {}", name, file.string()));
        return nullptr;
    }

    // The constructor is private, out of reach of make_shared.
    std::shared_ptr<Font> font(new Font());
    hb_font_extents_t extents{};
    hb_font_get_h_extents(face->hbFont, &extents);
    const float em = face->unitsPerEm;
    // A new HarfBuzz font is scaled to its units per em, so dividing by them gives fractions: 950,
    // -250 and 0 in an em of 1000 become 0.95, -0.25 and 0, a line height of 1.2. Without a usable
    // ascender the defaults of FontMetrics stay.
    if (extents.ascender > 0) {
        font->metrics = {extents.ascender / em, extents.descender / em, extents.line_gap / em};
    }
    font->name = std::move(name);
    font->file = file;
    font->faceIndex = faceIndex;
    // Taken only once both libraries have opened the file, so a failed font uses up no number.
    font->id = nextFontId++;
    font->face = std::move(face);
    return font;
}

std::uint32_t Font::GlyphIndex(char32_t codePoint) const {
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the font's "missing" glyph, so HasGlyph can treat it as no glyph at all.
    return hb_font_get_nominal_glyph(face->hbFont, codePoint, &glyph) ? glyph : 0;
}

FontRef Font::Find(std::string_view name) {
    return Registry().Find(name);
}

FontRef Font::Default() {
    return Registry().Find(Registry().defaultName);
}

std::vector<FontRef> Font::Chain(std::string_view name) {
    return Registry().Chain(name);
}

void Font::SetDefault(std::string name) {
    // Opened fonts stay cached, since only the choice of name changes.
    Registry().defaultName = std::move(name);
    ++Registry().generation;
}

void Font::SetFallbacks(std::vector<std::string> names) {
    Registry().fallbacks = std::move(names);
    ++Registry().generation;
}

void Font::SetAlias(std::string name, std::string target) {
    FontRegistry& registry = Registry();
    // Erased before the name is moved from on the next line. Labels that hold the old font keep it
    // alive until they let go.
    registry.fonts.erase(name);
    registry.aliases[std::move(name)] = std::move(target);
    ++registry.generation;
}

void Font::AddFile(std::string name, std::filesystem::path file, int faceIndex) {
    FontRegistry& registry = Registry();
    // Forgets an earlier miss or another font under this name, so the next Find reads the new
    // file. An alias of the same name still wins, as Find follows aliases before it looks at
    // files.
    registry.fonts.erase(name);
    registry.files[std::move(name)] = {std::move(file), faceIndex};
    ++registry.generation;
}

std::uint64_t Font::Generation() {
    return Registry().generation;
}

} // namespace Velmora
