#include <algorithm>
#include <string>
#include <vector>

#include "app/DesktopServicesSetup.h"
#include "app/StartupRoad.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"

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
    // The launch intent a tapped notification would bring.
    const bool fromNotification = std::find(rest.begin(), rest.end(), "--from-notification") != rest.end();
    return Host::RunDesktop(options, [fromNotification] {
        InstallDesktopServices(fromNotification, true);
        if (Assets::Mount(Assets::DefaultPack())) {
            StartupRoad::Begin();
        }
    });
}
