#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

// The additive cipher of the save files: a text's bytes and its length as little-endian words, each added to a word
// of the key modulo 2^32 - 1. It deters casual editing and no more. Bytes travel in std::string, like texts.
class WordCipher {
public:
    // Throws std::invalid_argument unless the key has 16 bytes.
    explicit WordCipher(std::string_view key);

    std::string Encrypt(std::string_view text) const;
    // Gives "" for bytes whose length word does not fit them.
    std::string Decrypt(std::string_view bytes) const;

    // The same in Base64. A text that is not Base64 is thrown as std::invalid_argument.
    std::string EncryptWithStringResult(std::string_view text) const;
    std::string DecryptWithStringContent(std::string_view encoded) const;

    static std::vector<std::uint32_t> Byte2Uint(std::string_view bytes, bool includeLength);
    static std::optional<std::string> Uint2Byte(std::span<const std::uint32_t> words, bool includeLength);

    // Reads bytes as UTF-8; each invalid sequence becomes U+FFFD.
    static std::string GetString(std::string_view bytes);

    // Drops the marker and XORs the rest with the first 16 units of the key; a text without the marker stays as it is.
    static std::u16string CharXorDecrypt(std::u16string_view input, std::u16string_view key, std::string_view marker);

    static std::uint32_t DoRun(std::uint32_t sum, std::uint32_t y, std::uint32_t z, int p, std::uint32_t e,
                               std::span<const std::uint32_t, 4> k);

private:
    std::vector<std::uint32_t> keyWords;
};

} // namespace Velmora
