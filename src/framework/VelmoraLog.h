#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/Utility.h"

namespace Velmora {

enum class VelmoraLogLevel : std::uint8_t { Debug = 0, Info = 1, Warning = 2, Error = 3, Fatal = 4 };

/// The framework's own small log, apart from the game's tagged logger: five levels, handed to one helper that can be
/// swapped. With no helper installed every call is silent, Fatal included.
class VelmoraLog {
public:
    class ILogHelper : public Reflected {
    public:
        virtual void Log(VelmoraLogLevel level, std::string_view message) = 0;
    };

    static void SetLogHelper(std::unique_ptr<ILogHelper> helper);
    static ILogHelper* GetLogHelper();

    static void Write(VelmoraLogLevel level, std::string_view message);

    template <class... Args>
    static void Debug(std::string_view format, const Args&... args) {
        WriteFormatted(VelmoraLogLevel::Debug, format, args...);
    }
    template <class... Args>
    static void Info(std::string_view format, const Args&... args) {
        WriteFormatted(VelmoraLogLevel::Info, format, args...);
    }
    template <class... Args>
    static void Warning(std::string_view format, const Args&... args) {
        WriteFormatted(VelmoraLogLevel::Warning, format, args...);
    }
    template <class... Args>
    static void Error(std::string_view format, const Args&... args) {
        WriteFormatted(VelmoraLogLevel::Error, format, args...);
    }
    template <class... Args>
    static void Fatal(std::string_view format, const Args&... args) {
        WriteFormatted(VelmoraLogLevel::Fatal, format, args...);
    }

private:
    template <class... Args>
    static void WriteFormatted(VelmoraLogLevel level, std::string_view format, const Args&... args) {
        if (!GetLogHelper()) {
            return;
        }
        if constexpr (sizeof...(Args) == 0) {
            Write(level, format);
        } else {
            Write(level, Utility::Text::Format(format, args...));
        }
    }
};

/// Passes the framework's lines to the engine log: Debug in grey, Fatal thrown as VelmoraException.
class DefaultLogHelper : public VelmoraLog::ILogHelper {
public:
    static constexpr std::string_view kTypeName = "VelmoraEngine.DefaultLogHelper";
    void Log(VelmoraLogLevel level, std::string_view message) override;
};

/// The front that framework components log through: silent unless the build is a debug build, so a release build
/// prints no framework lines and a framework Fatal throws only in debug builds.
class FrameworkLog {
public:
    template <class... Args>
    static void Debug(std::string_view, const Args&...) {}
    template <class... Args>
    static void Info(std::string_view format, const Args&... args) {
        if (Enabled()) {
            VelmoraLog::Info(format, args...);
        }
    }
    template <class... Args>
    static void Warning(std::string_view format, const Args&... args) {
        if (Enabled()) {
            VelmoraLog::Warning(format, args...);
        }
    }
    template <class... Args>
    static void Error(std::string_view format, const Args&... args) {
        if (Enabled()) {
            VelmoraLog::Error(format, args...);
        }
    }
    template <class... Args>
    static void Fatal(std::string_view format, const Args&... args) {
        if (Enabled()) {
            VelmoraLog::Fatal(format, args...);
        }
    }

private:
    static bool Enabled();
};

} // namespace Velmora
