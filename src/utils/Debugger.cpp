/*
 * Writes log lines under a tag and keeps the list of tags whose ordinary lines get through;
 * warnings and errors skip that check. The tags, the storage folder and the flags live in one
 * state object behind one mutex. The public methods take the lock, while the helpers that are
 * handed the state rely on their caller holding it. SetLogEnable saves the list after a change and
 * ReadDebugConfig replaces it from the file, so a storage folder has to be set before either is to
 * use it.
 */
#include "utils/Debugger.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Velmora {
namespace {

// A log class of the platform that can be reached by name, with its static methods.
struct NativeLogClass {
    std::string_view name;
    struct Method {
        std::string_view name;
        void (*call)(std::string_view line);
    };
    std::vector<Method> methods;
};

// Matches the exact name and returns null for another. The table is static, so the pointer can be
// cached and used without the lock.
const NativeLogClass* FindNativeLogClass(std::string_view name) {
    static const NativeLogClass engineLog{
        "Velmora.Log",
        {{"Info", &Velmora::Log::Info}, {"Warning", &Velmora::Log::Warning}, {"Error", &Velmora::Log::Error}}};
    return name == engineLog.name ? &engineLog : nullptr;
}

// The rules engine logs from the deal library's worker threads too, so the list is guarded.
struct DebuggerState {
    // Not recursive: code that holds it must not call a method that locks again, such as
    // GetLogEnable.
    std::mutex mutex;
    // Set after the first lookup even if that found nothing, so a miss is remembered too.
    bool nativeLogClassResolved = false;
    const NativeLogClass* nativeLogClass = nullptr;
    std::vector<std::string> logEnableTags;
    // Empty selects the data directory.
    std::string internalStoragePath;
    bool logMessageReceived = true;
};

DebuggerState& State() {
    static DebuggerState state;
    return state;
}

// The folder set for the tag file, or else the run's data directory.
std::filesystem::path StorageFolder(const DebuggerState& state) {
    return state.internalStoragePath.empty() ? Files::DataDirectory()
                                             : std::filesystem::path(state.internalStoragePath);
}

std::string TagFilePath(const DebuggerState& state) {
    return (StorageFolder(state) / Debugger::CONFIG_SAVE_FILE).string();
}

// Tags are joined with commas, "net" and "ui" giving "net,ui", so a tag must not contain a comma
// itself: ReadDebugConfig splits there.
void WriteTags(const DebuggerState& state) {
    const std::string path = TagFilePath(state);
    std::string text;
    for (const std::string& tag : state.logEnableTags) {
        text += (text.empty() ? "" : ",") + tag;
    }
    // A failed write is logged once and only costs the next run its tags.
    Files::TryReplace(path, text);
}

// Adding a listed tag or removing an unlisted one changes nothing, so repeated calls make no
// duplicates.
void ApplyTag(DebuggerState& state, std::string_view tag, bool enable) {
    auto& tags = state.logEnableTags;
    const auto found = std::find(tags.begin(), tags.end(), tag);
    if (enable && found == tags.end()) {
        tags.emplace_back(tag);
    } else if (!enable && found != tags.end()) {
        tags.erase(found);
    }
}

} // namespace

void Debugger::Log(std::string_view tag, std::string_view message) {
    // The check takes and releases the lock before anything is written, so slow output does not
    // hold up other threads.
    if (!GetLogEnable(tag)) {
        return;
    }
    if (message.size() <= kPieceLength) {
        Velmora::Log::Info(fmt::format("[{0}]:{1}", tag, message));
        return;
    }
    for (std::size_t start = 0; start < message.size();) {
        // A piece ends before a character, never inside the bytes of one.
        std::size_t end = std::min(start + kPieceLength, message.size());
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to its
        // first byte. If a three-byte character starts one byte before the limit, the whole
        // character goes to the next piece. Stopping at `start + 1` keeps each piece non-empty, so
        // the loop ends even on text that is not UTF-8.
        while (end < message.size() && end > start + 1 && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80) {
            --end;
        }
        Velmora::Log::Info(fmt::format("[{0}]: {1}", tag, message.substr(start, end - start)));
        start = end;
    }
}

void Debugger::LogWarning(std::string_view tag, std::string_view message) {
    Velmora::Log::Warning(fmt::format("[{0}]: {1}", tag, message));
}

void Debugger::LogError(std::string_view tag, std::string_view message) {
    Velmora::Log::Error(fmt::format("[{0}]: {1}", tag, message));
}

bool Debugger::GetLogEnable(std::string_view tag) {
    DebuggerState& state = State();
    const std::scoped_lock lock(state.mutex);
    const auto& tags = state.logEnableTags;
    // The tag "all" opens the log for every tag; matching is case-sensitive.
    return std::find(tags.begin(), tags.end(), "all") != tags.end() ||
           std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void Debugger::SetLogEnable(std::string_view tag, bool enable) {
    DebuggerState& state = State();
    const std::scoped_lock lock(state.mutex);
    ApplyTag(state, tag, enable);
    WriteTags(state);
}

void Debugger::SetLogEnable(const std::vector<std::string>& tags, bool enable) {
    DebuggerState& state = State();
    const std::scoped_lock lock(state.mutex);
    // The whole batch is applied under one lock and saved once afterwards.
    for (const std::string& tag : tags) {
        ApplyTag(state, tag, enable);
    }
    WriteTags(state);
}

std::vector<std::string> Debugger::GetLogEnableTags() {
    DebuggerState& state = State();
    const std::scoped_lock lock(state.mutex);
    return state.logEnableTags;
}

void Debugger::SetInternalStoragePath(std::string path) {
    DebuggerState& state = State();
    const std::scoped_lock lock(state.mutex);
    // Only remembers the folder; tags stored there are loaded by a later ReadDebugConfig.
    state.internalStoragePath = std::move(path);
}

std::string Debugger::GetInternalStoragePath() {
    DebuggerState& state = State();
    const std::scoped_lock lock(state.mutex);
    return StorageFolder(state).string();
}

void Debugger::ReadDebugConfig() {
    DebuggerState& state = State();
    const std::scoped_lock lock(state.mutex);
    std::ifstream file(TagFilePath(state), std::ios::binary);
    // Without a readable file the current tags stay, whereas an empty file clears them.
    if (!file) {
        return;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::string> tags;
    std::string piece;
    std::istringstream pieces(text.str());
    while (std::getline(pieces, piece, ',')) {
        // Empty pieces are dropped, so "net,,ui" gives two tags; spaces are kept as part of a tag.
        if (!piece.empty()) {
            tags.push_back(piece);
        }
    }
    state.logEnableTags = std::move(tags);
}

void Debugger::WriteDebugConfig() {
    DebuggerState& state = State();
    const std::scoped_lock lock(state.mutex);
    WriteTags(state);
}

std::string Debugger::TagText(LogTag tag) {
    std::string text = EnumName(tag);
    // The unsigned parameter matters because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void Debugger::SetLogMessageReceived(bool received) {
    bool anyTag = false;
    {
        DebuggerState& state = State();
        const std::scoped_lock lock(state.mutex);
        state.logMessageReceived = received;
        anyTag = !state.logEnableTags.empty();
    }
    // Called after the inner block has released the lock. Debug output is asked for only if the
    // flag is on and at least one tag is listed.
    ShowDebugLog(anyTag && received);
}

bool Debugger::LogClassCallStatic(std::string_view methodName, const std::vector<std::string>& args) {
    const NativeLogClass* logClass = nullptr;
    {
        DebuggerState& state = State();
        const std::scoped_lock lock(state.mutex);
        // The name is looked up once, so changing nativeLogClassName after the first call has no
        // effect.
        if (!state.nativeLogClassResolved) {
            state.nativeLogClass = FindNativeLogClass(nativeLogClassName);
            state.nativeLogClassResolved = true;
        }
        logClass = state.nativeLogClass;
    }
    if (!logClass) {
        return false;
    }
    for (const NativeLogClass::Method& method : logClass->methods) {
        if (method.name == methodName) {
            // Arguments become one line, "a" and "b" giving "a b"; the call runs outside the lock.
            method.call(fmt::format("{}", fmt::join(args, " ")));
            return true;
        }
    }
    return false;
}

bool Debugger::LogMessageReceived() {
    DebuggerState& state = State();
    const std::scoped_lock lock(state.mutex);
    return state.logMessageReceived;
}

} // namespace Velmora
