#pragma once

#include <string>
#include <string_view>

namespace Velmora {

/// Hands a link to the device: web pages to the browser, mail links to the mail program.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// False, and nothing opens, for anything but an http, https or mailto link.
    virtual bool Open(const std::string& url) = 0;
};

/// Only these schemes leave the game: http, https and mailto, in any case, followed by something.
bool IsOpenableUrl(std::string_view url);
/// Every byte but the unreserved letters, digits and "-._~" as %XX, so "&", "#", blanks and line breaks stay text.
std::string PercentEncode(std::string_view text);
/// "mailto:address?subject=...&body=...", subject and body each percent-encoded.
std::string MailtoUrl(std::string_view address, std::string_view subject, std::string_view body);

} // namespace Velmora
