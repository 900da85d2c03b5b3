#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "utils/TextFormat.h"

namespace Velmora {

VELMORA_ENUM(LogTag, Default = 0, App = 1, Social = 2, Attribution = 3, AppAnalytics = 4, Iap = 5, Ads = 6, BILog = 7,
             Dictionary = 8, Notification = 9, CustomerChat = 10, Temp = 11, EventAnalytics = 12, All = 13);

/// The tagged logger that every area of the game writes through. Information lines print only for tags that are
/// switched on; warnings and errors always print. The switched-on tags are mirrored into "debug_config.txt" in the
/// storage folder, the run's data directory unless another is set, so that a debug session keeps them across runs.
class Debugger {
public:
    static constexpr std::string_view logTagDefault = "default";
    static constexpr std::string_view CONFIG_SAVE_FILE = "debug_config.txt";
    /// Information lines longer than this are printed in pieces of this many characters.
    static constexpr std::size_t kPieceLength = 1000;

    static void Log(std::string_view tag, std::string_view message);
    static void LogWarning(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);
    static void Log(LogTag tag, std::string_view message) { Log(TagText(tag), message); }
    static void LogWarning(LogTag tag, std::string_view message) { LogWarning(TagText(tag), message); }
    static void LogError(LogTag tag, std::string_view message) { LogError(TagText(tag), message); }

    static void LogD(std::string_view message) { Log(logTagDefault, message); }
    static void LogDWarning(std::string_view message) { LogWarning(logTagDefault, message); }
    static void LogDError(std::string_view message) { LogError(logTagDefault, message); }

    /// The format forms take the game's composite format ("{0}", "{0:N0}") and format before the tag is checked. A
    /// format that does not fit its arguments prints as it stands.
    template <class Tag, class... Args>
    static void LogFormat(const Tag& tag, std::string_view format, const Args&... args) {
        Log(tag, Formatted(format, args...));
    }
    template <class Tag, class... Args>
    static void LogWarningFormat(const Tag& tag, std::string_view format, const Args&... args) {
        LogWarning(tag, Formatted(format, args...));
    }
    template <class Tag, class... Args>
    static void LogErrorFormat(const Tag& tag, std::string_view format, const Args&... args) {
        LogError(tag, Formatted(format, args...));
    }
    template <class... Args>
    static void LogDFormat(std::string_view format, const Args&... args) {
        LogD(Formatted(format, args...));
    }
    template <class... Args>
    static void LogDWarningFormat(std::string_view format, const Args&... args) {
        LogDWarning(Formatted(format, args...));
    }
    template <class... Args>
    static void LogDErrorFormat(std::string_view format, const Args&... args) {
        LogDError(Formatted(format, args...));
    }

    /// True when "all" or exactly this text (letter case counts) is switched on.
    static bool GetLogEnable(std::string_view tag);
    /// Each form rewrites the tag file once, even when nothing changed.
    static void SetLogEnable(std::string_view tag, bool enable);
    static void SetLogEnable(LogTag tag, bool enable) { SetLogEnable(TagText(tag), enable); }
    static void SetLogEnable(const std::vector<std::string>& tags, bool enable);
    static std::vector<std::string> GetLogEnableTags();

    /// Where the tag file lives: the run's data directory while none is set.
    static void SetInternalStoragePath(std::string path);
    static std::string GetInternalStoragePath();
    static void Init() { ReadDebugConfig(); }
    /// A missing file leaves the list as it is.
    static void ReadDebugConfig();
    static void WriteDebugConfig();

    /// The tag text of a member: its name in lower case.
    static std::string TagText(LogTag tag);

    /// Records whether log messages are received, then asks for the log view when they are and a tag is on.
    static void SetLogMessageReceived(bool received);
    static bool LogMessageReceived();
    /// Every line goes to standard error, so there is no separate log view to show or hide.
    static void ShowDebugLog(bool /*show*/) {}
    /// The log needs no switching on for any platform the game runs on.
    static void EnableLogForiOS() {}

    /// The platform's own log class that LogClassCallStatic reaches; on the desktop it is the engine's log outlet.
    static constexpr std::string_view nativeLogClassName = "Velmora.Log";
    /// Calls a static method of the native log class, "Info", "Warning" or "Error", with the arguments joined by
    /// spaces as its line. The class is looked up by its name on the first call and kept; false when the class or the
    /// method is unknown.
    static bool LogClassCallStatic(std::string_view methodName, const std::vector<std::string>& args);

private:
    template <class... Args>
    static std::string Formatted(std::string_view format, const Args&... args) {
        try {
            return FormatText(format, args...);
        } catch (const FormatError&) {
            return std::string(format);
        }
    }
};

} // namespace Velmora
