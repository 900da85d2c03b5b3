/*
 * Converts between raw bytes and Base64 text through OpenSSL's block functions, with Decode
 * checking digits and padding itself before the library sees them.
 */
#include "utils/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Velmora::Base64 {

std::string Encode(std::string_view bytes) {
    // Four digits for each started group of three bytes, plus the null EVP_EncodeBlock appends: 4
    // bytes need 8 + 1, and the resize to the returned 8 drops the null.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

std::string Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c) != 0; });

    // OpenSSL accepts "=" anywhere and counts the padding as bytes, so both are dealt with here.
    const std::size_t end = digits.find_last_not_of('=') + 1;
    // For empty text `npos + 1` wraps to 0, so no padding is counted.
    const std::size_t padding = digits.size() - end;
    const auto isDigit = [](unsigned char c) { return std::isalnum(c) != 0 || c == '+' || c == '/'; };
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (digits.size() % 4 != 0 || padding > 2 || !std::all_of(digits.data(), digits.data() + end, isDigit) ||
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(digits.data()), static_cast<int>(digits.size())) < 0) {
        throw std::invalid_argument("the text is not valid Base64");
    }
    // "YQ==" decodes to 3 bytes; its 2 padding signs leave 1, "a".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Velmora::Base64
