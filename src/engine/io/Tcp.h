#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace Velmora::Tcp {

// Connects to a numeric IPv4 address, reads once and closes. Blocks the caller for up to the time limit at each of
// the two steps, and gives nothing when either fails.
std::optional<std::string> ReadOnce(const std::string& address, int port, std::size_t maxBytes, int timeoutSeconds);

} // namespace Velmora::Tcp
