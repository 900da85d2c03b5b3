/*
 * Encrypts or decrypts a whole buffer in one call through OpenSSL's EVP interface. Aes and Des
 * check the key length and choose the cipher, and both hand over to Run, which works with a fresh
 * context each time, so no state passes between calls.
 */
#include "utils/BlockCipher.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace Velmora::BlockCipher {
namespace {

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The key must already have the cipher's length: OpenSSL gets only a pointer and reads as many
// bytes as the cipher needs.
std::string Run(const EVP_CIPHER* cipher, Direction direction, std::string_view input, std::string_view key) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Only the CBC cipher uses this vector; ECB takes none.
    constexpr std::array<unsigned char, EVP_MAX_IV_LENGTH> kZeroVector{};
    // Padding can add a whole block: 16 bytes encrypted with AES become 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* const target = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, BytesOf(key), kZeroVector.data(),
                          direction == Direction::Encrypt ? 1 : 0) != 1 ||
        EVP_CipherUpdate(context.get(), target, &body, BytesOf(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), target + body, &tail) != 1) {
        throw std::invalid_argument("the data does not fit the cipher or its key");
    }
    // Final writes behind the body, so the two counts together are the true length.
    output.resize(body + tail);
    return output;
}

} // namespace

std::string Aes(Direction direction, std::string_view bytes, std::string_view key) {
    switch (key.size()) {
    case 16: return Run(EVP_aes_128_ecb(), direction, bytes, key);
    case 24: return Run(EVP_aes_192_ecb(), direction, bytes, key);
    case 32: return Run(EVP_aes_256_ecb(), direction, bytes, key);
    default: throw std::invalid_argument("an AES key has 16, 24 or 32 bytes");
    }
}

std::string Des(Direction direction, std::string_view bytes, std::string_view key) {
    // Run will read 24 key bytes, which three copies of exactly 8 fill.
    if (key.size() != 8) {
        throw std::invalid_argument("a DES key has 8 bytes");
    }
    // OpenSSL 3 keeps single DES in its legacy provider. Triple DES with one key three times gives the same bytes.
    return Run(EVP_des_ede3_cbc(), direction, bytes, std::string(key).append(key).append(key));
}

} // namespace Velmora::BlockCipher
