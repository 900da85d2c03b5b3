#include "app/DesktopServicesSetup.h"

#include "engine/render/Screen.h"
#include "services/platform/DesktopServices.h"
#include "services/platform/ServiceCards.h"

namespace Velmora {

void InstallDesktopServices(bool launchedFromNotification, bool useDesktopOpener) {
    DesktopServicesOptions options;
    options.launchedFromNotification = launchedFromNotification;
    options.useDesktopOpener = useDesktopOpener;
    options.drawableHeight = [] { return Screen::WindowSize().y; };
    options.cards = MakeOverlayCards();
    InstallServices(MakeDesktopServices(std::move(options)));
}

} // namespace Velmora
