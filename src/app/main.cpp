#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/DesktopServicesSetup.h"
#include "app/StartingFiles.h"
#include "app/StartupRoad.h"
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/host/Host.h"

namespace {

/// The value after `name` in the arguments, taken out of them; empty when it is not there.
std::string TakeValue(std::vector<std::string>& arguments, std::string_view name, std::string& error) {
    const auto found = std::find(arguments.begin(), arguments.end(), name);
    if (found == arguments.end()) {
        return {};
    }
    if (found + 1 == arguments.end()) {
        error = fmt::format("{} needs a value", name);
        return {};
    }
    std::string value = *(found + 1);
    arguments.erase(found, found + 2);
    return value;
}

} // namespace

int main(int argc, char** argv) {
    using namespace Velmora;
    std::vector<std::string> rest;
    std::string error;
    HostOptions options;
    options.title = "Velmora Solitaire";
    options.iconFile = (Assets::DefaultPack() / "pictures/icon/app_icon.jpg").string();
    if (!Host::ParseOptions({argv + 1, argv + argc}, options, rest, error)) {
        Log::Error(error);
        return 2;
    }
    // Without these the game could only open an empty window; say what is missing before any window opens.
    if (const std::vector<std::string> missing = StartingFiles::Missing(Files::ProgramDirectory()); !missing.empty()) {
        for (const std::string& line : missing) {
            Log::Error(line);
        }
        Log::Error(fmt::format("{} cannot start without its files.", options.title));
        return 1;
    }
    const std::string dataDirectory = TakeValue(rest, "--data-dir", error);
    const std::string settings = TakeValue(rest, "--settings", error);
    if (!error.empty()) {
        Log::Error(error);
        return 2;
    }
    if (!settings.empty() && !Settings::Overlay(settings)) {
        return 2;
    }
    Files::SetDataDirectory(dataDirectory.empty() ? Files::UserDataDirectory() : std::filesystem::path(dataDirectory));
    // Two copies on one data directory would write over each other's saves.
    std::string holder;
    if (!Files::LockDataDirectory(holder)) {
        Log::Error(fmt::format("{} is already running on {} ({}); this copy stops.", options.title,
                               Files::DataDirectory().string(), holder));
        return 1;
    }
    // The launch intent a tapped notification would bring.
    const bool fromNotification = std::find(rest.begin(), rest.end(), "--from-notification") != rest.end();
    return Host::RunDesktop(options, [fromNotification] {
        InstallDesktopServices(fromNotification, true);
        if (Assets::Mount(Assets::DefaultPack())) {
            StartupRoad::Begin();
        }
    });
}
