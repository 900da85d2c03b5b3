/*
 * Packs text into 32-bit words, shifts each word by a repeating key word, and turns the result
 * back into bytes, or into Base64 on request. Encrypt appends the byte length before the shift,
 * and Decrypt uses that word to cut the padding and to reject data that does not fit. Decrypted
 * bytes pass through a UTF-8 reader, so the result is valid text. An object holds only its key
 * words, which do not change after construction.
 */
#include "utils/WordCipher.h"

#include "utils/Base64.h"

#include <algorithm>
#include <stdexcept>

namespace Velmora {
namespace {

// Counts bytes in the constructor's check but UTF-16 units in CharXorDecrypt, so a change affects
// both.
constexpr std::size_t kKeyLength = 16;
constexpr std::uint64_t kModulus = 0xFFFFFFFF;

// What a UTF-8 lead byte promises: the length of its sequence (0 for no lead byte) and the range of the second byte.
struct Lead {
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

Lead LeadOf(unsigned char byte) {
    switch (byte) {
    // These leads narrow the second byte: E0 and F0 shut out overlong forms, ED surrogates, and F4
    // code points above U+10FFFF.
    case 0xE0: return {3, 0xA0, 0xBF};
    case 0xED: return {3, 0x80, 0x9F};
    case 0xF0: return {4, 0x90, 0xBF};
    case 0xF4: return {4, 0x80, 0x8F};
    default: break;
    }
    if (byte < 0x80) {
        return {1};
    }
    if (byte < 0xC2 || byte > 0xF4) {
        return {};
    }
    return {byte < 0xE0 ? 2u : byte < 0xF0 ? 3u : 4u};
}

} // namespace

WordCipher::WordCipher(std::string_view key) : keyWords(Byte2Uint(key, false)) {
    // Sixteen bytes make four key words. Refusing other sizes also keeps the modulo by
    // keyWords.size() from dividing by zero.
    if (key.size() != kKeyLength) {
        throw std::invalid_argument("a word-cipher key has 16 characters");
    }
}

std::string WordCipher::Encrypt(std::string_view text) const {
    if (text.empty()) {
        return {};
    }
    std::vector<std::uint32_t> words = Byte2Uint(text, true);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The sum is 64 bits wide to keep its carry: 5 plus key word 0xFFFFFFFD gives 3, and
        // Decrypt returns 3 + 2 = 5. A word of 0xFFFFFFFF would come back as 0, but valid UTF-8
        // has no 0xFF bytes.
        words[i] = (std::uint64_t{words[i]} + keyWords[i % keyWords.size()]) % kModulus;
    }
    return *Uint2Byte(words, false);
}

std::string WordCipher::Decrypt(std::string_view bytes) const {
    std::vector<std::uint32_t> words = Byte2Uint(bytes, false);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::uint32_t key = keyWords[i % keyWords.size()];
        words[i] = words[i] >= key ? words[i] - key : words[i] + (kModulus - key);
    }
    return GetString(Uint2Byte(words, true).value_or(""));
}

std::string WordCipher::EncryptWithStringResult(std::string_view text) const {
    return Base64::Encode(Encrypt(text));
}

std::string WordCipher::DecryptWithStringContent(std::string_view encoded) const {
    return Decrypt(Base64::Decode(encoded));
}

std::vector<std::uint32_t> WordCipher::Byte2Uint(std::string_view bytes, bool includeLength) {
    std::vector<std::uint32_t> words((bytes.size() + 3) / 4);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Going through unsigned char stops bytes above 0x7F from sign-extending over their
        // neighbours. "abcde" gives 0x64636261 and 0x65, then 5 if the length is included.
        words[i / 4] |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (i % 4 * 8);
    }
    if (includeLength) {
        words.push_back(bytes.size());
    }
    return words;
}

std::optional<std::string> WordCipher::Uint2Byte(std::span<const std::uint32_t> words, bool includeLength) {
    std::size_t length = words.size() * 4;
    if (includeLength) {
        // The length must need exactly the words before it: 5 fits two words, 9 does not. This
        // also keeps the copy below within bounds.
        if (words.empty() || (std::size_t{words.back()} + 3) / 4 != words.size() - 1) {
            return std::nullopt;
        }
        length = words.back();
    }
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<char>(words[i / 4] >> (i % 4 * 8));
    }
    return bytes;
}

std::string WordCipher::GetString(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) {
        Lead lead = LeadOf(bytes.front());
        std::size_t taken = 1;
        for (; taken < std::min(lead.length, bytes.size()); ++taken) {
            const unsigned char byte = bytes[taken];
            if (byte < lead.low || byte > lead.high) {
                break;
            }
            // Only the second byte has a special range; later ones use the default.
            lead = {lead.length};
        }
        // A byte that breaks a sequence is not taken, so it starts the next round: E2 41 gives
        // U+FFFD and "A". At least one byte goes each time, even for a bad lead.
        text += taken == lead.length ? bytes.substr(0, taken) : "\uFFFD";
        bytes.remove_prefix(taken);
    }
    return text;
}

std::u16string WordCipher::CharXorDecrypt(std::u16string_view input, std::u16string_view key, std::string_view marker) {
    if (!std::ranges::equal(input.substr(0, marker.size()), marker)) {
        return std::u16string(input);
    }
    std::u16string text(input.substr(marker.size()));
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Throws std::out_of_range if the text reaches a position that a key shorter than 16 units
        // lacks.
        text[i] ^= key.at(i % kKeyLength);
    }
    return text;
}

// The mask keeps the key index from 0 to 3 for any p and e; sums wrap modulo 2^32.
std::uint32_t WordCipher::DoRun(std::uint32_t sum, std::uint32_t y, std::uint32_t z, int p, std::uint32_t e,
                                std::span<const std::uint32_t, 4> k) {
    return (sum ^ y ^ (y >> 3) ^ (z << 4)) + ((z >> 5) ^ (y << 2)) + (k[(p ^ e) & 3] ^ z);
}

} // namespace Velmora
