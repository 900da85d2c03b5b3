#pragma once

// The font libraries behind Font, for the source files of text/ only.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "engine/text/Font.h"

namespace Velmora {

/// HarfBuzz shapes in font units from its own reading of the file; FreeType draws the glyphs. Both hold the file
/// mapped, not copied.
struct Font::Face {
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    FT_Library library = nullptr;
    FT_Face ftFace = nullptr;
    /// Font units in one em.
    float unitsPerEm = 1000;

    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face();
};

} // namespace Velmora
