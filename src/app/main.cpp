/*
 * Starts the desktop game: it reads the command line, checks the needed files, overlays extra
 * settings, picks and locks the data directory, then gives the host a callback that begins the
 * start-up road. A failed step ends the run before the host is called, with code 2 for a bad
 * command line or overlay and 1 for missing files or a data directory already held.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "app/DesktopServicesSetup.h"
#include "app/StartingFiles.h"
#include "app/StartupRoad.h"
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/host/Host.h"

int main(int argc, char** argv) {
    using namespace Velmora;
    std::string error;
    CommandLine line;
    if (!CommandLine::Parse({argv + 1, argv + argc}, line, error)) {
        fmt::print(stderr, "{}: {}\n", argv[0], error);
        return 2;
    }
    if (line.help) {
        fmt::print("{}", CommandLineHelp(argv[0]));
        return 0;
    }
    // A reference, so the title and icon set below land in the parsed options that the host
    // receives.
    HostOptions& options = line.host;
    options.title = "Velmora Solitaire";
    options.iconFile = (Assets::DefaultPack() / "pictures/icon/app_icon.jpg").string();
    // Without these the game could only open an empty window; say what is missing before any window opens.
    if (const std::vector<std::string> missing = StartingFiles::Missing(Files::ProgramDirectory()); !missing.empty()) {
        for (const std::string& line : missing) {
            Log::Error(line);
        }
        Log::Error(fmt::format("{} cannot start without its files.", options.title));
        return 1;
    }
    if (!line.settings.empty() && !Settings::Overlay(line.settings)) {
        return 2;
    }
    // Must come before the lock, which is meant for the directory chosen here.
    Files::SetDataDirectory(line.dataDirectory.empty() ? Files::UserDataDirectory()
                                                       : std::filesystem::path(line.dataDirectory));
    // Two copies on one data directory would write over each other's saves.
    std::string holder;
    if (!Files::LockDataDirectory(holder)) {
        Log::Error(fmt::format("{} is already running on {} ({}); this copy stops.", options.title,
                               Files::DataDirectory().string(), holder));
        return 1;
    }
    // The launch intent a tapped notification would bring.
    const bool fromNotification = line.fromNotification;
    return Host::RunDesktop(options, [fromNotification] {
        InstallDesktopServices(fromNotification, true);
        // The splash and launch scenes are instantiated from templates through Assets, so the road
        // begins only once the pack is mounted.
        if (Assets::Mount(Assets::DefaultPack())) {
            StartupRoad::Begin();
        }
    });
}
