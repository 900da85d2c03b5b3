#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

namespace Pack {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

/// The lines that make a run fail, each "file:line: what is wrong".
class Faults {
public:
    explicit Faults(std::vector<std::string>& lines) : lines(&lines) {}

    void Add(std::string line) { lines->push_back(std::move(line)); }
    /// `file` is relative to content/; `line` counts from 1, and 0 leaves it out.
    void At(std::string_view file, int line, std::string_view message);
    void At(std::string_view file, const YAML::Mark& mark, std::string_view message) {
        At(file, mark.line + 1, message);
    }
    size_t Count() const { return lines->size(); }

private:
    std::vector<std::string>* lines;
};

std::string ReadFile(const fs::path& file);
/// Leaves a file that already holds these bytes alone, so its time stays. Otherwise writes a temporary file and
/// renames it over. True when it wrote.
bool WriteFile(const fs::path& file, std::string_view bytes);
std::string Md5Hex(std::string_view bytes);

/// "file:line" for messages and for the places that templates carry.
std::string PlaceOf(std::string_view file, const YAML::Node& node);

/// The document at `path`; none when it does not parse, the fault given at `file`, its name in messages.
std::optional<YAML::Node> LoadYaml(const fs::path& path, std::string_view file, Faults& faults);

/// A YAML value as JSON. Plain scalars that spell a number (as JSON writes it), a boolean or null become one; quoted
/// ones stay text.
Json YamlToJson(const YAML::Node& node);

/// The files below a folder with one of the extensions, as paths relative to it with forward slashes, sorted.
std::vector<std::string> FilesBelow(const fs::path& folder, const std::vector<std::string>& extensions);

/// The path without its extension.
std::string StripExtension(std::string_view path);

} // namespace Pack
