#include "engine/io/KeyValueStore.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Velmora {
namespace {

/// The default store follows the data directory, which a run may choose after the store was first used.
struct DefaultStore {
    std::optional<KeyValueStore> store;
    std::filesystem::path directory;
};

} // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file(std::move(file)) {
    std::optional<std::string> text;
    try {
        text = Files::Read(this->file);
    } catch (const std::exception& error) {
        // A folder in the file's place is moved away; a file that cannot be read stays, and nothing writes over it.
        std::error_code kind;
        isHeld = !std::filesystem::is_directory(this->file, kind) || !Files::KeepAside(this->file);
        Log::Error(fmt::format("{}; starting with an empty store{}", error.what(),
                               isHeld ? " that is not saved in this run" : ""));
        return;
    }
    if (!text) {
        return;
    }
    try {
        const Json object = Json::parse(*text);
        if (!object.is_object()) {
            throw JsonError("expected an object");
        }
        for (const auto& [key, value] : object.items()) {
            entries.emplace(key, value.get<std::string>());
        }
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The store {} cannot be read: {}", this->file.string(), error.what()));
        entries.clear();
        isHeld = !Files::KeepAside(this->file);
    }
}

KeyValueStore& KeyValueStore::Default() {
    DefaultStore& holder = PerRun<DefaultStore>();
    const std::filesystem::path& directory = Files::DataDirectory();
    if (!holder.store || holder.directory != directory) {
        holder.directory = directory;
        // The store's own name; the desktop store stand-in keeps its purchases in a file of another name.
        holder.store.emplace(directory / "store.json");
    }
    return *holder.store;
}

std::optional<std::string> KeyValueStore::Find(std::string_view key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? std::nullopt : std::optional(found->second);
}

void KeyValueStore::Set(std::string_view key, std::string text) {
    const auto found = entries.find(key);
    if (found != entries.end() && found->second == text) {
        return;
    }
    entries.insert_or_assign(std::string(key), std::move(text));
    isDirty = true;
    Flush();
}

void KeyValueStore::Remove(std::string_view key) {
    const auto found = entries.find(key);
    if (found == entries.end()) {
        return;
    }
    entries.erase(found);
    isDirty = true;
    Flush();
}

void KeyValueStore::Flush() {
    if (!isDirty || isHeld) {
        return;
    }
    Json object = Json::object();
    for (const auto& [key, text] : entries) {
        object[key] = text;
    }
    isDirty = !Files::TryReplace(file, object.dump(1, '\t', false, Json::error_handler_t::replace));
}

} // namespace Velmora
