/*
 * Holds the armed faults, the dropped asset names and a count of calls per operation in one state
 * behind a mutex. Parse turns a text into calls of Arm or DropAsset, and Check later counts each
 * file operation and compares it with what is armed. Check returns an error number for the caller
 * to fail with, or ends the process itself. Clear empties all of it for the next test.
 */
#include "engine/core/Faults.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <mutex>
#include <set>
#include <vector>

#include <fmt/format.h>

namespace Velmora::Faults {
namespace {

// With no file name, `at` is compared with the operation's total count; with one, it is compared
// with this fault's own `seen`.
struct Armed {
    FileOp op;
    int at;
    int error;
    bool lasting;
    /// Only calls on the file of this name count, when one is given.
    std::string file;
    int seen = 0;
};

struct State {
    std::mutex mutex;
    std::array<int, 4> counts{};
    std::vector<Armed> armed;
    std::set<std::string, std::less<>> droppedAssets;
    /// Lets the seams skip the lock while nothing is armed or dropped.
    std::atomic<bool> isActive = false;
};

State& TheState() {
    static State state;
    return state;
}

/// Not an error number: the process dies at that call, as under a power cut or a task killer.
constexpr int kKill = -1;

constexpr std::array<std::string_view, 4> kOpNames = {"read", "write", "flush", "rename"};

// Needs the mutex held, and must follow each change to the two containers, or IsAssetDropped would
// go by an old flag.
void Refresh(State& state) {
    state.isActive = !state.armed.empty() || !state.droppedAssets.empty();
}

bool ParseNumber(std::string_view text, int& number) {
    // from_chars stops quietly at the first character that is no digit, so the comparison with the
    // end is what rejects "5x".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number > 0;
}

bool ParseError(std::string_view text, int& error) {
    static constexpr std::array<std::pair<std::string_view, int>, 7> kErrors = {{{"EIO", EIO},
                                                                                 {"ENOSPC", ENOSPC},
                                                                                 {"EROFS", EROFS},
                                                                                 {"EACCES", EACCES},
                                                                                 {"EISDIR", EISDIR},
                                                                                 {"EDQUOT", EDQUOT},
                                                                                 {"KILL", kKill}}};
    for (const auto& [name, number] : kErrors) {
        if (name == text) {
            error = number;
            return true;
        }
    }
    return false;
}

} // namespace

void Arm(FileOp op, int nth, int error, bool lasting, std::string_view file) {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    // The total goes on counting between calls, so "the 2nd from now" after 3 writes is stored as
    // 5. A fault on one file starts at `seen` 0 and keeps nth as it is.
    const int at = file.empty() ? state.counts[static_cast<size_t>(op)] + nth : nth;
    state.armed.push_back({op, at, error, lasting, std::string(file)});
    Refresh(state);
}

void DropAsset(std::string_view key) {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    state.droppedAssets.emplace(key);
    Refresh(state);
}

void Clear() {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    // The counts and the armed faults go together, since the stored positions were worked out from
    // these counts.
    state.counts = {};
    state.armed.clear();
    state.droppedAssets.clear();
    Refresh(state);
}

int Count(FileOp op) {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    return state.counts[static_cast<size_t>(op)];
}

std::string Counts() {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    return fmt::format("read {} write {} flush {} rename {}", state.counts[0], state.counts[1], state.counts[2],
                       state.counts[3]);
}

bool Parse(std::string_view spec, std::string& error) {
    const size_t colon = spec.find(':');
    const std::string_view kind = spec.substr(0, colon);
    const std::string_view rest = colon == std::string_view::npos ? std::string_view() : spec.substr(colon + 1);
    if (kind == "asset" && !rest.empty()) {
        DropAsset(rest);
        return true;
    }
    if (kind == "read-only" && rest.empty()) {
        Arm(FileOp::Write, 1, EROFS, true);
        Arm(FileOp::Rename, 1, EROFS, true);
        return true;
    }
    const size_t second = rest.find(':');
    int nth = 0;
    if (!ParseNumber(rest.substr(0, second), nth)) {
        error = fmt::format("the fault \"{}\" needs a count from 1", spec);
        return false;
    }
    if (kind == "full-disk") {
        Arm(FileOp::Write, nth, ENOSPC, true);
        return true;
    }
    // "write:5" has no second colon and keeps EIO; "write:5:ENOSPC" has its last part looked up by
    // ParseError.
    int number = EIO;
    if (second != std::string_view::npos && !ParseError(rest.substr(second + 1), number)) {
        error = fmt::format("the fault \"{}\" names an error this layer does not make", spec);
        return false;
    }
    // The index becomes the FileOp, so kOpNames must stay in the order of that enumeration.
    for (size_t op = 0; op < kOpNames.size(); ++op) {
        if (kOpNames[op] == kind) {
            Arm(static_cast<FileOp>(op), nth, number);
            return true;
        }
    }
    error = fmt::format("no such fault \"{}\": read, write, flush, rename, full-disk, read-only or asset", spec);
    return false;
}

int Check(FileOp op, std::string_view file) {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    // Counted even with nothing armed, because Arm and Count both rely on the total.
    const int call = ++state.counts[static_cast<size_t>(op)];
    int error = 0;
    for (Armed& each : state.armed) {
        if (each.op != op || (!each.file.empty() && each.file != file)) {
            continue;
        }
        // The loop runs on after an error is chosen, so that other faults on this file still see
        // the call. When two fall due at once, the one armed first gives the error.
        const int number = each.file.empty() ? call : ++each.seen;
        if (error == 0 && (number == each.at || (each.lasting && number > each.at))) {
            error = each.error;
        }
    }
    if (error == kKill) {
        std::raise(SIGKILL);
    }
    return error;
}

bool IsAssetDropped(std::string_view key) {
    State& state = TheState();
    // Read without the lock, which spares a lookup the mutex in the usual case of nothing armed.
    if (!state.isActive) {
        return false;
    }
    const std::scoped_lock lock(state.mutex);
    return state.droppedAssets.contains(key);
}

} // namespace Velmora::Faults
