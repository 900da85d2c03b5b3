#pragma once

#include <string>

namespace Velmora {

/// The crash-reporting service: started once with the channel's application id, in debug mode for debug builds.
/// It says whether it came up; only then is its exception handler switched on.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetDebugMode(bool debug) = 0;
    virtual void Init(const std::string& appId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void EnableExceptionHandler() = 0;
};

} // namespace Velmora
