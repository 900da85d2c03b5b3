/*
 * Hashes a file by loading it whole, digesting the bytes in one call and spelling the result in
 * hexadecimal. Both public methods share that path and differ in how they report trouble: one
 * wraps each standard exception in its own message, the other checks for existence first.
 */
#include "utils/MD5.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace Velmora {
namespace {

std::string Digest(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot open " + path.string());
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr)) {
        throw std::runtime_error("the digest failed");
    }
    std::string text;
    for (unsigned int index = 0; index < length; ++index) {
        // Padding to two digits keeps the length fixed: a byte of 10 is written "0a".
        text += fmt::format("{:02x}", digest[index]);
    }
    return text;
}

} // namespace

std::string MD5::GetMD5HashFromFile(const std::filesystem::path& path) {
    try {
        return Digest(path);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("GetMD5HashFromFile() fail,error:") + error.what());
    }
}

std::optional<std::string> MD5::GetMD5ByMD5CryptoService(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code form does not throw, so a failed check also counts as absent. A file that
    // exists but cannot be opened still throws from Digest.
    if (!std::filesystem::exists(path, error)) {
        return std::nullopt;
    }
    return Digest(path);
}

} // namespace Velmora
