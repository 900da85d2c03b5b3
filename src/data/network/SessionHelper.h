/*
 * Tells whether an address ends in one of a fixed list of server paths that are exempt from the
 * session.
 */
#pragma once

#include <array>
#include <string_view>

namespace Velmora {

/// The server paths that need no session.
class SessionHelper {
public:
    static constexpr std::array<std::string_view, 8> ignoreSessionUrl = {
        "/api/login",     "/api/login_all", "/api/native_login",   "/api/bi/log_event",
        "/api/log_error", "/api/version",   "/api/ranking/submit", "/api/ranking/fetch"};

    static bool IsIgnoreSessionUrl(std::string_view url) {
        for (const std::string_view path : ignoreSessionUrl) {
            // Comparing the ending lets a full address match whatever its host, but an address
            // with a query after the path does not.
            if (url.ends_with(path)) {
                return true;
            }
        }
        return false;
    }
};

} // namespace Velmora
