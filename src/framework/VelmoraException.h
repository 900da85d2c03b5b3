#pragma once

#include <stdexcept>

namespace Velmora {

/// Broken set-up of the framework: a module asked for wrongly, a state machine misused. The messages are fixed
/// English texts; nothing in the framework catches them.
class VelmoraException : public std::runtime_error {
public:
    VelmoraException() : std::runtime_error("") {}
    explicit VelmoraException(const std::string& message) : std::runtime_error(message) {}
};

/// The base of event-argument records, which are reset for reuse.
class VelmoraEventArgs {
public:
    virtual ~VelmoraEventArgs() = default;
    virtual void Clear() = 0;
};

} // namespace Velmora
