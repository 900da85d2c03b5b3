/*
 * Looks for the settings file and the content catalogue beside the program and words one sentence
 * for each problem found. Both checks run whatever the first one finds, so a single start can
 * report both.
 */
#include "app/StartingFiles.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"

namespace Velmora::StartingFiles {

std::vector<std::string> Missing(const std::filesystem::path& programDirectory) {
    std::vector<std::string> missing;
    const std::filesystem::path settings = programDirectory / "settings.json";
    try {
        // Parsing runs with exceptions off: broken JSON gives a discarded value, which is not an
        // object, so it gets the same message as valid JSON of another kind, such as an array.
        if (const std::optional<std::string> text = Files::Read(settings); !text) {
            missing.push_back(fmt::format("The settings file {} is missing; the build copies it there from "
                                          "content/settings.json.",
                                          settings.string()));
        } else if (!nlohmann::json::parse(*text, nullptr, false).is_object()) {
            missing.push_back(fmt::format("The settings file {} does not hold a JSON object.", settings.string()));
        }
    } catch (const std::exception& error) {
        missing.push_back(fmt::format("The settings file cannot be read: {}.", error.what()));
    }
    const std::filesystem::path catalogue = programDirectory / "content" / "catalogue.json";
    // With an error code the check does not throw on a file system error; it returns false, and
    // the catalogue counts as missing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(catalogue, error)) {
        missing.push_back(fmt::format("The content pack is missing: there is no {}; the build makes it "
                                      "beside the program.",
                                      catalogue.string()));
    }
    return missing;
}

} // namespace Velmora::StartingFiles
