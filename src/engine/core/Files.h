#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Whole-file reads, writes that cannot leave half a file behind, and the directories of this run.
// Failures are thrown as std::system_error with the path in the message, unless a function says otherwise.
namespace Velmora::Files {

// The file's bytes, or nothing when there is no such file. A read that fails is tried once more, unless the path is
// a folder or may not be read.
std::optional<std::string> Read(const std::filesystem::path& path);

// Writes a temporary file, flushes it to the disk and renames it, so that whenever the process or the machine stops,
// the path holds either its old bytes or the new ones. Missing folders are made.
void Replace(const std::filesystem::path& path, std::string_view bytes);

// Replace for callers that play on and try again later. A file's failure is logged once, until it is written again.
bool TryReplace(const std::filesystem::path& path, std::string_view bytes);

// Replaces files of one folder as one change: each is written to a temporary file and flushed, then a journal
// naming them all is put in place, and only then are they renamed. A run that stops before the journal is in place
// leaves every file as it was; one that stops after it has its renames finished by the next start (in
// LockDataDirectory). Answers, for each file, whether it now holds its new bytes: a file that fails is logged as
// TryReplace does, and the others go on.
std::vector<bool> TryReplaceTogether(const std::vector<std::pair<std::filesystem::path, std::string>>& files);
// The journal's name in the folder.
inline constexpr std::string_view kReplaceJournal = "replace.journal";

// Preserves a file that could not be understood as "<name>.unreadable" (then ".unreadable.2" and so on) before
// something overwrites it. Logs the outcome and never throws; false when the file is still at its path.
bool KeepAside(const std::filesystem::path& path);

// Chooses and creates the directory for saves and preferences. If it cannot be written, says so once and returns
// false; what it holds can still be read.
bool SetDataDirectory(const std::filesystem::path& directory);

// Holds "velmora.lock" in the data directory for the rest of the run, so that a second copy of the game cannot
// write over this one's saves. The system lets go of it when the process ends, however it ends, so a killed run
// never blocks the next. False when another running process holds it; `holder` then names that process.
bool LockDataDirectory(std::string& holder);

// A run that chose no directory gets a temporary one that ends with it, so tests and tools never touch real saves.
const std::filesystem::path& DataDirectory();

// Where a player's saves belong: $XDG_DATA_HOME/velmora, or ~/.local/share/velmora.
std::filesystem::path UserDataDirectory();

// The directory of the running executable.
std::filesystem::path ProgramDirectory();

// A new, empty directory that is removed with everything in it when this object goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace Velmora::Files
