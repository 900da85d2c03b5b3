/*
 * Takes one blocking read from a TCP peer, leaning on the kernel's socket timeouts to bound the
 * wait.
 */
#include "engine/io/Tcp.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Velmora::Tcp {

std::optional<std::string> ReadOnce(const std::string& address, int port, std::size_t maxBytes, int timeoutSeconds) {
    sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(port)};
    // inet_pton resolves no names, so a host name ends here, before a socket is opened.
    if (::inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) {
        return std::nullopt;
    }
    std::string bytes(maxBytes, '\0');
    const int connection = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) {
        return std::nullopt;
    }
    // On Linux the limit for sending also bounds connect.
    const timeval limit{.tv_sec = timeoutSeconds};
    ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    const bool isConnected = ::connect(connection, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0;
    const ssize_t count = isConnected ? ::recv(connection, bytes.data(), bytes.size(), 0) : -1;
    ::close(connection);
    // A peer that closes without sending gives a count of 0 and so an empty string, not nullopt.
    // One recv may bring only part of what was sent.
    return count < 0 ? std::nullopt : std::optional(bytes.substr(0, count));
}

} // namespace Velmora::Tcp
