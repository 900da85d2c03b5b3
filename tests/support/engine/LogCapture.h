#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Velmora {

/// Collects the log for as long as it lives.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    /// Whether a line of any level holds the text.
    bool Contains(std::string_view text) const;
    void Clear();

    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    Log::Sink previous;
};

} // namespace Velmora
