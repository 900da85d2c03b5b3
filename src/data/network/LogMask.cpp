/*
 * Works on a copy: the JSON value is duplicated, the copy is walked through objects and arrays,
 * secret members are overwritten, and the result is dumped. The caller's value keeps its real
 * contents.
 */
#include "data/network/LogMask.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace Velmora::LogMask {
namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return found != text.end();
}

void Mask(Json& value) {
    if (value.is_object()) {
        for (auto& [name, member] : value.items()) {
            // A match replaces the member whole, so an object stored under "token" becomes "***"
            // and nothing inside it is visited.
            if (IsSecretName(name)) {
                member = std::string(kMasked);
            } else {
                Mask(member);
            }
        }
    } else if (value.is_array()) {
        for (Json& item : value) {
            Mask(item);
        }
    }
}

} // namespace

bool IsSecretName(std::string_view name) {
    // The session names match exactly, so "sessionCount" stays readable, while "accessToken" is
    // caught by the caseless search for "token". The "_Code" ending is case-sensitive.
    return name == "session" || name == "sessionId" || ContainsIgnoringCase(name, "secret") ||
           ContainsIgnoringCase(name, "apikey") || ContainsIgnoringCase(name, "password") ||
           ContainsIgnoringCase(name, "token") || name.ends_with("_Code");
}

std::string MaskedText(const Json& value) {
    Json copy = value;
    Mask(copy);
    // Invalid UTF-8 is replaced instead of throwing, so a bad byte cannot turn a log line into an
    // error.
    return copy.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Velmora::LogMask
