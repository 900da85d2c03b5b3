#include "app/DesktopServicesSetup.h"

#include "data/config/ConfigManager.h"
#include "data/config/TextConfigManager.h"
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
    // The test catalogue's prices and names are the shop table's, so that what the shop shows is what is paid.
    options.product = [](const std::string& productId) -> std::optional<DesktopProduct> {
        for (const ShopConfig& row : ConfigManager::GetShopData()) {
            if (row.iap_id_google == productId || row.iap_id_apple == productId) {
                return DesktopProduct{row.Price, TextConfigManager::Instance().GetText(row.AppDisplayTitleKey)};
            }
        }
        return std::nullopt;
    };
    InstallServices(MakeDesktopServices(std::move(options)));
}

} // namespace Velmora
