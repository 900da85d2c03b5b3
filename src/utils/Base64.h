#pragma once

#include <string>
#include <string_view>

// Standard Base64: the alphabet with "+" and "/", "=" padding and no line breaks.
namespace Velmora::Base64 {

std::string Encode(std::string_view bytes);

// Ignores white space; throws std::invalid_argument for anything else that is not Base64.
std::string Decode(std::string_view text);

} // namespace Velmora::Base64
