/*
 * Reads whole files and replaces them so that a run stopped midway leaves the old contents or the
 * new under the name, not a mixture. New bytes go to a temporary file beside the target, are
 * flushed, and are then renamed over it. Several files are tied together by a journal, which
 * LockDataDirectory works through on the next start. The chosen data directory and the failures
 * already logged sit in one state behind a mutex, and armed faults reach only files inside that
 * directory. Choose the directory before locking it, or the lock settles on a temporary one.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <regex>
#include <set>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Faults.h"
#include "engine/core/Log.h"

namespace Velmora::Files {
namespace {

namespace fs = std::filesystem;

// The default argument reads errno at the call, before the formatting here can change it. Callers
// that do other work in between pass a saved number.
[[noreturn]] void ThrowErrno(std::string_view doing, const fs::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", doing, path.string()));
}

/// The error that a fault armed for this operation makes, for files of the data directory; 0 to go on.
int FaultAt(Faults::FileOp op, const fs::path& path);

/// Closes the descriptor and, unless released, removes the temporary file that it wrote.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target) : target(target) {
        static std::atomic<unsigned> counter = 0;
        path = target;
        // The process id and the counter keep names apart between processes and threads. Staying
        // in the target's folder matters as well, since rename cannot cross file systems.
        path += fmt::format(".{}-{}.tmp", ::getpid(), counter++);
        // O_EXCL refuses a name that already exists instead of writing into it. If this fails the
        // constructor throws, so the destructor does not run and the other file is left alone.
        descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (descriptor < 0) {
            ThrowErrno("create", path);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile() {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        // An exception from any step before the rename ends here, with the temporary file gone and
        // the target as it was.
        if (!isKept) {
            ::unlink(path.c_str());
        }
    }

    void Write(std::string_view bytes) const {
        // The fault is asked for once per Write, not per system call, so the counts do not depend
        // on how the kernel splits the bytes.
        if (const int fault = FaultAt(Faults::FileOp::Write, target)) {
            ThrowErrno("write", path, fault);
        }
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                // A write of 0 bytes sets no errno, so it is reported as a full disk rather than
                // tried forever.
                ThrowErrno("write", path, written < 0 ? errno : ENOSPC);
            }
            bytes.remove_prefix(static_cast<size_t>(written));
        }
    }

    void Finish() {
        if (const int fault = FaultAt(Faults::FileOp::Flush, target)) {
            ThrowErrno("flush", path, fault);
        }
        // The contents must be on the disk before the rename, or a power cut could leave the new
        // name on an empty or partial file.
        if (::fsync(descriptor) != 0) {
            ThrowErrno("flush", path);
        }
        // Given up before the close, so that the destructor cannot close the same number a second
        // time when close reports an error.
        const int closing = std::exchange(descriptor, -1);
        if (::close(closing) != 0) {
            ThrowErrno("close", path);
        }
    }

    const fs::path& Path() const { return path; }

    void MoveTo(const fs::path& target) {
        if (const int fault = FaultAt(Faults::FileOp::Rename, target)) {
            ThrowErrno("replace", target, fault);
        }
        if (::rename(path.c_str(), target.c_str()) != 0) {
            ThrowErrno("replace", target);
        }
        // Set only after the rename: from here on the temporary name no longer belongs to this
        // object.
        isKept = true;
    }

private:
    /// The file it will replace, whose name the armed faults know it by.
    fs::path target;
    fs::path path;
    int descriptor = -1;
    bool isKept = false;
};

/// The rename is only lasting once the directory that holds the name is on the disk too.
void SyncDirectory(const fs::path& directory) {
    // A bare file name has an empty parent, which stands for the current directory. Failure is
    // passed over, as the rename has already been made.
    const int descriptor = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

/// The temporary files of Replace ("<name>.<pid>-<count>.tmp") that a run stopped in the middle of a write left
/// behind. Only the holder of the directory's lock may remove them: no other process is writing there.
void RemoveLeftoverTemporaries(const fs::path& directory) {
    // Matches "save.json.4711-3.tmp", the form that TemporaryFile builds; the two must change
    // together.
    static const std::regex kTemporary(R"(.+\.[0-9]+-[0-9]+\.tmp)");
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, kTemporary) && entry.is_regular_file(error)) {
            fs::remove(entry.path(), error);
            Log::Info(fmt::format("Removed {}, left by a run that stopped while writing it", name));
        }
    }
}

/// Ends a joint replace that a stopped run had put its journal in place for: each temporary file still there is
/// renamed over its target, and the journal goes. Runs before the leftover temporaries are removed.
void FinishInterruptedReplace(const fs::path& directory) {
    const fs::path journal = directory / kReplaceJournal;
    std::optional<std::string> text;
    try {
        // A missing journal is the normal case and yields nothing, as does one that cannot be
        // read, after the log entry.
        text = Read(journal);
    } catch (const std::system_error& error) {
        Log::Error(fmt::format("{}; the changes it names are dropped", error.what()));
    }
    if (!text) {
        return;
    }
    int finished = 0;
    size_t start = 0;
    while (start < text->size()) {
        size_t end = text->find('\n', start);
        // The last line counts even without its newline; `start` then lands past the end and stops
        // the loop.
        end = end == std::string::npos ? text->size() : end;
        const std::string_view line = std::string_view(*text).substr(start, end - start);
        start = end + 1;
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            continue;
        }
        const fs::path from = directory / std::string(line.substr(0, tab));
        const fs::path to = directory / std::string(line.substr(tab + 1));
        std::error_code error;
        // Both names must lie directly in this folder, so a line with a path in it is skipped. A
        // temporary file that is gone was renamed before the run stopped, which makes it harmless
        // to work through the same journal twice.
        if (from.parent_path() != to.parent_path() || to.parent_path() != directory || !fs::is_regular_file(from)) {
            continue;
        }
        fs::rename(from, to, error);
        if (error) {
            Log::Error(fmt::format("Could not finish writing {}: {}", to.filename().string(), error.message()));
        } else {
            ++finished;
        }
    }
    // The renames must be on the disk before the journal goes. The other way round, a power cut
    // could keep the removal and lose the renames.
    SyncDirectory(directory);
    std::error_code error;
    fs::remove(journal, error);
    SyncDirectory(directory);
    Log::Info(fmt::format("Finished writing {} files that a run stopped in the middle of", finished));
}

bool IsInside(const fs::path& path, const fs::path& directory) {
    // Compares the paths as text, without resolving links. "/a/bc" seen from "/a/b" is "../bc" and
    // so outside, where a plain prefix test would let it in; the directory itself gives "." and
    // counts as inside.
    const fs::path relative = path.lexically_normal().lexically_relative(directory.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

// The mutex guards the other members. It is not recursive, so code that holds it must not call
// FaultAt, Succeeded, Failed or DataDirectory.
struct DataDirectoryState {
    std::mutex mutex;
    fs::path chosen;
    std::unique_ptr<TemporaryDirectory> temporary;
    bool isWritable = true;
    /// Files whose failure was logged, until they are written again.
    std::set<fs::path> failing;
};

DataDirectoryState& Data() {
    static DataDirectoryState state;
    return state;
}

int FaultAt(Faults::FileOp op, const fs::path& path) {
    DataDirectoryState& data = Data();
    {
        const std::scoped_lock lock(data.mutex);
        // Until a directory is chosen nothing is counted. The path is made absolute because
        // `chosen` is, and a relative one could not be compared with it.
        if (data.chosen.empty() || !IsInside(fs::absolute(path), data.chosen)) {
            return 0;
        }
    }
    return Faults::Check(op, path.filename().native());
}

std::optional<std::string> ReadOnce(const fs::path& path) {
    if (const int fault = FaultAt(Faults::FileOp::Read, path)) {
        ThrowErrno("read", path, fault);
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        // A missing file is an answer, not an error. An empty file gives an empty string, which
        // callers can tell from nothing.
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        ThrowErrno("read", path);
    }
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            // Saved first, since close may set errno itself.
            const int error = errno;
            ::close(descriptor);
            ThrowErrno("read", path, error);
        }
        if (count == 0) {
            break;
        }
        bytes.append(buffer, static_cast<size_t>(count));
    }
    ::close(descriptor);
    return bytes;
}

} // namespace

// Tries a second time after an error, except for a directory or a refused permission, which a
// repeat would not cure. A fault armed for one read is therefore survived, and the repeat counts
// as another read; a lasting one reaches the caller.
std::optional<std::string> Read(const std::filesystem::path& path) {
    try {
        return ReadOnce(path);
    } catch (const std::system_error& error) {
        // A passing fault of the device is read through; one that lasts is the caller's to handle.
        if (error.code().value() == EISDIR || error.code().value() == EACCES) {
            throw;
        }
        return ReadOnce(path);
    }
}

void Replace(const std::filesystem::path& path, std::string_view bytes) {
    const fs::path directory = path.parent_path();
    if (!directory.empty()) {
        std::error_code error;
        fs::create_directories(directory, error);
        if (error) {
            throw std::system_error(error, fmt::format("cannot make the folder of {}", path.string()));
        }
    }
    // The order is what keeps the file whole: write, flush, rename, then sync the folder. A
    // failure in the first three leaves the old file in place.
    TemporaryFile temporary(path);
    temporary.Write(bytes);
    temporary.Finish();
    temporary.MoveTo(path);
    SyncDirectory(directory);
}

namespace {

void Succeeded(const fs::path& path) {
    DataDirectoryState& data = Data();
    const std::scoped_lock lock(data.mutex);
    data.failing.erase(path);
}

void Failed(const fs::path& path, const std::system_error& error) {
    DataDirectoryState& data = Data();
    const std::scoped_lock lock(data.mutex);
    // An unwritable data directory was reported once already, for all the files in it.
    const bool isReported = !data.isWritable && IsInside(path, data.chosen);
    // insert tells whether the path is new to the set, so a file that fails on every attempt is
    // logged once, until Succeeded takes it out again.
    if (data.failing.insert(path).second && !isReported) {
        Log::Error(fmt::format("{}; it will be tried again", error.what()));
    }
}

} // namespace

bool TryReplace(const std::filesystem::path& path, std::string_view bytes) {
    try {
        Replace(path, bytes);
        Succeeded(path);
        return true;
    } catch (const std::system_error& error) {
        Failed(path, error);
        return false;
    }
}

std::vector<bool> TryReplaceTogether(const std::vector<std::pair<std::filesystem::path, std::string>>& files) {
    std::vector<bool> done(files.size(), false);
    // One rename is already all or nothing, so a single file needs no journal.
    if (files.size() == 1) {
        done[0] = TryReplace(files[0].first, files[0].second);
        return done;
    }
    std::vector<std::unique_ptr<TemporaryFile>> written(files.size());
    std::string journal;
    int count = 0;
    fs::path directory;
    for (size_t i = 0; i < files.size(); ++i) {
        const fs::path& path = files[i].first;
        try {
            // The journal holds bare file names, which FinishInterruptedReplace looks for in one
            // folder only. A file from elsewhere is reported as failed, and the rest go on.
            if (i > 0 && path.parent_path() != directory) {
                throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                        fmt::format("cannot replace {} with files of another folder", path.string()));
            }
            directory = path.parent_path();
            if (!directory.empty()) {
                fs::create_directories(directory);
            }
            auto temporary = std::make_unique<TemporaryFile>(path);
            temporary->Write(files[i].second);
            temporary->Finish();
            // One line per file, such as "a.json.4711-0.tmp", a tab and "a.json". It is added only
            // after Finish, so the journal names no file that is not yet flushed.
            journal += fmt::format("{}\t{}\n", temporary->Path().filename().string(), path.filename().string());
            written[i] = std::move(temporary);
            ++count;
        } catch (const std::system_error& error) {
            Failed(path, error);
        }
    }
    // The journal's rename is the moment the change is made: before it none of the files is, after it all are.
    // Without a journal (it could not be written) each file is still replaced whole, one after the other.
    bool isJournaled = false;
    if (count > 1) {
        try {
            Replace(directory / kReplaceJournal, journal);
            isJournaled = true;
        } catch (const std::system_error& error) {
            Log::Warning(fmt::format("{}; the files are replaced one by one", error.what()));
        }
    }
    for (size_t i = 0; i < files.size(); ++i) {
        // A file that failed in the first pass has no temporary; its result stays false and its
        // old contents stay.
        if (!written[i]) {
            continue;
        }
        try {
            written[i]->MoveTo(files[i].first);
            done[i] = true;
            Succeeded(files[i].first);
        } catch (const std::system_error& error) {
            Failed(files[i].first, error);
        }
    }
    // As in the recovery, the renames are synced before the journal is removed, and the removal is
    // synced after it.
    SyncDirectory(directory);
    if (isJournaled) {
        std::error_code error;
        fs::remove(directory / kReplaceJournal, error);
        SyncDirectory(directory);
    }
    return done;
}

bool KeepAside(const std::filesystem::path& path) {
    std::error_code error;
    fs::path aside = path;
    aside += ".unreadable";
    // rename would overwrite an earlier copy, so a free name is looked for: "x.unreadable", then
    // "x.unreadable.2", "x.unreadable.3".
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = path;
        aside += fmt::format(".unreadable.{}", number);
    }
    if (const int fault = FaultAt(Faults::FileOp::Rename, path)) {
        // Put in the same error code that a real rename would fill, so both take the one path of
        // reporting below.
        error.assign(fault, std::generic_category());
    } else {
        fs::rename(path, aside, error);
    }
    if (error) {
        Log::Error(fmt::format("Could not keep the unreadable file {} aside: {}", path.string(), error.message()));
        return false;
    }
    Log::Warning(fmt::format("Kept the unreadable file {} as {}", path.string(), aside.filename().string()));
    return true;
}

bool SetDataDirectory(const std::filesystem::path& directory) {
    DataDirectoryState& data = Data();
    const std::scoped_lock lock(data.mutex);
    // Stays chosen even if it proves unwritable, so that reads from it still work.
    data.chosen = fs::absolute(directory).lexically_normal();
    data.failing.clear();

    std::string problem;
    std::error_code error;
    fs::create_directories(data.chosen, error);
    if (error) {
        problem = error.message();
    } else {
        // Making a folder that already exists succeeds even on a read-only disk, so only creating
        // a file shows whether it can be written. It is opened directly because Replace would ask
        // FaultAt, which waits for the mutex held here.
        const fs::path probe = data.chosen / fmt::format(".probe-{}", ::getpid());
        const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (descriptor < 0) {
            problem = std::generic_category().message(errno);
        } else {
            ::close(descriptor);
            ::unlink(probe.c_str());
        }
    }
    data.isWritable = problem.empty();
    if (!data.isWritable) {
        Log::Error(fmt::format("The data directory {} cannot be written ({}): the game plays, but nothing it "
                               "keeps will last beyond this run.",
                               data.chosen.string(), problem));
    }
    return data.isWritable;
}

bool LockDataDirectory(std::string& holder) {
    static int held = -1;
    static fs::path heldPath;
    const fs::path path = DataDirectory() / "velmora.lock";
    // A flock belongs to the open file, so opening it again would collide with this process's own
    // lock.
    if (held >= 0 && heldPath == path) {
        return true;
    }
    // Opened without O_TRUNC, because the file may hold the process id of the current holder,
    // which is read below.
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        // A folder that cannot hold the lock cannot hold the saves either; that is reported on its own.
        Log::Warning(fmt::format("The data directory cannot be locked: {}", std::generic_category().message(errno)));
        return true;
    }
    // The kernel drops the lock when its process ends, so a lock file left on the disk stops
    // nobody.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        const std::string text = Read(path).value_or("");
        holder = text.empty() ? "another process" : fmt::format("process {}", text.substr(0, text.find('\n')));
        ::close(descriptor);
        // Only this error means that someone else holds the lock. After any other the game goes on
        // unlocked, and the clean-up below is not run.
        if (error == EWOULDBLOCK) {
            return false;
        }
        Log::Warning(fmt::format("The data directory cannot be locked: {}", std::generic_category().message(error)));
        return true;
    }
    const std::string pid = fmt::format("{}\n", ::getpid());
    if (::ftruncate(descriptor, 0) != 0 || ::pwrite(descriptor, pid.data(), pid.size(), 0) < 0) {
        Log::Warning(fmt::format("The data directory lock does not name its holder: {}",
                                 std::generic_category().message(errno)));
    }
    // The former directory's lock is let go only once the new one is held, so a failed attempt
    // leaves it in force.
    if (held >= 0) {
        ::close(held);
    }
    held = descriptor;
    heldPath = path;
    // Must come before the removal of leftovers, which would delete the very temporary files that
    // the journal still has to rename.
    FinishInterruptedReplace(path.parent_path());
    RemoveLeftoverTemporaries(path.parent_path());
    return true;
}

const std::filesystem::path& DataDirectory() {
    DataDirectoryState& data = Data();
    {
        const std::scoped_lock lock(data.mutex);
        if (!data.chosen.empty()) {
            return data.chosen;
        }
        // With none chosen, a temporary directory is made and kept in the state, so it lasts until
        // the program's statics are destroyed. The block ends before SetDataDirectory, which takes
        // the same mutex.
        data.temporary = std::make_unique<TemporaryDirectory>();
    }
    SetDataDirectory(data.temporary->Path());
    return data.chosen;
}

std::filesystem::path UserDataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty or relative value is not absolute and falls through to HOME; with that unset or
    // empty too, the path starts at the current directory.
    if (dataHome && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / "velmora";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local/share/velmora";
}

std::filesystem::path ProgramDirectory() {
    std::error_code error;
    // On Linux this link leads to the running program, whatever the current directory is; that
    // directory serves only if the link cannot be read.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : program.parent_path();
}

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (fs::temp_directory_path() / "velmora-XXXXXX").string();
    // mkdtemp overwrites the six X in place, so it needs a string it may change, and that string
    // is then the path.
    if (!::mkdtemp(pattern.data())) {
        ThrowErrno("make", pattern);
    }
    path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code error;
    // The form with an error code is used because an exception must not leave a destructor.
    fs::remove_all(path, error);
}

} // namespace Velmora::Files
