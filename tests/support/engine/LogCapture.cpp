/*
 * Takes over the log sink and puts the previous one back on destruction, so nested captures must
 * end in reverse order.
 */
#include "support/engine/LogCapture.h"

#include <algorithm>

namespace Velmora {

LogCapture::LogCapture() {
    // The sink captures this object's address, so the object must not move while installed.
    previous = Log::SetSink([this](LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (level != LogLevel::Info) {
            (level == LogLevel::Error ? errors : warnings).emplace_back(line);
        }
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(previous);
}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

void LogCapture::Clear() {
    lines.clear();
    warnings.clear();
    errors.clear();
}

} // namespace Velmora
