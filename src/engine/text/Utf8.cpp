/*
 * Converts between UTF-8 bytes and code points, one character per call, with no state kept beyond
 * the caller's position.
 */
#include "engine/text/Utf8.h"

namespace Velmora {

// Needs `at` to be below the text's size, since the lead byte is read unchecked. The bytes E2 82
// AC give 0x2, then 0x82, then 0x20AC, and move `at` by 3.
char32_t DecodeUtf8(std::string_view text, size_t& at) {
    const auto byte = [&](size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        ++at;
        return U'\uFFFD';
    }
    // Tested before the loop, which would otherwise read continuation bytes past the end.
    if (at + length > text.size()) {
        ++at;
        return U'\uFFFD';
    }
    for (int index = 1; index < length; ++index) {
        if ((byte(at + index) & 0xC0) != 0x80) {
            ++at;
            return U'\uFFFD';
        }
        code = (code << 6) | (byte(at + index) & 0x3F);
    }
    // `least` refuses overlong forms: C0 80 decodes to 0, below 0x80.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++at;
        return U'\uFFFD';
    }
    at += length;
    return code;
}

// Picks the shortest form: 0xE9 becomes C3 A9.
void AppendUtf8(std::string& text, char32_t code) {
    const auto add = [&](unsigned value) { text.push_back(static_cast<char>(value)); };
    if (code < 0x80) {
        add(code);
    } else if (code < 0x800) {
        add(0xC0 | (code >> 6)), add(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        add(0xE0 | (code >> 12)), add(0x80 | ((code >> 6) & 0x3F)), add(0x80 | (code & 0x3F));
    } else {
        add(0xF0 | (code >> 18)), add(0x80 | ((code >> 12) & 0x3F)), add(0x80 | ((code >> 6) & 0x3F));
        add(0x80 | (code & 0x3F));
    }
}

} // namespace Velmora
