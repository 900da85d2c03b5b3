/*
 * Sends each line to the installed sink or else to standard error, under one lock shared by
 * writing and changing the sink.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace Velmora::Log {
namespace {

// Recursive, so that a sink which itself logs on the same thread does not deadlock.
std::recursive_mutex sinkMutex;
Sink currentSink;

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
    }
}

} // namespace

void Write(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        currentSink(level, line);
    } else {
        // The length is passed along because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    }
}

void Info(std::string_view line) {
    Write(LogLevel::Info, line);
}

void Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}

void Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void UncaughtException(const std::exception& exception) {
    Error(std::string("Uncaught exception: ") + exception.what());
}

} // namespace Velmora::Log
