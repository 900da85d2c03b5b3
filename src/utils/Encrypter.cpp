/*
 * Turns messages into Base64 text over DES and back, and carries a separate RC4 stream cipher.
 * Encryption runs the cipher first and Base64 second, and decryption undoes them in reverse. The
 * two DES methods share the key held by the object, while RC4 is static, takes its key per call
 * and works on a local table.
 */
#include "utils/Encrypter.h"

#include "utils/Base64.h"
#include "utils/BlockCipher.h"
#include "utils/WordCipher.h"

#include <array>
#include <numeric>
#include <stdexcept>

namespace Velmora {

std::string Encrypter::DESEncrypt(std::string_view data) const {
    try {
        return Base64::Encode(BlockCipher::Des(BlockCipher::Direction::Encrypt, data, encryptKey));
    } catch (const std::invalid_argument&) {
        return {};
    }
}

std::optional<std::string> Encrypter::DESDecrypt(std::string_view encrypt) const {
    // Decoded outside the try, so malformed Base64 reaches the caller as an exception while a
    // cipher failure becomes an empty optional.
    const std::string bytes = Base64::Decode(encrypt);
    try {
        return WordCipher::GetString(BlockCipher::Des(BlockCipher::Direction::Decrypt, bytes, encryptKey));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// Written out because OpenSSL 3 offers RC4 only through its legacy provider.
std::string Encrypter::RC4(std::string_view pwd, std::string_view data) {
    if (pwd.empty()) {
        throw std::invalid_argument("an RC4 key cannot be empty");
    }
    std::array<std::uint8_t, 256> box;
    std::iota(box.begin(), box.end(), 0);
    std::uint8_t mix = 0;
    for (std::size_t i = 0; i < box.size(); ++i) {
        // The sum wraps modulo 256 in the 8-bit index, which keeps it inside the table; a short
        // key is repeated over all 256 entries.
        mix += box[i] + pwd[i % pwd.size()];
        std::swap(box[i], box[mix]);
    }

    std::string result(data);
    std::uint8_t i = 0;
    std::uint8_t j = 0;
    for (char& byte : result) {
        j += box[++i];
        std::swap(box[i], box[j]);
        // XOR undoes itself, so the same call with the same key also decrypts.
        byte ^= box[static_cast<std::uint8_t>(box[i] + box[j])];
    }
    return result;
}

} // namespace Velmora
