#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The keys and addresses that stay out of the source. They come from content/settings.json, which the build puts
// beside the executables and which is read on first use; a run may lay further values over it.
namespace Velmora::Settings {

// The setting's text, or "" when there is none. A number or a flag is given as JSON writes it.
std::string Text(std::string_view key);

// The texts of a list, or none.
std::vector<std::string> List(std::string_view key);

// Lays the members of a JSON file over the settings. A file that cannot be used is logged and changes nothing.
bool Overlay(const std::filesystem::path& file);

// Replaces one setting for the rest of the run.
void Set(std::string_view key, std::string text);
void SetList(std::string_view key, std::vector<std::string> texts);

} // namespace Velmora::Settings
