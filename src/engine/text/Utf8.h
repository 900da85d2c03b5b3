#pragma once

#include <string>
#include <string_view>

namespace Velmora {

/// The code point at `at`, which moves past it. A malformed or cut-off sequence reads as U+FFFD and takes one byte,
/// so that broken text still shows where it broke.
char32_t DecodeUtf8(std::string_view text, size_t& at);

void AppendUtf8(std::string& text, char32_t code);

} // namespace Velmora
