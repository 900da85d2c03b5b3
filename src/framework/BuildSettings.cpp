/*
 * Keeps one build-settings record per run and cuts file paths into folder and name. The first
 * Instance call with nothing stored runs the installed loader; later calls return that same
 * object, so changes made through the static setters last until SetInstance replaces it. The two
 * path helpers share one splitter and touch no state.
 */
#include "framework/BuildSettings.h"

#include <stdexcept>

#include "engine/core/PerRun.h"

namespace Velmora {
namespace {

struct BuildSettingsHolder {
    BuildSettings::Loader loader;
    std::optional<BuildSettings> settings;
};

// The parts are views into path, so its text must outlive them. The loop runs one step past the
// end to close the last part, so there is at least one: "a/b/" gives "a", "b" and "".
std::vector<std::string_view> PathParts(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t index = 0; index <= path.size(); ++index) {
        if (index == path.size() || path[index] == '/' || path[index] == '\\') {
            parts.push_back(path.substr(start, index - start));
            start = index + 1;
        }
    }
    return parts;
}

} // namespace

void BuildSettings::SetLoader(Loader loader) {
    PerRun<BuildSettingsHolder>().loader = std::move(loader);
}

void BuildSettings::SetInstance(std::optional<BuildSettings> settings) {
    PerRun<BuildSettingsHolder>().settings = std::move(settings);
}

BuildSettings& BuildSettings::Instance() {
    BuildSettingsHolder& holder = PerRun<BuildSettingsHolder>();
    // A loader that returns nothing leaves the slot empty, so the next call runs it again.
    if (!holder.settings && holder.loader) {
        holder.settings = holder.loader();
    }
    if (!holder.settings) {
        throw std::runtime_error("BuildSettings asset no create.");
    }
    return *holder.settings;
}

std::string BuildSettings::SplitFilePath(std::string_view fullPath) {
    const std::vector<std::string_view> parts = PathParts(fullPath);
    if (fullPath.empty() || parts.size() < 2) {
        return {};
    }
    // Drops the last part and the one separator before it: for "ab/c.txt", 8 - 5 - 1 = 2
    // characters stay, "ab".
    return std::string(fullPath.substr(0, fullPath.size() - parts.back().size() - 1));
}

std::string BuildSettings::SplitFileName(std::string_view fullPath) {
    if (fullPath.empty()) {
        return {};
    }
    return std::string(PathParts(fullPath).back());
}

} // namespace Velmora
