#include "engine/io/Preferences.h"

#include <random>

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/io/KeyValueStore.h"

namespace Velmora::Preferences {
namespace {

constexpr std::string_view kDeviceIdKey = "deviceId";

/// Kept apart from the store of the game's own texts, so that either can be lost without the other.
struct Store {
    std::optional<KeyValueStore> store;
    std::filesystem::path directory;
};

KeyValueStore& Values() {
    Store& holder = PerRun<Store>();
    const std::filesystem::path& directory = Files::DataDirectory();
    if (!holder.store || holder.directory != directory) {
        holder.directory = directory;
        holder.store.emplace(directory / "preferences.json");
    }
    return *holder.store;
}

bool IsDeviceId(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace

bool HasKey(std::string_view key) {
    return Values().Find(key).has_value();
}

void DeleteKey(std::string_view key) {
    Values().Remove(key);
}

int GetInt(std::string_view key, int fallback) {
    const std::optional<std::string> text = Values().Find(key);
    return text ? ParseNumber<int>(*text).value_or(fallback) : fallback;
}

void SetInt(std::string_view key, int value) {
    Values().Set(key, std::to_string(value));
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Values().Find(key).value_or(std::string(fallback));
}

void SetString(std::string_view key, std::string value) {
    Values().Set(key, std::move(value));
}

void Save() {
    Values().Flush();
}

std::string DeviceId() {
    std::string id = GetString(kDeviceIdKey);
    if (!IsDeviceId(id)) {
        // Not the game's random source: that one repeats from its seed, and two devices must not share an id.
        std::random_device device;
        std::uniform_int_distribution<std::uint32_t> bits;
        id.clear();
        for (int part = 0; part < 4; ++part) {
            id += fmt::format("{:08x}", bits(device));
        }
        SetString(kDeviceIdKey, id);
    }
    return id;
}

} // namespace Velmora::Preferences
