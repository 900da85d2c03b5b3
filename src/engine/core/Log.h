#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace Velmora {

enum class LogLevel { Info, Warning, Error };

/// The one outlet for diagnostic lines. They go to standard error unless a sink takes them. Safe on any thread.
namespace Log {

using Sink = std::function<void(LogLevel level, std::string_view line)>;

void Write(LogLevel level, std::string_view line);
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

/// Returns the sink that was in place. An empty sink restores standard error.
Sink SetSink(Sink sink);

void UncaughtException(const std::exception& exception);

} // namespace Log

/// Runs game code on behalf of the loop: an exception that leaves it is logged, and the frame goes on.
template <class Function>
void RunGuarded(Function&& function) {
    try {
        std::forward<Function>(function)();
    } catch (const std::exception& exception) {
        Log::UncaughtException(exception);
    }
}

} // namespace Velmora
