#pragma once

#include <string>
#include <string_view>

// The two standard ciphers that our formats use, both with PKCS#7 padding. A key of the wrong length, or input whose
// padding is wrong, is thrown as std::invalid_argument.
namespace Velmora::BlockCipher {

enum class Direction { Decrypt, Encrypt };

// AES in ECB mode; a key of 16, 24 or 32 bytes selects the variant.
std::string Aes(Direction direction, std::string_view bytes, std::string_view key);

// DES in CBC mode with a zero vector and a key of 8 bytes.
std::string Des(Direction direction, std::string_view bytes, std::string_view key);

} // namespace Velmora::BlockCipher
