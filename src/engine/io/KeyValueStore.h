#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

// A few named texts kept together in one JSON file. Every change is written at once; one that could not be written
// stays in memory and goes out with the next. A file that does not decode, or a folder in its place, is kept aside and
// the store starts empty; one that cannot be read or moved is never written over in this run.
class KeyValueStore {
public:
    explicit KeyValueStore(std::filesystem::path file);

    // The store that accompanies the save files in the data directory.
    static KeyValueStore& Default();

    std::optional<std::string> Find(std::string_view key) const;
    void Set(std::string_view key, std::string text);
    void Remove(std::string_view key);

    // Writes what an earlier failure left unwritten.
    void Flush();

private:
    std::filesystem::path file;
    std::map<std::string, std::string, std::less<>> entries;
    bool isDirty = false;
    /// The file could not be read, or not be set aside.
    bool isHeld = false;
};

} // namespace Velmora
