/*
 * Decides which links may be opened and builds mail links whose parts cannot break the link apart.
 * What MailtoUrl builds passes IsOpenableUrl, because encoding leaves no blanks or control
 * characters in it.
 */
#include "services/logic/UrlOpener.h"

#include <algorithm>
#include <cctype>

namespace Velmora {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

bool IsOpenableUrl(std::string_view url) {
    // The unsigned cast matters: as a signed char, a UTF-8 byte above 127 would be negative and
    // count as a control character.
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; })) {
        return false;
    }
    for (const std::string_view scheme : {"http://", "https://", "mailto:"}) {
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) {
            return true;
        }
    }
    return false;
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            // High four bits first, then the low four: "&" is 0x26, so it becomes "%26".
            // Multi-byte UTF-8 characters are encoded byte by byte.
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 15];
        }
    }
    return encoded;
}

std::string MailtoUrl(std::string_view address, std::string_view subject, std::string_view body) {
    // The address keeps its "@"; anything that could end it or start a field is encoded.
    std::string to;
    for (const char c : address) {
        if (c == '@') {
            to += c;
        } else {
            to += PercentEncode(std::string_view(&c, 1));
        }
    }
    return "mailto:" + to + "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body);
}

} // namespace Velmora
