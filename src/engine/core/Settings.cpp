/*
 * Holds the settings as one JSON object behind a mutex. The public functions reach it through
 * Values(), which loads the file on first use and returns the lock together with the values.
 * Overlay, Set and SetList change that object in memory, and nothing is written back to a file.
 */
#include "engine/core/Settings.h"

#include <mutex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Velmora::Settings {
namespace {

struct State {
    std::mutex mutex;
    Json values = Json::object();
    bool isLoaded = false;
};

/// The members of the file, or nothing after logging why there are none.
std::optional<Json> ReadObject(const std::filesystem::path& file) {
    // Parsing and reading errors both end here as a log line, so a bad file never throws at
    // whoever asks for a setting.
    try {
        const std::optional<std::string> text = Files::Read(file);
        if (!text) {
            Log::Error(fmt::format("There is no settings file {}", file.string()));
            return std::nullopt;
        }
        Json values = Json::parse(*text);
        if (!values.is_object()) {
            Log::Error(fmt::format("The settings file {} does not hold an object", file.string()));
            return std::nullopt;
        }
        return values;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The settings file {} cannot be used: {}", file.string(), error.what()));
        return std::nullopt;
    }
}

// Only top-level members are merged. Laying {"a": {"y": 2}} over {"a": {"x": 1}} leaves {"a":
// {"y": 2}}, without x.
void LayOver(Json& values, const Json& more) {
    for (const auto& [key, value] : more.items()) {
        values[key] = value;
    }
}

/// Locked, and loaded from beside the executable on first use.
std::pair<std::unique_lock<std::mutex>, Json&> Values() {
    static State state;
    std::unique_lock lock(state.mutex);
    if (!state.isLoaded) {
        // Set before the file is read, so a missing or broken file is tried and logged once, and
        // the settings start as an empty object.
        state.isLoaded = true;
        if (std::optional<Json> values = ReadObject(Files::ProgramDirectory() / "settings.json")) {
            state.values = std::move(*values);
        }
    }
    // The reference is guarded only while the caller keeps the lock, so callers bind both.
    return {std::move(lock), state.values};
}

std::string TextOf(const Json& value) {
    // A string comes without its quotes and null as "", while 3 becomes "3" and true becomes
    // "true".
    return value.is_string() ? value.get<std::string>() : value.is_null() ? std::string() : value.dump();
}

} // namespace

std::string Text(std::string_view key) {
    auto [lock, values] = Values();
    const auto found = values.find(std::string(key));
    return found == values.end() ? std::string() : TextOf(*found);
}

std::vector<std::string> List(std::string_view key) {
    auto [lock, values] = Values();
    const auto found = values.find(std::string(key));
    std::vector<std::string> texts;
    // A setting that is not an array gives an empty list, even if it is a single string.
    if (found != values.end() && found->is_array()) {
        for (const Json& item : *found) {
            texts.push_back(TextOf(item));
        }
    }
    return texts;
}

bool Overlay(const std::filesystem::path& file) {
    // Read before the lock is taken, so other threads do not wait for this file.
    const std::optional<Json> more = ReadObject(file);
    if (!more) {
        return false;
    }
    auto [lock, values] = Values();
    LayOver(values, *more);
    return true;
}

void Set(std::string_view key, std::string text) {
    auto [lock, values] = Values();
    values[std::string(key)] = std::move(text);
}

void SetList(std::string_view key, std::vector<std::string> texts) {
    auto [lock, values] = Values();
    values[std::string(key)] = std::move(texts);
}

} // namespace Velmora::Settings
