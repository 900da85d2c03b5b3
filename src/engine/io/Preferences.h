#pragma once

#include <string>
#include <string_view>

// Small values that belong to this device rather than to the player's progress, kept in the data directory.
// A value is written as soon as it is set.
namespace Velmora::Preferences {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);

std::string GetString(std::string_view key, std::string_view fallback = {});
void SetString(std::string_view key, std::string value);

// Tries again to write values whose first write failed.
void Save();

// 32 random hexadecimal digits, made on first use and the same for as long as the data directory lives.
std::string DeviceId();

} // namespace Velmora::Preferences
